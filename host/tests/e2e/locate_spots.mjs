// Where the named elements of the built page stand, as headless Chromium lays
// the desktop out at the real window's size and configuration before anything
// is pressed: prints one "name x y width height" line per NAME=SELECTOR.
//   node locate_spots.mjs WIDTH HEIGHT PROFILE OPERATING_SYSTEM NAME=SELECTOR...
import { openDesktop } from "../../../web/tests/browser/harness.mjs";

const [width, height] = process.argv.slice(2, 4).map(Number);
const [profile, operatingSystem, ...wanted] = process.argv.slice(4);
const desktop = await openDesktop({ viewport: { width, height }, config: { profile, operatingSystem, colorMode: "dark", language: "en" } });
try {
  const lines = [];
  for (const pair of wanted) {
    const [name, selector] = [pair.slice(0, pair.indexOf("=")), pair.slice(pair.indexOf("=") + 1)];
    const box = await desktop.page.locator(selector).first().boundingBox();
    if (!box) throw new Error(`nothing at ${selector}`);
    lines.push([name, ...[box.x, box.y, box.width, box.height].map(Math.round)].join(" "));
  }
  console.log(lines.join("\n"));
} finally {
  await desktop.close();
}
