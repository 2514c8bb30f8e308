// Reads a raw 8-bit RGB screenshot and answers questions about it.
//   node pixels.mjs FILE WIDTH HEIGHT at X Y       -> "R G B"
//   node pixels.mjs FILE WIDTH HEIGHT colours      -> number of distinct colours
//   node pixels.mjs FILE WIDTH HEIGHT box R G B [X Y W H]
//                                                  -> "X Y WIDTH HEIGHT" around every pixel of
//                                                     exactly that colour (inside the box when
//                                                     given), or "none"
//   node pixels.mjs FILE WIDTH HEIGHT lines MIN X Y W H
//                                                  -> "X Y WIDTH HEIGHT" of each line of text in
//                                                     that box: rows holding a pixel whose every
//                                                     channel is at least MIN, one after another
//   node pixels.mjs FILE WIDTH HEIGHT differ OTHER X Y W H [TOLERANCE]
//                                                  -> number of pixels of that box that differ
//                                                     from screenshot OTHER (by more than
//                                                     TOLERANCE in a channel, when given)
//   node pixels.mjs FILE WIDTH HEIGHT greener MIN X Y W H -> number of pixels of that box whose
//                                                     green exceeds their blue by at least MIN
//                                                     (yellow, orange, green; never a grey)
//   node pixels.mjs FILE WIDTH HEIGHT redder MIN X Y W H -> "X Y WIDTH HEIGHT" around every pixel of
//                                                     that box whose red exceeds its green and its
//                                                     blue by at least MIN (a red tint), or "none"
//   node pixels.mjs FILE WIDTH HEIGHT light MIN    -> number of pixels whose every channel is at
//                                                     least MIN (a light grey or white)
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
} else if (what === "box" || what === "redder") {
  const redder = what === "redder";
  const [r, g, b, x0 = 0, y0 = 0, bw = width, bh = height] = redder ? [0, 0, 0, ...rest.slice(1).map(Number)] : rest.map(Number);
  const min = Number(rest[0]);
  const wanted = (i) => (redder ? data[i] - Math.max(data[i + 1], data[i + 2]) >= min : data[i] === r && data[i + 1] === g && data[i + 2] === b);
  let left = width, top = height, right = -1, bottom = -1;
  for (let y = y0; y < y0 + bh; y += 1) {
    for (let x = x0; x < x0 + bw; x += 1) {
      const i = (y * width + x) * 3;
      if (!wanted(i)) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  console.log(right < 0 ? "none" : `${left} ${top} ${right - left + 1} ${bottom - top + 1}`);
} else if (what === "lines") {
  const [min, x0, y0, bw, bh] = rest.map(Number);
  const lines = [];
  let line = null;
  for (let y = y0; y < y0 + bh; y += 1) {
    let left = -1, right = -1;
    for (let x = x0; x < x0 + bw; x += 1) {
      const i = (y * width + x) * 3;
      if (data[i] < min || data[i + 1] < min || data[i + 2] < min) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left < 0) {
      line = null;
      continue;
    }
    if (!line) lines.push((line = { left, right, top: y, bottom: y }));
    line.left = Math.min(line.left, left);
    line.right = Math.max(line.right, right);
    line.bottom = y;
  }
  console.log(lines.map((l) => `${l.left} ${l.top} ${l.right - l.left + 1} ${l.bottom - l.top + 1}`).join("\n") || "none");
} else if (what === "differ") {
  const other = readFileSync(rest[0]);
  const [x0, y0, bw, bh, tolerance = 0] = rest.slice(1).map(Number);
  let count = 0;
  for (let y = y0; y < y0 + bh; y += 1) {
    for (let x = x0; x < x0 + bw; x += 1) {
      const i = (y * width + x) * 3;
      if ([0, 1, 2].some((k) => Math.abs(data[i + k] - other[i + k]) > tolerance)) count += 1;
    }
  }
  console.log(count);
} else if (what === "greener") {
  const [min, x0, y0, bw, bh] = rest.map(Number);
  let count = 0;
  for (let y = y0; y < y0 + bh; y += 1) {
    for (let x = x0; x < x0 + bw; x += 1) {
      const i = (y * width + x) * 3;
      if (data[i + 1] - data[i + 2] >= min) count += 1;
    }
  }
  console.log(count);
} else if (what === "light") {
  const min = Number(rest[0]);
  let count = 0;
  for (let i = 0; i < data.length; i += 3) {
    if (data[i] >= min && data[i + 1] >= min && data[i + 2] >= min) count += 1;
  }
  console.log(count);
} else {
  console.error(`pixels: unknown question ${what}`);
  process.exit(2);
}
