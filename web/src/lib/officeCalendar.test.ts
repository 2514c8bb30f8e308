import { calendarMonthCells, eventPillStyle, monthGridDates, monthTitleWord, smallMonthLabels } from "./officeCalendar";

const iso = (date: Date) => date.toISOString().slice(0, 10);

describe("monthGridDates", () => {
  it.each([
    // April 2026 starts on a Wednesday, June 2026 on a Monday, March 2026 on a Sunday.
    [2026, 4, "2026-03-30", "2026-05-10"],
    [2026, 6, "2026-06-01", "2026-07-12"],
    [2026, 3, "2026-02-23", "2026-04-05"],
  ])("%i-%i runs Monday first over six weeks", (year, month, first, last) => {
    const dates = monthGridDates(year, month);
    expect(dates).toHaveLength(42);
    expect([iso(dates[0]), iso(dates[41])]).toEqual([first, last]);
    expect(dates.every((date, index) => date.getUTCDay() === (index + 1) % 7)).toBe(true);
  });
});

describe("calendarMonthCells", () => {
  const cells = calendarMonthCells(false);

  it("shows April 2026 with the 25th alone as today and the firsts labelled with their month", () => {
    expect(cells.map((cell) => cell.day).slice(0, 4)).toEqual(["30", "31", "1 Apr", "2"]);
    expect(cells[32].day).toBe("1 May");
    expect(cells.at(-1)?.day).toBe("10");
    expect(cells.filter((cell) => cell.today).map((cell) => cell.date)).toEqual(["2026-04-25"]);
    expect(cells.filter((cell) => !cell.muted).map((cell) => cell.date)).toEqual(
      Array.from({ length: 30 }, (_, index) => `2026-04-${String(index + 1).padStart(2, "0")}`),
    );
  });

  it("places the fixed events on their days", () => {
    const byDay = Object.fromEntries(cells.filter((cell) => cell.events.length > 0).map((cell) => [cell.date, cell.events]));
    expect(Object.keys(byDay)).toEqual([
      "2026-04-03", "2026-04-05", "2026-04-06", "2026-04-17", "2026-04-25", "2026-04-27", "2026-05-01", "2026-05-05", "2026-05-08",
    ]);
    expect(byDay["2026-04-05"]).toEqual([["Draft update", "purple"], ["Team notes", "blue"]]);
    expect(byDay["2026-05-01"]).toEqual([["Monthly report", "purple"]]);
  });

  it("adds one blue Draft update on 24 April only while panic is on", () => {
    const panic = calendarMonthCells(true);
    expect(panic[25]).toMatchObject({ date: "2026-04-24", events: [["Draft update", "blue"]] });
    expect(cells[25].events).toEqual([]);
    // Every other day is the very same record in both states.
    expect(panic.filter((cell, index) => cell !== cells[index]).map((cell) => cell.date)).toEqual(["2026-04-24"]);
  });
});

it("small month lists 30, 31 and then 1 to 30", () => {
  expect(smallMonthLabels).toHaveLength(32);
  expect([...smallMonthLabels.slice(0, 3), smallMonthLabels.at(-1)]).toEqual(["30", "31", "1", "30"]);
});

it.each([
  ["purple", "light", "#e8e0ff", "#5b4da8"],
  ["gray", "dark", "#47525e", "#c8d3dd"],
  ["blue", "light", "#d8ecff", "#0b6aa9"],
  ["unknown", "dark", "#0a5c91", "#27b7ff"],
  ["purple", "system", "#5c56a4", "#c8c4ff"],
])("eventPillStyle(%s, %s)", (kind, mode, background, color) => {
  expect(eventPillStyle(kind, mode)).toEqual({ background, color });
});

it.each([
  ["April 2026", "April"],
  ["Abril de 2026", "Abril"],
  ["Avril 2026", "Avril"],
])("the large title of %s is %s", (text, word) => {
  expect(monthTitleWord(text)).toBe(word);
});
