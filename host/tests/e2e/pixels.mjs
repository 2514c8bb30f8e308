// Reads a raw 8-bit RGB screenshot and answers questions about it.
//   node pixels.mjs FILE WIDTH HEIGHT at X Y       -> "R G B"
//   node pixels.mjs FILE WIDTH HEIGHT colours      -> number of distinct colours
//   node pixels.mjs FILE WIDTH HEIGHT box R G B    -> "X Y WIDTH HEIGHT" around every pixel of
//                                                     exactly that colour, or "none"
import { readFileSync } from "node:fs";

const [file, w, h, what, ...rest] = process.argv.slice(2);
const width = Number(w);
const height = Number(h);
const data = readFileSync(file);
if (data.length !== width * height * 3) {
  console.error(`pixels: ${file} has ${data.length} bytes, not ${width}x${height}x3`);
  process.exit(1);
}
if (what === "at") {
  const [x, y] = rest.map(Number);
  const i = (y * width + x) * 3;
  console.log(`${data[i]} ${data[i + 1]} ${data[i + 2]}`);
} else if (what === "colours") {
  const seen = new Set();
  for (let i = 0; i < data.length; i += 3) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  console.log(seen.size);
} else if (what === "box") {
  const [r, g, b] = rest.map(Number);
  let left = width, top = height, right = -1, bottom = -1;
  for (let y = 0; y < height; y += 1) {
    for (let x = 0; x < width; x += 1) {
      const i = (y * width + x) * 3;
      if (data[i] !== r || data[i + 1] !== g || data[i + 2] !== b) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  console.log(right < 0 ? "none" : `${left} ${top} ${right - left + 1} ${bottom - top + 1}`);
} else {
  console.error(`pixels: unknown question ${what}`);
  process.exit(2);
}
