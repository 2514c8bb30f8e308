import { describe, expect, it } from "vitest";
import { pickRandom, randomInt, roundHalfUp, type RandomSource } from "./random";

// Cycles through the given draws, so each test states exactly what the source returns.
function sequence(...draws: number[]): RandomSource {
  let index = 0;
  return () => draws[index++ % draws.length];
}

describe("randomInt", () => {
  it("is always the bound when both bounds are equal", () => {
    for (const draw of [0, 0.5, 0.999999]) {
      expect(randomInt(3, 3, () => draw)).toBe(3);
    }
  });

  it("maps the draw onto the range with both bounds included", () => {
    expect(randomInt(-6, 6, () => 0)).toBe(-6);
    expect(randomInt(-6, 6, () => 0.999999)).toBe(6);
    expect(randomInt(240, 610, () => 0.5)).toBe(425);
  });

  it("yields all 13 values from -6 to 6 and nothing else", () => {
    const draws = Array.from({ length: 13 }, (_, k) => (k + 0.5) / 13);
    const rng = sequence(...draws);
    const seen = new Set(draws.map(() => randomInt(-6, 6, rng)));
    expect([...seen].sort((a, b) => a - b)).toEqual([-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6]);
  });

  it("stays within its bounds with the default source", () => {
    const seen = new Set<number>();
    for (let k = 0; k < 2000; k += 1) {
      const value = randomInt(-6, 6);
      expect(Number.isInteger(value)).toBe(true);
      seen.add(value);
    }
    expect(Math.min(...seen)).toBe(-6);
    expect(Math.max(...seen)).toBe(6);
  });
});

describe("pickRandom", () => {
  it("picks every element for its share of the unit interval", () => {
    const list = ["a", "b", "c", "d"];
    expect([0, 0.24, 0.25, 0.5, 0.74, 0.75, 0.9999].map((draw) => pickRandom(list, () => draw))).toEqual([
      "a",
      "a",
      "b",
      "c",
      "c",
      "d",
      "d",
    ]);
  });

  it("refuses an empty list instead of returning nothing", () => {
    expect(() => pickRandom([], () => 0)).toThrow(RangeError);
  });
});

describe("roundHalfUp", () => {
  it.each([
    [2.5, 3],
    [-10.5, -10],
    [-0.5, 0],
    [0.49999999999999994, 0],
    [282.8, 283],
    [-2.4, -2],
    [-2.6, -3],
    [7, 7],
  ])("rounds %d to %d", (value, expected) => {
    expect(roundHalfUp(value) + 0).toBe(expected);
  });
});
