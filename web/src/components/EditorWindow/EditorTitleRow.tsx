import type { ReactNode } from "react";
import type { PointerPress } from "../WindowManager";
import type { EditorTheme } from "./editorTheme";
import { Glyph } from "./Glyph";

export interface EditorTitleRowProps {
  theme: EditorTheme;
  /** Given only in the macOS look, where the row also moves the window. */
  macWindowControls: ReactNode;
  onPointerDown: ((event: PointerPress) => void) | undefined;
}

export function EditorTitleRow({ theme, macWindowControls, onPointerDown }: EditorTitleRowProps) {
  return (
    <header
      className={`flex h-9 shrink-0 items-center border-b px-3 text-xs ${theme.divider} ${theme.chrome}`}
      onPointerDown={onPointerDown}
    >
      {macWindowControls && <div className="mr-3 flex shrink-0 items-center px-1">{macWindowControls}</div>}
      <div className="flex items-center gap-2">
        <Glyph name="arrow-left" size={15} color="#78716c" />
        <Glyph name="arrow-right" size={15} color="#78716c" />
      </div>
      <div className="flex min-w-0 flex-1 justify-center">
        <div className={`flex h-7 min-w-[240px] items-center justify-center rounded-md border px-6 ${theme.commandBox}`}>Main</div>
      </div>
      <div className="flex items-center gap-3">
        <Glyph name="layout-sidebar-left" size={15} color="#78716c" />
        <Glyph name="layout-panel" size={15} color="#78716c" />
        <Glyph name="layout" size={15} color="#78716c" />
      </div>
    </header>
  );
}
