import { memo, type CSSProperties } from "react";
import { sheetCellKey, sheetCells, sheetCellStyle, sheetCellText } from "./sheetCells";

export const sheetColumnCount = 21;
export const sheetRowCount = 37;

const columnLetters = Array.from({ length: sheetColumnCount }, (_, index) => String.fromCharCode(65 + index));
const rowNumbers = Array.from({ length: sheetRowCount }, (_, index) => index + 1);
const emptyCells = Array.from({ length: sheetColumnCount * sheetRowCount }, (_, index) => index);

// Columns are at least 72 px and share what is left; a narrower window cuts the grid off.
const columns = `repeat(${sheetColumnCount}, minmax(72px, 1fr))`;
const cellAreaTracks: CSSProperties = { gridTemplateColumns: columns, gridTemplateRows: `repeat(${sheetRowCount}, 24px)` };
const gridTracks: CSSProperties = { gridTemplateColumns: `36px ${columns}`, gridTemplateRows: `32px repeat(${sheetRowCount}, 24px)` };

const headingCell = "flex items-center justify-center border-b border-r border-[#404040] bg-[#111] font-semibold text-white";

/** The sheet: headings, row numbers, empty cells and the filled cells laid over them. White in both modes. */
export const SheetGrid = memo(function SheetGrid({ language }: { language: string }) {
  return (
    <div data-sheet-grid="" className="min-h-0 flex-1 overflow-hidden bg-white">
      <div className="grid" style={gridTracks}>
        <div className={headingCell} style={{ gridColumn: 1, gridRow: 1 }} />
        {columnLetters.map((letter, index) => (
          <div key={letter} data-column-heading={letter} className={`${headingCell} text-[13px]`} style={{ gridColumn: index + 2, gridRow: 1 }}>
            {letter}
          </div>
        ))}
        {rowNumbers.map((row) => (
          <div key={row} data-row-heading={row} className={`${headingCell} text-[12px]`} style={{ gridColumn: 1, gridRow: row + 1 }}>
            {row}
          </div>
        ))}
        <div className="grid" style={{ ...cellAreaTracks, gridColumn: "2 / -1", gridRow: "2 / -1" }}>
          {emptyCells.map((index) => (
            <div
              key={index}
              className={`border-b border-r border-[#d6d6d6] bg-white${index === 0 ? " outline outline-2 -outline-offset-2 outline-[#217346]" : ""}`}
            />
          ))}
        </div>
        <div data-sheet-cells="" className="pointer-events-none relative grid" style={{ ...cellAreaTracks, gridColumn: "2 / -1", gridRow: "2 / -1" }}>
          {sheetCells.map((cell) => (
            <div
              key={sheetCellKey(cell)}
              data-cell={`${columnLetters[cell.column - 1]}${cell.row}`}
              className={sheetCellStyle(cell.kind)}
              style={{ gridColumn: cell.column, gridRow: cell.row }}
            >
              <span className="truncate">{sheetCellText(language, cell)}</span>
            </div>
          ))}
        </div>
      </div>
    </div>
  );
});
