import { describe, expect, it } from "vitest";
import { ciStepLabel, ciSteps, ciStepTime } from "./ciRun";

const texts = ["a", "b", "c", "d", "e", "f", "g", "h"];

describe("CI run steps", () => {
  it.each([
    [false, ["success", "success", "success", "success", "success", "queued", "queued", "queued"]],
    [true, ["failed", "running", "running", "queued", "queued", "blocked", "blocked", "blocked"]],
  ])("failing %s gives the states by position", (failing, states) => {
    const steps = ciSteps(texts, failing);
    expect(steps.map((step) => step.state)).toEqual(states);
    expect(steps[0].label).toBe(failing ? "Failed" : "Completed");
    expect(steps.map((step) => step.text)).toEqual(texts);
  });

  it("rewrites log lines 0, 1, 2, 5 and 6 of the failing run only", () => {
    const failing = texts.map((text, position) => ciStepLabel(text, position, true));
    expect(failing.map((label, position) => label === texts[position])).toEqual([false, false, false, true, true, false, false, true]);
    expect(failing[0]).toBe("booting checkout-release workflow / smoke suite failed on dependency timeout");
    expect(texts.map((text, position) => ciStepLabel(text, position, false))).toEqual(texts);
  });

  it("times the steps seven seconds apart from 0:14", () => {
    expect([0, 1, 6].map(ciStepTime)).toEqual(["0:14", "0:21", "0:56"]);
  });
});
