import { memo } from "react";
import { translate } from "../../lib/messages";
import { spreadsheetRibbonFit } from "../../lib/ribbonNarrowing";
import { useContainerWidth } from "../../hooks/useContainerWidth";
import { Glyph } from "../shared/Glyph";
import { OfficeTitleBar, type OfficeWindowProps } from "../shared/OfficeChrome";
import { SpreadsheetRibbon } from "./SpreadsheetRibbon";
import { SheetGrid } from "./SheetGrid";

export type SpreadsheetWindowProps = OfficeWindowProps;

const quickGlyphs = ["home", "save", "edit", "discard", "refresh", "ellipsis"];

/** A workbook that never changes; only its chrome follows the colour mode and the width. */
export const SpreadsheetWindow = memo(function SpreadsheetWindow({
  operatingSystem,
  colorMode,
  language,
  macWindowControls,
  onMacTitleBarPointerDown,
}: SpreadsheetWindowProps) {
  const { containerRef, width } = useContainerWidth();
  const fit = spreadsheetRibbonFit(width);
  const light = colorMode === "light";
  const divider = light ? "border-[#d7d7d7]" : "border-white/[0.14]";

  const comments = {
    label: "Comments",
    glyph: "comment",
    className: light ? "border border-[#d5d5d5] bg-white text-[#2a2a2a]" : "bg-white/[0.18] text-white",
  };
  const share = { label: "Share", glyph: "share", className: "bg-[#178a42] text-white" };

  return (
    <div
      ref={containerRef}
      data-office-window="spreadsheet"
      data-content-width={width}
      className={`flex h-full flex-col overflow-hidden ${light ? "bg-[#f7f7f7] text-[#1f1f1f]" : "bg-[#1e1f22] text-[#e7e7e8]"}`}
    >
      <OfficeTitleBar
        mac={operatingSystem === "macos"}
        macWindowControls={macWindowControls}
        onMacTitleBarPointerDown={onMacTitleBarPointerDown}
        className={`h-11 ${light ? "border-b border-[#d6d6d6] bg-[#f2f2f2] text-[#2a2a2a]" : "bg-[#242424] text-white"}`}
        autoSaveClassName={light ? "text-[#5c5c5c]" : "text-white/[0.78]"}
        switchTrackClassName="bg-black/[0.55]"
        quickGlyphs={quickGlyphs}
        quickGlyphClassName={light ? "text-[#5c5c5c]" : "text-white/[0.88]"}
        title="Book1"
        titleClassName={`text-[13px] ${light ? "text-[#222]" : "text-white"}`}
        searchClassName={fit.titleSearch ? (light ? "text-[#8a8a8a]" : "text-white/[0.48]") : null}
        actionsClassName="gap-4"
        buttons={fit.comments ? [comments, share] : [share]}
      />
      <SpreadsheetRibbon light={light} language={language} fit={fit} />
      <div
        className={`grid h-10 shrink-0 grid-cols-[92px_1fr_32px] border-b ${
          light ? "border-[#cfcfcf] bg-[#f4f4f4] text-[#666]" : "border-[#808080] bg-[#2b2b2b] text-white/[0.78]"
        }`}
      >
        <div className={`flex items-center justify-between border-r px-3 ${light ? "border-[#d2d2d2]" : "border-[#111]"}`}>
          <span className="text-[13px] font-semibold">A1</span>
          <Glyph name="triangle-down" size={16} />
        </div>
        <div className="flex min-w-0 items-center gap-3 px-3">
          <span className={`flex items-center gap-3 ${light ? "text-[#9a9a9a]" : "text-white/[0.28]"}`}>
            <Glyph name="chrome-close" size={16} />
            <Glyph name="check" size={16} />
          </span>
          <span className={`font-serif text-[22px] italic ${light ? "text-[#787878]" : "text-white/50"}`}>fx</span>
          <span className={`h-7 min-w-0 flex-1 rounded border ${light ? "border-[#cdcdcd] bg-white" : "border-[#555] bg-[#3a3a3a]"}`} />
        </div>
        <div className={`flex items-center justify-center border-l ${light ? "border-[#d2d2d2]" : "border-[#111]"}`}>
          <Glyph name="triangle-down" size={16} />
        </div>
      </div>
      <SheetGrid language={language} />
      <div
        data-status-bar=""
        className={`flex h-10 shrink-0 items-center whitespace-nowrap border-t text-[13px] ${
          light ? "border-[#cfcfcf] bg-[#f6f6f6] text-[#666]" : "border-[#1b1b1b] bg-[#262626] text-white/[0.78]"
        }`}
      >
        <div className={`flex h-full items-center gap-3 border-r px-4 ${divider} ${light ? "text-[#8a8a8a]" : "text-white/[0.38]"}`}>
          <Glyph name="triangle-left" size={16} />
          <Glyph name="triangle-right" size={16} />
        </div>
        <div data-sheet-tab="" className="flex h-full items-center bg-white px-7 font-semibold text-[#217346]">Sheet1</div>
        <div className={`flex h-full items-center border-r px-4 text-[20px] ${divider} ${light ? "text-[#7a7a7a]" : "text-white/70"}`}>+</div>
        {/* In a narrow window the accessibility note gives way first, so the zoom stays whole. */}
        <div className="ml-auto flex min-w-0 items-center gap-6 px-5">
          <span data-status-word="">{translate(language, "Ready")}</span>
          <span className="min-w-0 truncate">Accessibility: Good to go</span>
          <Glyph name="table" size={16} />
          <Glyph name="file" size={16} />
          <span>-</span>
          {/* White at 28 % vanishes on the light bar, so the light track is a grey. */}
          <span className={`relative h-1 w-28 shrink-0 rounded ${light ? "bg-black/20" : "bg-white/[0.28]"}`}>
            <span className="absolute left-0 top-0 h-3 w-3 -translate-y-1 translate-x-14 rounded-full bg-white shadow" />
          </span>
          <span>+</span>
          <span>100%</span>
        </div>
      </div>
    </div>
  );
});
