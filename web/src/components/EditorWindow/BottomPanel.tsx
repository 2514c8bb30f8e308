import { memo } from "react";
import type { Stack } from "../../lib/config";
import type { TerminalEntry } from "../../lib/content";
import { minPanelHeight } from "../../lib/editorPanes";
import type { EditorTheme, PanelTone } from "./editorTheme";
import { Glyph } from "./Glyph";

const headerHeight = 45;

const shellNames: Readonly<Record<Stack, string>> = { typescript: "node", python: "venv", java: "gradle" };

function toneColor(theme: EditorTheme, tone: string): string {
  return Object.hasOwn(theme.tones, tone) ? theme.tones[tone as PanelTone] : theme.otherTone;
}

export interface BottomPanelProps {
  theme: EditorTheme;
  height: number;
  stack: Stack;
  entries: readonly TerminalEntry[];
  vantorell: boolean;
}

/** The static terminal transcript under the code. */
export const BottomPanel = memo(function BottomPanel({ theme, height, stack, entries, vantorell }: BottomPanelProps) {
  const panelHeight = Math.max(minPanelHeight, height);
  const tabs = ["TERMINAL", "PORTS", "DEBUG CONSOLE", `PROBLEMS ${vantorell ? "8" : "1"}`, "OUTPUT"];
  return (
    <section aria-label="Panel" className={`shrink-0 ${theme.panel}`} style={{ height: panelHeight }}>
      <div
        className={`flex items-stretch justify-between border-b px-4 text-xs leading-5 ${theme.divider} ${theme.panelText}`}
        style={{ height: headerHeight }}
      >
        <div className="flex">
          {tabs.map((tab, index) => (
            <span
              key={tab}
              className={`whitespace-pre border-b px-4 py-3 ${index === 0 ? theme.activePanelTab : "border-b-transparent"}`}
            >
              {tab}
            </span>
          ))}
        </div>
        <div className="flex items-center gap-3">
          {["terminal", "add", "split-horizontal", "trash", "more"].map((glyph) => (
            <Glyph key={glyph} name={glyph} size={14} />
          ))}
        </div>
      </div>
      <div
        className="overflow-auto px-6 py-4 font-mono text-xs leading-5 [scrollbar-width:thin]"
        style={{ height: panelHeight - headerHeight }}
      >
        <div className={`mb-2 flex items-center justify-end gap-3 ${theme.panelToolbar}`}>
          <span className={`rounded border px-2 py-1 ${theme.shellBox}`}>{shellNames[stack]}</span>
          {["chevron-down", "split-horizontal", "trash", "more"].map((glyph) => (
            <Glyph key={glyph} name={glyph} size={14} />
          ))}
        </div>
        {entries.map((entry, index) => (
          <div key={index} className="whitespace-pre" style={{ color: toneColor(theme, entry.tone) }}>
            {index === entries.length - 1 && <span className={`mr-2 ${theme.timestamp}`}>2:35:49 PM</span>}
            {entry.text}
          </div>
        ))}
        <div className={`mt-1 ${theme.prompt}`}>
          <span className="animate-blink">▌</span>
        </div>
      </div>
    </section>
  );
});
