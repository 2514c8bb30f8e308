// Runs the engine at full panic on a synchronous fake clock and prints its
// tick rate and heap growth. Run with: npm run bench:engine
import { defaultConfig, type WorkspaceConfig } from "../src/lib/config";
import { MirefoldEngine, createInitialSimulationState } from "../src/lib/engine";
import type { SimulationState } from "../src/lib/simulation";
import { FakeClock } from "../src/test/fakeClock";

const warmUpTicks = 20_000;
const measuredTicks = 500_000;

const gc = (globalThis as { gc?: () => void }).gc;
function heapUsed(): number {
  gc?.();
  gc?.();
  return process.memoryUsage().heapUsed;
}

const config: WorkspaceConfig = { ...defaultConfig, profile: "developer", language: "fr" };
const clock = new FakeClock();
let latest: SimulationState | undefined;
let emits = 0;
const engine = new MirefoldEngine(
  config,
  createInitialSimulationState(config),
  (state) => {
    latest = state;
    emits += 1;
  },
  { setTimeout: clock.setTimeout, clearTimeout: clock.clearTimeout },
);

engine.start();
engine.toggleVantorell();
for (let n = 0; n < warmUpTicks; n += 1) clock.runNext();
if (engine.state.panicIntensity !== 1) throw new Error("the engine did not reach full panic");

const heapBefore = heapUsed();
const emitsBefore = emits;
const simulatedBefore = clock.now;
const started = process.hrtime.bigint();
for (let n = 0; n < measuredTicks; n += 1) clock.runNext();
const elapsedMs = Number(process.hrtime.bigint() - started) / 1e6;
const heapAfter = heapUsed();
engine.stop();

const mib = (bytes: number) => (bytes / 1024 / 1024).toFixed(2);
const simulatedMinutes = (clock.now - simulatedBefore) / 60_000;
console.log(`engine at full panic (intensity ${engine.state.panicIntensity}), ${measuredTicks} ticks`);
console.log(`  wall time        ${elapsedMs.toFixed(0)} ms`);
console.log(`  ticks per second ${Math.round(measuredTicks / (elapsedMs / 1000))}`);
console.log(`  per tick         ${((elapsedMs * 1000) / measuredTicks).toFixed(2)} µs`);
console.log(`  emits            ${emits - emitsBefore}`);
console.log(`  simulated time   ${simulatedMinutes.toFixed(0)} min (${(simulatedMinutes / 60).toFixed(1)} h)`);
console.log(`  heap before      ${mib(heapBefore)} MiB`);
console.log(`  heap after       ${mib(heapAfter)} MiB`);
console.log(`  heap growth      ${mib(heapAfter - heapBefore)} MiB${gc ? "" : " (no --expose-gc: figures include garbage)"}`);
console.log(
  `  state sizes      ${latest?.terminalLogs.length} lines, ${latest?.chatMessages.length} messages, ` +
    `${latest?.metrics.length} metrics × ${latest?.metrics[0].history.length} values`,
);
