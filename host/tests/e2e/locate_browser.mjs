// Where a person would press in the browser window of the built page, as
// headless Chromium lays it out at the same size and configuration as the
// real window: prints "name x y" lines (and "content", "addressbox" and, for
// the developer browser, "framebox" lines with "x y width height") for the
// end-to-end test that drives the real program through the X server.
//   node locate_browser.mjs WIDTH HEIGHT URL [PROFILE OPERATING_SYSTEM]   (default: developer windows)
// The office profile's browser sits in window slot "dashboard"; there only the
// spots to open an address are printed.
import { openDesktop } from "../../../web/tests/browser/harness.mjs";

const [width, height] = process.argv.slice(2, 4).map(Number);
const [url, profile = "developer", operatingSystem = "windows"] = process.argv.slice(4);
const config = { profile, operatingSystem, colorMode: "dark", language: "en" };
const desktop = await openDesktop({ viewport: { width, height }, config });
const { page } = desktop;
const centre = async (selector) => {
  const box = await page.locator(selector).first().boundingBox();
  if (!box) throw new Error(`nothing at ${selector}`);
  return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
};
const rect = (box) => [box.x, box.y, box.width, box.height].map(Math.round).join(" ");
const out = [];
try {
  const slot = profile === "office" ? "dashboard" : "browser";
  const frame = `section#tesk-window-${slot}`;
  const input = `${frame} input[aria-label="Address"]`;
  // A visible point of the browser window raises it over the others; when
  // others cover it whole, its launcher does.
  const visible = await page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    for (let y = box.bottom - 40; y > box.top; y -= 20) {
      for (let x = box.left + 40; x < box.right; x += 20) {
        const hit = document.elementFromPoint(x, y);
        if (hit?.closest(selector) && !hit.closest("[data-resize-edge]")) return [Math.round(x), Math.round(y)];
      }
    }
    return null;
  }, frame);
  const raise = visible ?? (await centre(`[data-window-launcher="${slot}"]`));
  out.push(`raise ${raise.join(" ")}`);
  await page.mouse.click(...raise);
  const address = await centre(input);
  await page.waitForFunction(
    ([selector, [x, y]]) => document.elementFromPoint(x, y) === document.querySelector(selector),
    [input, address],
  );
  out.push(`address ${address.join(" ")}`);
  out.push(`addressbox ${rect(await page.locator(input).boundingBox())}`);
  await page.mouse.click(...address);
  const focused = await page.evaluate(() => document.activeElement?.getAttribute("aria-label"));
  if (focused !== "Address") throw new Error(`a press at ${address} does not reach the address field`);
  await page.keyboard.press("Control+A");
  await page.keyboard.type(url);
  await page.keyboard.press("Enter");
  await page.locator(`${frame} iframe`).waitFor();
  // The developer browser's frame stands untilted while a web tab is selected.
  if (profile !== "office") {
    await page.waitForFunction(
      (selector) => ["none", "matrix(1, 0, 0, 1, 0, 0)"].includes(getComputedStyle(document.querySelector(selector)).transform),
      frame,
    );
  }
  out.push(`content ${rect(await page.locator(`${frame} iframe`).boundingBox())}`);
  if (profile !== "office") {
    // How wide the native panel's failure texts are drawn in the browser's font.
    const widths = await page.evaluate(
      ({ selector, texts }) => {
        const area = document.querySelector(`${selector} iframe`).parentElement;
        return texts.map(([text, weight]) => {
          const span = document.createElement("span");
          span.style.cssText = `position:absolute;white-space:nowrap;font-size:12px;font-weight:${weight}`;
          span.textContent = text;
          area.append(span);
          const width = span.getBoundingClientRect().width;
          span.remove();
          return Math.round(width);
        });
      },
      { selector: frame, texts: [["Could not render this page", 500], ["The page's web process ended.", 400]] },
    );
    out.push(`errorwidths ${widths.join(" ")}`);
    out.push(`framebox ${rect(await page.locator(frame).boundingBox())}`);
    const title = await page.locator(`${frame} > div`).first().boundingBox();
    out.push(`title ${Math.round(title.x + title.width / 2 - 100)} ${Math.round(title.y + title.height / 2)}`);
    out.push(`resize ${(await centre(`${frame} [data-resize-edge="ne"]`)).join(" ")}`);
    out.push(`minimize ${(await centre(`${frame} [data-window-control="minimize"]`)).join(" ")}`);
    out.push(`launcher ${(await centre(`[data-window-launcher="${slot}"]`)).join(" ")}`);
    const selected = await page.locator(`${frame} [aria-selected="true"]`).first().getAttribute("data-tab-id");
    out.push(`fake ${(await centre(`${frame} [role="tab"]:not([data-tab-id="${selected}"])`)).join(" ")}`);
    out.push(`web ${(await centre(`${frame} [data-tab-id="${selected}"]`)).join(" ")}`);
    out.push(`close ${(await centre(`${frame} [data-tab-id="${selected}"] [aria-label^="Close"]`)).join(" ")}`);
  }
  console.log(out.join("\n"));
} finally {
  await desktop.close();
}
