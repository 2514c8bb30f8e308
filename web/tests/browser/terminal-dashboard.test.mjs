// The terminal and the metrics dashboard of the developer desktop in real Chromium:
// the live log and its scrolling, the panic switch, the dashboard's layouts under a
// pointer resize, and screenshots of both looks, both colour modes, calm and panic.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { PNG } from "pngjs";
import { frameOf, resultsDir, saveScreenshot, seedRandom, settle, withDesktop } from "./harness.mjs";

const developer = { profile: "developer" };
const terminal = "#tesk-window-terminal";
const dashboard = "#tesk-window-dashboard";

/** Style modules keep the class name inside the generated one. */
const moduleClass = (name) => `[class*="_${name}_"]`;

/** Raises a window through its Dock or taskbar button. */
async function raise(page, slot) {
  await page.locator(`[data-window-launcher=${slot}]`).click();
  await settle(page);
}

/**
 * Waits until the terminal's viewport shows its very end (smooth scrolls take a moment).
 * Polled from here: in-page polling would run on the page's timers, which a test may fake.
 */
async function waitForLogEnd(page, { ms = 30_000, required = true } = {}) {
  const selector = `${terminal} ${moduleClass("viewport")}`;
  for (const deadline = Date.now() + ms; ; ) {
    const atEnd = await page.$eval(selector, (viewport) => viewport.scrollHeight > viewport.clientHeight && viewport.scrollTop + viewport.clientHeight >= viewport.scrollHeight - 1);
    if (atEnd) return;
    if (Date.now() >= deadline) {
      assert.ok(!required, "the log never reached its end");
      return;
    }
    await page.waitForTimeout(50);
  }
}

test("new terminal lines keep arriving and the log stays scrolled to its end", async () => {
  await withDesktop({ config: developer }, async (page) => {
    const rows = page.locator(`${terminal} ${moduleClass("logRow")}`);
    assert.ok((await rows.count()) >= 18, "the 18 lines of the start at least");
    await waitForLogEnd(page);
    assert.equal(await page.locator(`${terminal} ${moduleClass("header")}`).innerText(), "DEV-SHELL / NODE");

    for (let round = 0; round < 2; round += 1) {
      // Mark the newest row, then wait for a row after it.
      await rows.last().evaluate((row) => row.setAttribute("data-seen", ""));
      await page.waitForFunction(
        (selector) => !document.querySelector(selector).lastElementChild.previousElementSibling.hasAttribute("data-seen"),
        `${terminal} ${moduleClass("viewport")}`,
      );
      await waitForLogEnd(page);
      // The prompt follows the last row and is in view.
      const [prompt, view] = await page.$eval(`${terminal} ${moduleClass("viewport")}`, (viewport) => {
        const last = viewport.lastElementChild;
        return [
          [last.textContent, getComputedStyle(last).color, last.firstElementChild.getAnimations().length],
          [viewport.getBoundingClientRect().bottom, last.getBoundingClientRect().bottom],
        ];
      });
      assert.deepEqual(prompt, ["_", "rgb(120, 113, 108)", 1]);
      assert.ok(view[1] <= view[0], `prompt bottom ${view[1]} inside the viewport ending at ${view[0]}`);
    }
  });
});

test("Space turns the terminal to panic in the same frame as the burst lines, in both colour modes", async () => {
  for (const colorMode of ["light", "dark"]) {
    await withDesktop({ config: { ...developer, colorMode, operatingSystem: "windows" } }, async (page) => {
      await waitForLogEnd(page);
      const calm = await page.$eval(terminal, (frame) => getComputedStyle(frame.querySelector('[class*="_window_"]')).backgroundColor);
      assert.equal(calm, "rgb(10, 13, 18)", `${colorMode}: calm background`);

      // Every batch of changes to the log, with the background it was drawn with.
      await page.$eval(terminal, (frame) => {
        const root = frame.querySelector('[class*="_window_"]');
        const viewport = root.querySelector('[class*="_viewport_"]');
        window.__terminalBatches = [];
        new MutationObserver((records) => {
          const added = records.flatMap((record) => [...record.addedNodes]).filter((node) => node.className?.includes("_logRow_")).length;
          const prompt = viewport.lastElementChild;
          window.__terminalBatches.push({ background: getComputedStyle(root).backgroundColor, prompt: getComputedStyle(prompt).color, added });
        }).observe(root, { attributes: true, attributeFilter: ["class"], childList: true, subtree: true });
      });
      await page.keyboard.press("Space");
      await page.waitForFunction(() => window.__terminalBatches.some((batch) => batch.background === "rgb(19, 12, 15)"));
      const batches = await page.evaluate(() => window.__terminalBatches);
      const first = batches.findIndex((batch) => batch.background === "rgb(19, 12, 15)");
      assert.ok(batches[first].added >= 1 && batches[first].added <= 3, `${colorMode}: ${JSON.stringify(batches)}`);
      assert.equal(batches[first].prompt, "rgb(248, 113, 113)");
      assert.ok(batches.slice(0, first).every((batch) => batch.background === "rgb(10, 13, 18)"));
      await waitForLogEnd(page);
    });
  }
});

test("each level has its colour, prefix and weight as drawn", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await page.keyboard.press("Space");
    // Critical lines come once the intensity has climbed past 0.45.
    await page.waitForFunction(() => [...document.querySelectorAll('#tesk-window-terminal [class*="_logCritical_"]')].length > 0, null, { timeout: 60_000 });
    const looks = await page.$$eval(`${terminal} ${moduleClass("logRow")}`, (rows) => {
      const byPrefix = {};
      for (const row of rows) {
        const [service, text] = row.children;
        byPrefix[text.textContent.slice(0, 7)] ??= [
          getComputedStyle(row).color,
          getComputedStyle(service).color,
          getComputedStyle(text).fontWeight,
          getComputedStyle(row).gridTemplateColumns.split(" ")[0],
        ];
      }
      return byPrefix;
    });
    assert.deepEqual(looks["[crit] "], ["rgb(254, 226, 226)", "rgba(252, 165, 165, 0.8)", "600", "78px"]);
    assert.deepEqual(looks["[info] "], ["rgb(214, 211, 209)", "rgb(120, 113, 108)", "400", "78px"]);
    if (looks["[warn] "]) assert.deepEqual(looks["[warn] "], ["rgb(252, 165, 165)", "rgb(120, 113, 108)", "400", "78px"]);
  });
});

/** What the dashboard's layout looks like: card columns, summary columns, value size, chart height. */
async function dashboardLook(page) {
  return page.$eval(dashboard, (frame) => {
    // Layout offsets, not client rectangles: the frame is slightly tilted.
    const columns = (elements) => new Set(elements.map((element) => element.offsetLeft)).size;
    const cards = [...frame.querySelectorAll("[data-metric]")];
    const summary = [...frame.querySelectorAll('[class*="_summaryCard_"]')];
    const value = frame.querySelector('[class*="_metricValue_"]');
    const chart = frame.querySelector('[class*="_chartSurface_"]');
    const footer = frame.querySelector('[class*="_metricFooter_"]');
    const badge = frame.querySelector('[class*="_summaryBadge_"]');
    return {
      width: frame.querySelector('[class*="_window_"]').clientWidth,
      cardColumns: columns(cards),
      summaryColumns: columns(summary),
      valueSize: getComputedStyle(value).fontSize,
      chartHeight: chart.offsetHeight,
      footer: getComputedStyle(footer).flexDirection,
      badge: getComputedStyle(badge).display,
    };
  });
}

test("the dashboard changes layout as its window is resized with the pointer", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await raise(page, "dashboard");
    const narrow = { cardColumns: 1, summaryColumns: 1, valueSize: "22px", chartHeight: 80, footer: "column", badge: "inline-flex" };
    assert.deepEqual(await dashboardLook(page), { width: 318, ...narrow });

    const handle = page.locator(`${dashboard} [data-resize-edge=w]`);
    const box = await handle.boundingBox();
    let x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    const startWidth = (await frameOf(page, "dashboard")).width;
    for (const [target, look] of [
      [520, { cardColumns: 2, summaryColumns: 2, valueSize: "27px", chartHeight: 96, footer: "row", badge: "block" }],
      [720, { cardColumns: 2, summaryColumns: 3, valueSize: "27px", chartHeight: 96, footer: "row", badge: "block" }],
      [400, { ...narrow }],
    ]) {
      const width = (await frameOf(page, "dashboard")).width;
      await page.mouse.move(x, y);
      await page.mouse.down();
      x -= target - width;
      await page.mouse.move(x, y, { steps: 6 });
      await page.mouse.up();
      assert.equal((await frameOf(page, "dashboard")).width, target);
      await page.waitForFunction(([selector, expected]) => document.querySelector(selector).clientWidth === expected, [`${dashboard} [class*="_window_"]`, target - 2]);
      assert.deepEqual(await dashboardLook(page), { width: target - 2, ...look }, `at ${target}`);
      if (target === 720) await page.locator(dashboard).screenshot({ path: join(resultsDir, "terminal-dashboard-regular-width.png") });
    }
    assert.ok(startWidth < 460);
  });
});

/**
 * The dashed baseline of a line chart as drawn: the lengths of the dashes along its row,
 * found as the pixels that stand out from the same columns three rows below.
 */
async function baselineDashes(page, chart) {
  const { left, width, y } = await chart.evaluate((svg) => {
    const box = svg.getBoundingClientRect();
    return { left: box.left, width: box.width, y: svg.querySelector("line").getBoundingClientRect().top };
  });
  const clip = { x: Math.round(left), y: Math.round(y) - 1, width: Math.round(width), height: 5 };
  const png = PNG.sync.read(await page.screenshot({ clip }));
  const light = (x, row) => {
    const at = (row * png.width + x) * 4;
    return png.data[at] + png.data[at + 1] + png.data[at + 2];
  };
  let best = [];
  for (const row of [0, 1]) {
    const runs = [];
    let run = 0;
    for (let x = 0; x < png.width; x += 1) {
      if (Math.abs(light(x, row) - light(x, row + 3)) > 24) run += 1;
      else if (run > 0) runs.push(run), (run = 0);
    }
    if (runs.length > best.length) best = runs;
  }
  return best;
}

test("the line charts keep a round 7 px dot and a 4 px dash at every size", async () => {
  await withDesktop({ config: developer }, async (page) => {
    // A history starts flat on its baseline, and the line there hides the dashes: run the
    // clock on until every point of it has been drawn, with numbers from a fixed seed.
    await seedRandom(page, 20261217);
    await page.clock.install();
    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    await page.clock.runFor(45_000);
    await raise(page, "dashboard");
    const charts = page.locator(`${dashboard} [data-metric] svg:has(> circle)`);
    const dots = () => charts.evaluateAll((svgs) => svgs.map((svg) => svg.querySelector("circle").getBoundingClientRect()).map((box) => [box.width, box.height]));
    const round = (sizes) => sizes.every(([width, height]) => Math.abs(width - 7) < 0.3 && Math.abs(height - 7) < 0.3);
    assert.equal(await charts.count(), 3);
    assert.ok(round(await dots()), `dots ${JSON.stringify(await dots())} at the first size`);

    await page.locator(`${dashboard} [data-window-control=maximize]`).click();
    await settle(page);
    assert.ok(round(await dots()), `dots ${JSON.stringify(await dots())} maximised`);
    // The line may hide the baseline of a chart; the others show it.
    const dashes = [];
    for (let index = 0; index < 3; index += 1) dashes.push(await baselineDashes(page, charts.nth(index)));
    const shown = dashes.filter((runs) => runs.length >= 10);
    assert.ok(shown.length > 0, `no dashed baseline found in ${JSON.stringify(dashes)}`);
    for (const runs of shown) {
      const median = [...runs].sort((a, b) => a - b)[Math.floor(runs.length / 2)];
      assert.ok(median >= 3 && median <= 5, `dashes ${runs}`);
    }
    await page.locator(dashboard).screenshot({ path: join(resultsDir, "terminal-dashboard-maximised-charts.png") });
  });
});

/**
 * Saves the whole desktop, then the terminal and the dashboard each raised to the front.
 * At full panic lines come faster than a busy machine may finish each glide to the end,
 * so a shot does not wait for it for long.
 */
async function saveShots(page, name) {
  const logEnd = { ms: 3000, required: false };
  await waitForLogEnd(page, logEnd);
  await settle(page, 600);
  await saveScreenshot(page, name);
  for (const slot of ["terminal", "dashboard"]) {
    await raise(page, slot);
    if (slot === "terminal") await waitForLogEnd(page, logEnd);
    await page.locator(`#tesk-window-${slot}`).screenshot({ path: join(resultsDir, `${name}-${slot}.png`) });
  }
}

test("screenshots of the developer desktop in both looks, both modes, calm and at full panic", async () => {
  // Every look and mode, each calm and at full panic, in English or French.
  for (const [operatingSystem, colorMode, language] of [
    ["macos", "dark", "en"],
    ["macos", "light", "fr"],
    ["windows", "dark", "fr"],
    ["windows", "light", "en"],
  ]) {
    await withDesktop({ config: { ...developer, operatingSystem, colorMode, language } }, async (page) => {
      const name = `terminal-dashboard-${operatingSystem}-${colorMode}-${language}`;
      // A clock the test can run ahead, far past the climb to full intensity.
      await page.clock.install();
      await page.reload();
      await page.waitForSelector("main[data-operating-system]");
      await saveShots(page, `${name}-calm`);

      await page.keyboard.press("Space");
      await page.clock.runFor(30_000);
      await page.waitForSelector(`${terminal} ${moduleClass("windowPanic")}`);
      const severities = await page.$$eval(`${dashboard} [data-metric]`, (cards) => cards.map((card) => card.dataset.severity));
      assert.ok(severities.some((severity) => severity !== "stable"), `metrics at full panic: ${severities}`);
      await saveShots(page, `${name}-panic`);
    });
  }
});
