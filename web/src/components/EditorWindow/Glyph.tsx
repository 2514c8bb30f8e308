import type { CSSProperties } from "react";
import type { FileIcon as FileIconLook } from "../../lib/editorFiles";

export interface GlyphProps {
  /** A codicon name. */
  name: string;
  size: number;
  color?: string;
  className?: string;
  style?: CSSProperties;
}

/** One codicon glyph, sized and coloured inline. */
export function Glyph({ name, size, color, className = "", style }: GlyphProps) {
  return <i aria-hidden="true" className={`codicon codicon-${name} shrink-0 ${className}`} style={{ fontSize: size, color, ...style }} />;
}

export function FileIcon({ icon, size = 13 }: { icon: FileIconLook; size?: number }) {
  return <Glyph name={icon.glyph} size={size} color={icon.color} />;
}
