// The macOS and Windows chrome on the built page in Chromium: Dock and taskbar
// buttons, traffic lights and title-bar buttons, the menu bar's app name, the
// taskbar indicators, and screenshots of both looks (web/test-results/).
// Run from web/ after `npm run build`: node --test tests/browser/
import { test } from "node:test";
import assert from "node:assert/strict";
import { frameOf, openDesktop, saveScreenshot } from "./harness.mjs";

const viewport = { width: 1600, height: 980 };
const settle = (page, ms = 420) => page.waitForTimeout(ms);

async function withDesktop(config, run) {
  const desktop = await openDesktop({ viewport, config });
  try {
    await run(desktop.page);
  } finally {
    await desktop.close();
  }
}

const launcher = (page, slot) => page.locator(`[data-window-launcher="${slot}"]`);
const control = (page, slot, name) => page.locator(`#tesk-window-${slot} [data-window-control="${name}"]`);
const zIndexOf = (page, slot) => page.$eval(`#tesk-window-${slot}`, (el) => Number(el.style.zIndex));
const menuAppName = (page) => page.locator("header").first().locator("span").first().textContent();

async function rectOf(locator) {
  return locator.evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height };
  });
}

function assertClose(actual, expected, message) {
  for (const key of Object.keys(expected)) {
    assert.ok(Math.abs(actual[key] - expected[key]) < 0.6, `${message}: ${key} ${actual[key]} ≠ ${expected[key]}`);
  }
}

// A press on a control, dragged away and released elsewhere, must not move the window.
async function pressAndDrag(page, locator) {
  const box = await locator.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + 140, box.y + 90, { steps: 5 });
  await page.mouse.up();
}

for (const look of [
  { os: "macos", launcherOf: "Dock", labels: { ide: "VS Code" } },
  { os: "windows", launcherOf: "taskbar", labels: { ide: "VS Code" } },
]) {
  test(`${look.os}: closed and minimised windows come back from the ${look.launcherOf}`, async () => {
    await withDesktop({ profile: "developer", operatingSystem: look.os }, async (page) => {
      const before = await frameOf(page, "ide");

      // closed → reopened in front, same position and width, 320 px high
      await control(page, "ide", "close").click();
      await page.waitForSelector("#tesk-window-ide", { state: "detached" });
      await launcher(page, "ide").click();
      await page.waitForSelector("#tesk-window-ide");
      assert.deepEqual(await frameOf(page, "ide"), { ...before, height: 320 });
      assert.equal(await zIndexOf(page, "ide"), 14);

      // minimised → the frame ends at the launcher's rectangle, then flies back
      await page.mouse.move(800, 300);
      await settle(page);
      const target = await rectOf(launcher(page, "terminal"));
      const terminalBefore = await frameOf(page, "terminal");
      await launcher(page, "terminal").click(); // raise it so its controls are reachable
      assert.equal(await zIndexOf(page, "terminal"), 14);
      await page.mouse.move(800, 300);
      await settle(page, 200);
      await control(page, "terminal", "minimize").click();
      await settle(page);
      assertClose(await frameOf(page, "terminal"), target, "minimised frame");
      const opacity = await page.$eval("#tesk-window-terminal", (el) => getComputedStyle(el).opacity);
      assert.equal(opacity, "0");

      await launcher(page, "terminal").click();
      await settle(page);
      assert.deepEqual(await frameOf(page, "terminal"), terminalBefore);
      assert.equal(await zIndexOf(page, "terminal"), 14);
    });
  });

  test(`${look.os}: window controls close, minimise, maximise and restore without a drag`, async () => {
    await withDesktop({ profile: "developer", operatingSystem: look.os }, async (page) => {
      const before = await frameOf(page, "ide");
      for (const name of ["close", "minimize", "maximize"]) {
        await pressAndDrag(page, control(page, "ide", name));
        assert.deepEqual(await frameOf(page, "ide"), before, `a press on ${name} moved the window`);
      }

      const maximize = control(page, "ide", "maximize");
      assert.equal(await maximize.getAttribute("aria-label"), "Maximize VS Code");
      await maximize.click();
      const top = look.os === "macos" ? 32 : 0;
      const height = viewport.height - (look.os === "macos" ? 32 : 56);
      assert.deepEqual(await frameOf(page, "ide"), { x: 0, y: top, width: viewport.width, height });
      assert.equal(await maximize.getAttribute("aria-label"), "Restore VS Code");
      if (look.os === "windows") {
        assert.equal(await maximize.locator("i").getAttribute("class").then((c) => c.includes("codicon-chrome-restore")), true);
      }
      await maximize.click();
      assert.deepEqual(await frameOf(page, "ide"), before);

      await control(page, "ide", "minimize").click();
      await settle(page);
      assert.equal(await page.$eval("#tesk-window-ide", (el) => getComputedStyle(el).opacity), "0");
      await launcher(page, "ide").click();
      await settle(page);
      assert.deepEqual(await frameOf(page, "ide"), before);

      await control(page, "ide", "close").click();
      await page.waitForSelector("#tesk-window-ide", { state: "detached" });
    });
  });
}

test("macOS: the menu bar names the frontmost app, a static Dock entry does nothing, hover lifts", async () => {
  await withDesktop({ profile: "developer", operatingSystem: "macos" }, async (page) => {
    assert.equal(await menuAppName(page), "Code");
    const menus = await page.locator("header").first().locator("span").allTextContents();
    assert.deepEqual(menus.slice(0, 10), ["Code", "File", "Edit", "Selection", "View", "Go", "Run", "Terminal", "Window", "Help"]);
    assert.match(menus[10], /^\d{1,2}:\d{2}\s(AM|PM)$/);

    const frames = async () => Promise.all(["terminal", "ide", "browser", "chat", "dashboard"].map((s) => frameOf(page, s)));
    const allBefore = await frames();
    const finder = page.locator("nav img[alt=Finder]");
    await finder.click();
    await settle(page, 200);
    assert.deepEqual(await frames(), allBefore);
    assert.equal(await menuAppName(page), "Code");

    // hovering shows the label above the tile and lifts the holder
    await page.locator("nav [data-window-launcher=chat]").hover();
    await settle(page, 250);
    const hover = await page.locator("nav [data-window-launcher=chat]").evaluate((el) => ({
      tooltip: getComputedStyle(el.parentElement.firstElementChild).opacity,
      label: el.parentElement.firstElementChild.textContent,
      transform: getComputedStyle(el).transform,
    }));
    assert.deepEqual(hover, { tooltip: "1", label: "Slack", transform: "matrix(1.05, 0, 0, 1.05, 0, -4)" });
    await saveScreenshot(page, "chrome-macos-dock-hover");

    // raising another window renames the bar; with nothing visible it reads Vantorell
    await page.locator("nav [data-window-launcher=chat]").click();
    assert.equal(await menuAppName(page), "Slack");
    for (const slot of ["chat", "ide", "dashboard", "browser", "terminal"]) {
      await page.mouse.move(800, 500);
      await control(page, slot, slot === "ide" ? "close" : "minimize").click();
    }
    assert.equal(await menuAppName(page), "Vantorell");
    const idle = await page.locator("header").first().locator("span").allTextContents();
    assert.deepEqual(idle.slice(0, 6), ["Vantorell", "File", "Edit", "View", "Window", "Help"]);
  });
});

test("windows: the close button turns red with a white glyph on hover, in both colour modes", async () => {
  for (const [colorMode, idleGlyph] of [["light", "rgb(50, 49, 48)"], ["dark", "rgb(245, 245, 244)"]]) {
    await withDesktop({ profile: "office", operatingSystem: "windows", colorMode }, async (page) => {
      const close = control(page, "ide", "close");
      const look = () => close.evaluate((el) => [getComputedStyle(el).backgroundColor, getComputedStyle(el.firstElementChild).color]);
      await page.mouse.move(800, 500);
      await settle(page, 250);
      assert.deepEqual(await look(), ["rgba(0, 0, 0, 0)", idleGlyph], colorMode);
      await close.hover();
      await settle(page, 250);
      assert.deepEqual(await look(), ["rgba(239, 68, 68, 0.8)", "rgb(255, 255, 255)"], colorMode);
    });
  }
});

test("windows: the frontmost window's indicator is the long blue bar", async () => {
  await withDesktop({ profile: "developer", operatingSystem: "windows", colorMode: "light" }, async (page) => {
    const indicators = () =>
      page.$$eval("footer [data-window-launcher]", (buttons) =>
        buttons.map((b) => {
          const s = getComputedStyle(b.lastElementChild);
          return [b.dataset.windowLauncher, s.width, s.height, s.backgroundColor];
        }),
      );
    const blue = ["20px", "3px", "rgb(96, 165, 250)"];
    const idle = ["8px", "2px", "rgba(0, 0, 0, 0.24)"];
    const faint = ["16px", "3px", "rgba(96, 165, 250, 0.65)"];
    await settle(page, 200);
    assert.deepEqual(await indicators(), [
      ["ide", ...blue], ["terminal", ...idle], ["chat", ...idle], ["browser", ...idle], ["dashboard", ...idle],
    ]);
    await control(page, "ide", "minimize").click();
    await page.locator("footer [data-window-launcher=terminal]").click();
    await settle(page, 250);
    assert.deepEqual(await indicators(), [
      ["ide", ...faint], ["terminal", ...blue], ["chat", ...idle], ["browser", ...idle], ["dashboard", ...idle],
    ]);
  });
});

test("screenshots of both looks, both profiles, dark and light", async () => {
  const desktop = await openDesktop({ viewport, config: { profile: "developer" } });
  try {
    const { page } = desktop;
    for (const operatingSystem of ["macos", "windows"]) {
      for (const profile of ["developer", "office"]) {
        for (const colorMode of ["dark", "light"]) {
          await page.evaluate((config) => {
            const stored = JSON.parse(localStorage.getItem("mirefold-config"));
            localStorage.setItem("mirefold-config", JSON.stringify({ ...stored, ...config }));
          }, { operatingSystem, profile, colorMode });
          await page.reload();
          await page.waitForSelector(`main[data-operating-system=${operatingSystem}][data-color-mode=${colorMode}]`);
          await page.evaluate(() => Promise.all([...document.images].map((img) => img.decode().catch(() => {}))));
          await settle(page, 300);
          await saveScreenshot(page, `chrome-${operatingSystem}-${profile}-${colorMode}`);
        }
      }
    }
  } finally {
    await desktop.close();
  }
});
