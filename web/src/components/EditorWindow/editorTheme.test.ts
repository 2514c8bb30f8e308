import { editorTheme } from "./editorTheme";

/** Hue in degrees and saturation in 0…1 of a #rrggbb colour, as HSL has them. */
function hueAndSaturation(hex: string): [hue: number, saturation: number] {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16) / 255);
  const [max, min] = [Math.max(r, g, b), Math.min(r, g, b)];
  const chroma = max - min;
  const lightness = (max + min) / 2;
  const saturation = chroma === 0 ? 0 : chroma / (1 - Math.abs(2 * lightness - 1));
  if (chroma === 0) return [0, 0];
  const sector = max === r ? ((g - b) / chroma + 6) % 6 : max === g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
  return [sector * 60, saturation];
}

const [dark, light] = [editorTheme("dark"), editorTheme("light")];
type Pair = readonly [what: string, dark: string, light: string];
const within = <K extends string>(what: string, darkSet: Readonly<Record<K, string>>, lightSet: Readonly<Record<K, string>>): Pair[] =>
  (Object.keys(darkSet) as K[]).map((key) => [`${what} ${key}`, darkSet[key], lightSet[key]]);
const pairs: readonly Pair[] = [...within("syntax", dark.syntax, light.syntax), ...within("tone", dark.tones, light.tones), ["other tone", dark.otherTone, light.otherTone]];

describe("the light editor's code and transcript colours", () => {
  // A role is told by its hue: keywords purple, names blue or teal, strings a warm red.
  it.each(pairs)("%s keeps the hue of its dark colour (%s, light %s)", (_role, darkColour, lightColour) => {
    const [darkHue, darkSaturation] = hueAndSaturation(darkColour);
    const [lightHue, lightSaturation] = hueAndSaturation(lightColour);
    if (darkSaturation < 0.3) {
      expect(lightSaturation).toBeLessThan(0.3);
      return;
    }
    const apart = Math.abs(darkHue - lightHue);
    expect(Math.min(apart, 360 - apart)).toBeLessThanOrEqual(25);
  });
});
