// Harness for the real-browser tests of the built page (run with `node --test tests/browser/`
// from web/, after `npm run build`).
//
//   import { openDesktop, saveScreenshot } from "./harness.mjs";
//   const desktop = await openDesktop({ config: { profile: "developer", operatingSystem: "windows" } });
//   try { ...desktop.page (a playwright-core Page)... } finally { await desktop.close(); }
//
// openDesktop({ viewport, config, root }) serves web/dist (or another built copy in root) on a loopback port (unknown paths fall back
// to index.html, as the host does), starts /usr/bin/chromium headless with a fresh profile,
// stores `config` (merged over the defaults) under the page's storage key before the page first
// loads, and waits until the desktop is drawn. close() ends the browser, the server and removes
// the profile; withDesktop(options, body) closes it for you. saveScreenshot(page, name) writes web/test-results/<name>.png (not committed).
// dragBy(page, x, y, dx, dy) presses, moves in steps and lets go, as a hand would.
// seedRandom(page, seed) gives the page's later loads the same random numbers.
// Every test gets its own browser, so local storage never leaks between tests.

import { createServer } from "node:http";
import { mkdtemp, mkdir, readFile, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const webDir = resolve(fileURLToPath(new URL("../..", import.meta.url)));
export const distDir = join(webDir, "dist");
export const resultsDir = join(webDir, "test-results");
export const chromiumPath = process.env.CHROMIUM_PATH ?? "/usr/bin/chromium";
export const storageKey = "mirefold-config";

export const defaultConfig = {
  profile: "office",
  background: "graphite",
  backgroundImage: null,
  stack: "typescript",
  messagingClient: "slack",
  operatingSystem: "macos",
  colorMode: "dark",
  slackChannelName: "workspace-updates",
  language: "en",
};

/** A blank page of the same server, without the desktop. */
export const blankPath = "/__harness-blank";

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".ttf": "font/ttf",
  ".json": "application/json",
};

/** Serves dist/ on 127.0.0.1 at a free port; unknown paths get index.html. */
export async function startServer(root = distDir) {
  await stat(join(root, "index.html")).catch(() => {
    throw new Error(`${root}/index.html is missing: run "npm run build" in web/ first`);
  });
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    if (path === blankPath) {
      // Same origin as the page, without the page: lets a test store data before it starts.
      response.writeHead(200, { "content-type": contentTypes[".html"] }).end("<!doctype html><title>blank</title>");
      return;
    }
    const candidate = normalize(join(root, path));
    let file = join(root, "index.html");
    if (candidate.startsWith(root + "/")) {
      const info = await stat(candidate).catch(() => null);
      if (info?.isFile()) file = candidate;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "content-type": contentTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(500).end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((done) => server.close(() => done())),
  };
}

/** A headless Chromium with a profile of its own; returns its single browser context. */
export async function launchBrowser({ viewport = { width: 1600, height: 980 }, colorScheme = "dark", userAgent } = {}) {
  const profileDir = await mkdtemp(join(tmpdir(), "vantorell-chromium-"));
  const context = await chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath,
    headless: true,
    viewport,
    colorScheme,
    userAgent,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--no-first-run",
      "--disable-sync",
    ],
  });
  return {
    context,
    close: async () => {
      await context.close().catch(() => {});
      await rm(profileDir, { recursive: true, force: true });
    },
  };
}

/**
 * Opens the built page with `config` stored beforehand, and waits for the desktop.
 * Returns { page, context, url, close }.
 */
export async function openDesktop({ viewport, config, root, waitFor = "main[data-operating-system]" } = {}) {
  const server = await startServer(root);
  const browser = await launchBrowser({ viewport });
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    if (config) {
      // Stored once, before the page's first script runs; later reloads keep what the page saved.
      await page.goto(new URL(blankPath, server.url).href);
      await page.evaluate(
        ([key, value]) => localStorage.setItem(key, value),
        [storageKey, JSON.stringify({ ...defaultConfig, ...config })],
      );
    }
    await page.goto(server.url);
    if (waitFor) await page.waitForSelector(waitFor);
    return {
      page,
      context: browser.context,
      url: server.url,
      close: async () => {
        await browser.close();
        await server.close();
      },
    };
  } catch (error) {
    await browser.close();
    await server.close();
    throw error;
  }
}

/** Opens the desktop as openDesktop(options) does, runs body(page, desktop), and closes it whatever happens. */
export async function withDesktop(options, body) {
  const desktop = await openDesktop(options);
  try {
    await body(desktop.page, desktop);
  } finally {
    await desktop.close();
  }
}

/** Gives every later load of the page a Math.random that yields the same numbers from `seed`. */
export async function seedRandom(page, seed) {
  await page.addInitScript((start) => {
    let state = start;
    Math.random = () => {
      state = (state + 0x6d2b79f5) >>> 0;
      let t = state;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }, seed);
}

/**
 * Waits the given time (the 300 ms flight and the 340 ms animation period by default),
 * then until every CSS transition still running has ended, so a slow, busy machine
 * reads the same end states.
 */
export async function settle(page, ms = 420) {
  await page.waitForTimeout(ms);
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((animation) => animation instanceof CSSTransition)
        .map((animation) => animation.finished.catch(() => {})),
    ),
  );
}

/** Saves a screenshot of the page into web/test-results/<name>.png and returns the path. */
export async function saveScreenshot(page, name) {
  await mkdir(resultsDir, { recursive: true });
  const path = join(resultsDir, `${name}.png`);
  await page.screenshot({ path });
  return path;
}

/** The frame of a window as drawn (left, top, width, height from its inline style). */
export async function frameOf(page, slot) {
  return page.$eval(`#tesk-window-${slot}`, (element) => ({
    x: parseFloat(element.style.left),
    y: parseFloat(element.style.top),
    width: parseFloat(element.style.width),
    height: parseFloat(element.style.height),
  }));
}

/** A window's stacking index, from its inline style. */
export async function zIndexOf(page, slot) {
  return page.$eval(`#tesk-window-${slot}`, (element) => Number(element.style.zIndex));
}

/** Presses at (x, y), moves by (dx, dy) in a few steps and lets go. */
export async function dragBy(page, x, y, dx, dy) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  for (let step = 1; step <= 5; step += 1) {
    await page.mouse.move(x + (dx * step) / 5, y + (dy * step) / 5);
  }
  await page.mouse.up();
}
