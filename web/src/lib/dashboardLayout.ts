// The metrics dashboard adapts to its own measured width; 0 means not measured yet.

export interface DashboardLayout {
  /** One card column, stacked header meta row and footers, smaller values and charts. */
  readonly narrow: boolean;
  /** Columns of the summary grid: 1 narrow, 2 medium, 3 otherwise. */
  readonly summaryColumns: 1 | 2 | 3;
}

export const narrowBelow = 460;
export const mediumBelow = 600;

export function dashboardLayout(width: number): DashboardLayout {
  const measured = width > 0;
  const narrow = measured && width < narrowBelow;
  const medium = measured && width < mediumBelow;
  return { narrow, summaryColumns: narrow ? 1 : medium ? 2 : 3 };
}
