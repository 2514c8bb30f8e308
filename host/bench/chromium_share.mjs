// Main-thread share of the built page in headless Chromium, calm and at full
// panic: the renderer's main-thread task time over wall time, from the
// browser's own performance counters. The reference for shown_cpu.sh.
//   node host/bench/chromium_share.mjs [--seconds 30] [--ramp 15] [--profile developer] [--width 1280 --height 720]
// Prints "chromium calm: P %" and "chromium panic: P %" (percent of one core),
// and beside them what all of Chromium's processes took (its compositing and
// painting run outside the main thread), per process type.
import { readFileSync, readdirSync } from "node:fs";
import { parseArgs } from "node:util";
import { openDesktop } from "../../web/tests/browser/harness.mjs";

const { values } = parseArgs({
  options: {
    seconds: { type: "string", default: "30" },
    ramp: { type: "string", default: "15" },
    profile: { type: "string", default: "developer" },
    os: { type: "string", default: "macos" },
    width: { type: "string", default: "1280" },
    height: { type: "string", default: "720" },
  },
});
const seconds = Number(values.seconds);
const viewport = { width: Number(values.width), height: Number(values.height) };
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const HZ = 100; // clock ticks per second of /proc on Linux

// CPU ticks (user + system) of every process below this one, by Chromium's
// process type ("browser" for the one without a --type).
function chromiumTicks() {
  const procs = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      // Chromium rewrites its command lines, with spaces between arguments.
      const cmdline = readFileSync(`/proc/${name}/cmdline`, "utf8").replaceAll("\0", " ");
      const type = /--type=(\S+)/.exec(cmdline)?.[1] ?? "browser";
      procs.set(Number(name), { ppid: Number(f[1]), ticks: Number(f[11]) + Number(f[12]), type });
    } catch {
      // ended while read
    }
  }
  const byType = {};
  const below = (pid) => {
    for (const [child, p] of procs) {
      if (p.ppid !== pid) continue;
      byType[p.type] = (byType[p.type] ?? 0) + p.ticks;
      below(child);
    }
  };
  below(process.pid);
  return byType;
}

const desktop = await openDesktop({ viewport, config: { profile: values.profile, operatingSystem: values.os } });
try {
  const { page } = desktop;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable", { timeDomain: "timeTicks" });
  const taskSeconds = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    const value = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
    return { task: value("TaskDuration"), script: value("ScriptDuration"), layout: value("LayoutDuration") + value("RecalcStyleDuration") };
  };
  const measure = async (label) => {
    const before = await taskSeconds();
    const ticksBefore = chromiumTicks();
    const t0 = performance.now();
    await sleep(seconds * 1000);
    const after = await taskSeconds();
    const ticksAfter = chromiumTicks();
    const wall = (performance.now() - t0) / 1000;
    const pct = (a, b) => ((100 * (a - b)) / wall).toFixed(2);
    console.log(
      `chromium ${label}: ${pct(after.task, before.task)} % ` +
        `(script ${pct(after.script, before.script)} %, style and layout ${pct(after.layout, before.layout)} %, over ${wall.toFixed(1)} s)`,
    );
    const share = (type) => (ticksAfter[type] - (ticksBefore[type] ?? 0)) / HZ;
    const types = Object.keys(ticksAfter).sort();
    const all = types.reduce((sum, type) => sum + share(type), 0);
    console.log(
      `chromium ${label} all processes: ${((100 * all) / wall).toFixed(2)} % ` +
        `(${types.map((type) => `${type} ${((100 * share(type)) / wall).toFixed(2)} %`).join(", ")})`,
    );
  };
  await sleep(5000);
  await measure("calm");
  await page.keyboard.press("Space");
  await sleep(Number(values.ramp) * 1000);
  await measure("panic");
} finally {
  await desktop.close();
}
