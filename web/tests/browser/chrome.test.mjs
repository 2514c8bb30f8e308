// The macOS and Windows chrome on the built page in Chromium: Dock and taskbar
// buttons, traffic lights and title-bar buttons, the menu bar's app name, the
// taskbar indicators, and screenshots of both looks (web/test-results/).
// Run from web/ after `npm run build`: node --test tests/browser/
import { test } from "node:test";
import assert from "node:assert/strict";
import { frameOf, saveScreenshot, settle, withDesktop, zIndexOf } from "./harness.mjs";

const viewport = { width: 1600, height: 980 };
const launcher = (page, slot) => page.locator(`[data-window-launcher="${slot}"]`);
const control = (page, slot, name) => page.locator(`#tesk-window-${slot} [data-window-control="${name}"]`);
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
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem: look.os } }, async (page) => {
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
    await withDesktop({ viewport, config: { profile: "developer", operatingSystem: look.os } }, async (page) => {
      const before = await frameOf(page, "ide");
      for (const name of ["close", "minimize", "maximize"]) {
        await pressAndDrag(page, control(page, "ide", name));
        assert.deepEqual(await frameOf(page, "ide"), before, `a press on ${name} moved the window`);
      }

      // a press on a control of a window further back does not raise it
      const back = await zIndexOf(page, "dashboard");
      assert.ok(back < 14);
      for (const name of ["close", "minimize", "maximize"]) {
        const box = await control(page, "dashboard", name).boundingBox();
        const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
        assert.equal(await page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.closest("[data-window-control]")?.dataset.windowControl, [x, y]), name);
        await page.mouse.move(x, y);
        await page.mouse.down();
        assert.equal(await zIndexOf(page, "dashboard"), back, `a press on ${name} raised the window`);
        await page.mouse.move(x - 300, y + 300, { steps: 3 });
        await page.mouse.up();
      }
      assert.equal(await zIndexOf(page, "dashboard"), back);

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
  await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "macos" } }, async (page) => {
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

// Rows of a screenshot, within columns [x0, x1), that hold a dark pixel (all channels < 100).
async function darkRows(page, locator, x0, x1) {
  const png = await locator.screenshot();
  return page.evaluate(
    async ([b64, x0, x1]) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const { data, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
      const rows = [];
      for (let y = 0; y < height; y++) {
        for (let x = x0; x < x1; x++) {
          const i = (y * width + x) * 4;
          if (data[i] < 100 && data[i + 1] < 100 && data[i + 2] < 100) {
            rows.push(y);
            break;
          }
        }
      }
      return rows;
    },
    [png.toString("base64"), x0, x1],
  );
}

test("macOS: the drawn Dock tiles keep their drawings inside the rounded tile", async () => {
  for (const profile of ["developer", "office"]) {
    await withDesktop({ viewport, config: { profile, operatingSystem: "macos" } }, async (page) => {
      const drawings = await page.$$eval("nav [data-tile]", (tiles) =>
        tiles.map((tile) => {
          const t = tile.getBoundingClientRect();
          const parts = [...tile.querySelectorAll("span")].map((el) => {
            const r = el.getBoundingClientRect();
            const radius = Math.min(parseFloat(getComputedStyle(el).borderTopLeftRadius) || 0, r.width / 2, r.height / 2);
            return { x: r.left - t.left, y: r.top - t.top, width: r.width, height: r.height, radius };
          });
          return { id: tile.dataset.tile, size: [t.width, t.height], parts };
        }),
      );
      // A point lies inside the 36 px tile with its 12 px corners.
      const inside = (px, py) => {
        const cx = Math.min(Math.max(px, 12), 24);
        const cy = Math.min(Math.max(py, 12), 24);
        return Math.hypot(px - cx, py - cy) <= 12.01;
      };
      for (const { id, size, parts } of drawings) {
        assert.deepEqual(size, [36, 36], id);
        if (id === "calendar" || id === "pages") continue; // the band is meant to be cut by the corners
        for (const part of parts) {
          const inset = part.radius * (1 - Math.SQRT1_2);
          for (const [px, py] of [
            [part.x + inset, part.y + inset],
            [part.x + part.width - inset, part.y + inset],
            [part.x + inset, part.y + part.height - inset],
            [part.x + part.width - inset, part.y + part.height - inset],
          ]) {
            assert.ok(inside(px, py), `${id}: a part reaches past the corner at ${px.toFixed(1)}, ${py.toFixed(1)}`);
          }
        }
      }
      const bars = (id) => drawings.find((d) => d.id === id).parts.map((p) => [p.width, p.height]);
      if (profile === "developer") {
        // 8 px bars, 4 px apart, fit the tile as drawn
        assert.deepEqual(bars("dashboard"), [[8, 16], [8, 28], [8, 20]]);
        const xs = drawings.find((d) => d.id === "dashboard").parts.map((p) => p.x);
        assert.deepEqual([xs[1] - xs[0], xs[2] - xs[1]], [12, 12]);
      } else {
        assert.deepEqual(bars("numbers").map(([, height]) => height), [16, 28, 20]);
        // the date sits below the red band, not across its lower edge
        const rows = await darkRows(page, page.locator("nav [data-tile=calendar]"), 12, 24);
        assert.ok(rows.length > 8, "the date is drawn");
        assert.ok(rows[0] >= 20, `the date reaches into the band at row ${rows[0]}`);
      }
    });
  }
});

test("windows: every title bar shows its whole title, clear of the buttons", async () => {
  for (const config of [
    { profile: "developer", stack: "java", messagingClient: "teams" },
    { profile: "developer", stack: "python" },
    { profile: "office" },
  ]) {
    await withDesktop({ viewport, config: { ...config, operatingSystem: "windows" } }, async (page) => {
      const titles = await page.$$eval("section [data-window-control=minimize]", (buttons) =>
        buttons.map((minimize) => {
          const title = minimize.parentElement.previousElementSibling.firstElementChild;
          return {
            text: title.textContent,
            cut: title.scrollWidth > title.clientWidth,
            gap: minimize.firstElementChild.getBoundingClientRect().left - title.getBoundingClientRect().right,
          };
        }),
      );
      assert.equal(titles.length, 5);
      for (const { text, cut, gap } of titles) {
        assert.equal(cut, false, `"${text}" is cut short`);
        assert.ok(gap >= 4, `"${text}" runs into the minimise glyph (${gap.toFixed(1)} px)`);
      }
    });
  }
});

test("windows: the close button turns red with a white glyph on hover, in both colour modes", async () => {
  for (const [colorMode, idleGlyph] of [["light", "rgb(50, 49, 48)"], ["dark", "rgb(245, 245, 244)"]]) {
    await withDesktop({ viewport, config: { profile: "office", operatingSystem: "windows", colorMode } }, async (page) => {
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
  await withDesktop({ viewport, config: { profile: "developer", operatingSystem: "windows", colorMode: "light" } }, async (page) => {
    // Read once the bars' 150 ms transitions have run out, however slow the machine.
    const indicators = () =>
      page.$$eval("footer [data-window-launcher]", async (buttons) => {
        await Promise.all(buttons.flatMap((b) => b.lastElementChild.getAnimations().map((a) => a.finished)));
        return buttons.map((b) => {
          const s = getComputedStyle(b.lastElementChild);
          return [b.dataset.windowLauncher, s.width, s.height, s.backgroundColor];
        });
      });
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

    // with every window closed or minimised no button is active; a closed one is idle
    await control(page, "terminal", "close").click();
    for (const slot of ["chat", "browser", "dashboard"]) {
      await page.locator(`footer [data-window-launcher=${slot}]`).click();
      await control(page, slot, "minimize").click();
    }
    await page.mouse.move(800, 400);
    await settle(page, 250);
    assert.deepEqual(await indicators(), [
      ["ide", ...faint], ["terminal", ...idle], ["chat", ...faint], ["browser", ...faint], ["dashboard", ...faint],
    ]);
  });
});

test("screenshots of both looks, both profiles, dark and light", async () => {
  await withDesktop({ viewport, config: { profile: "developer" } }, async (page) => {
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
  });
});
