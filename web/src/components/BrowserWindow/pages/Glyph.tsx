import type { CSSProperties } from "react";

export interface GlyphProps {
  name: string;
  /** Font size in pixels; the icon font's own rule would otherwise win over utility classes. */
  size?: number;
  color?: string;
  className?: string;
}

/** A codicon glyph, purely decorative. */
export function Glyph({ name, size, color, className = "" }: GlyphProps) {
  const style: CSSProperties = {};
  if (size !== undefined) style.fontSize = size;
  if (color !== undefined) style.color = color;
  return <span aria-hidden="true" className={`codicon codicon-${name} shrink-0 ${className}`} style={style} />;
}
