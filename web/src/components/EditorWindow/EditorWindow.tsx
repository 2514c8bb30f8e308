import { memo, useCallback, useMemo } from "react";
import type { ColorMode, OperatingSystem, Stack } from "../../lib/config";
import { getIdeFiles, getTerminalEntries } from "../../lib/content";
import { cursorLineIn, displayedFile } from "../../lib/editorFiles";
import { buildExplorerTree, explorerEntries } from "../../lib/editorTree";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import { ActivityBar } from "./ActivityBar";
import { BottomPanel } from "./BottomPanel";
import { CodeView } from "./CodeView";
import { Breadcrumb, EditorTabs } from "./EditorTabs";
import { EditorTitleRow } from "./EditorTitleRow";
import { editorTheme } from "./editorTheme";
import { Explorer } from "./Explorer";
import { Splitter } from "./Splitter";
import { StatusBar } from "./StatusBar";
import { useFileChoice } from "./useFileChoice";
import { usePaneResize } from "./usePaneResize";

export interface EditorWindowProps extends WindowChromeProps {
  /** The simulation's file. */
  activeFileId: string;
  /** 1-based. */
  cursorLine: number;
  vantorell: boolean;
  stack: Stack;
  colorMode: ColorMode;
  operatingSystem: OperatingSystem;
}

/** The code editor workbench of the developer profile. */
export const EditorWindow = memo(function EditorWindow({
  activeFileId,
  cursorLine,
  vantorell,
  stack,
  colorMode,
  operatingSystem,
  macWindowControls,
  onMacTitleBarPointerDown,
}: EditorWindowProps) {
  const theme = editorTheme(colorMode);
  const mac = operatingSystem === "macos";
  const files = useMemo(() => getIdeFiles(stack), [stack]);
  const entries = useMemo(() => getTerminalEntries(stack), [stack]);
  const tree = useMemo(() => buildExplorerTree(explorerEntries(stack, files.map((file) => file.path))), [stack, files]);

  const { chosenFileId, choose } = useFileChoice(activeFileId);
  const panes = usePaneResize();
  const file = displayedFile(files, chosenFileId);
  const line = cursorLineIn(file, cursorLine);

  // Only the sample files open; other tree entries are there to be seen.
  const onTreeFileClick = useCallback(
    (path: string) => {
      const sample = files.find((candidate) => candidate.path === path);
      if (sample) choose(sample.id);
    },
    [files, choose],
  );

  return (
    <div className={`flex h-full w-full flex-col overflow-hidden ${theme.root}`} data-editor="">
      <EditorTitleRow
        theme={theme}
        macWindowControls={mac ? macWindowControls : null}
        onPointerDown={mac ? onMacTitleBarPointerDown : undefined}
      />
      <div ref={panes.bodyRowRef} className="flex min-h-0 flex-1">
        <ActivityBar theme={theme} vantorell={vantorell} />
        <Explorer theme={theme} width={panes.explorerWidth} file={file} tree={tree} vantorell={vantorell} onFileClick={onTreeFileClick} />
        <Splitter direction="vertical" label="Resize explorer" theme={theme} onPointerDown={panes.onExplorerSplitterDown} />
        <div className="flex min-w-0 flex-1 flex-col">
          <EditorTabs theme={theme} files={files} displayedId={file.id} onChoose={choose} />
          <Breadcrumb theme={theme} file={file} />
          <div ref={panes.codeColumnRef} className="flex min-h-0 flex-1 flex-col">
            <CodeView theme={theme} file={file} cursorLine={line} vantorell={vantorell} />
            <Splitter direction="horizontal" label="Resize terminal panel" theme={theme} onPointerDown={panes.onPanelSplitterDown} />
            <BottomPanel theme={theme} height={panes.panelHeight} stack={stack} entries={entries} vantorell={vantorell} />
          </div>
          <StatusBar theme={theme} cursorLine={line} language={file.language} vantorell={vantorell} />
        </div>
      </div>
    </div>
  );
});
