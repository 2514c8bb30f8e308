/** A uniform source of numbers in [0, 1), like Math.random. */
export type RandomSource = () => number;

/** Integer drawn uniformly from min to max, both bounds included. */
export function randomInt(min: number, max: number, rng: RandomSource = Math.random): number {
  return Math.floor(rng() * (max - min + 1)) + min;
}

/** Uniformly chosen element of a non-empty list. */
export function pickRandom<T>(list: readonly T[], rng: RandomSource = Math.random): T {
  if (list.length === 0) {
    throw new RangeError("pickRandom needs a non-empty list");
  }
  return list[randomInt(0, list.length - 1, rng)];
}

/**
 * Nearest integer, halves rounded up towards +infinity (2.5 -> 3, -10.5 -> -10).
 * Math.round already rounds this way; the name keeps call sites explicit.
 */
export function roundHalfUp(value: number): number {
  return Math.round(value);
}

/** max(min, min(max, value)): the lower bound wins when the bounds cross. */
export function clamp(value: number, min: number, max: number): number {
  return Math.max(min, Math.min(max, value));
}
