import { describe, expect, it } from "vitest";
import { dashboardLayout } from "./dashboardLayout";

describe("dashboardLayout", () => {
  it.each([
    // not measured yet: the regular layout, three summary columns
    [0, false, 3],
    [1, true, 1],
    [459, true, 1],
    [460, false, 2],
    [599, false, 2],
    [600, false, 3],
    [1400, false, 3],
  ])("width %i: narrow %s, %i summary columns", (width, narrow, summaryColumns) => {
    expect(dashboardLayout(width)).toEqual({ narrow, summaryColumns });
  });
});
