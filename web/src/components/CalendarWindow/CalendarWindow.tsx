import { memo } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import { Codicon } from "../shared/Codicon";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
import { translate } from "../../lib/messages";
import {
  calendarMonthCells,
  calendarViewKeys,
  eventPillStyle,
  monthTitleWord,
  officeCalendarGroups,
  selectedCalendarView,
  smallMonthLabels,
  smallMonthMutedCount,
  smallMonthToday,
  smallMonthWeekdayLetters,
  weekdayKeys,
  type CalendarDayCell,
  type CalendarGroup,
} from "../../lib/officeCalendar";

export interface CalendarWindowProps extends WindowChromeProps {
  vantorell: boolean;
  operatingSystem: OperatingSystem;
  colorMode: ColorMode;
  language: Language;
}

const looks = {
  light: {
    root: "bg-[#f6f7f9] text-[#1f2329]",
    sidebar: "border-[#dde3ec] bg-[#f3f5f8]",
    sidebarHeader: "border-[#dde3ec]",
    calendarGlyph: "bg-[#e6ebf3] text-[#3d4d63]",
    inboxGlyph: "text-[#6e7f94]",
    groupTitle: "text-[#7a8595]",
    highlightedRow: "bg-[#ffe9e8] text-[#d62f2f]",
    smallMonth: "border-[#dce2eb]",
    smallMonthTitle: "text-[#76859a]",
    smallMonthGrid: "text-[#8d99aa]",
    smallMonthDay: "text-[#3d4a5c]",
    smallMonthMuted: "text-[#b8c0cc]",
    main: "bg-[#f7f9fc]",
    mainHeader: "border-[#dde3ec] bg-[#f7f9fc]",
    control: "border-[#d5dce7] bg-[#edf2f8]",
    plus: "text-[#3b4b62]",
    warning: "text-[#728198]",
    viewSwitch: "border-[#d5dce7] bg-[#edf2f8] text-[#61728a]",
    selectedView: "rounded-full bg-white text-[#1f2937] shadow-[0_1px_2px_rgba(0,0,0,0.08)]",
    search: "border-[#d5dce7] bg-[#edf2f8] text-[#5f6f86]",
    title: "text-[#1f2937]",
    navButton: "bg-[#e7edf6] text-[#5f6f86]",
    todayButton: "bg-[#e7edf6] text-[#31445f]",
    weekdays: "border-[#d9e0ea] text-[#55657d]",
    cell: "border-[#d9e0ea]",
    dayLabel: "text-[#2c3a4f]",
    mutedDayLabel: "text-[#b8c0cc]",
    marker: "bg-black/10",
  },
  dark: {
    root: "bg-[#1f2022] text-[#e7e8ea]",
    sidebar: "border-[#4a4c4f] bg-[#111416]",
    sidebarHeader: "border-[#4a4c4f]",
    calendarGlyph: "bg-white/[0.14] text-white/[0.86]",
    inboxGlyph: "text-white/[0.62]",
    groupTitle: "text-white/[0.48]",
    highlightedRow: "bg-white/[0.08] text-[#ff453a]",
    smallMonth: "border-[#2d3033]",
    smallMonthTitle: "text-white/[0.58]",
    smallMonthGrid: "text-white/[0.42]",
    smallMonthDay: "text-white/[0.78]",
    smallMonthMuted: "text-white/[0.22]",
    main: "bg-[#1f2022]",
    mainHeader: "border-[#303235] bg-[#1f2022]",
    control: "border-white/[0.08] bg-[#17191b]",
    plus: "text-white/[0.78]",
    warning: "text-white/[0.55]",
    viewSwitch: "border-white/10 bg-[#17191b] text-white/[0.72]",
    selectedView: "rounded-full bg-white/[0.12] text-white",
    search: "border-white/10 bg-[#17191b]",
    title: "text-white/[0.88]",
    navButton: "bg-white/[0.08] text-white/[0.66]",
    todayButton: "bg-white/[0.08] text-white/[0.82]",
    weekdays: "border-[#3f4144] text-white/[0.76]",
    cell: "border-[#3f4144]",
    dayLabel: "text-white/[0.78]",
    mutedDayLabel: "text-white/[0.24]",
    marker: "bg-black/25",
  },
};

type Look = (typeof looks)["light"];

// Spacing and clipping of the rows differ by group, as in the imitated sidebar.
const groupRows = [
  { list: "space-y-3", row: "", name: "" },
  { list: "space-y-3", row: "", name: "truncate" },
  { list: "space-y-1", row: "rounded-lg p-2", name: "truncate" },
];

function CalendarGroupList({ group, index, look, language }: { group: CalendarGroup; index: number; look: Look; language: string }) {
  const rows = groupRows[index];
  return (
    <section className={index > 0 ? "mt-8" : ""}>
      <h3 className={`mb-4 text-[13px] font-semibold ${look.groupTitle}`}>{translate(language, group.title)}</h3>
      <ul className={rows.list}>
        {group.calendars.map(([name, colour]) => (
          <li
            key={name}
            data-calendar={name}
            className={`flex min-w-0 items-center gap-3 text-[15px] font-medium ${rows.row} ${name === "Review dates" ? look.highlightedRow : ""}`}
          >
            <span className="flex h-4 w-4 shrink-0 items-center justify-center rounded" style={{ background: colour }}>
              <Codicon name="check" size={11} className="text-[#101214]" />
            </span>
            <span className={`min-w-0 ${rows.name}`}>{translate(language, name)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

function SmallMonth({ look, language }: { look: Look; language: string }) {
  return (
    <section data-small-month="" className={`mt-7 border-t pt-5 ${look.smallMonth}`}>
      <div className={`mb-3 flex items-center justify-between text-[14px] font-semibold ${look.smallMonthTitle}`}>
        <Codicon name="chevron-left" />
        <span>{translate(language, "April 2026")}</span>
        <Codicon name="chevron-right" />
      </div>
      <div className={`grid grid-cols-7 gap-y-2 text-center text-[12px] font-semibold ${look.smallMonthGrid}`}>
        {smallMonthWeekdayLetters.map((letter, index) => (
          <span key={`w${index}`}>{letter}</span>
        ))}
        {smallMonthLabels.map((label, index) =>
          label === smallMonthToday && index >= smallMonthMutedCount ? (
            <span key={index} className="flex justify-center">
              <span data-today="" className="flex h-6 w-6 items-center justify-center rounded-full bg-[#ff453a] text-[#111]">
                {label}
              </span>
            </span>
          ) : (
            <span key={index} className={index < smallMonthMutedCount ? look.smallMonthMuted : look.smallMonthDay}>
              {label}
            </span>
          ),
        )}
      </div>
    </section>
  );
}

function DayCell({ cell, firstInWeek, look, light, language }: { cell: CalendarDayCell; firstInWeek: boolean; look: Look; light: boolean; language: string }) {
  return (
    <div
      data-date={cell.date}
      className={`min-h-0 min-w-0 overflow-hidden border-b border-r p-2 ${firstInWeek ? "border-l" : ""} ${look.cell}`}
    >
      <div className={`mb-2 flex h-[19px] items-center justify-end text-[19px] font-semibold leading-none ${cell.muted ? look.mutedDayLabel : look.dayLabel}`}>
        {cell.today ? (
          <span data-today="" className="flex h-8 w-8 shrink-0 items-center justify-center rounded-full bg-[#ff453a] text-[#111]">
            {cell.day}
          </span>
        ) : (
          <span>{cell.day}</span>
        )}
      </div>
      <ul className="space-y-1">
        {cell.events.map(([title, kind], index) => (
          <li
            key={index}
            data-event-kind={kind}
            className="flex min-w-0 items-center rounded-full px-2 py-0.5 text-[12px] font-semibold leading-[14px]"
            style={eventPillStyle(kind, light ? "light" : "dark")}
          >
            <span className={`mr-1 flex h-3 w-3 shrink-0 items-center justify-center rounded-full text-[9px] leading-none ${look.marker}`}>*</span>
            <span className="min-w-0 truncate">{translate(language, title)}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}

/** The office calendar: April 2026 in month view with 25 April as today. */
export const CalendarWindow = memo(function CalendarWindow({
  vantorell,
  operatingSystem,
  colorMode,
  language,
  macWindowControls,
  onMacTitleBarPointerDown,
}: CalendarWindowProps) {
  const mac = operatingSystem === "macos";
  const light = colorMode === "light";
  const look = light ? looks.light : looks.dark;
  const monthText = translate(language, "April 2026");
  const onHeaderPointerDown = mac ? onMacTitleBarPointerDown : undefined;

  return (
    <div className={`flex h-full overflow-hidden ${look.root}`}>
      <aside className={`flex w-[270px] shrink-0 flex-col border-r ${look.sidebar}`}>
        <header
          data-window-header=""
          className={`flex h-[58px] shrink-0 items-center justify-between border-b px-4 ${look.sidebarHeader}`}
          onPointerDown={onHeaderPointerDown}
        >
          {mac && <div className="shrink-0">{macWindowControls}</div>}
          <div className="flex items-center gap-2">
            <span className={`flex rounded-full p-2 ${look.calendarGlyph}`}>
              <Codicon name="calendar" size={15} />
            </span>
            <span className={`flex rounded-full p-2 ${look.inboxGlyph}`}>
              <Codicon name="inbox" size={15} />
            </span>
          </div>
        </header>
        <div className="min-h-0 flex-1 overflow-y-auto px-5 py-6">
          {officeCalendarGroups.map((group, index) => (
            <CalendarGroupList key={group.title} group={group} index={index} look={look} language={language} />
          ))}
          <SmallMonth look={look} language={language} />
        </div>
      </aside>
      <div className={`flex min-w-0 flex-1 flex-col ${look.main}`}>
        {/* The view switch is centred while both sides have room, and moves aside rather than cover one. */}
        <header
          data-window-header=""
          className={`grid h-[58px] shrink-0 grid-cols-[minmax(max-content,1fr)_auto_minmax(max-content,1fr)] items-center gap-x-1 border-b px-5 ${look.mainHeader}`}
          onPointerDown={onHeaderPointerDown}
        >
          <div className={`flex items-center gap-2 justify-self-start rounded-full border p-1 ${look.control}`}>
            <span className={`flex h-8 w-8 items-center justify-center rounded-full text-[24px] leading-none ${look.plus}`}>+</span>
            <span className={`flex h-8 w-8 items-center justify-center rounded-full ${look.warning}`}>
              <Codicon name="warning" />
            </span>
          </div>
          <div
            data-view-switch=""
            className={`flex rounded-full border p-[2px] text-[15px] font-semibold ${look.viewSwitch}`}
          >
            {calendarViewKeys.map((view) => (
              <span key={view} data-selected={view === selectedCalendarView || undefined} className={`px-6 py-2 ${view === selectedCalendarView ? look.selectedView : ""}`}>
                {translate(language, view)}
              </span>
            ))}
          </div>
          <span className={`flex h-10 w-10 items-center justify-center justify-self-end rounded-full border ${look.search}`}>
            <Codicon name="search" size={20} />
          </span>
        </header>
        <div className="shrink-0 px-5 pt-8">
          <div className="mb-5 flex items-center justify-between gap-5">
            <h2 data-month-title="" className={`whitespace-nowrap text-[42px] font-light leading-none tracking-normal ${look.title}`}>
              <strong className="font-bold">{monthTitleWord(monthText)}</strong> 2026
            </h2>
            <div className="flex shrink-0 items-center gap-2">
              <span className={`flex h-8 w-8 items-center justify-center rounded-full ${look.navButton}`}>
                <Codicon name="chevron-left" />
              </span>
              <span className={`rounded-full px-5 py-1.5 text-[15px] font-semibold ${look.todayButton}`}>{translate(language, "Today")}</span>
              <span className={`flex h-8 w-8 items-center justify-center rounded-full ${look.navButton}`}>
                <Codicon name="chevron-right" />
              </span>
            </div>
          </div>
          <div data-weekdays="" className={`grid grid-cols-7 border-b text-right text-[19px] ${look.weekdays}`}>
            {weekdayKeys.map((key) => (
              <span key={key} className="px-3 pb-3">
                {translate(language, key)}
              </span>
            ))}
          </div>
        </div>
        <div data-month-grid="" className="grid min-h-0 flex-1 grid-cols-7 grid-rows-6 px-5 pb-5">
          {calendarMonthCells(vantorell).map((cell, index) => (
            <DayCell key={cell.date} cell={cell} firstInWeek={index % 7 === 0} look={look} light={light} language={language} />
          ))}
        </div>
      </div>
    </div>
  );
});
