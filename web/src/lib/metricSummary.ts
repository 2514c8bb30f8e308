// Texts and choices of the metrics dashboard that depend only on the metric records.
import type { MetricRecord, MetricSeverity, MetricUnit } from "./simulation";

/**
 * The metric with the largest raw value, whatever its unit; on a tie the earlier one
 * stays. Undefined for an empty list.
 */
export function headlineMetric(metrics: readonly MetricRecord[]): MetricRecord | undefined {
  let best: MetricRecord | undefined;
  for (const metric of metrics) {
    if (best === undefined || metric.value > best.value) best = metric;
  }
  return best;
}

/** Message key of the signal label under the dashboard title. */
export function signalLabelKey(headline: MetricSeverity, panic: boolean): string {
  if (headline === "critical") return "degraded live signal";
  if (headline === "elevated") return "needs review";
  return panic ? "watching live" : "last 15 minutes";
}

/** Message key of the "Build" summary card's value. */
export function buildStatusKey(headline: MetricSeverity): string {
  if (headline === "critical") return "needs review";
  if (headline === "elevated") return "checking";
  return "ready";
}

/** 96%, 120ms, 420KB: the unit follows the number directly. */
export function formatMetricValue(value: number, unit: MetricUnit | string): string {
  return `${value}${unit}`;
}

/** +0%, -38ms: a plus sign for zero and above, the number's own minus below. */
export function formatMetricDelta(delta: number, unit: MetricUnit | string): string {
  return `${delta >= 0 ? "+" : ""}${delta}${unit}`;
}

/** Smallest and largest value of the history; the current value stands in for an empty one. */
export function historyRange(metric: MetricRecord): { min: number; max: number } {
  if (metric.history.length === 0) return { min: metric.value, max: metric.value };
  return { min: Math.min(...metric.history), max: Math.max(...metric.history) };
}
