import { memo } from "react";
import { fileIcon } from "../../lib/editorFiles";
import { explorerRows, type ExplorerNode } from "../../lib/editorTree";
import type { EditorTheme } from "./editorTheme";
import { FileIcon, Glyph } from "./Glyph";

export interface ExplorerTreeProps {
  theme: EditorTheme;
  nodes: readonly ExplorerNode[];
  /** Path of the file the editor shows. */
  displayedPath: string;
  onFileClick: (path: string) => void;
}

/** The project tree, every folder open. */
export const ExplorerTree = memo(function ExplorerTree({ theme, nodes, displayedPath, onFileClick }: ExplorerTreeProps) {
  return (
    <div>
      {explorerRows(nodes).map(({ node, depth }) => {
        const folder = node.type === "folder";
        const shown = !folder && node.path === displayedPath;
        return (
          <button
            key={node.path}
            type="button"
            aria-current={shown ? "true" : undefined}
            data-path={node.path}
            className={`flex w-full items-center gap-1.5 rounded-sm py-0.5 pr-2 text-left text-xs ${
              shown ? theme.treeRowShown : theme.treeRow
            }`}
            style={{ paddingLeft: depth * 12 + 10 }}
            onClick={folder ? undefined : () => onFileClick(node.path)}
          >
            {folder ? (
              <Glyph name="chevron-down" size={11} color="#78716c" />
            ) : (
              <Glyph name="chevron-right" size={11} color="#78716c" className="opacity-0" />
            )}
            {folder ? <Glyph name="folder-opened" size={13} color="#dcb67a" /> : <FileIcon icon={fileIcon(node.name)} />}
            <span className={`truncate ${folder ? "text-[11px] font-semibold uppercase tracking-[0.06em]" : ""}`}>{node.name}</span>
            {node.name === "tsconfig.json" && !folder && <span className={`ml-auto text-[11px] ${theme.explorerAccent}`}>1</span>}
          </button>
        );
      })}
    </div>
  );
});
