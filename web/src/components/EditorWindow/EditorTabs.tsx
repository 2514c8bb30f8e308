import type { IdeFile } from "../../lib/content";
import { breadcrumbScope, fileIcon } from "../../lib/editorFiles";
import type { EditorTheme } from "./editorTheme";
import { FileIcon, Glyph } from "./Glyph";

export interface EditorTabsProps {
  theme: EditorTheme;
  /** The stack's files; the first three have tabs. */
  files: readonly IdeFile[];
  displayedId: string;
  onChoose: (fileId: string) => void;
}

export function EditorTabs({ theme, files, displayedId, onChoose }: EditorTabsProps) {
  return (
    <div role="tablist" className={`flex h-10 shrink-0 items-end border-b text-xs ${theme.divider} ${theme.chrome}`}>
      {files.slice(0, 3).map((file) => {
        const shown = file.id === displayedId;
        return (
          <button
            key={file.id}
            type="button"
            role="tab"
            aria-selected={shown}
            className={`flex h-full min-w-[170px] items-center gap-2 border-r border-t border-r-white/[0.035] px-4 ${
              shown ? theme.activeTab : theme.inactiveTab
            }`}
            onClick={() => onChoose(file.id)}
          >
            <FileIcon icon={fileIcon(file.name)} />
            <span className="truncate">{file.name}</span>
            {/* Drawn only: the editor's tabs cannot be closed. */}
            <Glyph name="close" size={12} className="ml-auto" />
          </button>
        );
      })}
    </div>
  );
}

export function Breadcrumb({ theme, file }: { theme: EditorTheme; file: IdeFile }) {
  return (
    <div className={`flex h-9 shrink-0 items-center justify-between border-b px-4 text-xs ${theme.divider} ${theme.breadcrumb}`}>
      <div className="flex min-w-0 items-center gap-2" data-breadcrumb="">
        <FileIcon icon={fileIcon(file.name)} />
        <span>{file.name}</span>
        <Glyph name="chevron-right" size={11} />
        <span>{breadcrumbScope(file)}</span>
        <Glyph name="chevron-right" size={11} />
        <span>{file.language}</span>
      </div>
      <div className="flex items-center gap-3">
        <Glyph name="copilot" size={14} />
        <Glyph name="split-horizontal" size={14} />
        <Glyph name="more" size={14} />
      </div>
    </div>
  );
}
