import type { CSSProperties } from "react";

interface GlyphProps {
  /** A codicon identifier, such as "search". */
  name: string;
  /** Font size in px; the icon font's own rule sets 16 px and only an inline size beats it. */
  size: number;
  className?: string;
  style?: CSSProperties;
}

export function Glyph({ name, size, className = "", style }: GlyphProps) {
  return <i className={`codicon codicon-${name} ${className}`} style={{ fontSize: size, ...style }} aria-hidden="true" />;
}
