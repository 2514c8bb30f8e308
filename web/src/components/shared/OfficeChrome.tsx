import type { ReactNode } from "react";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
import { translate } from "../../lib/messages";
import type { WindowChromeProps } from "./windowChromeProps";
import { Glyph } from "./Glyph";

// Pieces the spreadsheet and the document window share; each window brings its own colours.

/** What each office window receives besides its header props. */
export interface OfficeWindowProps extends WindowChromeProps {
  /** The panic state; the static office windows show the same either way. */
  vantorell: boolean;
  operatingSystem: OperatingSystem;
  colorMode: ColorMode;
  language: Language;
}

export interface TitleBarButton {
  label: string;
  glyph: string;
  className: string;
}

export interface OfficeTitleBarProps extends WindowChromeProps {
  mac: boolean;
  /** Height, colours and border of the bar. */
  className: string;
  autoSaveClassName: string;
  switchTrackClassName: string;
  quickGlyphs: readonly string[];
  quickGlyphClassName: string;
  title: string;
  titleClassName: string;
  /** Null hides the search area. */
  searchClassName: string | null;
  /** Gap of the group at the right. */
  actionsClassName: string;
  buttons: readonly TitleBarButton[];
}

/** The title bar of an office window: AutoSave, quick access, the centred title and the buttons. */
export function OfficeTitleBar(props: OfficeTitleBarProps) {
  const { mac, macWindowControls, onMacTitleBarPointerDown, buttons, searchClassName } = props;
  // Three columns: the title sits in the middle of the bar while both sides fit, and is
  // pushed aside rather than drawn over the quick-access glyphs in a narrow window.
  return (
    <div
      data-office-title-bar=""
      className={`grid shrink-0 grid-cols-[1fr_auto_1fr] items-center gap-4 px-4 ${props.className}`}
      onPointerDown={mac ? onMacTitleBarPointerDown : undefined}
    >
      <div className="flex items-center gap-4">
        {mac && <div className="shrink-0 pr-2">{macWindowControls}</div>}
        <div className="flex shrink-0 items-center gap-2">
          <span className={`text-[12px] font-semibold ${props.autoSaveClassName}`}>AutoSave</span>
          <span className={`relative h-5 w-10 rounded-full shadow-inner ${props.switchTrackClassName}`}>
            <span className="absolute left-0.5 top-0.5 h-4 w-4 rounded-full bg-white shadow" />
          </span>
        </div>
        <div className={`flex shrink-0 items-center gap-3 ${props.quickGlyphClassName}`}>
          {props.quickGlyphs.map((name) => (
            <Glyph key={name} name={name} size={17} />
          ))}
        </div>
      </div>
      <span data-office-title="" className={`whitespace-nowrap font-semibold ${props.titleClassName}`}>
        {props.title}
      </span>
      <div className={`flex items-center justify-end ${props.actionsClassName}`}>
        {searchClassName !== null && (
          <div data-title-search="" className={`flex min-w-[260px] items-center text-[13px] font-semibold ${searchClassName}`}>
            <Glyph name="search" size={17} />
          </div>
        )}
        {buttons.map((button) => (
          <span
            key={button.label}
            data-title-button={button.label}
            className={`flex shrink-0 items-center gap-2 whitespace-nowrap rounded-md px-3 py-1.5 text-[13px] font-semibold ${button.className}`}
          >
            <Glyph name={button.glyph} size={16} />
            {button.label}
          </span>
        ))}
      </div>
    </div>
  );
}

export interface RibbonTabRowProps {
  tabs: readonly string[];
  count: number;
  language: string;
  className: string;
  selectedClassName: string;
  otherClassName: string;
}

/** The ribbon's tab names, translated; the first one is the selected tab. */
export function RibbonTabRow({ tabs, count, language, className, selectedClassName, otherClassName }: RibbonTabRowProps) {
  return (
    <div className={`flex items-end gap-7 overflow-hidden px-4 text-[14px] font-semibold ${className}`}>
      {tabs.slice(0, count).map((tab, index) => (
        <span
          key={tab}
          data-ribbon-tab={tab}
          className={`shrink-0 whitespace-nowrap pb-2 ${index === 0 ? `border-b-2 ${selectedClassName}` : otherClassName}`}
        >
          {translate(language, tab)}
        </span>
      ))}
    </div>
  );
}

export interface RibbonGroup {
  name: string;
  /** Gap and any text style of the group. */
  className: string;
  content: ReactNode;
}

/** The command row: the groups that fit, each but the last closed by a divider. */
export function RibbonCommandRow({ groups, className, dividerClassName }: { groups: readonly RibbonGroup[]; className: string; dividerClassName: string }) {
  return (
    <div className={`flex h-[86px] items-center gap-4 overflow-hidden px-4 pb-3 ${className}`}>
      {groups.map((group, index) => (
        <div
          key={group.name}
          data-ribbon-group={group.name}
          className={`flex shrink-0 items-center ${group.className}${index < groups.length - 1 ? ` border-r pr-4 ${dividerClassName}` : ""}`}
        >
          {group.content}
        </div>
      ))}
    </div>
  );
}

/** A closed drop-down list showing its one entry; drawn, so that a press or Space opens nothing. */
export function DropDownBox({ entry, className }: { entry: string; className: string }) {
  return (
    <span className={`flex h-8 shrink-0 items-center justify-between gap-2 rounded border px-2 text-[13px] ${className}`}>
      <span className="truncate">{entry}</span>
      <Glyph name="chevron-down" size={14} className="opacity-70" />
    </span>
  );
}

/** The clipboard group: Paste under its large glyph, then cut and copy stacked. */
export function clipboardGroup(pasteSize: number, pasteClassName: string, smallGlyphClassName: string): RibbonGroup {
  return {
    name: "clipboard",
    className: "gap-3",
    content: (
      <>
        <div className="flex flex-col items-center">
          <Glyph name="clippy" size={pasteSize} className={pasteClassName} />
          <span className="text-[12px]">Paste</span>
        </div>
        <div className={`flex flex-col gap-2 ${smallGlyphClassName}`}>
          <Glyph name="scissors" size={17} />
          <Glyph name="copy" size={17} />
        </div>
      </>
    ),
  };
}
