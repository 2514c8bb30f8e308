// Which parts of the two office ribbons fit at a window content width. Each narrower
// band leaves out what the wider one did and more. A width of 0 means "not measured
// yet": everything shows until the first measurement.

/** Tabs kept once the window is too narrow for the whole tab row. */
export const narrowTabCount = 6;

export interface SpreadsheetRibbonFit {
  titleSearch: boolean;
  comments: boolean;
  /** How many of the ribbon tabs show, from the first. */
  tabCount: number;
  font: boolean;
  wrapAndMerge: boolean;
  numberFormat: boolean;
  /** How many of the large buttons show, from the first. */
  largeButtonCount: number;
}

export const spreadsheetTabs = ["Home", "Insert", "Draw", "Page Layout", "Formulas", "Data", "Review", "View", "Automate"] as const;

export const spreadsheetLargeButtonCount = 9;

// One record per width band, so that a resize within a band hands the ribbon the same
// record and a memoised ribbon skips it.
const spreadsheetFull: SpreadsheetRibbonFit = Object.freeze({
  titleSearch: true,
  comments: true,
  tabCount: spreadsheetTabs.length,
  font: true,
  wrapAndMerge: true,
  numberFormat: true,
  largeButtonCount: spreadsheetLargeButtonCount,
});
const spreadsheetBelow1280 = Object.freeze({ ...spreadsheetFull, numberFormat: false, largeButtonCount: 5 });
const spreadsheetBelow1080 = Object.freeze({ ...spreadsheetBelow1280, titleSearch: false, wrapAndMerge: false, largeButtonCount: 0 });
const spreadsheetBelow920 = Object.freeze({ ...spreadsheetBelow1080, comments: false, tabCount: narrowTabCount, font: false });

export function spreadsheetRibbonFit(width: number): SpreadsheetRibbonFit {
  if (width <= 0 || width >= 1280) return spreadsheetFull;
  if (width >= 1080) return spreadsheetBelow1280;
  if (width >= 920) return spreadsheetBelow1080;
  return spreadsheetBelow920;
}

export interface DocumentRibbonFit {
  titleSearch: boolean;
  comments: boolean;
  editing: boolean;
  tabCount: number;
  font: boolean;
  alignment: boolean;
  stylesGallery: boolean;
  largeButtons: boolean;
}

export const documentTabs = ["Home", "Insert", "Draw", "Design", "Layout", "References", "Mailings", "Review", "View"] as const;

const documentFull: DocumentRibbonFit = Object.freeze({
  titleSearch: true,
  comments: true,
  editing: true,
  tabCount: documentTabs.length,
  font: true,
  alignment: true,
  stylesGallery: true,
  largeButtons: true,
});
const documentBelow1260 = Object.freeze({ ...documentFull, editing: false, stylesGallery: false });
const documentBelow1040 = Object.freeze({ ...documentBelow1260, titleSearch: false, alignment: false, largeButtons: false });
const documentBelow900 = Object.freeze({ ...documentBelow1040, comments: false, tabCount: narrowTabCount, font: false });

export function documentRibbonFit(width: number): DocumentRibbonFit {
  if (width <= 0 || width >= 1260) return documentFull;
  if (width >= 1040) return documentBelow1260;
  if (width >= 900) return documentBelow1040;
  return documentBelow900;
}
