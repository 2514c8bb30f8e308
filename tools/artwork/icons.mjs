// The application tiles, each drawn in a 128-unit square so it renders
// crisply at any pixel size.
import {
  Canvas, hex, solid, linear, radial, circle, roundRect, segment, polyline, polygon,
  union, subtract, intersect, ring, rotate, translate,
} from "./raster.mjs";

const T = { x: 10, y: 8, s: 108, r: 25 }; // the rounded tile of the Dock style
const tileShape = () => roundRect(T.x, T.y, T.s, T.s, T.r);

// Drop shadow, gradient body, top sheen and a faint rim; returns the tile
// outline so the drawing on it can be clipped to it.
function tile(c, top, bottom, { sheen = 0.22, rim = 0.18 } = {}) {
  const shape = tileShape();
  c.fill(shape, solid([0, 0, 0, 0.32]), { blur: 7, dy: 3 });
  c.fill(shape, linear(0, T.y, 0, T.y + T.s, [[0, top], [1, bottom]]));
  c.fill(shape, linear(0, T.y, 0, T.y + T.s * 0.55, [[0, [1, 1, 1, sheen]], [1, [1, 1, 1, 0]]]));
  c.fill(ring(shape, 0.6), linear(0, T.y, 0, T.y + T.s, [[0, [1, 1, 1, rim]], [0.5, [1, 1, 1, 0.02]], [1, [0, 0, 0, rim]]]));
  return shape;
}

const shadowOf = (c, shape, { blur = 4, dy = 2, alpha = 0.28, clip = null } = {}) =>
  c.fill(shape, solid([0, 0, 0, alpha]), { blur, dy, clip });

function finder(c) {
  const clip = tile(c, "#5fc4ff", "#1670e8");
  // a folder with a tab, front flap lighter
  const back = union(roundRect(28, 38, 32, 16, 5), roundRect(28, 44, 72, 52, 7));
  shadowOf(c, back, { clip });
  c.fill(back, linear(0, 38, 0, 96, [[0, "#bfe4ff"], [1, "#7cbdf5"]]));
  const front = roundRect(26, 54, 76, 44, 7);
  shadowOf(c, front, { blur: 3, dy: -1, alpha: 0.18 });
  c.fill(front, linear(0, 54, 0, 98, [[0, "#ffffff"], [1, "#d9eeff"]]));
  // two little documents peeking: a file-manager, not just a folder
  c.fill(roundRect(36, 64, 56, 4, 2), solid("#8cc4f2"));
  c.fill(roundRect(36, 74, 40, 4, 2), solid("#a9d3f6"));
  c.fill(roundRect(36, 84, 48, 4, 2), solid("#a9d3f6"));
}

function browser(c) {
  const clip = tile(c, "#ffffff", "#dfe6ef", { sheen: 0.3 });
  const R = 38, cx = 64, cy = 62;
  const globe = circle(cx, cy, R);
  shadowOf(c, globe, { blur: 6, dy: 3, alpha: 0.25, clip });
  c.fill(globe, radial(50, 46, 60, [[0, "#5fd0ff"], [0.55, "#1c8fe6"], [1, "#0b4fb0"]]));
  // land masses: soft blobs, clipped to the globe
  const land = union(
    rotate(roundRect(34, 40, 26, 16, 8), -20, 47, 48),
    rotate(roundRect(42, 56, 14, 24, 7), 15, 49, 68),
    rotate(roundRect(66, 36, 22, 12, 6), 10, 77, 42),
    rotate(roundRect(70, 54, 20, 26, 9), -25, 80, 67),
  );
  c.fill(land, linear(0, 30, 0, 96, [[0, "#7ee07a"], [1, "#2f9e55"]]), { clip: globe });
  // graticule
  const lines = union(
    ring(circle(cx, cy, R - 0.5), 0.1),
    (x, y) => Math.abs(Math.hypot((x - cx) / 0.42, y - cy) - R) - 1.1,
    (x, y) => Math.abs(Math.hypot((x - cx) / 0.8, y - cy) - R) - 1.1,
    (x, y) => Math.abs(x - cx) - 1.1,
    (x, y) => Math.abs(y - cy) - 1.1,
    (x, y) => Math.abs(y - (cy - 20)) - 1.0,
    (x, y) => Math.abs(y - (cy + 20)) - 1.0,
  );
  c.fill(lines, solid([1, 1, 1, 0.55]), { clip: globe });
  // glassy highlight
  c.fill(circle(54, 46, 26), radial(50, 40, 30, [[0, [1, 1, 1, 0.45]], [1, [1, 1, 1, 0]]]), { clip: globe });
  c.fill(ring(globe, 1.2), solid([0.02, 0.2, 0.45, 0.5]));
}

function codeEditor(c) {
  tile(c, "#2b3a55", "#111827");
  const stroke = 6.5;
  const left = polyline([[50, 40], [28, 62], [50, 84]], stroke / 2);
  const right = polyline([[78, 40], [100, 62], [78, 84]], stroke / 2);
  const slash = segment(71, 34, 57, 90, stroke / 2);
  const glyph = union(left, right, slash);
  c.fill(glyph, solid([0, 0, 0, 0.45]), { blur: 5, dy: 3 });
  c.fill(glyph, linear(28, 34, 100, 90, [[0, "#6fd3ff"], [1, "#2f7df6"]]));
  c.fill(slash, linear(0, 34, 0, 90, [[0, "#c4b5fd"], [1, "#8b5cf6"]]));
}

function terminal(c) {
  const clip = tile(c, "#4b5563", "#1f2937", { sheen: 0.18 });
  const screen = roundRect(22, 24, 84, 78, 10);
  c.fill(screen, linear(0, 24, 0, 102, [[0, "#0f172a"], [1, "#020617"]]));
  c.fill(intersect(screen, roundRect(22, 24, 84, 12, 0)), solid("#374151"));
  c.fill(circle(30, 30, 2.4), solid("#f87171"));
  c.fill(circle(38, 30, 2.4), solid("#fbbf24"));
  c.fill(circle(46, 30, 2.4), solid("#34d399"));
  const prompt = polyline([[34, 52], [48, 62], [34, 72]], 3.2);
  const cursor = roundRect(54, 69, 20, 6, 2);
  c.fill(union(prompt, cursor), solid([0.2, 0.95, 0.6, 0.35]), { blur: 6 });
  c.fill(prompt, solid("#e5fbe9"));
  c.fill(cursor, solid("#e5fbe9"));
  c.fill(ring(screen, 0.6), solid([1, 1, 1, 0.12]), { clip });
}

function mail(c) {
  tile(c, "#5ab8ff", "#1b6fe0");
  const env = roundRect(24, 38, 80, 54, 7);
  shadowOf(c, env, { blur: 5, dy: 3, alpha: 0.3 });
  c.fill(env, linear(0, 38, 0, 92, [[0, "#ffffff"], [1, "#e3eefc"]]));
  // lower folds then the flap
  const folds = union(polyline([[26, 90], [64, 62], [102, 90]], 1.2));
  c.fill(folds, solid([0.45, 0.6, 0.8, 0.45]), { clip: env });
  const flap = polygon([[24, 40], [104, 40], [64, 70]]);
  c.fill(flap, solid([0, 0, 0, 0.2]), { blur: 4, dy: 2, clip: env });
  c.fill(intersect(flap, env), linear(0, 38, 0, 70, [[0, "#f4f8ff"], [1, "#cfdff5"]]));
}

function gear(cx, cy, rOuter, rInner, teeth, toothW, hole) {
  const parts = [circle(cx, cy, rInner)];
  for (let i = 0; i < teeth; i++) {
    const t = roundRect(cx - toothW / 2, cy - rOuter, toothW, rOuter - rInner + 4, 2.2);
    parts.push(rotate(t, (360 / teeth) * i, cx, cy));
  }
  return subtract(union(...parts), circle(cx, cy, hole));
}

function settings(c) {
  tile(c, "#b9c0ca", "#6b7280");
  const g = gear(64, 62, 40, 32, 12, 10, 12);
  c.fill(g, solid([0, 0, 0, 0.38]), { blur: 5, dy: 3 });
  c.fill(g, linear(0, 22, 0, 102, [[0, "#f3f4f6"], [1, "#9ca3af"]]));
  c.fill(ring(circle(64, 62, 22), 2.2), solid([0.3, 0.33, 0.38, 0.55]));
  c.fill(ring(g, 0.6), solid([0.2, 0.22, 0.26, 0.5]));
  const inner = gear(64, 62, 17, 14, 8, 5, 5.5);
  c.fill(inner, linear(0, 45, 0, 79, [[0, "#6b7280"], [1, "#374151"]]));
}

function ideTile(c) {
  tile(c, "#ff4f8b", "#5b2cf0");
  c.fill(tileShape(), linear(10, 118, 118, 8, [[0, [1, 0.6, 0.1, 0.75]], [0.5, [1, 0.6, 0.1, 0]]]));
  const plate = roundRect(30, 28, 68, 68, 10);
  shadowOf(c, plate, { blur: 6, dy: 3, alpha: 0.4 });
  c.fill(plate, linear(0, 28, 0, 96, [[0, "#1f1f29"], [1, "#050507"]]));
  // braces and a caret line
  const brace = (x, dir) => polyline([
    [x + 6 * dir, 40], [x + 2 * dir, 42], [x + 2 * dir, 52], [x - 3 * dir, 56],
    [x + 2 * dir, 60], [x + 2 * dir, 70], [x + 6 * dir, 72],
  ], 2.6);
  c.fill(union(brace(48, 1), brace(80, -1)), solid("#f4f4f5"));
  c.fill(circle(64, 56, 3.4), linear(0, 52, 0, 60, [[0, "#ffb84d"], [1, "#ff5f8f"]]));
  c.fill(roundRect(38, 82, 26, 5, 1.5), solid("#f4f4f5"));
}

function chatTile(c) {
  tile(c, "#6b2b77", "#3a0f43");
  const bubble = union(roundRect(24, 30, 80, 56, 20), polygon([[38, 80], [34, 100], [58, 84]]));
  shadowOf(c, bubble, { blur: 6, dy: 3, alpha: 0.35 });
  c.fill(bubble, linear(0, 30, 0, 100, [[0, "#ffffff"], [1, "#ece3f0"]]));
  const dots = [["#36c5f0", 44], ["#2eb67d", 58], ["#ecb22e", 72], ["#e01e5a", 86]];
  for (const [col, x] of dots) c.fill(circle(x - 1, 58, 5.2), solid(col));
}

function peopleTile(c) {
  tile(c, "#7b83eb", "#4b53bc");
  const person = (cx, top, s) =>
    union(circle(cx, top + 10 * s, 10 * s), roundRect(cx - 17 * s, top + 24 * s, 34 * s, 26 * s, 12 * s));
  const back = person(78, 30, 0.85);
  c.fill(back, solid([0, 0, 0, 0.3]), { blur: 4, dy: 2 });
  c.fill(back, linear(0, 30, 0, 78, [[0, "#c5c9ff"], [1, "#9aa1f5"]]));
  const front = person(54, 34, 1.05);
  c.fill(front, solid([0, 0, 0, 0.35]), { blur: 5, dy: 3 });
  c.fill(front, linear(0, 34, 0, 96, [[0, "#ffffff"], [1, "#e4e6ff"]]));
}

function downloads(c) {
  tile(c, "#5fc4ff", "#1670e8");
  const folder = union(roundRect(26, 36, 32, 16, 5), roundRect(26, 42, 76, 56, 8));
  shadowOf(c, folder, { blur: 5, dy: 3 });
  c.fill(folder, linear(0, 36, 0, 98, [[0, "#d7eeff"], [1, "#92c9f7"]]));
  const arrow = union(roundRect(58, 50, 12, 24, 3), polygon([[46, 70], [82, 70], [64, 90]]));
  c.fill(arrow, solid([0, 0, 0, 0.22]), { blur: 3, dy: 1.5 });
  c.fill(arrow, linear(0, 50, 0, 90, [[0, "#3d97ee"], [1, "#1762c9"]]));
}

function trash(c) {
  // the bin itself, no tile: translucent body with ribs, a lid and a shadow
  const body = polygon([[32, 34], [96, 34], [90, 110], [38, 110]]);
  const rounded = (x, y) => body(x, y) - 3;
  c.fill(roundRect(34, 108, 60, 8, 4), solid([0, 0, 0, 0.3]), { blur: 8, dy: 2 });
  c.fill(rounded, linear(30, 0, 98, 0, [[0, "#c7ccd4"], [0.45, "#f5f6f8"], [1, "#aeb4be"]]));
  for (let i = 0; i < 5; i++) {
    const x0 = 44 + i * 10, x1 = 46 + i * 9;
    c.fill(segment(x0, 42, x1, 102, 1.6), solid([0.35, 0.38, 0.45, 0.45]), { clip: rounded });
  }
  c.fill(rounded, linear(0, 30, 0, 112, [[0, [0, 0, 0, 0]], [1, [0, 0, 0, 0.16]]]));
  c.fill(ring(rounded, 0.7), solid([0.3, 0.32, 0.37, 0.6]));
  const lid = roundRect(26, 22, 76, 12, 5);
  c.fill(lid, solid([0, 0, 0, 0.25]), { blur: 3, dy: 2 });
  c.fill(lid, linear(0, 22, 0, 34, [[0, "#fafbfc"], [1, "#b8bec8"]]));
  c.fill(ring(lid, 0.7), solid([0.3, 0.32, 0.37, 0.6]));
}

// --- the Windows-look icons: flatter, with a soft inner gradient ---

function flatTile(c, top, bottom, r = 22) {
  const shape = roundRect(12, 12, 104, 104, r);
  c.fill(shape, solid([0, 0, 0, 0.25]), { blur: 6, dy: 3 });
  c.fill(shape, linear(12, 12, 116, 116, [[0, top], [1, bottom]]));
  c.fill(shape, linear(0, 12, 0, 70, [[0, [1, 1, 1, 0.16]], [1, [1, 1, 1, 0]]]));
  return shape;
}

function spreadsheet(c) {
  flatTile(c, "#33c481", "#0e7a43");
  const sheet = roundRect(28, 30, 72, 68, 6);
  c.fill(sheet, solid([0, 0, 0, 0.25]), { blur: 4, dy: 2 });
  c.fill(sheet, solid("#f3fbf6"));
  c.fill(intersect(sheet, roundRect(28, 30, 72, 14, 0)), solid("#bfe8d0"));
  const grid = union(
    (x, y) => Math.abs(x - 50) - 0.9,
    (x, y) => Math.abs(x - 75) - 0.9,
    (x, y) => Math.abs(y - 44) - 0.9,
    (x, y) => Math.abs(y - 62) - 0.9,
    (x, y) => Math.abs(y - 80) - 0.9,
  );
  c.fill(grid, solid("#1f9d5a"), { clip: sheet });
  c.fill(roundRect(53, 65, 19, 12, 1), solid("#21a366"));
}

function wordProcessor(c) {
  flatTile(c, "#41a5ee", "#1b4fb8");
  const page = roundRect(32, 24, 64, 80, 6);
  c.fill(page, solid([0, 0, 0, 0.25]), { blur: 4, dy: 2 });
  c.fill(page, solid("#f7fbff"));
  const widths = [46, 40, 46, 30, 44, 36];
  widths.forEach((w, i) => c.fill(roundRect(41, 36 + i * 10, w, 4.5, 2), solid(i === 0 ? "#185abd" : "#7fb2ec")));
}

function calendar(c) {
  // a spiral-bound page with a red header
  const page = roundRect(18, 22, 92, 90, 12);
  c.fill(page, solid([0, 0, 0, 0.28]), { blur: 6, dy: 3 });
  c.fill(page, linear(0, 22, 0, 112, [[0, "#ffffff"], [1, "#e9edf3"]]));
  c.fill(intersect(page, roundRect(18, 22, 92, 26, 0)), linear(0, 22, 0, 48, [[0, "#ff6b67"], [1, "#d93a34"]]));
  for (let i = 0; i < 5; i++) {
    const x = 34 + i * 15;
    c.fill(circle(x, 30, 3.2), solid("#7f1d1d"));
    const ringShape = roundRect(x - 2.2, 14, 4.4, 20, 2.2);
    c.fill(ringShape, solid([0, 0, 0, 0.3]), { blur: 2, dy: 1 });
    c.fill(ringShape, linear(x - 2, 0, x + 2, 0, [[0, "#9ca3af"], [0.5, "#f9fafb"], [1, "#6b7280"]]));
  }
  for (let r = 0; r < 4; r++) {
    for (let k = 0; k < 5; k++) {
      const x = 32 + k * 16, y = 60 + r * 13;
      const today = r === 2 && k === 3;
      if (today) c.fill(roundRect(x - 6, y - 5.5, 12, 11, 3), solid("#e5484d"));
      else c.fill(roundRect(x - 3, y - 3, 6, 6, 1.6), solid(r === 3 && k > 2 ? "#c4c9d2" : "#4b5563"));
    }
  }
}

function tasks(c) {
  flatTile(c, "#4aa3ff", "#1d5fe0");
  for (const [y, w] of [[48, 36], [80, 28]]) {
    const mark = circle(38, y, 11);
    c.fill(mark, solid([0, 0, 0, 0.2]), { blur: 3, dy: 1.5 });
    c.fill(mark, solid("#ffffff"));
    c.fill(polyline([[32.5, y], [36.5, y + 4.5], [44, y - 4.5]], 2.2), solid("#1d6ef0"));
    c.fill(roundRect(56, y - 3.5, w + 20, 7, 3.5), solid([1, 1, 1, 0.92]));
  }
}

function startPanes(c) {
  const g = 5, s = 44, x0 = 64 - s - g / 2, y0 = 64 - s - g / 2;
  for (const [i, j] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
    const x = x0 + i * (s + g), y = y0 + j * (s + g);
    const pane = roundRect(x, y, s, s, 3);
    c.fill(pane, linear(x, y, x + s, y + s, [[0, "#5cc3ff"], [1, "#0a6fd8"]]));
    c.fill(pane, linear(0, y, 0, y + s, [[0, [1, 1, 1, 0.18]], [0.5, [1, 1, 1, 0]]]));
  }
}

// The application's own mark: a red window with a light title band and two
// "eyes", on a near-black square.
export function appMark(c) {
  c.fill(roundRect(0, 0, 128, 128, 28), linear(0, 0, 0, 128, [[0, "#1b1d22"], [1, "#0b0c0f"]]));
  const win = roundRect(20, 24, 88, 80, 16);
  c.fill(win, solid([0, 0, 0, 0.5]), { blur: 8, dy: 4 });
  c.fill(win, linear(0, 24, 0, 104, [[0, "#f2473f"], [1, "#b91c1c"]]));
  c.fill(intersect(win, roundRect(20, 24, 88, 22, 0)), linear(0, 24, 0, 46, [[0, "#ff8a80"], [1, "#f25c54"]]));
  c.fill(win, linear(0, 24, 0, 60, [[0, [1, 1, 1, 0.12]], [1, [1, 1, 1, 0]]]));
  c.fill(circle(48, 74, 13), solid([0, 0, 0, 0.25]), { blur: 4, dy: 2 });
  c.fill(circle(48, 74, 13), solid("#ffffff"));
  c.fill(circle(80, 74, 13), solid([0, 0, 0, 0.25]), { blur: 4, dy: 2 });
  c.fill(circle(80, 74, 13), solid("#ff9ec4"));
}

export const icons = {
  "finder.png": finder,
  "chrome.png": browser,
  "vscode.png": codeEditor,
  "macos-terminal.png": terminal,
  "macos-mail.png": mail,
  "macos-settings.png": settings,
  "intellij.png": ideTile,
  "slack.png": chatTile,
  "teams.png": peopleTile,
  "macos-downloads.png": downloads,
  "macos-trash.png": trash,
  "excel.png": spreadsheet,
  "word.png": wordProcessor,
  "calendar.png": calendar,
  "tasks.png": tasks,
  "windows-start-menu.png": startPanes,
};

// The Dock shows files at 34 px beside 36 px drawn tiles, so the tiles fill
// nearly the whole image; the start glyph and the app mark keep their size.
const zoomOf = (draw) => (draw === startPanes || draw === appMark ? 1 : draw === trash ? 1.12 : 1.1);

export function renderIcon(draw, size) {
  const c = new Canvas(size, 128, zoomOf(draw));
  draw(c);
  return c;
}

export { translate };
