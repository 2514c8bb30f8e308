import { memo } from "react";
import type { IdeFile } from "../../lib/content";
import { highlightLine } from "../../lib/editorTokens";
import type { EditorTheme } from "./editorTheme";

export interface CodeViewProps {
  theme: EditorTheme;
  file: IdeFile;
  /** 1-based, within the file. */
  cursorLine: number;
  vantorell: boolean;
}

/** Line numbers, the coloured lines with the cursor row, and the minimap. */
export const CodeView = memo(function CodeView({ theme, file, cursorLine, vantorell }: CodeViewProps) {
  return (
    <div
      className={`grid min-h-0 flex-1 grid-cols-[54px_minmax(0,1fr)_104px] grid-rows-[minmax(0,1fr)] overflow-hidden border-b border-white/[0.04] font-mono text-xs leading-6 ${theme.code}`}
    >
      {/* One scroller for numbers and code, so the numbers follow every vertical scroll;
          the gutter stays put on sideways scrolls and covers the code passing under it. */}
      <div className="col-span-2 overflow-auto [scrollbar-width:thin]" data-code="">
        <div className="flex w-max min-w-full">
          <div
            aria-hidden="true"
            data-gutter=""
            className={`sticky left-0 z-[1] w-[54px] shrink-0 border-r border-white/[0.035] px-3 py-6 text-right text-[#858585] ${theme.code}`}
          >
            {file.lines.map((_, index) => (
              <div key={index} className="h-6">
                {index + 1}
              </div>
            ))}
          </div>
          <div className="grow px-4 py-6">
            <div className="w-max min-w-full">
              {file.lines.map((line, index) => {
                const current = index + 1 === cursorLine;
                return (
                  <div
                    key={index}
                    className={`h-6 whitespace-pre ${current ? theme.cursorLine : ""}`}
                    data-line={index + 1}
                    data-cursor-line={current ? "" : undefined}
                  >
                    {highlightLine(line, file.language).map((token, tokenIndex) => (
                      <span key={tokenIndex} style={{ color: theme.syntax[token.role] }}>
                        {token.text}
                      </span>
                    ))}
                    {current && (
                      <span
                        data-caret=""
                        className="ml-0.5 inline-block h-4 w-0.5 animate-blink align-middle"
                        style={{ backgroundColor: vantorell ? "#f44747" : theme.caret }}
                      />
                    )}
                  </div>
                );
              })}
            </div>
          </div>
        </div>
      </div>
      <Minimap theme={theme} lines={file.lines} vantorell={vantorell} />
    </div>
  );
});

function Minimap({ theme, lines, vantorell }: { theme: EditorTheme; lines: readonly string[]; vantorell: boolean }) {
  return (
    <div aria-hidden="true" data-minimap="" className="relative overflow-hidden border-l border-white/[0.035] bg-[#1e1e1e]">
      <div className={`absolute inset-5 rounded-sm ${theme.minimapBand}`} />
      <div className="absolute right-2 top-10 h-14 w-14 overflow-hidden text-[4px] leading-[5px] text-[#6a9955] opacity-70">
        {lines.slice(0, 9).map((line, index) => (
          <div key={index} className="overflow-hidden text-ellipsis whitespace-pre">
            {line}
          </div>
        ))}
      </div>
      <div
        data-minimap-marker=""
        className="absolute right-0 top-1/4 h-16 w-1 opacity-60"
        style={{ backgroundColor: vantorell ? "#f48771" : "#c5c5c5" }}
      />
    </div>
  );
}
