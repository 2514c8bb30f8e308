// The root's start-up, shortcuts and host calls on the built page in Chromium:
// once in an ordinary browser, once beside a stand-in for the host's bridge global.
import { test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, startServer, storageKey } from "./harness.mjs";

const macUserAgent =
  "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36";

async function openPage({ userAgent, initScript, initArg } = {}) {
  const server = await startServer();
  const browser = await launchBrowser({ viewport: { width: 1280, height: 800 }, userAgent });
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  const errors = [];
  const coreRequests = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("request", (request) => {
    if (/\/assets\/core-[^/]+\.js$/.test(new URL(request.url()).pathname)) coreRequests.push(request.url());
  });
  await page.addInitScript(() => {
    // Counts full-screen requests without asking the browser for them.
    window.__fullscreenRequests = 0;
    Element.prototype.requestFullscreen = function requestFullscreen() {
      window.__fullscreenRequests += 1;
      return Promise.resolve();
    };
  });
  if (initScript) await page.addInitScript(initScript, initArg);
  await page.goto(server.url);
  await page.waitForSelector("main[data-operating-system]");
  return {
    page,
    errors,
    coreRequests,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// Stand-in for the host: answers from a table and records each call.
function fakeHost(answers) {
  const calls = [];
  window.__hostCalls = calls;
  window.__VANTORELL_IPC__ = Object.freeze({
    callbacks: {},
    send: async (text) => {
      const call = JSON.parse(text);
      calls.push(call);
      if (!(call.cmd in answers)) return JSON.stringify({ ok: false, error: `Command ${call.cmd} not found` });
      return JSON.stringify({ ok: true, value: answers[call.cmd] });
    },
  });
}

const stored = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), storageKey);
// The pointer's state follows input a moment later (a render), and hides on a
// timer that a loaded machine may run late: wait for it rather than race it.
const pointerHidden = (page, hidden) =>
  page.waitForFunction(
    (hidden) => (getComputedStyle(document.querySelector("main[data-operating-system]")).cursor === "none") === hidden,
    hidden,
    { timeout: 15000 },
  );
const focusWindow = (page) => page.evaluate(() => window.dispatchEvent(new Event("focus")));

test("in an ordinary browser: full screen asked once, settings saved, pointer hidden after 3 s, no space typed", async () => {
  const { page, errors, close } = await openPage();
  try {
    assert.equal((await stored(page)).slackChannelName, "workspace-updates");
    await focusWindow(page);
    await focusWindow(page);
    assert.equal(await page.evaluate(() => window.__fullscreenRequests), 1);

    await page.mouse.move(10, 10);
    await pointerHidden(page, false);
    await pointerHidden(page, true);
    await page.mouse.move(40, 40);
    await pointerHidden(page, false);

    // A press without a move brings the pointer back, also on a resize handle that keeps the press to itself.
    const handle = await page.$$eval("[data-resize-edge]", (elements) =>
      elements
        .map((element) => {
          const box = element.getBoundingClientRect();
          const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
          return { ...point, onTop: document.elementFromPoint(point.x, point.y) === element };
        })
        .find((candidate) => candidate.onTop),
    );
    assert.ok(handle, "a resize handle is uncovered");
    await page.mouse.move(handle.x, handle.y);
    await pointerHidden(page, true);
    await page.mouse.down();
    await pointerHidden(page, false);
    await page.mouse.up();

    await page.evaluate(() => {
      const field = document.createElement("input");
      field.id = "probe-field";
      document.body.append(field);
      field.focus();
    });
    await page.keyboard.type("a b");
    assert.equal(await page.$eval("#probe-field", (field) => field.value), "ab");
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});

test("inside the host on a Mac: language followed, presented at start and on focus until Command+Option+B", async () => {
  const answers = {
    load_launcher_language: "fr",
    should_launch_windowed_fullscreen: true,
    load_launcher_cover_monitor: "index:1",
    present_main_window: null,
    hide_main_window: null,
  };
  const { page, errors, coreRequests, close } = await openPage({
    userAgent: macUserAgent,
    initScript: fakeHost,
    initArg: answers,
  });
  try {
    const calls = () => page.evaluate(() => window.__hostCalls.map((call) => [call.cmd, call.args]));
    const presents = async () => (await calls()).filter(([cmd]) => cmd === "present_main_window");

    await page.waitForFunction(() => window.__hostCalls.some((call) => call.cmd === "present_main_window"));
    assert.deepEqual((await presents())[0], ["present_main_window", { targetMonitorId: "index:1" }]);
    await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).language === "fr", storageKey);
    assert.equal(await page.evaluate(() => window.__fullscreenRequests), 0);

    await focusWindow(page);
    await page.waitForFunction(
      () => window.__hostCalls.filter((call) => call.cmd === "present_main_window").length === 2,
    );

    await page.keyboard.down("Meta");
    await page.keyboard.down("Alt");
    await page.keyboard.press("KeyB");
    await page.keyboard.up("Alt");
    await page.keyboard.up("Meta");
    await page.waitForFunction(() => window.__hostCalls.some((call) => call.cmd === "hide_main_window"));

    await focusWindow(page);
    await focusWindow(page);
    await page.waitForFunction(
      () => window.__hostCalls.filter((call) => call.cmd === "load_launcher_language").length === 4,
    );
    assert.equal((await presents()).length, 2);
    // The shell library came over the wire once, however many calls used it.
    assert.equal(coreRequests.length, 1);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
});
