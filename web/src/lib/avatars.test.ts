import { avatarGradient, avatarInitials } from "./avatars";

describe("avatarInitials", () => {
  it.each([
    ["Mira", "M"],
    ["Ops Response", "OR"],
    ["ops response room", "OR"],
    // Empty pieces from doubled or outer spaces give nothing.
    [" Ops  Response ", "OR"],
    ["", ""],
    ["Ünal émile", "ÜÉ"],
  ])("of %j is %j", (name, initials) => {
    expect(avatarInitials(name)).toBe(initials);
  });
});

describe("avatarGradient", () => {
  // (code of the first character + code of the last) mod 6 picks the pair.
  it.each([
    ["Mira", "#ec4899", "#8b5cf6"],
    ["Nina", "#14b8a6", "#0ea5e9"],
    ["Ari", "#f97316", "#ef4444"],
    ["AF", "#84cc16", "#22c55e"],
    ["Jon", "#f59e0b", "#d97706"],
    ["AB", "#818cf8", "#6366f1"],
    ["", "#ec4899", "#8b5cf6"],
  ])("of %j runs from %s to %s", (name, from, to) => {
    expect(avatarGradient(name)).toBe(`linear-gradient(to bottom right, ${from}, ${to})`);
  });
});
