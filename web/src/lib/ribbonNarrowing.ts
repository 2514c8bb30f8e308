// Which parts of the two office ribbons fit at a window content width. A width of 0
// means "not measured yet": everything shows until the first measurement.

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

export function spreadsheetRibbonFit(width: number): SpreadsheetRibbonFit {
  const narrowerThan = (limit: number) => width > 0 && width < limit;
  return {
    titleSearch: !narrowerThan(1080),
    comments: !narrowerThan(920),
    tabCount: narrowerThan(920) ? narrowTabCount : spreadsheetTabs.length,
    font: !narrowerThan(920),
    wrapAndMerge: !narrowerThan(1080),
    numberFormat: !narrowerThan(1280),
    largeButtonCount: narrowerThan(1080) ? 0 : narrowerThan(1280) ? 5 : spreadsheetLargeButtonCount,
  };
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

export function documentRibbonFit(width: number): DocumentRibbonFit {
  const narrowerThan = (limit: number) => width > 0 && width < limit;
  return {
    titleSearch: !narrowerThan(1040),
    comments: !narrowerThan(900),
    editing: !narrowerThan(1260),
    tabCount: narrowerThan(900) ? narrowTabCount : documentTabs.length,
    font: !narrowerThan(900),
    alignment: !narrowerThan(1040),
    stylesGallery: !narrowerThan(1260),
    largeButtons: !narrowerThan(1040),
  };
}
