import { describe, expect, it } from "vitest";
import type { MetricRecord } from "./simulation";
import { buildStatusKey, formatMetricDelta, headlineMetric, historyRange, signalLabelKey } from "./metricSummary";

function metric(id: MetricRecord["id"], value: number, extra: Partial<MetricRecord> = {}): MetricRecord {
  return { id, label: id, unit: "%", value, delta: 0, baseline: value, history: [value], spike: false, severity: "stable", ...extra };
}

describe("headlineMetric", () => {
  it("takes the largest raw value whatever the unit, and the earlier one on a tie", () => {
    const cpu = metric("cpu", 420, { unit: "KB" });
    expect(headlineMetric([metric("err", 96), metric("p95", 120, { unit: "ms" }), cpu, metric("db", 31)])).toBe(cpu);

    const first = metric("err", 130);
    const second = metric("p95", 130);
    expect(headlineMetric([metric("queue", 5), first, second])).toBe(first);
    expect(headlineMetric([])).toBeUndefined();
  });
});

describe("summary texts", () => {
  it.each([
    ["critical", false, "degraded live signal", "needs review"],
    ["critical", true, "degraded live signal", "needs review"],
    ["elevated", true, "needs review", "checking"],
    ["stable", true, "watching live", "ready"],
    ["stable", false, "last 15 minutes", "ready"],
  ] as const)("%s with panic %s: signal %j, build %j", (severity, panic, signal, build) => {
    expect(signalLabelKey(severity, panic)).toBe(signal);
    expect(buildStatusKey(severity)).toBe(build);
  });

  it.each([
    [0, "%", "+0%"],
    [7, "KB", "+7KB"],
    [-38, "ms", "-38ms"],
  ])("change %i %s reads %s", (delta, unit, text) => {
    expect(formatMetricDelta(delta, unit)).toBe(text);
  });

  it("reads the range from the history, not the current value", () => {
    expect(historyRange(metric("p95", 130, { history: [120, 90, 200, 130] }))).toEqual({ min: 90, max: 200 });
  });
});
