// Limits of the fake editor's two draggable panes.
import { clamp } from "./random";

export const initialExplorerWidth = 286;
export const initialPanelHeight = 220;
/** The bottom panel is never drawn lower than this, whatever it was given. */
export const minPanelHeight = 140;

/** An explorer width kept within the limits of a body row of rowWidth px. */
export function explorerWidthWithin(width: number, rowWidth: number): number {
  const upper = Math.max(240, Math.min(420, rowWidth - 260));
  return clamp(width, 180, upper);
}

/** A bottom panel height kept within the limits of a code and panel column of columnHeight px. */
export function panelHeightWithin(height: number, columnHeight: number): number {
  const upper = Math.max(170, Math.min(420, columnHeight - 180));
  return clamp(height, minPanelHeight, upper);
}

/** The explorer's width after a drag of dx px, within a body row of rowWidth px. */
export function draggedExplorerWidth(startWidth: number, dx: number, rowWidth: number): number {
  return explorerWidthWithin(startWidth + dx, rowWidth);
}

/** The bottom panel's height after a drag of dy px (up is negative), within a column of columnHeight px. */
export function draggedPanelHeight(startHeight: number, dy: number, columnHeight: number): number {
  return panelHeightWithin(startHeight - dy, columnHeight);
}
