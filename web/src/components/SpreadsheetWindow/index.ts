export { SpreadsheetWindow, type SpreadsheetWindowProps } from "./SpreadsheetWindow";
