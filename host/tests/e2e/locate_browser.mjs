// Where a person would press in the developer browser of the built page, as
// headless Chromium lays it out at the same size and configuration as the
// real window: prints "name x y" lines (and "content x y width height") for the
// end-to-end test that drives the real program through the X server.
//   node locate_browser.mjs WIDTH HEIGHT URL
import { openDesktop } from "../../../web/tests/browser/harness.mjs";

const [width, height] = process.argv.slice(2, 4).map(Number);
const url = process.argv[4];
const config = { profile: "developer", operatingSystem: "windows", colorMode: "dark", language: "en" };
const desktop = await openDesktop({ viewport: { width, height }, config });
const { page } = desktop;
const centre = async (selector) => {
  const box = await page.locator(selector).first().boundingBox();
  if (!box) throw new Error(`nothing at ${selector}`);
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
};
const out = [];
try {
  await page.waitForTimeout(500); // the frames' opening transition
  const frame = "section#tesk-window-browser";
  // A visible point of the browser's content raises the window over the others.
  const raise = await page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    for (let y = box.bottom - 40; y > box.top; y -= 20) {
      for (let x = box.left + 40; x < box.right; x += 20) {
        const hit = document.elementFromPoint(x, y);
        if (hit?.closest(selector) && !hit.closest("[data-resize-edge]")) return [Math.round(x), Math.round(y)];
      }
    }
    return null;
  }, frame);
  if (!raise) throw new Error("no part of the browser window is visible");
  out.push(`raise ${raise.join(" ")}`);
  await page.mouse.click(...raise);
  await page.waitForTimeout(300);
  const address = await centre(`${frame} input[aria-label="Address"]`);
  out.push(`address ${address.join(" ")}`);
  await page.mouse.click(...address);
  const focused = await page.evaluate(() => document.activeElement?.getAttribute("aria-label"));
  if (focused !== "Address") throw new Error(`a press at ${address} does not reach the address field`);
  await page.keyboard.press("Control+A");
  await page.keyboard.type(url);
  await page.keyboard.press("Enter");
  await page.locator(`${frame} iframe`).waitFor();
  await page.waitForTimeout(500); // the frame untilts
  const box = await page.locator(`${frame} iframe`).boundingBox();
  out.push(`content ${[box.x, box.y, box.width, box.height].map(Math.round).join(" ")}`);
  const title = await page.locator(`${frame} > div`).first().boundingBox();
  out.push(`title ${Math.round(title.x + title.width / 2 - 100)} ${Math.round(title.y + title.height / 2)}`);
  out.push(`resize ${(await centre(`${frame} [data-resize-edge="ne"]`)).join(" ")}`);
  out.push(`minimize ${(await centre(`${frame} [data-window-control="minimize"]`)).join(" ")}`);
  out.push(`launcher ${(await centre('[data-window-launcher="browser"]')).join(" ")}`);
  const selected = await page.locator(`${frame} [aria-selected="true"]`).first().getAttribute("data-tab-id");
  out.push(`fake ${(await centre(`${frame} [role="tab"]:not([data-tab-id="${selected}"])`)).join(" ")}`);
  out.push(`web ${(await centre(`${frame} [data-tab-id="${selected}"]`)).join(" ")}`);
  out.push(`close ${(await centre(`${frame} [data-tab-id="${selected}"] [aria-label^="Close"]`)).join(" ")}`);
  console.log(out.join("\n"));
} finally {
  await desktop.close();
}
