// The keyboard on the built page in Chromium: what is hidden (the closed settings
// drawer, a minimised window, a closed one) takes no focus and no keys, the
// desktop never scrolls, and no control of the chrome or the applications shows
// a focus ring after a click and the panic key.
// Run from web/ after `npm run build`: node --test tests/browser/
import { test } from "node:test";
import assert from "node:assert/strict";
import { dragBy, saveScreenshot, settle, storageKey, withDesktop } from "./harness.mjs";

const viewport = { width: 1600, height: 980 };
const drawer = "main > div:last-child > aside";
const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), storageKey);

/** Records, from now on, every scroll of the desktop and every focus that lands inside `selector`. */
async function watchFocusAndScroll(page, selector) {
  await page.evaluate((inside) => {
    const seen = { scrolls: [], focusedInside: [] };
    window.__seen = seen;
    const main = document.querySelector("main");
    main.addEventListener("scroll", () => seen.scrolls.push([main.scrollLeft, main.scrollTop]));
    document.addEventListener("focusin", (event) => {
      if (event.target.closest(inside)) seen.focusedInside.push(event.target.outerHTML.slice(0, 80));
    });
  }, selector);
  return () => page.evaluate(() => window.__seen);
}

/** Counts the records the page saves from now on. */
async function countSaves(page) {
  await page.evaluate(() => {
    window.__saves = 0;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (...args) {
      window.__saves += 1;
      return setItem.apply(this, args);
    };
  });
  return () => page.evaluate(() => window.__saves);
}

async function pressTab(page, times) {
  for (let index = 0; index < times; index += 1) await page.keyboard.press("Tab");
}

test("the closed drawer takes no Tab focus and the desktop never scrolls; keys after Control+Comma change nothing", async () => {
  await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "windows" } }, async (page) => {
    // The editor dragged far right: its title-bar buttons lie off screen.
    await dragBy(page, 600, 150, 1200, 0);
    const seen = await watchFocusAndScroll(page, drawer);
    // Past every control of the desktop, more than once round.
    await pressTab(page, 120);
    const tabbed = await seen();
    assert.deepEqual(tabbed.focusedInside, [], "Tab reached the closed drawer");
    assert.deepEqual(tabbed.scrolls, [], "the desktop scrolled");
    assert.equal((await page.locator(drawer).boundingBox()).x, viewport.width, "the closed panel came on screen");

    // A control that has the focus when the drawer closes keeps no keys.
    const saves = await countSaves(page);
    for (const [control, keys] of [
      [page.locator(drawer).getByLabel("Language"), ["ArrowDown", "ArrowDown", "End"]],
      [page.getByRole("button", { name: "Windows", exact: true }), ["Enter"]],
      [page.getByRole("button", { name: "close", exact: true }), ["Enter"]],
    ]) {
      await page.keyboard.press("Control+Comma");
      await settle(page);
      await control.focus();
      await page.keyboard.press("Control+Comma");
      await settle(page);
      for (const key of keys) await page.keyboard.press(key);
      assert.equal(await page.evaluate((selector) => document.activeElement.closest(selector) !== null, drawer), false);
    }
    assert.equal(await saves(), 0, "a key sent a record from the closed drawer");
    assert.equal((await stored(page)).language, "en");
    assert.deepEqual((await seen()).scrolls, [], "the desktop scrolled");

    // The open drawer still takes the keyboard.
    await page.keyboard.press("Control+Comma");
    await settle(page);
    await page.locator(drawer).getByLabel("Language").focus();
    await page.keyboard.press("ArrowDown");
    await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).language === "fr", storageKey);
  });
});

for (const os of ["macos", "windows"]) {
  test(`${os}: a minimised or closed window does not come back on Enter, and Tab skips the minimised frame`, async () => {
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem: os } }, async (page) => {
      const seen = await watchFocusAndScroll(page, "section[id^=tesk-window-][style*='opacity: 0']");
      await page.locator('#tesk-window-ide [data-window-control="minimize"]').click();
      await settle(page);
      await page.keyboard.press("Enter");
      await settle(page);
      assert.equal(await page.$eval("#tesk-window-ide", (element) => element.style.opacity), "0", "Enter brought the window back");
      await pressTab(page, 80);
      assert.deepEqual((await seen()).focusedInside, [], "Tab reached the minimised window");
      assert.deepEqual((await seen()).scrolls, []);

      // A close removes the controls: the focus goes with them.
      await page.locator("[data-window-launcher=chat]").click();
      await page.locator('#tesk-window-chat [data-window-control="close"]').click();
      await page.waitForSelector("#tesk-window-chat", { state: "detached" });
      await page.keyboard.press("Enter");
      await page.keyboard.press("Space");
      await page.keyboard.press("Enter");
      await settle(page);
      assert.equal(await page.locator("#tesk-window-chat").count(), 0, "Enter brought the closed window back");
    });
  });
}

// Presses the control and lets go over the wallpaper: the control takes the
// focus and nothing else happens. Then the panic key.
async function focusByPressThenSpace(page, locator) {
  const box = await locator.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(8, viewport.height / 2, { steps: 3 });
  await page.mouse.up();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.keyboard.press("Space");
}

const ringOfFocused = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    return {
      focused: element.getAttribute("aria-label") ?? element.getAttribute("title") ?? element.textContent.trim().slice(0, 24),
      focusVisible: element.matches(":focus-visible"),
      outline: style.outlineStyle === "none" || parseFloat(style.outlineWidth) === 0 ? "none" : `${style.outlineStyle} ${style.outlineWidth}`,
    };
  });

const controlsOf = {
  macos: [
    ["Dock tile", (page) => page.locator("[data-window-launcher=terminal]")],
    ["traffic light", (page) => page.locator('#tesk-window-ide [data-window-control="maximize"]')],
    ["explorer file", (page) => page.locator("#tesk-window-ide [data-path]").nth(3)],
    ["editor tab", (page) => page.locator("#tesk-window-ide [role=tab]").first()],
    ["reopen tray", (page) => page.getByRole("button", { name: /reopen/i })],
  ],
  windows: [
    ["taskbar button", (page) => page.locator("[data-window-launcher=terminal]")],
    ["start button", (page) => page.getByRole("button", { name: "Start" })],
    ["title-bar button", (page) => page.locator('#tesk-window-ide [data-window-control="maximize"]')],
    ["explorer file", (page) => page.locator("#tesk-window-ide [data-path]").nth(3)],
  ],
};

for (const os of ["macos", "windows"]) {
  for (const colorMode of ["dark", "light"]) {
    test(`${os}, ${colorMode}: no control of the chrome or the applications shows a focus ring after a press and Space`, async () => {
      await withDesktop({ viewport, config: { profile: "developer", operatingSystem: os, colorMode } }, async (page) => {
        // One closed window, so the tray shows.
        await page.locator("[data-window-launcher=dashboard]").click();
        await page.locator('#tesk-window-dashboard [data-window-control="close"]').click();
        await page.locator("[data-window-launcher=ide]").click();
        await settle(page);
        for (const [name, find] of controlsOf[os]) {
          const control = find(page);
          await focusByPressThenSpace(page, control);
          const ring = await ringOfFocused(page);
          assert.equal(await control.evaluate((element) => element === document.activeElement), true, `${name} took no focus`);
          assert.equal(ring.focusVisible, true, `${name}: the browser would draw no ring here anyway`);
          assert.equal(ring.outline, "none", `${name} shows a ring`);
          await page.keyboard.press("Space");
        }
        // Seen in the panic state, the focus on the title-bar control pressed after the launcher.
        await focusByPressThenSpace(page, controlsOf[os][0][1](page));
        await focusByPressThenSpace(page, controlsOf[os][1][1](page));
        await page.keyboard.press("Space");
        await settle(page);
        await saveScreenshot(page, `focus-ring-${os}-${colorMode}`);
      });
    });
  }
}
