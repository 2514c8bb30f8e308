// The code editor window in real Chromium: the simulation's file and cursor, choosing files
// from the tabs and the tree with the timed return, the two splitters and their limits,
// the panic details, both looks and both colour modes.
import { test } from "node:test";
import assert from "node:assert/strict";
import { defaultConfig, frameOf, saveScreenshot, settle, storageKey, withDesktop } from "./harness.mjs";

const developer = { profile: "developer" };
const editor = "#tesk-window-ide [data-editor]";

/** What the editor shows, read from the page in one go. */
function readEditor(page) {
  return page.$eval(editor, (root) => {
    const text = (selector) => root.querySelector(selector)?.textContent ?? null;
    const explorer = root.querySelector("[aria-label=Explorer]");
    return {
      tabs: [...root.querySelectorAll("[role=tab]")].map((tab) => tab.textContent),
      selectedTab: text("[role=tab][aria-selected=true]"),
      breadcrumb: [...root.querySelectorAll("[data-breadcrumb] > span")].map((span) => span.textContent),
      firstLine: text("[data-line='1']"),
      cursorLine: Number(root.querySelector("[data-cursor-line]")?.dataset.line),
      treeFile: root.querySelector("[aria-current=true]")?.dataset.path ?? null,
      openEditor: explorer.children[1].innerText.replace(/\s+/g, " ").trim(),
      status: root.querySelector("footer").innerText.replace(/\s+/g, " ").trim(),
      panelTabs: [...root.querySelectorAll("section[aria-label=Panel] > div:first-child > div:first-child > span")].map((tab) => tab.textContent),
    };
  });
}

/** Polls a reading from Node's own timers, so it works while the page's clock is held. */
async function until(read, predicate, what, timeout = 5000) {
  const end = Date.now() + timeout;
  let value = await read();
  while (!predicate(value)) {
    if (Date.now() > end) assert.fail(`${what}: still ${JSON.stringify(value)}`);
    await new Promise((done) => setTimeout(done, 25));
    value = await read();
  }
  return value;
}

const shownFile = async (page) => (await readEditor(page)).breadcrumb[0];
const waitForFile = (page, name) => until(() => shownFile(page), (shown) => shown === name, `waiting for ${name}`);

/** Presses at the centre of the element, moves by (dx, dy) in steps and lets go. */
async function dragBy(page, locator, dx, dy) {
  const box = await locator.boundingBox();
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, { steps: 6 });
  await page.mouse.up();
}

/** Stores a developer configuration over the defaults and loads the page again with it. */
async function showConfig(page, config) {
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [storageKey, JSON.stringify({ ...defaultConfig, ...developer, ...config })]);
  await page.reload();
  await page.waitForSelector(editor);
}

/** Holds the page's timers: from here on only clock.runFor moves them. */
async function holdClock(page) {
  await page.clock.install();
  await page.reload();
  await page.waitForSelector(editor);
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
}

test("each stack opens its first file with the cursor on line 8", async () => {
  const expected = {
    typescript: { name: "tsconfig.json", scope: "{ } compilerOptions", language: "json", languageName: "JSON with Comments" },
    python: { name: "pyproject.toml", scope: "{ } compilerOptions", language: "json", languageName: "JSON with Comments" },
    java: { name: "pom.xml", scope: "workspace", language: "xml", languageName: "XML" },
  };
  await withDesktop({ config: developer }, async (page) => {
    for (const [stack, file] of Object.entries(expected)) {
      await showConfig(page, { stack });
      const shown = await readEditor(page);
      assert.equal(shown.selectedTab, file.name, stack);
      assert.deepEqual(shown.breadcrumb, [file.name, file.scope, file.language]);
      assert.equal(shown.cursorLine, 8);
      assert.equal(shown.treeFile, file.name);
      assert.equal(shown.openEditor, `OPEN EDITORS ${file.name} 1`);
      assert.equal(shown.status, `1 0 127.0.0.1 Ln 8, Col 23 Spaces: 2 UTF-8 LF ${file.languageName}`);
      assert.deepEqual(shown.panelTabs, ["TERMINAL", "PORTS", "DEBUG CONSOLE", "PROBLEMS 1", "OUTPUT"]);

      // The caret ends the cursor row and blinks with the shared animation.
      const caret = await page.$eval(`${editor} [data-cursor-line] > :last-child`, (element) => {
        const style = getComputedStyle(element);
        return { caret: element.hasAttribute("data-caret"), animation: style.animationName, duration: style.animationDuration, color: style.backgroundColor };
      });
      assert.deepEqual(caret, { caret: true, animation: "blink", duration: "1.2s", color: "rgb(174, 175, 173)" });
    }
  });
});

test("the typescript tree lists its root rows in order, folders in capitals", async () => {
  await withDesktop({ config: developer }, async (page) => {
    const rows = await page.$$eval(`${editor} [data-path]`, (buttons) =>
      buttons.map((button) => [button.dataset.path, button.innerText.replace(/\s+/g, " ").trim(), button.style.paddingLeft]),
    );
    const root = rows.filter(([path]) => !path.includes("/")).map(([, text]) => text);
    assert.deepEqual(root, ["dist", "SRC", "tsconfig.json 1", "SRC-HOST", "package.json", "tailwind.config.js", "vite.config.ts"]);
    const src = rows.filter(([path]) => path.startsWith("src/")).map(([, text, indent]) => [text, indent]);
    assert.deepEqual(src, [
      ["COMPONENTS", "22px"],
      ["FakeDesktop.tsx", "34px"],
      ["lib", "22px"],
      ["App.tsx", "22px"],
      ["index.css", "22px"],
      ["main.tsx", "22px"],
    ]);
  });
});

test("a chosen tab stays for 12,000 ms after the last click, then the simulation's file returns", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await holdClock(page);
    const tab = (name) => page.locator(`${editor} [role=tab]`, { hasText: name });

    await tab("App.tsx").click();
    const app = await readEditor(page);
    assert.equal(app.selectedTab, "App.tsx");
    assert.deepEqual(app.breadcrumb, ["App.tsx", "src", "tsx"]);
    assert.equal(app.firstLine, 'import { useEffect, useRef, useState } from "react";');
    assert.equal(app.cursorLine, 8);
    assert.match(app.status, /TypeScript React$/);

    // Another file within the wait starts it again.
    await page.clock.runFor(11_000);
    assert.equal(await shownFile(page), "App.tsx");
    await tab("FakeDesktop.tsx").click();
    await page.clock.runFor(11_999);
    assert.equal(await shownFile(page), "FakeDesktop.tsx");
    await page.clock.runFor(1);
    await waitForFile(page, "tsconfig.json");
    assert.equal((await readEditor(page)).selectedTab, "tsconfig.json");

    // The file already chosen does not.
    await tab("App.tsx").click();
    await page.clock.runFor(6_000);
    await tab("App.tsx").click();
    await page.clock.runFor(6_000);
    await waitForFile(page, "tsconfig.json");
  });
});

test("tree rows open sample files only; a folder or another file changes nothing", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await holdClock(page);
    const row = (path) => page.locator(`${editor} [data-path="${path}"]`);
    const before = await readEditor(page);

    for (const path of ["package.json", "src", "src-host/icons"]) {
      await row(path).click();
      assert.deepEqual(await readEditor(page), before, `after a click on ${path}`);
    }

    // The fourth sample file has no tab: none is marked while it is shown.
    await row("src-host/host.conf.json").click();
    const host = await readEditor(page);
    assert.equal(host.selectedTab, null);
    assert.equal(host.treeFile, "src-host/host.conf.json");
    assert.deepEqual(host.breadcrumb, ["host.conf.json", "{ } compilerOptions", "json"]);

    // A click on a non-sample file does not restart the wait either.
    await page.clock.runFor(6_000);
    await row("package.json").click();
    await page.clock.runFor(6_000);
    await waitForFile(page, "tsconfig.json");
  });
});

// Each splitter's frame sizes are chosen to land in each band of its limit, the smallest
// first, to see that the starting size is not clamped before the first drag.
const splitters = [
  {
    label: "Resize explorer",
    pane: "[aria-label=Explorer]",
    axis: "width",
    start: 286,
    least: 180,
    grow: [600, 0],
    // frame width, largest size for the body row's width
    bands: [
      [460, () => 240],
      [600, (row) => row - 260],
      [1180, () => 420],
    ],
  },
  {
    label: "Resize terminal panel",
    pane: "section[aria-label=Panel]",
    axis: "height",
    start: 220,
    least: 140,
    grow: [0, -600],
    // frame height, largest size for the code and panel column's height
    bands: [
      [440, () => 170],
      [540, (column) => column - 180],
      [790, () => 420],
    ],
  },
];

for (const splitter of splitters) {
  test(`"${splitter.label}" stops at each of its limits`, async () => {
    await withDesktop({ config: developer }, async (page) => {
      const grip = page.getByRole("button", { name: splitter.label });
      const measure = (what) =>
        page.$eval(
          `${editor} ${splitter.pane}`,
          (element, [axis, what]) => {
            const [offset, client] = axis === "width" ? ["offsetWidth", "clientWidth"] : ["offsetHeight", "clientHeight"];
            return what === "pane" ? element[offset] : element.parentElement[client];
          },
          [splitter.axis, what],
        );
      const [dx, dy] = splitter.grow;
      for (const [index, [frameSize, largest]] of splitter.bands.entries()) {
        await page.$eval("#tesk-window-ide", (frame, [axis, size]) => (frame.style[axis] = `${size}px`), [splitter.axis, frameSize]);
        const room = await measure("container");
        if (index === 0) assert.equal(await measure("pane"), splitter.start, "clamped before the first drag");
        const before = await frameOf(page, "ide");

        await dragBy(page, grip, dx, dy);
        assert.equal(await measure("pane"), largest(room), `in ${room} px`);
        await dragBy(page, grip, -dx, -dy);
        assert.equal(await measure("pane"), splitter.least);
        assert.deepEqual(await frameOf(page, "ide"), before, "the press reached the frame");
      }
    });
  });
}

/** Raises the editor through its launcher, then leaves the launcher. */
async function raiseEditor(page) {
  await page.locator("[data-window-launcher=ide]").click();
  await page.mouse.move(4, 600);
  await settle(page);
}

/** Presses on an uncovered part of one of the editor frame's resize handles and moves it by (dx, dy). */
async function resizeFrame(page, edge, dx, dy) {
  const point = await page.$eval(`#tesk-window-ide [data-resize-edge=${edge}]`, (handle) => {
    const box = handle.getBoundingClientRect();
    for (let part = 0.1; part < 1; part += 0.1) {
      const [x, y] = [box.left + box.width * part, box.top + box.height * part];
      if (document.elementFromPoint(x, y) === handle) return { x, y };
    }
    return null;
  });
  assert.ok(point, `the ${edge} handle is uncovered somewhere`);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down();
  await page.mouse.move(point.x + dx, point.y + dy, { steps: 6 });
  await page.mouse.up();
  await settle(page, 100);
}

test("the line numbers follow the code's vertical scroll either way, and stay put on sideways scrolls", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await raiseEditor(page);
    // Narrowed, so that the lines run past the code area's right edge.
    await dragBy(page, page.getByRole("button", { name: "Resize explorer" }), 600, 0);
    await resizeFrame(page, "e", -800, 0);
    // Both read in the frame's own layout, since the frame stands slightly tilted.
    const rows = () =>
      page.$eval(editor, (root) => {
        const number = [...root.querySelectorAll("[data-gutter] > div")].find((row) => row.textContent === "8");
        const cursor = root.querySelector("[data-cursor-line]");
        const top = (element) => element.getBoundingClientRect().top;
        const left = (element) => element.getBoundingClientRect().left;
        const center = (element) => {
          const box = element.getBoundingClientRect();
          return [box.left + box.width / 2, box.top + box.height / 2];
        };
        // Whole pixels are enough: a fault here is off by rows, and the tilt moves a point by less than 2 px.
        return {
          aligned: Math.abs(top(number) - top(cursor)) < 2,
          numberX: Math.round(left(number) / 2),
          numberOnTop: number.contains(document.elementFromPoint(...center(number))),
        };
      });
    const scroller = page.locator(`${editor} [data-code]`);
    const scrolled = () => scroller.evaluate((element) => [element.scrollLeft, element.scrollTop]);
    const start = await rows();
    assert.deepEqual([start.aligned, start.numberOnTop], [true, true]);

    // A wheel scroll may run over a few frames: wait for it to end before reading.
    const wheelOver = async (locator, dx, dy, what, moved) => {
      const box = await locator.boundingBox();
      await page.mouse.move(box.x + 20, box.y + 12);
      const before = await scrolled();
      await page.mouse.wheel(dx, dy);
      await until(scrolled, (now) => moved(now, before), what);
      await settle(page, 100);
    };
    await wheelOver(page.locator(`${editor} [data-cursor-line]`), 0, 96, "the code scrolls down", ([, top]) => top > 0);
    assert.deepEqual(await rows(), start, "numbers after a wheel over the code");

    await wheelOver(page.locator(`${editor} [data-gutter] > div:nth-child(8)`), 0, -48, "a wheel over the numbers scrolls the code", ([, top], [, old]) => top < old);
    assert.deepEqual(await rows(), start, "numbers after a wheel over them");

    await wheelOver(page.locator(`${editor} [data-cursor-line]`), 120, 0, "the code scrolls sideways", ([left]) => left > 0);
    assert.deepEqual(await rows(), start, "numbers after a sideways scroll");
  });
});

test("a window shrunk under a tall bottom panel lowers the panel to its limit, and the code area stays in its row", async () => {
  await withDesktop({ config: developer }, async (page) => {
    await raiseEditor(page);
    const panel = page.locator(`${editor} section[aria-label=Panel]`);
    await dragBy(page, page.getByRole("button", { name: "Resize terminal panel" }), 0, -600);
    assert.equal(await panel.evaluate((element) => element.offsetHeight), 420);

    await resizeFrame(page, "s", 0, -600);
    assert.equal((await frameOf(page, "ide")).height, 520, "the window's least height");
    const layout = await panel.evaluate((section) => {
      const column = section.parentElement;
      const code = column.firstElementChild;
      const header = section.firstElementChild.getBoundingClientRect();
      // What the pointer finds along the panel header, the glyphs under the minimap included.
      const covered = [];
      for (let x = header.left + 4; x < header.right - 4; x += 8) {
        const found = document.elementFromPoint(x, header.top + header.height / 2);
        if (!section.contains(found) && !found.hasAttribute("data-resize-edge")) covered.push(Math.round(x - header.left));
      }
      return { column: column.clientHeight, panel: section.offsetHeight, codeBottom: code.offsetTop + code.offsetHeight, panelTop: section.offsetTop, covered };
    });
    assert.equal(layout.panel, layout.column - 180, `panel within the limit of a ${layout.column} px column`);
    assert.ok(layout.codeBottom <= layout.panelTop, `the code area ends at ${layout.codeBottom}, above the panel at ${layout.panelTop}`);
    assert.deepEqual(layout.covered, [], "panel header points covered by something else");
    await saveScreenshot(page, "editor-shrunk-under-tall-panel");
  });
});

test("panic shows its details and switching it off takes them away at once", async () => {
  await withDesktop({ config: developer }, async (page) => {
    const details = () =>
      page.$eval(editor, (root) => ({
        debug: getComputedStyle(root.querySelector(".codicon-debug-alt")).color,
        openEditors: root.querySelector("[aria-label=Explorer]").children[1].innerText.trim().split(/\s+/).pop(),
        caret: getComputedStyle(root.querySelector("[data-caret]")).backgroundColor,
        marker: getComputedStyle(root.querySelector("[data-minimap-marker]")).backgroundColor,
        problems: [...root.querySelectorAll("section[aria-label=Panel] span")].find((span) => span.textContent.startsWith("PROBLEMS")).textContent,
        warnings: root.querySelector("footer .codicon-warning").parentElement.textContent,
      }));
    const calm = {
      debug: "rgb(120, 113, 108)",
      openEditors: "1",
      caret: "rgb(174, 175, 173)",
      marker: "rgb(197, 197, 197)",
      problems: "PROBLEMS 1",
      warnings: "0",
    };
    assert.deepEqual(await details(), calm);
    await page.keyboard.press("Space");
    await until(details, (shown) => shown.openEditors === "2", "panic");
    assert.deepEqual(await details(), {
      debug: "rgb(244, 135, 113)",
      openEditors: "2",
      caret: "rgb(244, 71, 71)",
      marker: "rgb(244, 135, 113)",
      problems: "PROBLEMS 8",
      warnings: "3",
    });
    await page.keyboard.press("Space");
    assert.deepEqual(await details(), calm);
  });
});

/**
 * Every text below `selector` with its colour and its background as the eye gets them: the
 * colours of the element and of each box behind it, alpha composited from the first opaque
 * one, the text faded by the opacity of the boxes in between. The minimap is left out (its
 * own small text on its own dark ground in both looks), and so is the blink, a filter whose
 * bright phase is what is measured. `swatches` names further elements to read the same way,
 * by selector and by the property that paints them ("color" or "backgroundColor").
 */
function readColours(page, selector, swatches = {}) {
  return page.$eval(
    selector,
    (scope, swatches) => {
      const rgba = (text) => {
        const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number);
        return [r, g, b, a];
      };
      const over = ([r, g, b, a], [br, bg, bb]) => [r * a + br * (1 - a), g * a + bg * (1 - a), b * a + bb * (1 - a)];
      // The boxes from `element` up to and with the first opaque one.
      const boxesBehind = (element) => {
        const boxes = [];
        for (let box = element; box; box = box.parentElement) {
          boxes.push(box);
          if (rgba(getComputedStyle(box).backgroundColor)[3] === 1) break;
        }
        return boxes;
      };
      const background = (element) => {
        const layers = boxesBehind(element)
          .map((box) => rgba(getComputedStyle(box).backgroundColor))
          .filter((colour) => colour[3] > 0);
        return layers.reduceRight((below, layer) => (below ? over(layer, below) : layer.slice(0, 3)), null) ?? [255, 255, 255];
      };
      const look = (element, property) => {
        const behind = background(property === "color" ? element : element.parentElement);
        const boxes = boxesBehind(element);
        const opacity = boxes.slice(0, -1).reduce((product, box) => product * Number(getComputedStyle(box).opacity), 1);
        const [r, g, b, a] = rgba(getComputedStyle(element)[property]);
        return { color: over([r, g, b, a * opacity], behind), background: behind };
      };
      const texts = [...scope.querySelectorAll("*")]
        .filter((element) => [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim()))
        .filter((element) => !element.closest("[data-minimap]"))
        .map((element) => ({
          text: element.textContent.trim(),
          shown: element.closest("[aria-current=true]") !== null,
          lineNumber: element.closest("[data-gutter]") !== null,
          code: element.closest("[data-code]") !== null && element.closest("[data-gutter]") === null,
          ...look(element, "color"),
        }));
      const named = Object.fromEntries(
        Object.entries(swatches).map(([name, [selector, property]]) => {
          const element = scope.querySelector(selector);
          return [name, element && look(element, property)];
        }),
      );
      return { texts, swatches: named, shownPath: scope.querySelector("[aria-current=true]")?.dataset.path ?? null };
    },
    swatches,
  );
}

const explorerTexts = async (page) => (await readColours(page, `${editor} [aria-label=Explorer]`)).texts;

/** WCAG contrast of two sRGB colours given as [r, g, b] in 0…255. */
function contrast(first, second) {
  const luminance = (colour) => {
    const [r, g, b] = colour.map((value) => {
      const c = value / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

test("every text of the light explorer reads at 4.5 : 1 or better in both looks, the displayed file's row included", async () => {
  await withDesktop({ config: developer }, async (page) => {
    for (const operatingSystem of ["macos", "windows"]) {
      await showConfig(page, { operatingSystem, colorMode: "light" });
      await settle(page);
      await saveScreenshot(page, `editor-explorer-${operatingSystem}-light`);
      const texts = await explorerTexts(page);
      const names = texts.map((entry) => entry.text);
      for (const expected of ["EXPLORER", "Open Editors", "Mirefold", "tsconfig.json", "1", "src", "dist", "package.json"]) {
        assert.ok(names.includes(expected), `${expected} among ${names}`);
      }
      const shown = texts.filter((entry) => entry.shown);
      assert.deepEqual(shown.map((entry) => entry.text), ["tsconfig.json", "1"], "the displayed file's row");
      const weak = texts
        .map((entry) => ({ ...entry, ratio: Math.round(contrast(entry.color, entry.background) * 100) / 100 }))
        .filter((entry) => entry.ratio < 4.5)
        .map(({ text, ratio }) => `${text} ${ratio} : 1`);
      assert.deepEqual(weak, [], `${operatingSystem}: texts below 4.5 : 1`);
      // The displayed file's row still stands out from the others.
      const plain = texts.find((entry) => entry.text === "package.json");
      assert.notDeepEqual(shown[0].background, plain.background, `${operatingSystem}: the displayed file is not highlighted`);
    }
  });
});

test("the dark explorer keeps its colours", async () => {
  await withDesktop({ config: developer }, async (page) => {
    for (const operatingSystem of ["macos", "windows"]) {
      await showConfig(page, { operatingSystem, colorMode: "dark" });
      const colours = await page.$eval(`${editor} [aria-label=Explorer]`, (explorer) => {
        const colour = (element) => getComputedStyle(element).color;
        const byText = (text) =>
          [...explorer.querySelectorAll("*")].find((element) => [...element.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() === text));
        const shown = explorer.querySelector("[aria-current=true]");
        const plain = explorer.querySelector("[data-path='package.json']");
        return {
          title: colour(explorer.firstElementChild),
          openEditors: colour(byText("Open Editors")),
          openEditor: [...explorer.children[1].children[1].querySelectorAll("span")].slice(-2).map(colour),
          project: colour(byText("Mirefold")),
          row: colour(plain),
          rowBackground: getComputedStyle(plain).backgroundColor,
          shown: colour(shown),
          shownBackground: getComputedStyle(shown).backgroundColor,
          badge: colour(shown.lastElementChild),
          background: getComputedStyle(explorer).backgroundColor,
        };
      });
      assert.deepEqual(colours, {
        title: "rgb(214, 211, 209)",
        openEditors: "rgb(214, 211, 209)",
        openEditor: ["rgb(244, 135, 113)", "rgb(244, 135, 113)"],
        project: "rgb(231, 229, 228)",
        row: "rgb(214, 211, 209)",
        rowBackground: "rgba(0, 0, 0, 0)",
        shown: "rgb(245, 245, 244)",
        shownBackground: "rgba(255, 255, 255, 0.1)",
        badge: "rgb(244, 135, 113)",
        background: "rgb(31, 31, 31)",
      }, operatingSystem);
    }
  });
});

const hex = (colour) => `#${colour.map((value) => Math.round(value).toString(16).padStart(2, "0")).join("")}`;
const ratioOf = ({ color, background }) => Math.round(contrast(color, background) * 100) / 100;

// Each stack's sample files, the paths of their tree rows, and how many colours the
// colouring gives their texts (one per role the files hold: the JSON value shares the
// string's colour, and the indent is only white space).
const sampleFiles = {
  typescript: { paths: ["tsconfig.json", "src/App.tsx", "src/components/FakeDesktop.tsx", "src-host/host.conf.json"], roles: 5 },
  python: { paths: ["pyproject.toml", "app/main.py", "app/tasks/worker.py", "docker-compose.yml"], roles: 5 },
  java: {
    paths: [
      "pom.xml",
      "src/main/java/app/vantorell/VantorellApplication.java",
      "src/main/java/app/vantorell/dashboard/DashboardService.java",
      "src/main/resources/application.yml",
    ],
    roles: 3,
  },
};

const editorSwatches = {
  filesGlyph: [".codicon-files", "color"],
  caret: ["[data-caret]", "backgroundColor"],
  cursorLine: ["[data-cursor-line]", "backgroundColor"],
};

/** Shows each of the stack's sample files in turn through its tree row and reads the editor's colours. */
async function eachSampleFile(page, stack, read) {
  for (const path of sampleFiles[stack].paths) {
    await page.locator(`${editor} [data-path="${path}"]`).click();
    const colours = await readColours(page, "#tesk-window-ide", editorSwatches);
    assert.equal(colours.shownPath, path, "the file shown while its colours were read");
    await read(path, colours);
  }
}

test("every text of the light editor window reads at 4.5 : 1 or better, the line numbers at 3 : 1, in each stack and both looks", async (t) => {
  await withDesktop({ config: developer }, async (page) => {
    for (const stack of Object.keys(sampleFiles)) {
      for (const operatingSystem of ["macos", "windows"]) {
        const where = `${stack} ${operatingSystem}`;
        await showConfig(page, { stack, operatingSystem, colorMode: "light" });
        await settle(page);
        // One line per colour on a background that falls short, with the first text found in it.
        const short = new Map();
        const fallsShort = (key, line) => short.has(key) || short.set(key, line);
        const codeColours = new Set();
        let lowest = { ratio: Infinity };
        let lowestNumber = Infinity;
        await eachSampleFile(page, stack, async (path, { texts, swatches }) => {
          for (const entry of texts) {
            const ratio = ratioOf(entry);
            if (ratio < (entry.lineNumber ? 3 : 4.5)) fallsShort(`${hex(entry.color)} on ${hex(entry.background)}`, `${hex(entry.color)} on ${hex(entry.background)} ${ratio} : 1 ("${entry.text}" in ${path})`);
            if (entry.lineNumber) lowestNumber = Math.min(lowestNumber, ratio);
            else if (ratio < lowest.ratio) lowest = { ratio, text: entry.text, path };
            if (entry.code) codeColours.add(entry.color.map(Math.round).join(","));
          }
          // The files glyph and the caret read at 3 : 1; the cursor line stands out from the code around it.
          const files = ratioOf(swatches.filesGlyph);
          const caret = ratioOf(swatches.caret);
          const cursorLine = Math.round(contrast(swatches.cursorLine.color, swatches.cursorLine.background) * 1000) / 1000;
          if (files < 3) fallsShort("files", `${path}: the files glyph ${files} : 1`);
          if (caret < 3) fallsShort("caret", `${path}: the caret ${caret} : 1 on its line`);
          if (cursorLine < 1.05) fallsShort("cursor", `${path}: the cursor line ${cursorLine} : 1 on the code`);
          if (path === sampleFiles[stack].paths[1]) {
            t.diagnostic(`${where}: files glyph ${files} : 1, caret ${caret} : 1, cursor line ${cursorLine} : 1`);
            await saveScreenshot(page, `editor-contrast-${stack}-${operatingSystem}-light`);
          }
        });
        assert.deepEqual([...short.values()], [], `${where}: texts and marks below their least contrast`);
        assert.equal(codeColours.size, sampleFiles[stack].roles, `${where}: colours of the code ${[...codeColours].join(" | ")}`);
        t.diagnostic(`${where}: lowest text ${lowest.ratio} : 1 ("${lowest.text}" in ${lowest.path}), lowest line number ${lowestNumber} : 1`);
      }
    }
  });
});

test("the dark editor keeps its syntax, panel, caret and glyph colours", async () => {
  const syntax = {
    plain: "rgb(214, 211, 209)",
    keyword: "rgb(197, 134, 192)",
    name: "rgb(79, 193, 255)",
    type: "rgb(78, 201, 176)",
    string: "rgb(206, 145, 120)",
    decorator: "rgb(220, 220, 170)",
    key: "rgb(156, 220, 254)",
    indent: "rgb(168, 162, 158)",
  };
  const tones = { success: "rgb(78, 201, 176)", muted: "rgb(168, 162, 158)", accent: "rgb(0, 188, 242)", info: "rgb(214, 211, 209)" };
  // Lines that hold every role between them, by file and text, with the roles of their pieces.
  const probes = [
    ["tsconfig.json", '  "compilerOptions": {', ["indent", "key", "plain", "string"]],
    ["src/App.tsx", 'import { useEffect, useRef, useState } from "react";', ["keyword", "plain", "name", "plain", "name", "plain", "keyword", "plain", "string", "plain"]],
    ["app/main.py", '@app.get("/health")', ["decorator", "caret"]],
    ["app/main.py", "async def read_health() -> dict[str, str]:", ["keyword", "plain", "keyword", "plain", "type", "plain", "type", "plain", "type", "plain"]],
  ];
  await withDesktop({ config: developer }, async (page) => {
    for (const operatingSystem of ["macos", "windows"]) {
      for (const stack of Object.keys(sampleFiles)) {
        const where = `${stack} ${operatingSystem}`;
        await showConfig(page, { stack, operatingSystem, colorMode: "dark" });
        await eachSampleFile(page, stack, async (path) => {
          const code = await page.$eval(editor, (root) => ({
            colours: [...new Set([...root.querySelectorAll("[data-line] > span:not([data-caret])")].map((span) => getComputedStyle(span).color))],
            lines: [...root.querySelectorAll("[data-line]")].map((line) => [
              line.textContent,
              [...line.children].map((span) => (span.hasAttribute("data-caret") ? "caret" : getComputedStyle(span).color)),
            ]),
          }));
          const known = Object.values(syntax);
          assert.deepEqual(code.colours.filter((colour) => !known.includes(colour)), [], `${where} ${path}: colours outside the dark palette`);
          for (const [, text, roles] of probes.filter(([file]) => file === path)) {
            const line = code.lines.find(([shown]) => shown === text);
            assert.deepEqual(line?.[1], roles.map((role) => (role === "caret" ? "caret" : syntax[role])), `${where} ${path}: ${text}`);
          }
        });
        const look = await page.$eval(editor, (root) => {
          const body = root.querySelector("section[aria-label=Panel]").children[1];
          const rows = [...body.children];
          const colour = (element) => getComputedStyle(element).color;
          return {
            toolbar: colour(rows[0]),
            shellBox: getComputedStyle(rows[0].firstElementChild).borderTopColor,
            lines: rows.slice(1, -1).map(colour),
            timestamp: colour(rows.at(-2).firstElementChild),
            prompt: colour(rows.at(-1)),
            caret: getComputedStyle(root.querySelector("[data-caret]")).backgroundColor,
            cursorLine: getComputedStyle(root.querySelector("[data-cursor-line]")).backgroundColor,
            filesGlyph: colour(root.querySelector(".codicon-files")),
          };
        });
        assert.deepEqual(look.lines.slice(0, 4), [tones.success, tones.muted, tones.accent, tones.info], `${where}: the first panel lines`);
        assert.deepEqual(look.lines.filter((colour) => !Object.values(tones).includes(colour)), [], `${where}: panel colours outside the tones`);
        assert.deepEqual(
          { ...look, lines: undefined },
          {
            toolbar: "rgb(168, 162, 158)",
            shellBox: "rgba(255, 255, 255, 0.08)",
            lines: undefined,
            timestamp: "rgb(120, 113, 108)",
            prompt: "rgb(214, 211, 209)",
            caret: "rgb(174, 175, 173)",
            cursorLine: "rgba(255, 255, 255, 0.055)",
            filesGlyph: "rgb(255, 255, 255)",
          },
          where,
        );
      }
    }
  });
});

test("the title row holds the traffic lights and moves the window in the macOS look only", async () => {
  await withDesktop({ config: developer }, async (page) => {
    for (const operatingSystem of ["macos", "windows"]) {
      await showConfig(page, { operatingSystem });
      const header = page.locator(`${editor} > header`);
      assert.equal(await header.locator("[data-window-control]").count(), operatingSystem === "macos" ? 3 : 0);
      const before = await frameOf(page, "ide");
      const box = await header.boundingBox();
      await page.mouse.move(box.x + box.width * 0.3, box.y + box.height / 2);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width * 0.3 + 80, box.y + box.height / 2 + 40, { steps: 4 });
      await page.mouse.up();
      const after = await frameOf(page, "ide");
      if (operatingSystem === "macos") assert.deepEqual([after.x - before.x, after.y - before.y], [80, 40]);
      else assert.deepEqual(after, before);
    }
  });
});

test("screenshots of every stack in both looks and colour modes", async () => {
  await withDesktop({ config: developer }, async (page) => {
    for (const stack of ["typescript", "python", "java"]) {
      for (const operatingSystem of ["macos", "windows"]) {
        for (const colorMode of ["dark", "light"]) {
          await showConfig(page, { stack, operatingSystem, colorMode });
          await settle(page);
          const shown = await readEditor(page);
          assert.equal(shown.cursorLine, 8, `${stack} ${operatingSystem} ${colorMode}`);
          await saveScreenshot(page, `editor-${stack}-${operatingSystem}-${colorMode}`);
        }
      }
    }
    await page.keyboard.press("Space");
    await until(() => readEditor(page), (shown) => shown.panelTabs[3] === "PROBLEMS 8", "panic");
    await saveScreenshot(page, "editor-java-windows-light-panic");
  });
});
