// The simulation engine: four self-rearming timer chains that keep the fake
// desktop busy, faster and more alarming as the panic intensity rises.
import type { Language, WorkspaceConfig } from "./config";
import {
  fillService,
  getCriticalTerminalWarnings,
  getIdeFiles,
  getGenericTerminalSet,
  getPanicMessages,
  getPanicWarnings,
  getSlackMessages,
  getStackContent,
  getTeamsMessages,
  samplePeople,
  translateDashboardLabel,
} from "./content";
import type { DashboardLabel } from "./content";
import { clamp, pickRandom, randomInt, roundHalfUp, type RandomSource } from "./random";
import type {
  ChatEmphasis,
  ChatMessage,
  ChatReaction,
  MetricId,
  MetricRecord,
  MetricUnit,
  SimulationState,
  TerminalLog,
} from "./simulation";

export type Channel = "terminal" | "chat" | "dashboard" | "editor";

export const channels: readonly Channel[] = ["terminal", "chat", "dashboard", "editor"];

const maxTerminalLogs = 60;
const maxChatMessages = 18;
const historyLength = 18;

// Page-wide: ids stay unique across engine restarts.
let nextTerminalLogId = 1;
let nextChatMessageId = 1;

interface DelayRange {
  calmMin: number;
  calmMax: number;
  panicMin: number;
  panicMax: number;
}

const delayRanges: Record<Channel, DelayRange> = {
  terminal: { calmMin: 300, calmMax: 800, panicMin: 180, panicMax: 420 },
  chat: { calmMin: 4800, calmMax: 9200, panicMin: 2400, panicMax: 5200 },
  dashboard: { calmMin: 1200, calmMax: 2200, panicMin: 900, panicMax: 1800 },
  editor: { calmMin: 2200, calmMax: 4800, panicMin: 900, panicMax: 2200 },
};

// Intensity step per tick, in hundredths.
const intensitySteps: Record<Channel, [number, number]> = {
  terminal: [5, 9],
  chat: [4, 7],
  dashboard: [6, 10],
  editor: [2, 4],
};

function knownChannel(channel: string): Channel {
  return channel === "terminal" || channel === "chat" || channel === "dashboard"
    ? channel
    : "editor";
}

export function channelDelay(channel: string, intensity: number, random?: RandomSource): number {
  const i = clamp(intensity, 0, 1);
  const range = delayRanges[knownChannel(channel)];
  const min = roundHalfUp(range.calmMin + (range.panicMin - range.calmMin) * i);
  const max = roundHalfUp(range.calmMax + (range.panicMax - range.calmMax) * i);
  return randomInt(min, max, random);
}

export function nextIntensity(
  intensity: number,
  panicOn: boolean,
  channel: string,
  random?: RandomSource,
): number {
  const [lo, hi] = intensitySteps[knownChannel(channel)];
  const step = randomInt(lo, hi, random) / 100;
  const next = panicOn ? Math.min(1, intensity + step) : Math.max(0, intensity - step);
  // Snap away float residue: 0.14 - 0.05 - 0.09 must be 0, not 1.4e-17, or one more
  // tick would run the panic rules after the decay has really ended.
  return Math.round(next * 1e9) / 1e9;
}

function chance(probability: number, random: RandomSource = Math.random): boolean {
  return random() < probability;
}

export function makeLogLine(
  intensity: number,
  config: WorkspaceConfig,
  random?: RandomSource,
): TerminalLog {
  const i = intensity;
  const language = config.language;
  const stack = getStackContent(config.stack);
  const service = pickRandom(stack.services, random);

  const warn = chance(i > 0 ? 0.16 + 0.5 * i : 0.12, random);
  const critical = warn && i > 0.45 && chance((i - 0.45) * 0.42, random);

  const panicWarnings = getPanicWarnings(language);
  const generic = getGenericTerminalSet(language);
  const warnings = generic ? generic.warnings : stack.terminalWarnings;
  const lines = generic ? generic.lines : stack.terminalLines;

  let level: TerminalLog["level"];
  let text: string;
  if (critical) {
    level = "critical";
    text = pickRandom([...panicWarnings, ...getCriticalTerminalWarnings(language)], random);
  } else if (warn) {
    level = "warn";
    text = pickRandom(i > 0.2 ? [...warnings, ...panicWarnings] : warnings, random);
  } else {
    level = "info";
    text = fillService(pickRandom(lines, random), service);
  }
  return { id: nextTerminalLogId++, service, level, text };
}

const reactionEmoji: Record<ChatEmphasis, readonly string[]> = {
  normal: ["👍", "👀", "✅", "🙏", "🔥"],
  urgent: ["👀", "⚠️", "👍", "🙏", "🫡"],
  critical: ["🚨", "👀", "🛑", "⚠️", "🔥"],
};

const maxReactionKinds: Record<ChatEmphasis, number> = { normal: 1, urgent: 2, critical: 3 };

export function makeReactions(
  emphasis: ChatEmphasis,
  intensity: number,
  random?: RandomSource,
): ChatReaction[] {
  const p = emphasis === "critical" ? 0.82 : emphasis === "urgent" ? 0.48 : 0.22 + 0.12 * intensity;
  if (chance(1 - p, random)) return [];

  let kinds = 1;
  if (emphasis === "critical" || !chance(0.7, random)) {
    kinds = randomInt(1, maxReactionKinds[emphasis], random);
  }

  const reactions: ChatReaction[] = [];
  const unused = [...reactionEmoji[emphasis]];
  for (let k = 0; k < kinds; k += 1) {
    const emoji = pickRandom(unused, random);
    unused.splice(unused.indexOf(emoji), 1);
    let count: number;
    if (emphasis === "critical") {
      count = intensity > 0.7 ? randomInt(2, 6, random) : randomInt(2, 4, random);
    } else if (emphasis === "urgent") {
      count = randomInt(1, 4, random);
    } else {
      count = randomInt(1, 2, random);
    }
    reactions.push({ emoji, count });
  }
  return reactions;
}

export function makeChatMessage(
  intensity: number,
  config: WorkspaceConfig,
  random?: RandomSource,
): ChatMessage {
  const i = intensity;
  const [author, team] = pickRandom(samplePeople, random);
  const urgent = i > 0 && chance(0.18 + 0.52 * i, random);
  const critical = urgent && i > 0.5 && chance((i - 0.5) * 0.38, random);

  const list =
    config.messagingClient === "slack"
      ? getSlackMessages(config.language)
      : getTeamsMessages(config.language);
  const emphasis: ChatEmphasis = critical ? "critical" : urgent ? "urgent" : "normal";
  const text = pickRandom(i > 0.28 ? [...list, ...getPanicMessages(config.language)] : list, random);
  const reactions = makeReactions(emphasis, i, random);
  return { id: nextChatMessageId++, author, team, emphasis, text, reactions };
}

export interface MetricDefinition {
  readonly id: MetricId;
  readonly label: DashboardLabel;
  readonly unit: MetricUnit;
  readonly baseline: number;
  readonly healthyMin: number;
  readonly healthyMax: number;
  readonly elevatedThreshold: number;
  readonly criticalThreshold: number;
  readonly panicCeiling: number;
  readonly panicSensitivity: number;
  readonly volatility: number;
}

function metric(
  id: MetricId,
  label: DashboardLabel,
  unit: MetricUnit,
  values: [number, number, number, number, number, number, number, number],
): MetricDefinition {
  const [baseline, healthyMin, healthyMax, elevatedThreshold, criticalThreshold, panicCeiling, panicSensitivity, volatility] =
    values;
  return Object.freeze({
    id,
    label,
    unit,
    baseline,
    healthyMin,
    healthyMax,
    elevatedThreshold,
    criticalThreshold,
    panicCeiling,
    panicSensitivity,
    volatility,
  });
}

export const metricDefinitions: readonly MetricDefinition[] = Object.freeze([
  metric("err", "Build Health", "%", [96, 88, 100, 104, 112, 118, 1.08, 6]),
  metric("p95", "Local Server", "ms", [120, 90, 180, 220, 320, 520, 0.98, 72]),
  metric("queue", "Test Coverage", "%", [84, 80, 90, 94, 99, 100, 0.84, 7]),
  metric("cpu", "Bundle Size", "KB", [420, 390, 460, 520, 640, 760, 0.58, 5]),
  metric("db", "Memory Usage", "%", [31, 16, 46, 52, 70, 92, 0.54, 4]),
  metric("api", "Last Build", "%", [100, 94, 100, 104, 110, 116, 0.72, 6]),
]);

function baselineRecord(definition: MetricDefinition): MetricRecord {
  return {
    id: definition.id,
    label: definition.label,
    unit: definition.unit,
    value: definition.baseline,
    delta: 0,
    baseline: definition.baseline,
    history: Array.from({ length: historyLength }, () => definition.baseline),
    spike: false,
    severity: "stable",
  };
}

function updateMetric(
  record: MetricRecord,
  definition: MetricDefinition,
  i: number,
  language: Language,
  random?: RandomSource,
): MetricRecord {
  const v = record.value;
  const b = definition.baseline;
  const vol = definition.volatility;
  const noise = randomInt(-vol, vol, random);

  let value: number;
  let spike = false;
  if (i === 0) {
    const drift = roundHalfUp((v - b) * 0.42);
    value = clamp(b + noise - drift, definition.healthyMin, definition.healthyMax);
  } else {
    const ceil = definition.panicCeiling;
    const target = clamp(
      b + (definition.criticalThreshold - b) * i * definition.panicSensitivity,
      b,
      ceil,
    );
    const pull = roundHalfUp((target - v) * 0.28);
    const next = clamp(v + pull + noise, definition.healthyMin, ceil);
    let amount = 0;
    if (
      next >= definition.elevatedThreshold - vol &&
      chance(0.04 + 0.18 * i * definition.panicSensitivity, random)
    ) {
      spike = true;
      amount = randomInt(
        Math.max(2, roundHalfUp(0.45 * vol)),
        Math.max(6, roundHalfUp(0.9 * vol)),
        random,
      );
    }
    value = clamp(next + amount, definition.healthyMin, ceil);
  }

  const severity =
    value >= definition.criticalThreshold
      ? "critical"
      : value >= definition.elevatedThreshold
        ? "elevated"
        : "stable";

  return {
    ...record,
    label: translateDashboardLabel(definition.label, language),
    unit: definition.unit,
    value,
    delta: value - v,
    baseline: b,
    history: [...record.history.slice(-(historyLength - 1)), value],
    spike,
    severity,
  };
}

export function updateMetrics(
  previous: readonly MetricRecord[] | undefined,
  intensity: number,
  language: Language,
  random?: RandomSource,
): MetricRecord[] {
  const records = previous ?? metricDefinitions.map(baselineRecord);
  return records.map((record) => {
    const definition = metricDefinitions.find((d) => d.id === record.id);
    // Records of no known metric are carried along untouched.
    return definition ? updateMetric(record, definition, intensity, language, random) : record;
  });
}

function keepLast<T>(list: readonly T[], added: readonly T[], limit: number): T[] {
  return [...list, ...added].slice(-limit);
}

export type TimerHandle = unknown;

export interface EngineOptions {
  /** Uniform source in [0, 1); Math.random by default. */
  random?: RandomSource;
  setTimeout?: (callback: () => void, delay: number) => TimerHandle;
  clearTimeout?: (handle: TimerHandle) => void;
}

export class MirefoldEngine {
  state: SimulationState;
  readonly emit: (state: SimulationState) => void;
  readonly config: WorkspaceConfig;
  readonly timers = new Map<Channel, TimerHandle>();

  private readonly random: RandomSource;
  private readonly setTimer: (callback: () => void, delay: number) => TimerHandle;
  private readonly clearTimer: (handle: TimerHandle) => void;

  constructor(
    config: WorkspaceConfig,
    state: SimulationState,
    emit: (state: SimulationState) => void,
    options: EngineOptions = {},
  ) {
    this.config = config;
    this.state = state;
    this.emit = emit;
    this.random = options.random ?? Math.random;
    this.setTimer =
      options.setTimeout ?? ((callback, delay) => globalThis.setTimeout(callback, delay));
    this.clearTimer =
      options.clearTimeout ??
      ((handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>));
  }

  start(): void {
    this.emit(this.state);
    this.armAllTimers();
  }

  stop(): void {
    for (const handle of this.timers.values()) this.clearTimer(handle);
    this.timers.clear();
  }

  armAllTimers(): void {
    for (const channel of channels) this.schedule(channel);
  }

  schedule(channel: Channel): void {
    // A chain armed twice must not leave an orphan timer that stop() cannot reach.
    const pending = this.timers.get(channel);
    if (pending !== undefined) this.clearTimer(pending);

    const delay = channelDelay(channel, this.state.panicIntensity, this.random);
    const handle = this.setTimer(() => {
      if (this.timers.get(channel) !== handle) return;
      this.timers.delete(channel);
      this.runTick(channel);
      this.schedule(channel);
    }, delay);
    this.timers.set(channel, handle);
  }

  runTick(channel: Channel): void {
    const { config, random } = this;
    const previous = this.state;
    const i = nextIntensity(previous.panicIntensity, previous.vantorell, channel, random);
    let next: SimulationState = { ...previous, panicIntensity: i };

    if (channel === "terminal") {
      const count = previous.vantorell && i > 0.65 ? randomInt(2, 3, random) : 1;
      const lines = Array.from({ length: count }, () => makeLogLine(i, config, random));
      next = { ...next, terminalLogs: keepLast(previous.terminalLogs, lines, maxTerminalLogs) };
    } else if (channel === "chat") {
      const count = previous.vantorell && i > 0.7 && chance(0.42, random) ? 2 : 1;
      const messages = Array.from({ length: count }, () => makeChatMessage(i, config, random));
      next = { ...next, chatMessages: keepLast(previous.chatMessages, messages, maxChatMessages) };
    } else if (channel === "dashboard") {
      next = { ...next, metrics: updateMetrics(previous.metrics, i, config.language, random) };
    }

    this.state = next;
    this.emit(next);
  }

  toggleVantorell(): void {
    const { config, random } = this;
    const previous = this.state;
    const on = !previous.vantorell;
    let next: SimulationState;
    if (on) {
      const i = Math.max(previous.panicIntensity, 0.14);
      const lines = Array.from({ length: randomInt(1, 2, random) }, () =>
        makeLogLine(i, config, random),
      );
      next = {
        ...previous,
        vantorell: true,
        panicIntensity: i,
        terminalLogs: keepLast(previous.terminalLogs, lines, maxTerminalLogs),
        chatMessages: keepLast(
          previous.chatMessages,
          [makeChatMessage(i, config, random)],
          maxChatMessages,
        ),
        metrics: updateMetrics(previous.metrics, i, config.language, random),
      };
    } else {
      next = { ...previous, vantorell: false };
    }

    this.state = next;
    this.emit(next);
    this.stop();
    this.armAllTimers();
  }
}

/** The state a fresh engine starts from: 18 log lines, 6 chat messages and baseline metrics. */
export function createInitialSimulationState(
  config: WorkspaceConfig,
  random?: RandomSource,
): SimulationState {
  // Lines first, so they take the lower ids.
  const terminalLogs = Array.from({ length: 18 }, () => makeLogLine(0, config, random));
  const chatMessages = Array.from({ length: 6 }, () => makeChatMessage(0, config, random));
  return {
    vantorell: false,
    panicIntensity: 0,
    activeTab: "jira",
    activeEditorFileId: getIdeFiles(config.stack)[0].id,
    editorCursorLine: 8,
    terminalLogs,
    chatMessages,
    metrics: updateMetrics(undefined, 0, config.language, random),
  };
}
