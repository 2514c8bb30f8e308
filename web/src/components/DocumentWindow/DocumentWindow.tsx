import { memo } from "react";
import { translate } from "../../lib/messages";
import { documentRibbonFit } from "../../lib/ribbonNarrowing";
import { useContainerWidth } from "../../hooks/useContainerWidth";
import { Glyph } from "../shared/Glyph";
import { OfficeTitleBar, type OfficeWindowProps } from "../shared/OfficeChrome";
import { DocumentRibbon } from "./DocumentRibbon";
import { DocumentPage } from "./DocumentPage";

export type DocumentWindowProps = OfficeWindowProps;

const quickGlyphs = ["home", "save", "discard", "refresh", "print", "ellipsis"];

/** A one-page document that never changes; the chrome and canvas follow the colour mode, the page stays light. */
export const DocumentWindow = memo(function DocumentWindow({
  operatingSystem,
  colorMode,
  language,
  macWindowControls,
  onMacTitleBarPointerDown,
}: DocumentWindowProps) {
  const { containerRef, width } = useContainerWidth();
  const fit = documentRibbonFit(width);
  const light = colorMode === "light";

  const outlined = light ? "border border-[#d5d5d5] bg-white" : "border border-[#454a53] bg-[#2b2f35]";
  const buttons = [
    fit.comments && { label: "Comments", glyph: "comment", className: outlined },
    fit.editing && { label: "Editing", glyph: "edit", className: outlined },
    { label: "Share", glyph: "share", className: "bg-[#0f63ce] text-white" },
  ].filter((button) => button !== false);

  return (
    <div
      ref={containerRef}
      data-office-window="document"
      data-content-width={width}
      className={`flex h-full flex-col overflow-hidden ${light ? "bg-[#e9e9e9] text-[#1f1f1f]" : "bg-[#1f2125] text-[#e6e7e9]"}`}
    >
      <OfficeTitleBar
        mac={operatingSystem === "macos"}
        macWindowControls={macWindowControls}
        onMacTitleBarPointerDown={onMacTitleBarPointerDown}
        className={`h-12 border-b ${light ? "border-[#d3d3d3] bg-[#f6f6f6]" : "border-[#35373c] bg-[#25282d]"}`}
        autoSaveClassName={light ? "text-[#5c5c5c]" : "text-[#b8bcc6]"}
        switchTrackClassName={light ? "bg-[#c8c8c8]" : "bg-black/[0.45]"}
        quickGlyphs={quickGlyphs}
        quickGlyphClassName={light ? "text-[#5c5c5c]" : "text-[#b8bcc6]"}
        title="Document1"
        titleClassName={`text-[14px] ${light ? "text-[#202020]" : "text-[#f2f3f5]"}`}
        searchClassName={fit.titleSearch ? `rounded-md px-3 py-1.5 ${light ? "text-[#777]" : "text-[#8f95a2]"}` : null}
        actionsClassName="gap-3"
        buttons={buttons}
      />
      <DocumentRibbon light={light} language={language} fit={fit} />
      <DocumentPage light={light} language={language} />
      <div
        data-status-bar=""
        className={`flex h-8 shrink-0 items-center gap-6 whitespace-nowrap border-t px-5 text-[12px] ${
          light ? "border-[#cfcfcf] bg-[#f6f6f6] text-[#666]" : "border-[#373b43] bg-[#25282d] text-[#b7bcc7]"
        }`}
      >
        <span data-page-count="">{translate(language, "Page 1 of 1")}</span>
        <span>118 words</span>
        <span data-proofing-language="">{translate(language, "English (Netherlands)")}</span>
        <span className="ml-auto">Focus</span>
        <Glyph name="file" size={16} />
        <Glyph name="globe" size={16} />
        <Glyph name="list-flat" size={16} />
        <span>-</span>
        <span className="relative h-1 w-24 shrink-0 rounded bg-[#c7c7c7]">
          <span className="absolute left-0 top-0 h-3 w-3 -translate-y-1 rounded-full bg-white shadow" />
        </span>
        <span>+</span>
        <span>100%</span>
      </div>
    </div>
  );
});
