import type { CSSProperties, ReactNode } from "react";

// The icon font has no glyph for these ribbon commands, so they are drawn here on the
// font's 16-unit grid, stroked in the current text colour.
const drawnGlyphs: Readonly<Record<string, ReactNode>> = {
  scissors: (
    <>
      <circle cx="4.5" cy="11.5" r="2" />
      <circle cx="11.5" cy="11.5" r="2" />
      <path d="M5.9 10.1 11.5 2.5M10.1 10.1 4.5 2.5" />
    </>
  ),
  underline: <path d="M4.5 2.5v5a3.5 3.5 0 0 0 7 0v-5M3.5 13.5h9" />,
  "align-left": <path d="M2.5 3.5h11M2.5 6.5h7M2.5 9.5h11M2.5 12.5h7" />,
  "align-center": <path d="M2.5 3.5h11M4.5 6.5h7M2.5 9.5h11M4.5 12.5h7" />,
  "align-right": <path d="M2.5 3.5h11M6.5 6.5h7M2.5 9.5h11M6.5 12.5h7" />,
  outdent: <path d="M2.5 3.5h11M7.5 6.5h6M7.5 9.5h6M2.5 12.5h11M5 6 3 8l2 2" />,
  "symbol-percent": (
    <>
      <circle cx="4.5" cy="4.5" r="1.6" />
      <circle cx="11.5" cy="11.5" r="1.6" />
      <path d="M12.5 3.5 3.5 12.5" />
    </>
  ),
  print: (
    <>
      <path d="M4.5 5.5v-3h7v3M4.5 11.5h-2v-6h11v6h-2" />
      <path d="M4.5 9.5h7v4h-7z" />
    </>
  ),
  pilcrow: <path d="M7.5 13.5v-11h5M10.5 2.5v11M7.5 8.5H6a3 3 0 0 1 0-6h1.5" />,
};

export interface GlyphProps {
  /** An icon-font glyph name, or one of the drawn ones above. */
  name: string;
  /** Size in pixels. */
  size: number;
  className?: string;
  style?: CSSProperties;
}

/** One command glyph of the fake applications, from the icon font or drawn. */
export function Glyph({ name, size, className = "", style }: GlyphProps) {
  const drawn = drawnGlyphs[name];
  if (drawn) {
    return (
      <svg
        data-glyph={name}
        className={`inline-block shrink-0 ${className}`}
        style={style}
        width={size}
        height={size}
        viewBox="0 0 16 16"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.2"
        strokeLinecap="round"
        strokeLinejoin="round"
        aria-hidden="true"
      >
        {drawn}
      </svg>
    );
  }
  return (
    <i
      data-glyph={name}
      className={`codicon codicon-${name} shrink-0 ${className}`}
      style={{ fontSize: size, ...style }}
      aria-hidden="true"
    />
  );
}
