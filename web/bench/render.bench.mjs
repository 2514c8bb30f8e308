// Render cost of the desktop in headless Chromium, with panic on at full intensity:
// the main-thread time React spends per engine tick, and the frames per second
// while a window is dragged. Prints figures; asserts nothing.
//
//   cd web && npm run build && npm run bench:render [-- --seconds 10 --profile developer]

import { parseArgs } from "node:util";
import { frameOf, openDesktop } from "../tests/browser/harness.mjs";

const { values } = parseArgs({
  options: {
    seconds: { type: "string", default: "10" },
    profile: { type: "string", default: "developer" },
    os: { type: "string", default: "macos" },
  },
});
const seconds = Number(values.seconds);

// Runs in the page before its own scripts: React's scheduler posts its work through a
// MessageChannel, so timing that channel's handlers times React's renders and commits.
// A stand-in developer-tools hook hands over the fiber root to read the simulation.
function instrument() {
  const probe = { reactTasks: [], commits: 0, root: null, frames: [] };
  window.__renderProbe = probe;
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
            try {
              callback.call(port, event);
            } finally {
              probe.reactTasks.push([start, performance.now() - start]);
            }
          });
        },
      });
    }
  };
  window.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true,
    renderers: new Map(),
    inject(renderer) {
      this.renderers.set(1, renderer);
      return 1;
    },
    onCommitFiberRoot(_id, root) {
      probe.commits += 1;
      probe.root = root;
    },
    onCommitFiberUnmount() {},
    onPostCommitFiberRoot() {},
    checkDCE() {},
  };
  const countFrame = (time) => {
    probe.frames.push(time);
    requestAnimationFrame(countFrame);
  };
  requestAnimationFrame(countFrame);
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

async function main() {
  const desktop = await openDesktop({ config: { profile: values.profile, operatingSystem: values.os }, waitFor: null });
  const { page } = desktop;
  try {
    await page.addInitScript(instrument);
    await page.reload();
    await page.waitForSelector("main[data-operating-system]");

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
    const idle = await page.evaluate(async (ms) => {
      const probe = window.__renderProbe;
      const from = performance.now();
      const commitsBefore = probe.commits;
      await new Promise((done) => setTimeout(done, ms));
      const to = performance.now();
      return {
        tasks: probe.reactTasks.filter(([start]) => start >= from && start < to).map(([, duration]) => duration),
        commits: probe.commits - commitsBefore,
        frames: probe.frames.filter((time) => time >= from && time < to).length,
        elapsed: to - from,
      };
    }, seconds * 1000);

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

    const tick = stats(idle.tasks);
    const dragTasks = stats(drag.tasks);
    const gaps = stats(drag.gaps);
    console.log(`render benchmark: ${values.profile} profile, ${values.os} look, panic at full intensity after ${fmt(rampSeconds)} s`);
    console.log(
      `  engine ticks (idle, ${fmt(idle.elapsed / 1000)} s): ${idle.commits} commits, React per tick mean ${fmt(tick.mean)} ms, ` +
        `p50 ${fmt(tick.p50)} ms, p95 ${fmt(tick.p95)} ms, max ${fmt(tick.max)} ms; ${fmt((idle.frames * 1000) / idle.elapsed)} frames/s`,
    );
    console.log(
      `  while dragging (${fmt(drag.elapsed / 1000)} s, ${moves} pointer moves, ${drag.commits} commits): ` +
        `${fmt((drag.frames * 1000) / drag.elapsed)} frames/s, frame gap p95 ${fmt(gaps.p95)} ms, max ${fmt(gaps.max)} ms; ` +
        `scheduled React work mean ${fmt(dragTasks.mean)} ms, p95 ${fmt(dragTasks.p95)} ms over ${dragTasks.count} tasks`,
    );
  } finally {
    await desktop.close();
  }
}

await main();
