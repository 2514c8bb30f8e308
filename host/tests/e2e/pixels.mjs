// Reads a raw 8-bit RGB screenshot and answers questions about it.
//   node pixels.mjs FILE WIDTH HEIGHT at X Y       -> "R G B"
//   node pixels.mjs FILE WIDTH HEIGHT colours      -> number of distinct colours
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
} else {
  console.error(`pixels: unknown question ${what}`);
  process.exit(2);
}
