import type { CSSProperties } from "react";

/** A codicon glyph at a given size; the icon font's own rule would otherwise pin it at 16 px. */
export function Codicon({ name, size, className = "", style }: { name: string; size?: number; className?: string; style?: CSSProperties }) {
  return <i className={`codicon codicon-${name} ${className}`} style={size === undefined ? style : { fontSize: size, ...style }} aria-hidden="true" />;
}
