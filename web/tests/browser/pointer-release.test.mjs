// A press inside the page whose release happens outside it: past the viewport's edge, where
// the release reaches the document and not the desktop, or over another program, where it
// never reaches the page at all. Playwright's own mouse stays inside the viewport, so the
// pointer is driven through the DevTools input domain, as the browser itself would send it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { frameOf, withDesktop } from "./harness.mjs";

const editor = "#tesk-window-ide [data-editor]";

/** A mouse that may leave the viewport; `held` tells whether the left button is down. */
async function outsideMouse(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, [x, y], held, button) =>
    cdp.send("Input.dispatchMouseEvent", { type, x, y, button, buttons: held ? 1 : 0, clickCount: type === "mouseMoved" ? 0 : 1 });
  return {
    press: (point) => send("mousePressed", point, true, "left"),
    move: (point, held) => send("mouseMoved", point, held, held ? "left" : "none"),
    release: (point) => send("mouseReleased", point, false, "left"),
  };
}

/** The centre of an element, in viewport coordinates. */
async function centreOf(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

const paneSize = (selector, axis) => (page) => page.$eval(`${editor} ${selector}`, (pane, axis) => pane[axis], axis);

/** Lets the page draw what the last events asked for: a state set by a window listener renders a task later. */
const drawn = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// Each action: where the press lands, the moves with the button held (the last one outside the
// viewport, where the release happens), and what it changes. `expected` is that reading at the
// release; buttonless moves afterwards must leave it so.
const actions = [
  {
    name: "a Windows title-bar drag out to the left",
    config: { operatingSystem: "windows" },
    press: async () => [600, 150],
    held: (x, y) => [[x - 150, y + 125], [x - 300, y + 250], [-50, 600]],
    read: (page) => frameOf(page, "ide"),
    // The editor (144, 134, 1180 × 790) follows the pointer to (-50, 600), 650 px left and 450 px down.
    expected: { x: -506, y: 584, width: 1180, height: 790 },
  },
  {
    name: "an east-edge resize out past the right edge",
    config: {},
    press: async () => [1321, 530],
    held: (x, y) => [[x + 100, y], [x + 200, y], [1700, y]],
    read: (page) => frameOf(page, "ide"),
    // As wide as the viewport lets it: 1600 − 16 − 144.
    expected: { x: 144, y: 134, width: 1440, height: 790 },
  },
  {
    name: "an explorer-splitter drag out to the left",
    config: {},
    press: (page) => centreOf(page, "[aria-label='Resize explorer']"),
    held: (x, y) => [[x + 60, y], [x - 100, y], [-40, y]],
    read: paneSize("[aria-label=Explorer]", "offsetWidth"),
    expected: 180,
  },
  {
    name: "a panel-splitter drag out above the page",
    config: {},
    press: (page) => centreOf(page, "[aria-label='Resize terminal panel']"),
    held: (x, y) => [[x, y - 60], [x, y - 120], [x, -40]],
    read: paneSize("section[aria-label=Panel]", "offsetHeight"),
    expected: 420,
  },
];

/** Double-clicks a word of a code line that is on screen; returns what got selected. */
async function selectWord(page) {
  const point = await page.$eval(editor, (root) => {
    for (const row of root.querySelectorAll("[data-code] [data-line]")) {
      const box = row.getBoundingClientRect();
      for (let x = box.left + 20; x < Math.min(box.right, innerWidth) - 4; x += 8) {
        const y = box.top + box.height / 2;
        const hit = document.elementFromPoint(x, y);
        if (x > 0 && y > 0 && y < innerHeight && row.contains(hit) && /\w/.test(hit.textContent)) return [x, y];
      }
    }
    return null;
  });
  assert.ok(point, "a code word on screen");
  await page.evaluate(() => getSelection().removeAllRanges());
  await page.mouse.dblclick(...point);
  return page.evaluate(() => getSelection().toString());
}

const endings = [
  { name: "and released there ends at the release", released: true },
  { name: "whose release never reaches the page ends at the next move with no button", released: false },
];

for (const ending of endings) {
  for (const action of actions) {
    test(`${action.name} ${ending.name}`, async () => {
      await withDesktop({ config: { profile: "developer", ...action.config } }, async (page) => {
        const mouse = await outsideMouse(page);
        const start = await action.press(page);
        await mouse.move(start, false);
        await mouse.press(start);
        const path = action.held(...start);
        for (const point of path) await mouse.move(point, true);
        if (ending.released) await mouse.release(path.at(-1));
        await drawn(page);
        const atRelease = await action.read(page);

        // The pointer comes back over the page with no button held, and wanders.
        for (const point of [[800, 500], [1200, 300], [300, 800]]) {
          await mouse.move(point, false);
          await drawn(page);
          assert.deepEqual(await action.read(page), atRelease, `${action.name}: a buttonless move to ${point} changed it`);
        }
        assert.deepEqual(atRelease, action.expected, `${action.name}: not where the release left it`);
        assert.notEqual(await page.evaluate(() => getComputedStyle(document.body).userSelect), "none", `${action.name}: text selection stays off`);
        assert.match(await selectWord(page), /\w/, `${action.name}: a double-click selects no word`);
      });
    });
  }
}
