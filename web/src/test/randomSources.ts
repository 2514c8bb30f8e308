import type { RandomSource } from "../lib/random";

/** A reproducible uniform source in [0, 1) (mulberry32). */
export function seededRandom(seed: number): RandomSource {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Returns the given draws in order, then continues from the fallback source. */
export function scriptedRandom(
  draws: readonly number[],
  fallback: RandomSource = seededRandom(7),
): RandomSource & { readonly used: number } {
  let index = 0;
  const source = () => (index < draws.length ? draws[index++] : fallback());
  // How many scripted draws have been taken so far.
  return Object.defineProperty(source, "used", { get: () => index }) as RandomSource & {
    readonly used: number;
  };
}
