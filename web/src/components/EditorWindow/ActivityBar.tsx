import type { EditorTheme } from "./editorTheme";
import { Glyph } from "./Glyph";

export function ActivityBar({ theme, vantorell }: { theme: EditorTheme; vantorell: boolean }) {
  return (
    <nav className={`flex w-12 shrink-0 flex-col items-center justify-between border-r py-3 ${theme.divider} ${theme.chrome}`}>
      <div className="flex flex-col items-center gap-5">
        <Glyph name="files" size={24} color={theme.activeGlyph} />
        <Glyph name="search" size={22} color="#78716c" />
        <Glyph name="source-control" size={22} color="#78716c" />
        <Glyph name="debug-alt" size={22} color={vantorell ? "#f48771" : "#78716c"} />
        <Glyph name="extensions" size={22} color="#78716c" />
        <Glyph name="database" size={22} color="#78716c" />
      </div>
      <div className="flex flex-col items-center gap-4">
        <Glyph name="account" size={22} color="#78716c" />
        <Glyph name="settings-gear" size={22} color="#78716c" />
      </div>
    </nav>
  );
}
