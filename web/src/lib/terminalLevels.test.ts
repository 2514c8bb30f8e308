import { describe, expect, it } from "vitest";
import { terminalLevelLook } from "./terminalLevels";

describe("terminalLevelLook", () => {
  it.each([
    ["info", "info", "[info] "],
    ["warn", "warn", "[warn] "],
    ["critical", "critical", "[crit] "],
    // a level the engine never makes is drawn as info rather than unstyled
    ["debug", "info", "[info] "],
    ["", "info", "[info] "],
  ])("%j is drawn as %s with %j", (level, tone, prefix) => {
    expect(terminalLevelLook(level)).toEqual({ tone, prefix });
  });
});
