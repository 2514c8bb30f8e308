import { memo } from "react";
import type { SpreadsheetRibbonFit } from "../../lib/ribbonNarrowing";
import { spreadsheetTabs } from "../../lib/ribbonNarrowing";
import { Glyph } from "../shared/Glyph";
import { clipboardGroup, DropDownBox, RibbonCommandRow, RibbonTabRow, type RibbonGroup } from "../shared/OfficeChrome";

const largeButtons: readonly [glyph: string, label: string][] = [
  ["symbol-color", "Conditional Formatting"],
  ["paintcan", "Format as Table"],
  ["table", "Cell Styles"],
  ["add", "Insert"],
  ["trash", "Delete"],
  ["settings", "Format"],
  ["filter", "Sort & Filter"],
  ["search", "Find & Select"],
  ["layout", "Add-ins"],
];

const alignmentGlyphs = ["align-left", "align-center", "align-right", "list-unordered", "indent", "outdent"];

export interface SpreadsheetRibbonProps {
  light: boolean;
  language: string;
  fit: SpreadsheetRibbonFit;
}

export const SpreadsheetRibbon = memo(function SpreadsheetRibbon({ light, language, fit }: SpreadsheetRibbonProps) {
  const dropDown = light ? "border-[#cfcfcf] bg-white text-[#1f1f1f]" : "border-white/[0.18] bg-[#333] text-white";
  const groups: (RibbonGroup | false)[] = [
    clipboardGroup(29, "text-[#f7a12b]", light ? "text-[#6b6b6b]" : "text-white/70"),
    fit.font && {
      name: "font",
      className: "gap-2",
      content: (
        <>
          <DropDownBox entry="Aptos Narrow (Body)" className={`max-w-[170px] ${dropDown}`} />
          <DropDownBox entry="12" className={`w-16 ${dropDown}`} />
          {["bold", "italic", "underline", "symbol-color"].map((name) => (
            <Glyph key={name} name={name} size={18} />
          ))}
          <span className="h-1.5 w-6 shrink-0 rounded bg-[#f7e300]" />
          <span className="h-1.5 w-6 shrink-0 rounded bg-[#ff3b30]" />
        </>
      ),
    },
    {
      name: "alignment",
      className: "gap-2",
      content: alignmentGlyphs.map((name) => (
        <span key={name} className={`flex rounded p-1 ${name === "align-right" ? "bg-white/[0.18]" : ""}`}>
          <Glyph name={name} size={18} />
        </span>
      )),
    },
    fit.wrapAndMerge && {
      name: "wrap-and-merge",
      className: "gap-3 whitespace-nowrap text-[13px] font-semibold",
      content: (
        <>
          <Glyph name="symbol-string" size={19} />
          <span>Wrap Text</span>
          <Glyph name="merge" size={19} />
          <span>Merge &amp; Center</span>
        </>
      ),
    },
    fit.numberFormat && {
      name: "number-format",
      className: "gap-3",
      content: (
        <>
          <DropDownBox entry="General" className={`w-[170px] ${dropDown}`} />
          {["symbol-percent", "symbol-number", "arrow-small-down"].map((name) => (
            <Glyph key={name} name={name} size={19} />
          ))}
        </>
      ),
    },
    fit.largeButtonCount > 0 && {
      name: "large-buttons",
      className: "gap-5 text-center text-[12px]",
      content: largeButtons.slice(0, fit.largeButtonCount).map(([glyph, label]) => (
        <div key={label} data-large-button={label} className="flex max-w-[76px] flex-col items-center gap-1 leading-[1.25]">
          <Glyph name={glyph} size={24} className="text-[#8fc9ff]" />
          <span>{label}</span>
        </div>
      )),
    },
  ];

  return (
    <div className={`shrink-0 ${light ? "border-b border-[#d0d0d0] bg-[#f6f6f6] text-[#1f1f1f]" : "bg-[#2b2b2b] text-white"}`}>
      <RibbonTabRow
        tabs={spreadsheetTabs}
        count={fit.tabCount}
        language={language}
        className="h-9"
        selectedClassName={light ? "border-[#217346] text-[#202020]" : "border-[#d9e8ff] text-white"}
        otherClassName={light ? "text-[#3a3a3a]" : "text-white/[0.88]"}
      />
      <RibbonCommandRow
        groups={groups.filter((group): group is RibbonGroup => group !== false)}
        className={`border-b ${light ? "border-[#d8d8d8] text-[#333]" : "border-[#161616] text-white/[0.88]"}`}
        dividerClassName={light ? "border-[#d3d3d3]" : "border-white/[0.18]"}
      />
    </div>
  );
});
