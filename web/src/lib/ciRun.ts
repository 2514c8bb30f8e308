// The fake CI run's steps: each step text's state by position, calm or failing.

export type CiStepState = "success" | "failed" | "running" | "queued" | "blocked";

export interface CiStep {
  readonly text: string;
  readonly state: CiStepState;
  readonly label: string;
}

export interface CiStateLook {
  readonly dot: string;
  readonly glyph: string;
  readonly glyphColor: string;
}

export const ciStateLooks: Readonly<Record<CiStepState, CiStateLook>> = {
  failed: { dot: "#f85149", glyph: "x", glyphColor: "#f85149" },
  running: { dot: "#1f6feb", glyph: ">", glyphColor: "#79c0ff" },
  blocked: { dot: "#6e7681", glyph: "-", glyphColor: "#6e7681" },
  queued: { dot: "#d29922", glyph: "…", glyphColor: "#d29922" },
  success: { dot: "#2ea043", glyph: "✓", glyphColor: "#3fb950" },
};

const stateLabels: Readonly<Record<CiStepState, string>> = {
  success: "Completed",
  failed: "Failed",
  running: "Running",
  queued: "Queued",
  blocked: "Blocked",
};

function stepState(position: number, failing: boolean): CiStepState {
  if (!failing) return position < 5 ? "success" : "queued";
  if (position === 0) return "failed";
  if (position <= 2) return "running";
  if (position <= 4) return "queued";
  return "blocked";
}

export function ciSteps(texts: readonly string[], failing: boolean): CiStep[] {
  return texts.map((text, position) => {
    const state = stepState(position, failing);
    return { text, state, label: stateLabels[state] };
  });
}

// The failing run rewrites some of the log lines; the rest read as the step texts.
const failingLogTexts: Readonly<Record<number, string>> = {
  0: "booting checkout-release workflow / smoke suite failed on dependency timeout",
  1: "restoring dependency cache / retrying cache shard restore",
  2: "running unit test suite / checking local preview",
  5: "waiting for rollout window / blocked by elevated error rate",
  6: "finalizing artifact promotion / halted until checks recover",
};

export function ciStepLabel(text: string, position: number, failing: boolean): string {
  return failing ? (failingLogTexts[position] ?? text) : text;
}

/** 0:14 for the first step, seven seconds more for each next one. */
export function ciStepTime(position: number): string {
  return `0:${(position + 2) * 7}`;
}
