// Geometry of the dashboard's 18-point history charts, from a metric's history and baseline.
import type { MetricId, MetricSeverity } from "./simulation";

export interface SeverityColours {
  readonly stroke: string;
  readonly fill: string;
  readonly faint: string;
}

export const severityPalette: Readonly<Record<MetricSeverity, SeverityColours>> = {
  critical: { stroke: "#fb7185", fill: "rgba(244,63,94,0.28)", faint: "rgba(251,113,133,0.22)" },
  elevated: { stroke: "#fbbf24", fill: "rgba(245,158,11,0.22)", faint: "rgba(251,191,36,0.2)" },
  stable: { stroke: "#34d399", fill: "rgba(45,212,191,0.18)", faint: "rgba(71,85,105,0.42)" },
};

export type ChartKind = "bars" | "line";

const barMetrics: ReadonlySet<MetricId> = new Set(["err", "queue", "api"]);

export function chartKind(id: MetricId): ChartKind {
  return barMetrics.has(id) ? "bars" : "line";
}

export type BarTone = keyof SeverityColours;

export interface Bar {
  /** Per cent of the chart's height, never below 10. */
  readonly heightPercent: number;
  readonly tone: BarTone;
}

/** One bar per value, oldest first, scaled against the largest of the values and the baseline. */
export function barGeometry(history: readonly number[], baseline: number): Bar[] {
  const top = Math.max(baseline, ...history);
  return history.map((value) => ({
    // A top of 0 or below leaves nothing to scale by: the bars keep their floor.
    heightPercent: top > 0 ? Math.max(10, (value / top) * 100) : 10,
    tone: value >= baseline * 1.35 ? "stroke" : value >= baseline ? "fill" : "faint",
  }));
}

export const lineViewWidth = 220;
export const lineViewHeight = 90;

export interface LineGeometry {
  /** "x,y" pairs joined by single spaces. */
  readonly points: string;
  /** The area under the line, closed along the bottom edge. */
  readonly area: string;
  readonly baselineY: number;
  /** The dot at the right edge, at the last value (or the baseline without values). */
  readonly dot: { readonly x: number; readonly y: number };
}

/** A line through the values in a 220 × 90 view: high values at the top, 5 units clear of each edge. */
export function lineGeometry(history: readonly number[], baseline: number): LineGeometry {
  const lo = Math.min(baseline, ...history);
  const hi = Math.max(baseline, ...history);
  const span = Math.max(1, hi - lo);
  const step = lineViewWidth / Math.max(1, history.length - 1);
  const yOf = (value: number) => lineViewHeight - ((value - lo) / span) * 80 - 5;
  const coordinates = history.map((value, index) => [index * step, yOf(value)] as const);
  const points = coordinates.map(([x, y]) => `${x},${y}`).join(" ");
  const baselineY = yOf(baseline);
  const last = coordinates.at(-1);
  return {
    points,
    area: [`0,${lineViewHeight}`, points, `${lineViewWidth},${lineViewHeight}`].filter(Boolean).join(" "),
    baselineY,
    dot: { x: lineViewWidth, y: last ? last[1] : baselineY },
  };
}
