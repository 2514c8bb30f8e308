import type { PointerEvent as ReactPointerEvent } from "react";
import type { EditorTheme } from "./editorTheme";

export interface SplitterProps {
  direction: "vertical" | "horizontal";
  label: string;
  theme: EditorTheme;
  onPointerDown: (event: ReactPointerEvent) => void;
}

/**
 * A thin grip between two panes, drawn over their edges so it adds no width of its own.
 * "vertical" stands between columns, "horizontal" between rows.
 */
export function Splitter({ direction, label, theme, onPointerDown }: SplitterProps) {
  const vertical = direction === "vertical";
  const box = vertical ? "-mx-0.5 w-1 cursor-ew-resize self-stretch" : "-my-0.5 h-1 w-full cursor-ns-resize";
  const line = vertical ? "inset-y-0 left-1/2 w-px -translate-x-1/2" : "inset-x-0 top-1/2 h-px -translate-y-1/2";
  return (
    <button
      type="button"
      aria-label={label}
      className={`group relative z-10 shrink-0 border-0 bg-transparent p-0 outline-none ${box}`}
      onPointerDown={onPointerDown}
    >
      <span className={`pointer-events-none absolute ${line} ${theme.splitterLine} group-hover:bg-[#3794ff]`} />
    </button>
  );
}
