// Draws the page's icons and default wallpapers and the host's bundle icons.
//
// Rerun from the repository root (uses pngjs and jpeg-js from web/node_modules,
// so install the page's packages first):
//
//   node tools/artwork/generate.mjs            # everything
//   node tools/artwork/generate.mjs icons      # icons only (fast)
//   node tools/artwork/generate.mjs wallpapers # the two JPEGs only
//
// Outputs: web/public/icons/*.png (128 × 128, icon.png 512 × 512),
// web/public/backgrounds/*.jpg, host/config/icons/icon.png (256 × 256) and
// host/config/icons/icon.ico. All of it is drawn here; nothing is copied.
import { createRequire } from "node:module";
import { mkdirSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { icons, renderIcon, appMark } from "./icons.mjs";
import { wallpapers } from "./wallpapers.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const require = createRequire(join(root, "web", "package.json"));
const { PNG } = require("pngjs");
const jpeg = require("jpeg-js");

function encodePng(canvas) {
  const png = new PNG({ width: canvas.w, height: canvas.h, colorType: 6, bitDepth: 8 });
  canvas.toRGBA().copy(png.data);
  return PNG.sync.write(png, { colorType: 6, bitDepth: 8, deflateLevel: 9 });
}

function write(path, bytes) {
  const full = join(root, path);
  mkdirSync(dirname(full), { recursive: true });
  writeFileSync(full, bytes);
  console.log(`${path}  ${bytes.length} bytes`);
}

// An ICO holding the 256 px image as PNG and the smaller ones as 32-bit DIBs
// (with their AND mask), the layout every Windows version reads.
function encodeIco(canvases) {
  const images = canvases.map((c) => {
    if (c.w >= 256) return encodePng(c);
    const rgba = c.toRGBA();
    const maskRow = Math.ceil(c.w / 32) * 4;
    const dib = Buffer.alloc(40 + c.w * c.h * 4 + maskRow * c.h);
    dib.writeUInt32LE(40, 0);
    dib.writeInt32LE(c.w, 4);
    dib.writeInt32LE(c.h * 2, 8);
    dib.writeUInt16LE(1, 12);
    dib.writeUInt16LE(32, 14);
    dib.writeUInt32LE(c.w * c.h * 4 + maskRow * c.h, 20);
    for (let y = 0; y < c.h; y++) {
      for (let x = 0; x < c.w; x++) {
        const s = ((c.h - 1 - y) * c.w + x) * 4;
        const d = 40 + (y * c.w + x) * 4;
        dib[d] = rgba[s + 2];
        dib[d + 1] = rgba[s + 1];
        dib[d + 2] = rgba[s];
        dib[d + 3] = rgba[s + 3];
        if (rgba[s + 3] === 0) {
          const m = 40 + c.w * c.h * 4 + y * maskRow + (x >> 3);
          dib[m] |= 0x80 >> (x & 7);
        }
      }
    }
    return dib;
  });
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(images.length, 4);
  let offsetBytes = header.length;
  images.forEach((img, i) => {
    const e = 6 + 16 * i, size = canvases[i].w;
    header[e] = size >= 256 ? 0 : size;
    header[e + 1] = size >= 256 ? 0 : size;
    header.writeUInt16LE(1, e + 4);
    header.writeUInt16LE(32, e + 6);
    header.writeUInt32LE(img.length, e + 8);
    header.writeUInt32LE(offsetBytes, e + 12);
    offsetBytes += img.length;
  });
  return Buffer.concat([header, ...images]);
}

const what = process.argv[2] ?? "all";

if (what === "all" || what === "icons") {
  for (const [name, draw] of Object.entries(icons)) {
    write(`web/public/icons/${name}`, encodePng(renderIcon(draw, 128)));
  }
  write("web/public/icons/icon.png", encodePng(renderIcon(appMark, 512)));
  write("host/config/icons/icon.png", encodePng(renderIcon(appMark, 256)));
  write("host/config/icons/icon.ico", encodeIco([256, 128, 64, 48, 32, 16].map((s) => renderIcon(appMark, s))));
}

if (what === "all" || what === "wallpapers") {
  for (const { name, width, height, pixel } of wallpapers) {
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const [r, g, b] = pixel(x / width, y / height, x, y);
        const k = (y * width + x) * 4;
        data[k] = r;
        data[k + 1] = g;
        data[k + 2] = b;
        data[k + 3] = 255;
      }
    }
    write(`web/public/backgrounds/${name}`, jpeg.encode({ data, width, height }, 90).data);
  }
}
