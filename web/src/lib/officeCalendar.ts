// The office calendar's fixed month: April 2026 with Saturday the 25th as today.
// The grid is derived from that fixed date, never from the clock, so every run shows the same month.

export type CalendarEventKind = "blue" | "purple" | "gray";

/** An event as shown in a day cell: its English title (a message key) and its colour kind. */
export type CalendarEvent = readonly [title: string, kind: CalendarEventKind];

export interface CalendarDayCell {
  /** Yyyy-mm-dd of the day, for keys and look-ups. */
  date: string;
  /** "1 Apr", "1 May" on the first of a month, else the bare day number. */
  day: string;
  /** Outside the shown month. */
  muted: boolean;
  today: boolean;
  events: readonly CalendarEvent[];
}

export interface CalendarGroup {
  title: string;
  calendars: readonly (readonly [name: string, colour: string])[];
}

export const officeCalendarGroups: readonly CalendarGroup[] = [
  {
    title: "iCloud",
    calendars: [
      ["Work", "#f02cff"],
      ["Planning", "#42c7e9"],
      ["Projects", "#32d74b"],
    ],
  },
  {
    title: "Google",
    calendars: [
      ["Team", "#ff9fbb"],
      ["Company calendar", "#a6a7ff"],
    ],
  },
  {
    title: "Other",
    calendars: [
      ["Scheduled Reminders", "#0a84ff"],
      ["Review dates", "#8e99a8"],
      ["Shared deadlines", "#00a4ff"],
      ["Siri Suggestions", "#ffd60a"],
    ],
  },
];

/** The nine calendars in sidebar order. */
export const officeCalendars = officeCalendarGroups.flatMap((group) => group.calendars);

const shownYear = 2026;
const shownMonth = 4;
const todayDay = 25;

const monthNames = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

const fixedEvents: Readonly<Record<string, readonly CalendarEvent[]>> = {
  "2026-04-03": [["Planning review", "blue"]],
  "2026-04-05": [
    ["Draft update", "purple"],
    ["Team notes", "blue"],
  ],
  "2026-04-06": [
    ["Weekly planning", "purple"],
    ["Tracker update", "blue"],
  ],
  "2026-04-17": [
    ["Review notes", "gray"],
    ["Document check", "gray"],
  ],
  "2026-04-25": [["Calendar review", "gray"]],
  "2026-04-27": [["Client summary", "blue"]],
  "2026-05-01": [["Monthly report", "purple"]],
  "2026-05-05": [["Follow-up", "blue"]],
  "2026-05-08": [["Review packet", "purple"]],
};

/** Friday 24 April, the day before today, gains this event while panic is on. */
export const panicEventCellIndex = 25;
export const panicEvent: CalendarEvent = ["Draft update", "blue"];

const dayMs = 24 * 60 * 60 * 1000;

function isoDate(date: Date): string {
  return date.toISOString().slice(0, 10);
}

/**
 * Six Monday-first weeks covering the given month: from the Monday on or before its first day,
 * 42 days on. UTC arithmetic keeps daylight-saving changes out of the day count.
 */
export function monthGridDates(year: number, month: number): Date[] {
  const first = Date.UTC(year, month - 1, 1);
  const mondayOffset = (new Date(first).getUTCDay() + 6) % 7;
  const start = first - mondayOffset * dayMs;
  return Array.from({ length: 42 }, (_, index) => new Date(start + index * dayMs));
}

function buildMonthCells(): readonly CalendarDayCell[] {
  return monthGridDates(shownYear, shownMonth).map((date) => {
    const dayNumber = date.getUTCDate();
    const month = date.getUTCMonth() + 1;
    const key = isoDate(date);
    return {
      date: key,
      day: dayNumber === 1 ? `1 ${monthNames[month - 1]}` : String(dayNumber),
      muted: month !== shownMonth,
      today: month === shownMonth && dayNumber === todayDay,
      events: fixedEvents[key] ?? [],
    };
  });
}

const calmCells = buildMonthCells();
const panicCells = calmCells.map((cell, index) =>
  index === panicEventCellIndex ? { ...cell, events: [...cell.events, panicEvent] } : cell,
);

/** The 42 cells of April 2026; with panic on, 24 April lists the extra event. Shared, never changed. */
export function calendarMonthCells(vantorell: boolean): readonly CalendarDayCell[] {
  return vantorell ? panicCells : calmCells;
}

/** The sidebar's small month: the last two days of March (muted), then 1 to 30 April. */
export const smallMonthLabels: readonly string[] = ["30", "31", ...Array.from({ length: 30 }, (_, index) => String(index + 1))];
export const smallMonthMutedCount = 2;
export const smallMonthToday = String(todayDay);

export const weekdayKeys = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"] as const;
export const smallMonthWeekdayLetters = ["M", "T", "W", "T", "F", "S", "S"] as const;
export const calendarViewKeys = ["Day", "Week", "Month", "Year"] as const;
export const selectedCalendarView = "Month";

export interface EventPillStyle {
  background: string;
  color: string;
}

const pillStyles: Record<"light" | "dark", Record<CalendarEventKind, EventPillStyle>> = {
  light: {
    purple: { background: "#e8e0ff", color: "#5b4da8" },
    gray: { background: "#e6ebf2", color: "#48566a" },
    blue: { background: "#d8ecff", color: "#0b6aa9" },
  },
  dark: {
    purple: { background: "#5c56a4", color: "#c8c4ff" },
    gray: { background: "#47525e", color: "#c8d3dd" },
    blue: { background: "#0a5c91", color: "#27b7ff" },
  },
};

/** Colours of an event pill; an unknown kind is drawn blue, any mode but "light" dark. */
export function eventPillStyle(kind: string, colorMode: string): EventPillStyle {
  const table = pillStyles[colorMode === "light" ? "light" : "dark"];
  return kind === "purple" || kind === "gray" ? table[kind] : table.blue;
}

/** The large title's bold word: the first word of the translated "April 2026" ("Abril" of "Abril de 2026"). */
export function monthTitleWord(translatedMonth: string): string {
  return translatedMonth.split(" ")[0];
}
