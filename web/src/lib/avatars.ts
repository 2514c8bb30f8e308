// Avatars drawn from a person's name: initials on one of six gradients.

/** The first character of each space-separated piece, at most two, upper-cased: "Ops Response" gives "OR". */
export function avatarInitials(name: string): string {
  const firsts = name.split(" ").map((piece) => Array.from(piece)[0] ?? "");
  return Array.from(firsts.join("")).slice(0, 2).join("").toUpperCase();
}

const gradients: readonly (readonly [string, string])[] = [
  ["#ec4899", "#8b5cf6"],
  ["#14b8a6", "#0ea5e9"],
  ["#f97316", "#ef4444"],
  ["#84cc16", "#22c55e"],
  ["#f59e0b", "#d97706"],
  ["#818cf8", "#6366f1"],
];

/** A name's avatar background, a CSS gradient towards the bottom right; the same name always gets the same one. */
export function avatarGradient(name: string): string {
  const index = name === "" ? 0 : (name.charCodeAt(0) + name.charCodeAt(name.length - 1)) % gradients.length;
  const [from, to] = gradients[index];
  return `linear-gradient(to bottom right, ${from}, ${to})`;
}
