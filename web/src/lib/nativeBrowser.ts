// Rules of the browser window's native child web views that need no DOM.
import { roundHalfUp } from "./random";

/** "browser-tab-" and the tab id, with every character outside [A-Za-z0-9_:/-] made "-". */
export function nativeWebviewLabel(tabId: string): string {
  return `browser-tab-${tabId}`.replace(/[^A-Za-z0-9_:/-]/g, "-");
}

export interface ViewPlacement {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** A measured rectangle in whole logical pixels, halves rounded up, at least 1 × 1. */
export function viewPlacement(rect: { left: number; top: number; width: number; height: number }): ViewPlacement {
  return {
    left: roundHalfUp(rect.left),
    top: roundHalfUp(rect.top),
    width: Math.max(1, roundHalfUp(rect.width)),
    height: Math.max(1, roundHalfUp(rect.height)),
  };
}

/** Where parked views wait: far off-screen, 1 × 1, hidden. */
export const parkedPlacement: ViewPlacement = Object.freeze({ left: -24000, top: -24000, width: 1, height: 1 });

/** The text of a failure: an error's message, another value's text, or the fallback. */
export function failureMessage(error: unknown, fallback: string): string {
  if (error instanceof Error) return error.message || fallback;
  if (error === undefined || error === null) return fallback;
  return String(error);
}

export type NativeBrowserStatus = "hidden" | "loading" | "ready" | "error";
