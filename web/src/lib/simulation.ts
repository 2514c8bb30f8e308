// The simulation state the engine hands to the desktop on every tick.

export type LogLevel = "info" | "warn" | "critical";
export type ChatEmphasis = "normal" | "urgent" | "critical";
export type MetricId = "err" | "p95" | "queue" | "cpu" | "db" | "api";
export type MetricUnit = "%" | "ms" | "KB";
export type MetricSeverity = "stable" | "elevated" | "critical";

export interface TerminalLog {
  readonly id: number;
  readonly service: string;
  readonly level: LogLevel;
  /** Without the level prefix; the terminal window adds it. */
  readonly text: string;
}

export interface ChatReaction {
  readonly emoji: string;
  readonly count: number;
}

export interface ChatMessage {
  readonly id: number;
  readonly author: string;
  readonly team: string;
  readonly emphasis: ChatEmphasis;
  readonly text: string;
  /** 0 to 3 reactions, never the same emoji twice. */
  readonly reactions: readonly ChatReaction[];
}

export interface MetricRecord {
  readonly id: MetricId;
  /** The English label translated into the configured language. */
  readonly label: string;
  readonly unit: MetricUnit;
  readonly value: number;
  /** value minus the value before the latest update */
  readonly delta: number;
  readonly baseline: number;
  /** The last 18 values, oldest first; the last one equals value. */
  readonly history: readonly number[];
  readonly spike: boolean;
  readonly severity: MetricSeverity;
}

export interface SimulationState {
  /** Panic on or off. */
  readonly vantorell: boolean;
  /** Activity level in [0, 1]. */
  readonly panicIntensity: number;
  readonly activeTab: string;
  readonly activeEditorFileId: string;
  readonly editorCursorLine: number;
  /** Oldest first, at most 60. */
  readonly terminalLogs: readonly TerminalLog[];
  /** Oldest first, at most 18. */
  readonly chatMessages: readonly ChatMessage[];
  /** Always err, p95, queue, cpu, db, api. */
  readonly metrics: readonly MetricRecord[];
}
