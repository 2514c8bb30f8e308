import { memo } from "react";
import type { DocumentRibbonFit } from "../../lib/ribbonNarrowing";
import { documentTabs } from "../../lib/ribbonNarrowing";
import { Glyph } from "../shared/Glyph";
import { clipboardGroup, DropDownBox, RibbonCommandRow, RibbonTabRow, type RibbonGroup } from "../shared/OfficeChrome";

const paragraphGlyphs = ["list-unordered", "list-ordered", "indent", "outdent", "sort-precedence", "pilcrow"];
const alignmentGlyphs = ["align-left", "align-center", "align-right", "layout"];
const styleTiles = ["Normal", "No Spacing"];
const largeButtons: readonly [glyph: string, label: string][] = [
  ["paintcan", "Styles Pane"],
  ["mic", "Dictate"],
  ["layout", "Add-ins"],
  ["symbol-keyword", "Editor"],
];

export interface DocumentRibbonProps {
  light: boolean;
  language: string;
  fit: DocumentRibbonFit;
}

export const DocumentRibbon = memo(function DocumentRibbon({ light, language, fit }: DocumentRibbonProps) {
  const boxed = light ? "border-[#cfcfcf] bg-white" : "border-[#4a4f59] bg-[#2c3139] text-[#e7eaf0]";
  const groups: (RibbonGroup | false)[] = [
    clipboardGroup(28, "text-[#da8b00]", light ? "text-[#777]" : "text-[#9aa1ad]"),
    fit.font && {
      name: "font",
      className: "gap-2",
      content: (
        <>
          <DropDownBox entry="Aptos (Body)" className={boxed} />
          <DropDownBox entry="12" className={`w-16 ${boxed}`} />
          {["bold", "italic", "underline", "symbol-color"].map((name) => (
            <Glyph key={name} name={name} size={18} />
          ))}
          <span className="text-[20px] font-semibold text-[#1683d8]">A</span>
          <span className="h-1.5 w-6 shrink-0 rounded bg-[#f7e300]" />
          <span className="h-1.5 w-6 shrink-0 rounded bg-[#d60000]" />
        </>
      ),
    },
    {
      name: "paragraph",
      className: "gap-2",
      content: paragraphGlyphs.map((name) => (
        // The selected button's light background keeps a dark glyph in both modes.
        <span key={name} className={`flex rounded p-1 ${name === "list-unordered" ? "bg-[#d7d7d7] text-[#333]" : ""}`}>
          <Glyph name={name} size={18} />
        </span>
      )),
    },
    fit.alignment && {
      name: "alignment",
      className: "gap-2",
      content: alignmentGlyphs.map((name) => <Glyph key={name} name={name} size={18} />),
    },
    fit.stylesGallery && {
      name: "styles",
      className: "gap-3",
      content: styleTiles.map((name) => (
        <div
          key={name}
          className={`flex h-12 w-28 flex-col items-center justify-center rounded border px-3 py-1 text-center ${
            light ? "border-[#d7d7d7] bg-white" : "border-[#4a4f59] bg-[#2c3139]"
          }`}
        >
          <span className="text-[15px] font-semibold leading-tight">AaBbCcDdE</span>
          <span className="text-[11px] leading-tight">{name}</span>
        </div>
      )),
    },
    fit.largeButtons && {
      name: "large-buttons",
      className: "gap-5 text-center text-[12px]",
      content: largeButtons.map(([glyph, label]) => (
        <div key={label} data-large-button={label} className="flex flex-col items-center gap-1 whitespace-nowrap">
          <Glyph name={glyph} size={28} className="text-[#1d68b3]" />
          <span>{label}</span>
        </div>
      )),
    },
  ];

  return (
    <div className={`shrink-0 border-b ${light ? "border-[#d0d0d0] bg-[#f4f4f4]" : "border-[#373b43] bg-[#292d34]"}`}>
      <RibbonTabRow
        tabs={documentTabs}
        count={fit.tabCount}
        language={language}
        className="h-10"
        selectedClassName={light ? "border-[#2b6fb8] text-[#202020]" : "border-[#9fc8ff] text-[#f5f6f8]"}
        otherClassName={light ? "text-[#242424]" : "text-[#d8dce5]"}
      />
      <RibbonCommandRow
        groups={groups.filter((group): group is RibbonGroup => group !== false)}
        className={light ? "text-[#333]" : "text-[#d4d8e0]"}
        dividerClassName={light ? "border-[#d3d3d3]" : "border-[#4a4f59]"}
      />
    </div>
  );
});
