import type { IdeFile } from "../../lib/content";
import { fileIcon } from "../../lib/editorFiles";
import type { ExplorerNode } from "../../lib/editorTree";
import type { EditorTheme } from "./editorTheme";
import { ExplorerTree } from "./ExplorerTree";
import { FileIcon, Glyph } from "./Glyph";

export interface ExplorerProps {
  theme: EditorTheme;
  width: number;
  file: IdeFile;
  tree: readonly ExplorerNode[];
  vantorell: boolean;
  onFileClick: (path: string) => void;
}

function SectionHeading({ title, className }: { title: string; className: string }) {
  return (
    <div className={`flex items-center gap-1 px-2 py-1 text-[11px] font-semibold uppercase tracking-[0.08em] ${className}`}>
      <Glyph name="chevron-down" size={10} />
      {title}
    </div>
  );
}

export function Explorer({ theme, width, file, tree, vantorell, onFileClick }: ExplorerProps) {
  return (
    <aside
      aria-label="Explorer"
      className={`flex shrink-0 flex-col overflow-hidden border-r ${theme.divider} ${theme.explorer}`}
      style={{ width }}
    >
      <div className={`flex items-center justify-between px-6 py-4 text-[13px] tracking-[0.04em] ${theme.explorerHeading}`}>
        EXPLORER
        <Glyph name="more" size={15} color="#78716c" />
      </div>
      <div className={`border-b px-4 pb-2 ${theme.divider}`}>
        <SectionHeading title="Open Editors" className={theme.explorerHeading} />
        <div className={`flex items-center gap-1.5 rounded-sm px-2 py-1 text-xs ${theme.openEditor}`}>
          <FileIcon icon={fileIcon(file.name)} />
          <span className={`truncate ${theme.explorerAccent}`}>{file.name}</span>
          <span className={`ml-auto text-[11px] ${theme.explorerAccent}`}>{vantorell ? "2" : "1"}</span>
        </div>
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto p-2 [scrollbar-width:thin]">
        <SectionHeading title="Mirefold" className={theme.projectHeading} />
        <ExplorerTree theme={theme} nodes={tree} displayedPath={file.path} onFileClick={onFileClick} />
      </div>
    </aside>
  );
}
