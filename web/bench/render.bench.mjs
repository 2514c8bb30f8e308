// Render cost of the whole desktop in headless Chromium. Prints figures; asserts nothing.
//
//   cd web && npm run bench:render [-- --seconds 10 --profile developer|office --os macos|windows]
//
// Phases: calm (panic off) for the main thread's busy share of wall time; panic at full
// intensity for the React time each engine tick costs; a window drag for frames per second.
// In the calm and panic phases it also counts, per application component, in how many
// commits that component rendered again: a window whose values did not change should not.
//
// It builds its own copy of the page with function names kept (the shipped build mangles
// them), so the application components can be found by name in the fiber tree.

import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";
import { build } from "vite";
import { frameOf, openDesktop } from "../tests/browser/harness.mjs";

const { values } = parseArgs({
  options: {
    seconds: { type: "string", default: "10" },
    profile: { type: "string", default: "developer" },
    os: { type: "string", default: "macos" },
  },
});
const seconds = Number(values.seconds);

const applicationNames = [
  "TerminalWindow",
  "EditorWindow",
  "BrowserWindow",
  "ChatWindow",
  "MetricsDashboard",
  "SpreadsheetWindow",
  "DocumentWindow",
  "CalendarWindow",
  "TasksWindow",
];

// Runs in the page before its own scripts. React's scheduler posts its work through a
// MessageChannel, so timing that channel's handlers times React's renders and commits.
// A stand-in developer-tools hook sees every commit: it hands over the fiber root (to read
// the simulation) and notes which application components rendered in that commit.
function instrument(names) {
  const probe = { reactTasks: [], commits: 0, root: null, frames: [], counting: false, renders: {}, hookMs: 0, countFrames: false };
  window.__renderProbe = probe;
  const watched = new Set(names);

  const NativeChannel = window.MessageChannel;
  window.MessageChannel = class extends NativeChannel {
    constructor() {
      super();
      const port = this.port1;
      let handler = null;
      Object.defineProperty(port, "onmessage", {
        get: () => handler,
        set: (callback) => {
          handler = callback;
          MessagePort.prototype.__lookupSetter__("onmessage").call(port, (event) => {
            const start = performance.now();
            const hookBefore = probe.hookMs;
            try {
              callback.call(port, event);
            } finally {
              // The probe's own walk of the tree is not React's work.
              probe.reactTasks.push([start, performance.now() - start - (probe.hookMs - hookBefore)]);
            }
          });
        },
      });
    }
  };

  // A fiber took part in a commit's render when its parent's children were cloned for it
  // (the child list differs from the alternate's); it rendered when its function ran then
  // (the PerformedWork flag, bit 0) or when it was just mounted. Untouched subtrees keep
  // the very same child fibers and are skipped.
  const PerformedWork = 1;
  function noteRenders(rootFiber) {
    const rendered = new Set();
    const stack = [rootFiber];
    while (stack.length > 0) {
      const fiber = stack.pop();
      const type = fiber.type;
      if (typeof type === "function" && watched.has(type.name)) {
        if (fiber.alternate === null || (fiber.flags & PerformedWork) !== 0) rendered.add(type.name);
      }
      if (fiber.child && (fiber.alternate === null || fiber.child !== fiber.alternate.child)) {
        for (let child = fiber.child; child; child = child.sibling) stack.push(child);
      }
    }
    for (const name of rendered) probe.renders[name] = (probe.renders[name] ?? 0) + 1;
  }

  window.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true,
    renderers: new Map(),
    inject(renderer) {
      this.renderers.set(1, renderer);
      return 1;
    },
    onCommitFiberRoot(_id, root) {
      const start = performance.now();
      probe.commits += 1;
      probe.root = root;
      if (probe.counting) noteRenders(root.current);
      probe.hookMs += performance.now() - start;
    },
    onCommitFiberUnmount() {},
    onPostCommitFiberRoot() {},
    checkDCE() {},
  };

  // Frames are counted only when asked: a running frame loop would keep the main thread busy.
  const countFrame = (time) => {
    if (!probe.countFrames) return;
    probe.frames.push(time);
    requestAnimationFrame(countFrame);
  };
  probe.startFrames = () => {
    if (probe.countFrames) return;
    probe.countFrames = true;
    requestAnimationFrame(countFrame);
  };
}

function readSimulation() {
  const root = window.__renderProbe.root;
  if (!root) return null;
  const stack = [root.current];
  while (stack.length > 0) {
    const fiber = stack.pop();
    const props = fiber.memoizedProps;
    if (props && typeof props === "object" && props.simulation && "panicIntensity" in props.simulation) {
      return { vantorell: props.simulation.vantorell, panicIntensity: props.simulation.panicIntensity };
    }
    if (fiber.sibling) stack.push(fiber.sibling);
    if (fiber.child) stack.push(fiber.child);
  }
  return null;
}

function stats(values) {
  if (values.length === 0) return { count: 0, mean: 0, p50: 0, p95: 0, max: 0 };
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return {
    count: values.length,
    mean: values.reduce((sum, value) => sum + value, 0) / values.length,
    p50: at(0.5),
    p95: at(0.95),
    max: sorted[sorted.length - 1],
  };
}

const fmt = (value) => value.toFixed(2);

/** Watches the page for `ms`: React tasks, commits, renders per application, hook time. */
async function observe(page, ms) {
  return page.evaluate(async (ms) => {
    const probe = window.__renderProbe;
    probe.renders = {};
    probe.counting = true;
    const from = performance.now();
    const commitsBefore = probe.commits;
    const hookBefore = probe.hookMs;
    await new Promise((done) => setTimeout(done, ms));
    const to = performance.now();
    probe.counting = false;
    return {
      tasks: probe.reactTasks.filter(([start]) => start >= from && start < to).map(([, duration]) => duration),
      commits: probe.commits - commitsBefore,
      renders: { ...probe.renders },
      hookMs: probe.hookMs - hookBefore,
      frames: probe.frames.filter((time) => time >= from && time < to).length,
      elapsed: to - from,
    };
  }, ms);
}

/**
 * The main thread's total task time and its CPU time so far, in ms, from the browser's own
 * counters. Task time is wall time and grows on a machine shared with other work; CPU time
 * does not.
 */
async function mainThreadMs(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  const read = (name) => (metrics.find((metric) => metric.name === name)?.value ?? Number.NaN) * 1000;
  return { task: read("TaskDuration"), cpu: read("ThreadTime") };
}

/** Shares of the wall time between two counter readings, less the probe's own hook time. */
function busyShares(before, after, result) {
  return {
    task: (after.task - before.task - result.hookMs) / result.elapsed,
    cpu: (after.cpu - before.cpu - result.hookMs) / result.elapsed,
  };
}

const percent = (share) => `${fmt(share.task * 100)} % (CPU ${fmt(share.cpu * 100)} %)`;

function renderLine(result) {
  const present = applicationNames.filter((name) => name in result.renders || result.mounted.has(name));
  return present.map((name) => `${name} ${result.renders[name] ?? 0}`).join(", ") || "none";
}

async function buildWithNames() {
  const webDir = resolve(fileURLToPath(new URL("..", import.meta.url)));
  const outDir = await mkdtemp(join(tmpdir(), "vantorell-bench-"));
  await build({
    root: webDir,
    logLevel: "warn",
    build: { outDir, emptyOutDir: true, rollupOptions: { output: { keepNames: true } } },
  });
  return outDir;
}

/** Names of the application components now in the tree. */
function mountedApplications(names) {
  const root = window.__renderProbe.root;
  const found = new Set();
  const stack = root ? [root.current] : [];
  while (stack.length > 0) {
    const fiber = stack.pop();
    if (typeof fiber.type === "function" && names.includes(fiber.type.name)) found.add(fiber.type.name);
    if (fiber.sibling) stack.push(fiber.sibling);
    if (fiber.child) stack.push(fiber.child);
  }
  return [...found];
}

async function main() {
  const root = await buildWithNames();
  const desktop = await openDesktop({ root, config: { profile: values.profile, operatingSystem: values.os }, waitFor: null });
  const { page } = desktop;
  try {
    await page.addInitScript(instrument, applicationNames);
    await page.reload();
    await page.waitForSelector("main[data-operating-system]");
    const mounted = new Set(await page.evaluate(mountedApplications, applicationNames));
    // Let the first measurements and smooth scrolls of the fresh desktop pass.
    await page.waitForTimeout(2000);

    // Calm: the busy share of the main thread, from the browser's task counter.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Performance.enable");
    const busyBefore = await mainThreadMs(cdp);
    const calm = await observe(page, seconds * 1000);
    const calmShare = busyShares(busyBefore, await mainThreadMs(cdp), calm);
    calm.mounted = mounted;

    await page.keyboard.press("Space");
    const rampStart = Date.now();
    for (;;) {
      const state = await page.evaluate(readSimulation);
      if (state?.vantorell && state.panicIntensity >= 1) break;
      if (Date.now() - rampStart > 60_000) throw new Error(`intensity stuck at ${JSON.stringify(state)}`);
      await page.waitForTimeout(100);
    }
    const rampSeconds = (Date.now() - rampStart) / 1000;

    // Idle at full intensity: every React task now comes from an engine tick.
    await page.evaluate(() => window.__renderProbe.startFrames());
    const busyPanicBefore = await mainThreadMs(cdp);
    const idle = await observe(page, seconds * 1000);
    const panicShare = busyShares(busyPanicBefore, await mainThreadMs(cdp), idle);
    idle.mounted = mounted;

    // Drag the editor window in circles by its header while the ticks go on. The press and
    // release are real input; the moves are dispatched in the page once per animation frame,
    // like a 60 Hz mouse, so the driver's own round trips do not pace them.
    // The middle of the editor's (or document's) header or title strip; it starts in front.
    const ide = await frameOf(page, "ide");
    const header = { x: ide.x + ide.width / 2, y: ide.y + 18 };
    await page.mouse.move(header.x, header.y);
    await page.mouse.down();
    const drag = await page.evaluate(
      async ([ms, x, y]) => {
        const probe = window.__renderProbe;
        const target = document.querySelector("main");
        const commitsBefore = probe.commits;
        const from = performance.now();
        let moves = 0;
        await new Promise((done) => {
          const step = (time) => {
            if (time - from >= ms) return done();
            const angle = moves / 20;
            target.dispatchEvent(
              new PointerEvent("pointermove", {
                bubbles: true,
                pointerId: 1,
                pointerType: "mouse",
                buttons: 1,
                clientX: x + Math.cos(angle) * 120,
                clientY: y + 120 + Math.sin(angle) * 120,
              }),
            );
            moves += 1;
            requestAnimationFrame(step);
          };
          requestAnimationFrame(step);
        });
        const to = performance.now();
        const frames = probe.frames.filter((time) => time >= from && time < to);
        const gaps = frames.slice(1).map((time, index) => time - frames[index]);
        return {
          tasks: probe.reactTasks.filter(([start]) => start >= from && start < to).map(([, duration]) => duration),
          commits: probe.commits - commitsBefore,
          frames: frames.length,
          gaps,
          moves,
          elapsed: to - from,
        };
      },
      [seconds * 1000, header.x, header.y],
    );
    await page.mouse.up();
    const moves = drag.moves;

    const calmTicks = stats(calm.tasks);
    const tick = stats(idle.tasks);
    const dragTasks = stats(drag.tasks);
    const gaps = stats(drag.gaps);
    console.log(`render benchmark: ${values.profile} profile, ${values.os} look`);
    console.log(
      `  calm (${fmt(calm.elapsed / 1000)} s, ${calm.commits} commits): main thread busy ${percent(calmShare)} of wall time; ` +
        `React per tick mean ${fmt(calmTicks.mean)} ms, p95 ${fmt(calmTicks.p95)} ms`,
    );
    console.log(`    commits that re-rendered each application: ${renderLine(calm)}`);
    console.log(
      `  full panic after ${fmt(rampSeconds)} s (${fmt(idle.elapsed / 1000)} s, ${idle.commits} commits): React per tick mean ${fmt(tick.mean)} ms, ` +
        `p50 ${fmt(tick.p50)} ms, p95 ${fmt(tick.p95)} ms, max ${fmt(tick.max)} ms; main thread busy ${percent(panicShare)}; ` +
        `${fmt((idle.frames * 1000) / idle.elapsed)} frames/s`,
    );
    console.log(`    commits that re-rendered each application: ${renderLine(idle)}`);
    console.log(
      `  while dragging (${fmt(drag.elapsed / 1000)} s, ${moves} pointer moves, ${drag.commits} commits): ` +
        `${fmt((drag.frames * 1000) / drag.elapsed)} frames/s, frame gap p95 ${fmt(gaps.p95)} ms, max ${fmt(gaps.max)} ms; ` +
        `scheduled React work mean ${fmt(dragTasks.mean)} ms, p95 ${fmt(dragTasks.p95)} ms over ${dragTasks.count} tasks`,
    );
  } finally {
    await desktop.close();
    await rm(root, { recursive: true, force: true });
  }
}

await main();
