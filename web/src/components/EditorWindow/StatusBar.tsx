import { languageName } from "../../lib/editorFiles";
import type { EditorTheme } from "./editorTheme";
import { Glyph } from "./Glyph";

export interface StatusBarProps {
  theme: EditorTheme;
  cursorLine: number;
  language: string;
  vantorell: boolean;
}

export function StatusBar({ theme, cursorLine, language, vantorell }: StatusBarProps) {
  return (
    <footer className={`flex h-6 shrink-0 items-center justify-between px-3 text-[11px] text-white ${theme.statusBar}`}>
      <div className="flex items-center gap-4">
        <Glyph name="remote" size={14} />
        <span className="flex items-center gap-1">
          <Glyph name="error" size={14} />1
        </span>
        <span className="flex items-center gap-1">
          <Glyph name="warning" size={14} />
          {vantorell ? "3" : "0"}
        </span>
        <span className="flex items-center gap-1">
          <Glyph name="source-control" size={14} />
          127.0.0.1
        </span>
      </div>
      <div className="flex items-center gap-4">
        <span>{`Ln ${cursorLine}, Col 23`}</span>
        <span>Spaces: 2</span>
        <span>UTF-8</span>
        <span>LF</span>
        <span>{languageName(language)}</span>
        <Glyph name="bell" size={14} />
      </div>
    </footer>
  );
}
