import { translate } from "../../lib/messages";

export type SheetCellKind = "header" | "text" | "status" | "date" | "label" | "metric";

export interface SheetCell {
  /** 1-based: 1 is column A. */
  column: number;
  /** 1-based. */
  row: number;
  value: string;
  kind: SheetCellKind;
}

const trackerRows: readonly (readonly string[])[] = [
  ["Item", "Owner", "Status", "Due date", "Priority", "Notes"],
  ["Monthly report", "Planning", "In review", "Apr 30", "Medium", "Draft sections aligned"],
  ["Vendor update", "Operations", "Ready", "Apr 29", "Low", "Summary attached"],
  ["Team notes", "Admin", "Updated", "Apr 26", "Low", "Clean copy saved"],
  ["Budget review", "Finance", "Checking", "May 1", "Medium", "Totals need review"],
  ["Client summary", "Account", "Drafting", "May 3", "Medium", "Add final comments"],
  ["Tracker cleanup", "Planning", "Queued", "May 5", "Low", "Archive older rows"],
  ["Review packet", "Team", "Scheduled", "May 8", "Medium", "Waiting on notes"],
];

function trackerKind(column: number, row: number): SheetCellKind {
  if (row === 1) return "header";
  if (column === 3) return "status";
  if (column === 4) return "date";
  return "text";
}

const summaryCells: readonly SheetCell[] = [
  { column: 8, row: 1, value: "Summary", kind: "header" },
  { column: 8, row: 2, value: "Open items", kind: "label" },
  { column: 9, row: 2, value: "5", kind: "metric" },
  { column: 8, row: 3, value: "Ready", kind: "label" },
  { column: 9, row: 3, value: "2", kind: "metric" },
  { column: 8, row: 4, value: "This week", kind: "label" },
  { column: 9, row: 4, value: "4", kind: "metric" },
  { column: 8, row: 6, value: "Updated", kind: "header" },
  { column: 9, row: 6, value: "Today 9:42", kind: "text" },
];

/** The filled cells: the tracker row by row from A to F, then the summary block. */
export const sheetCells: readonly SheetCell[] = [
  ...trackerRows.flatMap((values, index) =>
    values.map((value, offset) => ({ column: offset + 1, row: index + 1, value, kind: trackerKind(offset + 1, index + 1) })),
  ),
  ...summaryCells,
];

export const sheetCellKey = (cell: SheetCell) => `${cell.column}-${cell.row}-${cell.value}`;

/**
 * What a cell shows. "This week" and the summary's "Updated" have keys of their own,
 * so they can be worded apart from the same English words elsewhere.
 */
export function sheetCellText(language: string, cell: SheetCell): string {
  if (cell.value === "This week") return translate(language, "This week metric");
  if (cell.value === "Updated" && cell.column === 8) return translate(language, "Updated label");
  return translate(language, cell.value);
}

const cellBase = "border-b border-r border-[#d6d6d6] px-2 flex items-center min-w-0 overflow-hidden text-[12px]";

const kindStyles: Readonly<Record<SheetCellKind, string>> = {
  header: "bg-[#217346] font-semibold text-white",
  status: "bg-[#e2f0d9] font-medium text-[#375623]",
  metric: "bg-[#f2f2f2] font-semibold text-[#217346] justify-end",
  label: "bg-[#f8f8f8] font-medium text-[#555]",
  text: "text-[#202020]",
  date: "text-[#202020]",
};

/** The classes of a filled cell of this kind. */
export function sheetCellStyle(kind: SheetCellKind): string {
  return `${cellBase} ${kindStyles[kind]}`;
}
