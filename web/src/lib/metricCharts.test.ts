import { describe, expect, it } from "vitest";
import { barGeometry, chartKind, lineGeometry } from "./metricCharts";

const flat = Array.from({ length: 18 }, () => 96);

describe("barGeometry", () => {
  it("draws a history at its baseline as full bars in the fill colour", () => {
    expect(barGeometry(flat, 96)).toEqual(flat.map(() => ({ heightPercent: 100, tone: "fill" })));
  });

  it("scales against the larger of history and baseline, keeps a 10 % floor and colours by the baseline", () => {
    // top is the baseline 200 here: 270 = 1.35 × 200 is the first stroke value
    expect(barGeometry([10, 150, 200, 269, 270], 200)).toEqual([
      { heightPercent: 10, tone: "faint" },
      { heightPercent: 55.55555555555556, tone: "faint" },
      { heightPercent: 74.07407407407408, tone: "fill" },
      { heightPercent: 99.62962962962963, tone: "fill" },
      { heightPercent: 100, tone: "stroke" },
    ]);
    expect(barGeometry([40, 80], 100).map((bar) => [bar.heightPercent, bar.tone])).toEqual([
      [40, "faint"],
      [80, "faint"],
    ]);
  });
});

describe("lineGeometry", () => {
  it("lays a flat history along y 85 on the baseline, with the dot at (220, 85)", () => {
    const line = lineGeometry(flat, 96);
    expect(line.baselineY).toBe(85);
    expect(line.dot).toEqual({ x: 220, y: 85 });
    const points = line.points.split(" ");
    expect(points).toHaveLength(18);
    expect(points[0]).toBe("0,85");
    expect(points[17]).toBe("220,85");
    expect(line.area.startsWith("0,90 0,85 ")).toBe(true);
    expect(line.area.endsWith(" 220,85 220,90")).toBe(true);
  });

  it("puts a baseline above every value at the top, y 5, and spreads values over 5 to 85", () => {
    const line = lineGeometry([100, 110, 120], 140);
    expect(line.baselineY).toBe(5);
    expect(line.points).toBe("0,85 110,65 220,45");
    expect(line.dot).toEqual({ x: 220, y: 45 });
  });

  it("copes with one value and with none", () => {
    expect(lineGeometry([50], 50)).toMatchObject({ points: "0,85", dot: { x: 220, y: 85 } });
    expect(lineGeometry([], 50)).toEqual({ points: "", area: "0,90 220,90", baselineY: 85, dot: { x: 220, y: 85 } });
  });
});

describe("chartKind", () => {
  it("draws bars for err, queue and api and lines for the rest", () => {
    expect((["err", "p95", "queue", "cpu", "db", "api"] as const).map(chartKind)).toEqual(["bars", "line", "bars", "line", "line", "bars"]);
  });
});
