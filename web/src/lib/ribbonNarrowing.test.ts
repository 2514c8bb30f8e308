import { describe, expect, it } from "vitest";
import { documentRibbonFit, spreadsheetRibbonFit } from "./ribbonNarrowing";

describe("spreadsheetRibbonFit", () => {
  // width, title search, comments, tabs, font, wrap and merge, number format, large buttons
  const rows: [number, boolean, boolean, number, boolean, boolean, boolean, number][] = [
    [0, true, true, 9, true, true, true, 9],
    [1600, true, true, 9, true, true, true, 9],
    [1280, true, true, 9, true, true, true, 9],
    [1279, true, true, 9, true, true, false, 5],
    [1200, true, true, 9, true, true, false, 5],
    [1080, true, true, 9, true, true, false, 5],
    [1079, false, true, 9, true, false, false, 0],
    [1000, false, true, 9, true, false, false, 0],
    [920, false, true, 9, true, false, false, 0],
    [919, false, false, 6, false, false, false, 0],
    [900, false, false, 6, false, false, false, 0],
    [1, false, false, 6, false, false, false, 0],
  ];
  it.each(rows)("at %i px", (width, titleSearch, comments, tabCount, font, wrapAndMerge, numberFormat, largeButtonCount) => {
    expect(spreadsheetRibbonFit(width)).toEqual({ titleSearch, comments, tabCount, font, wrapAndMerge, numberFormat, largeButtonCount });
  });
});

describe("documentRibbonFit", () => {
  // width, title search, comments, editing, tabs, font, alignment, styles gallery, large buttons
  const rows: [number, boolean, boolean, boolean, number, boolean, boolean, boolean, boolean][] = [
    [0, true, true, true, 9, true, true, true, true],
    [1600, true, true, true, 9, true, true, true, true],
    [1260, true, true, true, 9, true, true, true, true],
    [1259, true, true, false, 9, true, true, false, true],
    [1200, true, true, false, 9, true, true, false, true],
    [1040, true, true, false, 9, true, true, false, true],
    [1039, false, true, false, 9, true, false, false, false],
    [1000, false, true, false, 9, true, false, false, false],
    [900, false, true, false, 9, true, false, false, false],
    [899, false, false, false, 6, false, false, false, false],
    [880, false, false, false, 6, false, false, false, false],
    [1, false, false, false, 6, false, false, false, false],
  ];
  it.each(rows)("at %i px", (width, titleSearch, comments, editing, tabCount, font, alignment, stylesGallery, largeButtons) => {
    expect(documentRibbonFit(width)).toEqual({ titleSearch, comments, editing, tabCount, font, alignment, stylesGallery, largeButtons });
  });
});

it("hands out one record per width band, so a memoised ribbon skips resizes within a band", () => {
  expect(spreadsheetRibbonFit(1100)).toBe(spreadsheetRibbonFit(1279));
  expect(spreadsheetRibbonFit(0)).toBe(spreadsheetRibbonFit(1600));
  expect(documentRibbonFit(901)).toBe(documentRibbonFit(1039));
});
