// The drawn images the page and the host load by name: each must exist with
// the size and pixel format they are made for (see tools/artwork/generate.mjs).
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";

const web = join(__dirname, "..");
const icons = [
  "finder", "chrome", "vscode", "macos-terminal", "macos-mail", "macos-settings", "intellij", "slack", "teams",
  "macos-downloads", "macos-trash", "excel", "word", "calendar", "tasks", "windows-start-menu",
].map((name): [string, number] => [`public/icons/${name}.png`, 128]);

// Width and height from the first start-of-frame segment.
function jpegSize(bytes: Buffer): [number, number] | null {
  let at = 2;
  while (at + 9 < bytes.length && bytes[at] === 0xff) {
    const marker = bytes[at + 1];
    if (marker >= 0xc0 && marker <= 0xc3) return [bytes.readUInt16BE(at + 7), bytes.readUInt16BE(at + 5)];
    at += 2 + bytes.readUInt16BE(at + 2);
  }
  return null;
}

describe("drawn images", () => {
  it.each([...icons, ["public/icons/icon.png", 512], ["../host/config/icons/icon.png", 256]])(
    "%s is an 8-bit RGBA PNG of %i px",
    (path, size) => {
      const png = readFileSync(join(web, path));
      expect(png.subarray(1, 4).toString("latin1")).toBe("PNG");
      // IHDR: width, height, bit depth, colour type (6 = RGBA)
      expect([png.readUInt32BE(16), png.readUInt32BE(20), png[24], png[25]]).toEqual([size, size, 8, 6]);
    },
  );

  it.each([
    ["public/backgrounds/macos-background.jpg", 2400, 2400],
    ["public/backgrounds/windows-background.jpg", 3840, 2160],
  ])("%s is a %i × %i JPEG", (path, width, height) => {
    const bytes = readFileSync(join(web, path));
    expect([bytes[0], bytes[1]]).toEqual([0xff, 0xd8]);
    expect(jpegSize(bytes)).toEqual([width, height]);
  });

  it("the host's icon.ico holds 256, 128, 64, 48, 32 and 16 px images at 32 bpp", () => {
    const ico = readFileSync(join(web, "../host/config/icons/icon.ico"));
    expect([ico.readUInt16LE(0), ico.readUInt16LE(2), ico.readUInt16LE(4)]).toEqual([0, 1, 6]);
    const entries = Array.from({ length: 6 }, (_, i) => {
      const e = 6 + 16 * i;
      const at = ico.readUInt32LE(e + 12);
      const length = ico.readUInt32LE(e + 8);
      expect(at + length).toBeLessThanOrEqual(ico.length);
      return [ico[e] || 256, ico[e + 1] || 256, ico.readUInt16LE(e + 6)];
    });
    expect(entries).toEqual([256, 128, 64, 48, 32, 16].map((s) => [s, s, 32]));
  });
});
