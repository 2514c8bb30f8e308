import { describe, expect, it, vi } from "vitest";
import { FakeClock } from "../test/fakeClock";
import { scriptedRandom, seededRandom } from "../test/randomSources";
import { defaultConfig, type Language, type Stack, type WorkspaceConfig } from "./config";
import * as content from "./content";
import {
  channelDelay,
  channels,
  createInitialSimulationState,
  makeChatMessage,
  makeLogLine,
  makeReactions,
  metricDefinitions,
  MirefoldEngine,
  nextIntensity,
  updateMetrics,
  type Channel,
} from "./engine";
import type { RandomSource } from "./random";
import type { MetricRecord, SimulationState } from "./simulation";

// Pass-through spies, so a test can see which message list a chat message came from.
vi.mock("./content", async (importOriginal) => {
  const actual = await importOriginal<typeof import("./content")>();
  return {
    ...actual,
    getSlackMessages: vi.fn(actual.getSlackMessages),
    getTeamsMessages: vi.fn(actual.getTeamsMessages),
  };
});

const developer: WorkspaceConfig = { ...defaultConfig, profile: "developer" };
const almostOne = 0.999999;

function configWith(changes: Partial<WorkspaceConfig>): WorkspaceConfig {
  return { ...developer, ...changes };
}

function makeEngine(
  options: { config?: WorkspaceConfig; random?: RandomSource; state?: Partial<SimulationState> } = {},
) {
  const config = options.config ?? developer;
  const random = options.random ?? seededRandom(1);
  const clock = new FakeClock();
  const emitted: SimulationState[] = [];
  // The initial state has its own source, so scripted draws reach the engine untouched.
  const state = { ...createInitialSimulationState(config, seededRandom(1000)), ...options.state };
  const engine = new MirefoldEngine(config, state, (next) => emitted.push(next), {
    random,
    setTimeout: clock.setTimeout,
    clearTimeout: clock.clearTimeout,
  });
  return { engine, clock, emitted };
}

function lastId(list: readonly { id: number }[]): number {
  return list[list.length - 1].id;
}

describe("channelDelay", () => {
  it.each<[string, number, number, number]>([
    ["terminal", 0, 300, 800],
    ["terminal", 0.125, 285, 753],
    ["terminal", 0.14, 283, 747],
    ["terminal", 0.5, 240, 610],
    ["terminal", 1, 180, 420],
    ["chat", 0, 4800, 9200],
    ["chat", 0.5, 3600, 7200],
    ["chat", 1, 2400, 5200],
    ["dashboard", 0, 1200, 2200],
    ["dashboard", 0.5, 1050, 2000],
    ["dashboard", 1, 900, 1800],
    ["editor", 0, 2200, 4800],
    ["editor", 0.5, 1550, 3500],
    ["editor", 1, 900, 2200],
    ["anything-else", 1, 900, 2200],
    ["terminal", -0.5, 300, 800],
    ["terminal", 3, 180, 420],
  ])("%s at %d draws from %d to %d ms", (channel, intensity, min, max) => {
    expect(channelDelay(channel, intensity, () => 0)).toBe(min);
    expect(channelDelay(channel, intensity, () => almostOne)).toBe(max);
  });
});

describe("nextIntensity", () => {
  it.each<[string, number, number]>([
    ["terminal", 0.05, 0.09],
    ["chat", 0.04, 0.07],
    ["dashboard", 0.06, 0.1],
    ["editor", 0.02, 0.04],
    ["other", 0.02, 0.04],
  ])("%s steps by %d to %d", (channel, lo, hi) => {
    expect(nextIntensity(0.5, true, channel, () => 0)).toBeCloseTo(0.5 + lo, 10);
    expect(nextIntensity(0.5, true, channel, () => almostOne)).toBeCloseTo(0.5 + hi, 10);
    expect(nextIntensity(0.5, false, channel, () => 0)).toBeCloseTo(0.5 - lo, 10);
    expect(nextIntensity(0.5, false, channel, () => almostOne)).toBeCloseTo(0.5 - hi, 10);
  });

  it("stays within [0, 1]", () => {
    expect(nextIntensity(0.97, true, "dashboard", () => almostOne)).toBe(1);
    expect(nextIntensity(0.01, false, "terminal", () => 0)).toBe(0);
    expect(nextIntensity(0, false, "chat", () => 0.5)).toBe(0);
  });

  it("lands on 0 exactly when the steps add up to the intensity", () => {
    // 0.14 - 0.05 - 0.09 leaves 1.4e-17 in floating point.
    const once = nextIntensity(0.14, false, "terminal", () => 0);
    expect(nextIntensity(once, false, "terminal", () => 0.9)).toBe(0);
    expect(nextIntensity(0.14, true, "terminal", () => 0)).toBe(0.19);
  });
});

describe("makeLogLine", () => {
  // Draw order: service, warning, critical (only when warning and above 0.45), text.
  it("is a warning at intensity 0 with probability 0.12, from the plain warnings only", () => {
    const stack = content.getStackContent("typescript");
    const warn = makeLogLine(0, developer, scriptedRandom([0, 0.119, almostOne]));
    expect(warn.level).toBe("warn");
    expect(warn.text).toBe(stack.terminalWarnings[3]);
    const info = makeLogLine(0, developer, scriptedRandom([0, 0.12, 0]));
    expect(info).toMatchObject({ level: "info", service: "web-app" });
    expect(info.text).toBe("starting local dev server for web-app");
  });

  it("never makes a critical line at intensity 0", () => {
    const random = seededRandom(3);
    const levels = new Set(
      Array.from({ length: 3000 }, () => makeLogLine(0, developer, random).level),
    );
    expect([...levels].sort()).toEqual(["info", "warn"]);
  });

  it("adds the panic warnings to the pool only above 0.2", () => {
    const last = (i: number) => makeLogLine(i, developer, scriptedRandom([0, 0, almostOne])).text;
    expect(last(0.2)).toBe(content.getStackContent("typescript").terminalWarnings[3]);
    expect(last(0.21)).toBe(content.getPanicWarnings("en")[4]);
  });

  it("draws critical lines from the panic and critical warnings above 0.45", () => {
    const critical = (pick: number) =>
      makeLogLine(1, developer, scriptedRandom([0, 0, 0.2, pick]));
    expect(critical(0)).toMatchObject({ level: "critical", text: "critical: prod is down" });
    expect(critical(almostOne).text).toBe(
      "critical: on-call escalation policy moved to sev-1 bridge",
    );
    // (1 - 0.45) × 0.42 = 0.231: a draw above it stays a warning.
    expect(makeLogLine(1, developer, scriptedRandom([0, 0, 0.24, 0])).level).toBe("warn");
    // At 0.45 no critical draw is even made: the third draw picks the text.
    expect(makeLogLine(0.45, developer, scriptedRandom([0, 0, 0])).level).toBe("warn");
  });

  const stacks: Stack[] = ["typescript", "python", "java"];
  const languages: Language[] = ["en", "fr", "es", "de"];
  it.each(stacks.flatMap((stack) => languages.map((language) => [stack, language] as const)))(
    "takes %s lines in %s from the right pools",
    (stack, language) => {
      const config = configWith({ stack, language });
      const own = content.getStackContent(stack);
      const generic = content.getGenericTerminalSet(language);
      expect(generic === undefined).toBe(language === "en");
      const lines = generic ? generic.lines : own.terminalLines;
      const warnings = generic ? generic.warnings : own.terminalWarnings;
      const random = seededRandom(11);
      const seenLevels = new Set<string>();
      for (let n = 0; n < 400; n += 1) {
        const log = makeLogLine(0, config, random);
        seenLevels.add(log.level);
        expect(own.services).toContain(log.service);
        if (log.level === "info") {
          expect(lines.map((t) => content.fillService(t, log.service))).toContain(log.text);
        } else {
          expect(warnings).toContain(log.text);
        }
      }
      expect(seenLevels).toEqual(new Set(["info", "warn"]));
    },
  );
});

describe("makeChatMessage", () => {
  it("is always normal at intensity 0", () => {
    const random = seededRandom(5);
    for (let n = 0; n < 2000; n += 1) {
      expect(makeChatMessage(0, developer, random).emphasis).toBe("normal");
    }
  });

  it("picks emphasis from the urgent and critical draws", () => {
    // Draw order: person, urgent (above 0), critical (urgent and above 0.5), text, reactions.
    const at = (i: number, draws: number[]) => makeChatMessage(i, developer, scriptedRandom(draws));
    expect(at(1, [0, 0.69, 0.18, 0]).emphasis).toBe("critical");
    expect(at(1, [0, 0.69, 0.19, 0]).emphasis).toBe("urgent");
    expect(at(1, [0, 0.71, 0]).emphasis).toBe("normal");
    expect(at(0.5, [0, 0.1, almostOne]).text).toBe("error rate doubled again");
    const person = at(0, [almostOne, 0]);
    expect([person.author, person.team]).toEqual(["Leah", "Docs"]);
  });

  it("adds the panic messages only above 0.28", () => {
    const fr = configWith({ language: "fr" });
    const lastText = (i: number) =>
      makeChatMessage(i, fr, scriptedRandom([0, 0.99, almostOne])).text;
    expect(lastText(0.28)).toBe("J’ai ajouté des notes à la tâche.");
    expect(lastText(0.29)).toBe("le taux d’erreur a encore doublé");
  });

  it.each([
    ["slack", "getSlackMessages"],
    ["teams", "getTeamsMessages"],
    ["discord", "getTeamsMessages"],
    ["Slack", "getTeamsMessages"],
  ] as const)("messaging client %s uses %s", (messagingClient, used) => {
    const slack = vi.mocked(content.getSlackMessages);
    const teams = vi.mocked(content.getTeamsMessages);
    slack.mockClear();
    teams.mockClear();
    makeChatMessage(0.5, configWith({ messagingClient, language: "de" }), seededRandom(2));
    const [calledSpy, otherSpy] = used === "getSlackMessages" ? [slack, teams] : [teams, slack];
    expect(calledSpy).toHaveBeenCalledWith("de");
    expect(otherSpy).not.toHaveBeenCalled();
  });
});

describe("makeReactions", () => {
  const sets = {
    normal: ["👍", "👀", "✅", "🙏", "🔥"],
    urgent: ["👀", "⚠️", "👍", "🙏", "🫡"],
    critical: ["🚨", "👀", "🛑", "⚠️", "🔥"],
  };

  it.each([
    ["normal", 0, 1, 1, 2],
    ["normal", 1, 1, 1, 2],
    ["urgent", 0.5, 2, 1, 4],
    ["critical", 0.6, 3, 2, 4],
    ["critical", 0.9, 3, 2, 6],
  ] as const)(
    "%s at %d: up to %d distinct emoji with counts %d to %d",
    (emphasis, intensity, maxKinds, minCount, maxCount) => {
      const random = seededRandom(17);
      const kindCounts = new Set<number>();
      for (let n = 0; n < 3000; n += 1) {
        const reactions = makeReactions(emphasis, intensity, random);
        kindCounts.add(reactions.length);
        const emoji = reactions.map((r) => r.emoji);
        expect(new Set(emoji).size).toBe(emoji.length);
        for (const reaction of reactions) {
          expect(sets[emphasis]).toContain(reaction.emoji);
          expect(reaction.count).toBeGreaterThanOrEqual(minCount);
          expect(reaction.count).toBeLessThanOrEqual(maxCount);
        }
      }
      expect(Math.max(...kindCounts)).toBe(maxKinds);
      expect(kindCounts.has(0)).toBe(true);
    },
  );

  it("is empty with probability 1 - p", () => {
    // normal at 0: p = 0.22, so a first draw below 0.78 gives no reactions.
    expect(makeReactions("normal", 0, scriptedRandom([0.77]))).toEqual([]);
    expect(makeReactions("normal", 0, scriptedRandom([0.79, 0, 0, 0]))).toHaveLength(1);
    // normal at 1: p = 0.34.
    expect(makeReactions("normal", 1, scriptedRandom([0.65]))).toEqual([]);
    expect(makeReactions("normal", 1, scriptedRandom([0.67, 0, 0, 0]))).toHaveLength(1);
    expect(makeReactions("critical", 0, scriptedRandom([0.17]))).toEqual([]);
    expect(makeReactions("urgent", 0, scriptedRandom([0.51]))).toEqual([]);
  });

  it("draws several kinds for urgent only when the kinds draw is at least 0.7", () => {
    expect(makeReactions("urgent", 0, scriptedRandom([0.9, 0.69, 0, 0]))).toHaveLength(1);
    expect(makeReactions("urgent", 0, scriptedRandom([0.9, 0.7, almostOne, 0, 0, 0, 0]))).toEqual([
      { emoji: "👀", count: 1 },
      { emoji: "⚠️", count: 1 },
    ]);
  });
});

// Problems with the records' invariants, as text; empty when they all hold.
function metricProblems(
  metrics: readonly MetricRecord[],
  previous?: readonly MetricRecord[],
): string[] {
  const problems: string[] = [];
  const ids = metrics.map((m) => m.id).join(",");
  if (ids !== "err,p95,queue,cpu,db,api") problems.push(`order ${ids}`);
  metrics.forEach((m, k) => {
    const d = metricDefinitions[k];
    const fail = (what: string) => problems.push(`${m.id}: ${what}`);
    if (!Number.isInteger(m.value)) fail(`value ${m.value}`);
    if (m.history.length !== 18) fail(`history length ${m.history.length}`);
    if (m.history[17] !== m.value) fail("history does not end with the value");
    if (previous) {
      if (m.delta !== m.value - previous[k].value) fail(`delta ${m.delta}`);
      if (m.history.slice(0, 17).join() !== previous[k].history.slice(1).join()) {
        fail("history not shifted");
      }
    }
    const severity =
      m.value >= d.criticalThreshold ? "critical" : m.value >= d.elevatedThreshold ? "elevated" : "stable";
    if (m.severity !== severity) fail(`severity ${m.severity} at ${m.value}`);
  });
  return problems;
}

function expectConsistent(metrics: readonly MetricRecord[], previous?: readonly MetricRecord[]) {
  expect(metricProblems(metrics, previous)).toEqual([]);
}

describe("updateMetrics", () => {
  it("starts from the baselines with one calm update, labels translated", () => {
    const metrics = updateMetrics(undefined, 0, "de", () => 0.5);
    expectConsistent(metrics);
    expect(metrics.map((m) => m.label)).toEqual([
      "Build-Zustand",
      "Lokaler Server",
      "Testabdeckung",
      "Bundle-Größe",
      "Speichernutzung",
      "Letzter Build",
    ]);
    // A middle draw is zero noise; at the baseline there is no drift.
    expect(metrics.map((m) => m.value)).toEqual([96, 120, 84, 420, 31, 100]);
    expect(metrics[0].history.slice(0, 17)).toEqual(Array(17).fill(96));
    expect(metrics.every((m) => m.delta === 0 && !m.spike && m.unit)).toBe(true);
  });

  it("pulls values towards the panic target and adds spikes", () => {
    const p95 = (v: number, draws: number[]) => {
      const start = updateMetrics(undefined, 0, "en", () => 0.5).map((m) =>
        m.id === "p95" ? { ...m, value: v } : m,
      );
      const source = scriptedRandom([0.5, 0.5, ...draws], () => 0.5);
      return updateMetrics(start, 1, "en", source)[1];
    };
    // The first two draws are err's noise and spike draws; then p95's noise, spike, amount.
    // At 1 the target is 316; from 300 the pull is round(4.48) = 4; no spike at 0.5.
    expect(p95(300, [0.5])).toMatchObject({ value: 304, spike: false, severity: "elevated" });
    // From 120 the pull is 55 and the noise -72: 103 is below 220 - 72, so no spike draw
    // is made (the next 0 would have been one).
    expect(p95(120, [0, 0])).toMatchObject({ value: 103, spike: false, severity: "stable" });
    // A spike draw below 0.2164 adds 32–65 on top, clamped to the panic ceiling.
    expect(p95(520, [0.5, 0.2, almostOne])).toMatchObject({
      value: 520,
      spike: true,
      severity: "critical",
    });
    expect(p95(300, [0.5, 0.2, 0])).toMatchObject({ value: 336, spike: true, severity: "critical" });
  });

  it("keeps values within the healthy range at 0 and within [healthyMin, panicCeiling] above", () => {
    const random = seededRandom(23);
    let metrics = updateMetrics(undefined, 0, "en", random);
    let spikes = 0;
    const intensities = [1, 0.9, 0.5, 0.14, 0.02, 0, 1, 0, 0.7];
    for (const i of intensities) {
      for (let n = 0; n < 400; n += 1) {
        const next = updateMetrics(metrics, i, "en", random);
        const problems = metricProblems(next, metrics);
        next.forEach((m, k) => {
          const d = metricDefinitions[k];
          const max = i === 0 ? d.healthyMax : d.panicCeiling;
          if (m.value < d.healthyMin || m.value > max) problems.push(`${m.id} = ${m.value} at ${i}`);
          if (i === 0 && m.spike) problems.push(`${m.id} spiked at 0`);
          if (m.spike) spikes += 1;
        });
        expect(problems).toEqual([]);
        metrics = next;
      }
    }
    expect(spikes).toBeGreaterThan(0);
  });
});

describe("createInitialSimulationState", () => {
  it.each([
    ["typescript", "tsconfig"],
    ["python", "pyproject"],
    ["java", "pom"],
  ] as const)("for %s opens %s with 18 calm lines and 6 normal messages", (stack, fileId) => {
    const state = createInitialSimulationState(configWith({ stack }), seededRandom(4));
    expect(state).toMatchObject({
      vantorell: false,
      panicIntensity: 0,
      activeTab: "jira",
      activeEditorFileId: fileId,
      editorCursorLine: 8,
    });
    expect(state.terminalLogs).toHaveLength(18);
    expect(state.terminalLogs.every((l) => l.level !== "critical")).toBe(true);
    expect(state.chatMessages).toHaveLength(6);
    expect(state.chatMessages.every((m) => m.emphasis === "normal")).toBe(true);
    expectConsistent(state.metrics);
    const ids = state.terminalLogs.map((l) => l.id);
    expect(ids).toEqual(Array.from({ length: 18 }, (_, k) => ids[0] + k));
  });
});

describe("MirefoldEngine", () => {
  it("emits the initial state once on start and arms the four chains in order", () => {
    const { engine, clock, emitted } = makeEngine();
    const initial = engine.state;
    expect(clock.pendingCount).toBe(0);
    engine.start();
    expect(emitted).toEqual([initial]);
    expect([...engine.timers.keys()]).toEqual(["terminal", "chat", "dashboard", "editor"]);
    const delays = channels.map((c) => clock.timer(engine.timers.get(c))!.delay);
    expect(delays[0]).toBeGreaterThanOrEqual(300);
    expect(delays[0]).toBeLessThanOrEqual(800);
    expect(delays[1]).toBeGreaterThanOrEqual(4800);
    expect(delays[1]).toBeLessThanOrEqual(9200);
  });

  it("re-arms each chain with a delay drawn from the intensity after its tick", () => {
    const { engine, clock, emitted } = makeEngine();
    engine.start();
    engine.toggleVantorell();
    for (let n = 0; n < 300; n += 1) {
      const before = new Map(engine.timers);
      const emits = emitted.length;
      clock.runNext();
      expect(emitted.length).toBe(emits + 1);
      const rearmed = channels.filter((c) => engine.timers.get(c) !== before.get(c));
      expect(rearmed).toHaveLength(1);
      const delay = clock.timer(engine.timers.get(rearmed[0]))!.delay;
      const i = engine.state.panicIntensity;
      expect(delay).toBeGreaterThanOrEqual(channelDelay(rearmed[0], i, () => 0));
      expect(delay).toBeLessThanOrEqual(channelDelay(rearmed[0], i, () => almostOne));
    }
    expect(engine.state.panicIntensity).toBe(1);
    expect(clock.pendingCount).toBe(4);
  });

  it("stop cancels every chain, keeps the state and emits nothing more", () => {
    const { engine, clock, emitted } = makeEngine();
    engine.start();
    clock.advance(5000);
    const state = engine.state;
    const emits = emitted.length;
    engine.stop();
    expect(engine.timers.size).toBe(0);
    expect(clock.pendingCount).toBe(0);
    clock.advance(60_000);
    expect(emitted).toHaveLength(emits);
    expect(engine.state).toBe(state);
  });

  it.each([
    [0, 0.14],
    [0.05, 0.14],
    [0.14, 0.14],
    [0.6, 0.6],
  ])("switching panic on at %d gives intensity %d", (from, to) => {
    const { engine } = makeEngine({ state: { panicIntensity: from } });
    engine.toggleVantorell();
    expect(engine.state.vantorell).toBe(true);
    expect(engine.state.panicIntensity).toBe(to);
  });

  it.each([
    [0, 1],
    [almostOne, 2],
  ])("switching on with a burst draw of %d appends %d lines, one message, one metric update, one emit", (draw, lines) => {
    const { engine, emitted } = makeEngine({ random: scriptedRandom([draw], seededRandom(9)) });
    const before = engine.state;
    engine.toggleVantorell();
    const after = engine.state;
    expect(emitted).toEqual([after]);
    expect(after.terminalLogs).toHaveLength(18 + lines);
    expect(after.terminalLogs.slice(0, 18)).toEqual(before.terminalLogs);
    expect(after.chatMessages).toHaveLength(7);
    expect(after.metrics).not.toBe(before.metrics);
    expectConsistent(after.metrics, before.metrics);
  });

  it("switching off appends nothing, keeps the intensity and emits once", () => {
    const { engine, emitted } = makeEngine({ state: { vantorell: true, panicIntensity: 0.8 } });
    const before = engine.state;
    engine.toggleVantorell();
    expect(emitted).toHaveLength(1);
    expect(engine.state).toEqual({ ...before, vantorell: false });
    expect(engine.state.terminalLogs).toBe(before.terminalLogs);
    expect(engine.state.metrics).toBe(before.metrics);
  });

  it("a toggle postpones a tick that was due and leaves exactly four timers", () => {
    const { engine, clock, emitted } = makeEngine();
    engine.start();
    const dueAt = clock.timer(engine.timers.get("terminal"))!.at;
    clock.advance(dueAt - 1);
    const logs = engine.state.terminalLogs.length;
    engine.toggleVantorell();
    const afterToggle = engine.state.terminalLogs.length;
    expect(afterToggle).toBeGreaterThan(logs);
    expect(clock.pendingCount).toBe(4);
    const emits = emitted.length;
    clock.advance(1);
    expect(emitted).toHaveLength(emits);
    expect(engine.state.terminalLogs).toHaveLength(afterToggle);
    // Every chain was re-armed from the toggle's moment at the new intensity.
    for (const channel of channels) {
      const timer = clock.timer(engine.timers.get(channel))!;
      expect(timer.at - timer.delay).toBe(dueAt - 1);
      expect(timer.delay).toBeGreaterThanOrEqual(channelDelay(channel, 0.14, () => 0));
    }
  });

  it("arming a chain twice leaves no orphan timer", () => {
    const { engine, clock } = makeEngine();
    engine.start();
    engine.armAllTimers();
    engine.schedule("chat");
    expect(clock.pendingCount).toBe(4);
    engine.stop();
    expect(clock.pendingCount).toBe(0);
  });

  it("only the changed lists are new on a tick", () => {
    const { engine } = makeEngine();
    const s0 = engine.state;
    engine.runTick("editor");
    const s1 = engine.state;
    expect(s1).not.toBe(s0);
    expect(s1.terminalLogs).toBe(s0.terminalLogs);
    expect(s1.chatMessages).toBe(s0.chatMessages);
    expect(s1.metrics).toBe(s0.metrics);
    engine.runTick("terminal");
    expect(engine.state.terminalLogs).not.toBe(s1.terminalLogs);
    expect(engine.state.chatMessages).toBe(s0.chatMessages);
    expect(s0.terminalLogs).toHaveLength(18);
  });

  it("keeps the last 60 lines and the last 18 messages, dropping the oldest", () => {
    const { engine, clock, emitted } = makeEngine();
    engine.start();
    engine.toggleVantorell();
    let maxLines = 0;
    let maxMessages = 0;
    while (clock.now < 10 * 60_000) {
      clock.runNext();
      const s = engine.state;
      maxLines = Math.max(maxLines, s.terminalLogs.length);
      maxMessages = Math.max(maxMessages, s.chatMessages.length);
    }
    expect(maxLines).toBe(60);
    expect(maxMessages).toBe(18);
    // Ids run on without gaps, so the newest are kept and the oldest dropped.
    const s = engine.state;
    const ids = s.terminalLogs.map((l) => l.id);
    expect(ids).toEqual(Array.from({ length: 60 }, (_, k) => ids[0] + k));
    const newestEverLine = emitted.reduce((max, e) => Math.max(max, lastId(e.terminalLogs)), 0);
    expect(lastId(s.terminalLogs)).toBe(newestEverLine);
    const messageIds = s.chatMessages.map((m) => m.id);
    expect(messageIds).toEqual(Array.from({ length: 18 }, (_, k) => messageIds[0] + k));
  });

  it("adds 2–3 lines and 1–2 messages per tick only while panic is on above 0.65 and 0.7", () => {
    const on = makeEngine({ state: { vantorell: true, panicIntensity: 1 } }).engine;
    const off = makeEngine({ state: { vantorell: false, panicIntensity: 1 } }).engine;
    const added = (engine: MirefoldEngine, channel: Channel) => {
      const list = channel === "terminal" ? "terminalLogs" : "chatMessages";
      const before = lastId(engine.state[list]);
      engine.runTick(channel);
      return engine.state[list].filter((entry) => entry.id > before).length;
    };
    const onLines = new Set(Array.from({ length: 200 }, () => added(on, "terminal")));
    const onMessages = new Set(Array.from({ length: 200 }, () => added(on, "chat")));
    expect(onLines).toEqual(new Set([2, 3]));
    expect(onMessages).toEqual(new Set([1, 2]));
    // Off, decaying from 1: one each per tick.
    for (let n = 0; n < 5; n += 1) {
      expect(added(off, "terminal")).toBe(1);
      expect(added(off, "chat")).toBe(1);
    }
  });

  it("continues the ids when a new engine follows a stopped one", () => {
    const first = makeEngine();
    first.engine.start();
    first.engine.toggleVantorell();
    first.clock.advance(20_000);
    first.engine.stop();
    const lineId = lastId(first.engine.state.terminalLogs);
    const messageId = lastId(first.engine.state.chatMessages);
    const second = makeEngine({ config: configWith({ stack: "java", language: "fr" }) });
    expect(second.engine.state.terminalLogs[0].id).toBe(lineId + 1);
    expect(second.engine.state.chatMessages[0].id).toBe(messageId + 1);
  });

  it("decays by the channel's step after panic is switched off, keeping the panic rules above 0", () => {
    const steps: Record<Channel, [number, number]> = {
      terminal: [0.05, 0.09],
      chat: [0.04, 0.07],
      dashboard: [0.06, 0.1],
      editor: [0.02, 0.04],
    };
    for (const channel of channels) {
      const { engine } = makeEngine({ state: { vantorell: true, panicIntensity: 1 } });
      engine.toggleVantorell();
      let ticks = 0;
      while (engine.state.panicIntensity > 0) {
        const before = engine.state.panicIntensity;
        engine.runTick(channel);
        const fall = before - engine.state.panicIntensity;
        expect(fall).toBeLessThanOrEqual(steps[channel][1] + 1e-9);
        if (engine.state.panicIntensity > 0) {
          expect(fall).toBeGreaterThanOrEqual(steps[channel][0] - 1e-9);
        }
        ticks += 1;
      }
      expect(ticks).toBeGreaterThanOrEqual(Math.ceil(1 / steps[channel][1]));
      engine.runTick(channel);
      expect(engine.state.panicIntensity).toBe(0);
      expect(engine.state.vantorell).toBe(false);
    }

    // Panic off at 0.5 with a metric deep in the red: still pulled, not clamped to healthy.
    const hot = updateMetrics(undefined, 0, "en", () => 0.5).map((m) =>
      m.id === "p95" ? { ...m, value: 400 } : m,
    );
    const { engine } = makeEngine({
      random: scriptedRandom([0], () => 0.5),
      state: { vantorell: false, panicIntensity: 0.5, metrics: hot },
    });
    engine.runTick("dashboard");
    expect(engine.state.panicIntensity).toBeCloseTo(0.44, 10);
    expect(engine.state.metrics[1].value).toBeGreaterThan(180);
  });

  it("keeps every metric in range over many ticks, calm and in panic", () => {
    // Checked whenever the metrics change, at the intensity they were updated with.
    let seen: readonly MetricRecord[] | undefined;
    const check = (engine: MirefoldEngine) => {
      if (engine.state.metrics === seen) return;
      seen = engine.state.metrics;
      const i = engine.state.panicIntensity;
      engine.state.metrics.forEach((m, k) => {
        const d = metricDefinitions[k];
        expect(m.history).toHaveLength(18);
        expect(m.value).toBeGreaterThanOrEqual(d.healthyMin);
        expect(m.value).toBeLessThanOrEqual(i === 0 ? d.healthyMax : d.panicCeiling);
      });
    };
    const calm = makeEngine({ random: seededRandom(31) });
    calm.engine.start();
    for (let n = 0; n < 3000; n += 1) {
      calm.clock.runNext();
      check(calm.engine);
    }
    const panic = makeEngine({ random: seededRandom(37) });
    panic.engine.start();
    for (let round = 0; round < 3; round += 1) {
      panic.engine.toggleVantorell();
      for (let n = 0; n < 1500; n += 1) {
        panic.clock.runNext();
        check(panic.engine);
      }
    }
  });
});
