// Limits and arithmetic of turning a chosen image into a stored wallpaper; the
// decoding and encoding that need a document live beside the settings drawer.
import { maxWallpaperDataUrlLength } from "./config";

/** The version shown in the settings drawer; the same as the page's package. */
export const appVersion = "1.2.0";

/** 12 MiB; exactly this much is still accepted. */
export const maxWallpaperFileBytes = 12 * 1024 * 1024;
export const wallpaperLongestEdge = 1920;
export const wallpaperJpegQuality = 0.82;
export { maxWallpaperDataUrlLength };

// Shown as they are, in every language.
export const wallpaperErrors = Object.freeze({
  notAnImage: "Choose an image file.",
  fileTooLarge: "Choose an image smaller than 12 MB.",
  cannotPrepare: "Could not prepare that image.",
  cannotRead: "Could not read that image.",
  stillTooLarge: "That image is still too large after resizing. Choose a smaller one.",
});

export class WallpaperError extends Error {
  override name = "WallpaperError";
}

export interface ImageSize {
  readonly width: number;
  readonly height: number;
}

/** Scales down so the longest edge fits, never up; at least 1 × 1. */
export function wallpaperSize(naturalWidth: number, naturalHeight: number): ImageSize {
  const scale = Math.min(1, wallpaperLongestEdge / Math.max(naturalWidth, naturalHeight));
  // Math.round takes halves up, as wanted.
  return {
    width: Math.max(1, Math.round(naturalWidth * scale)),
    height: Math.max(1, Math.round(naturalHeight * scale)),
  };
}

/** The refusal for a chosen file before it is decoded, or null when it may go on. */
export function wallpaperFileError(file: { readonly type: string; readonly size: number }): string | null {
  if (!file.type.startsWith("image/")) return wallpaperErrors.notAnImage;
  if (file.size > maxWallpaperFileBytes) return wallpaperErrors.fileTooLarge;
  return null;
}

/** The refusal for an image the host answered, or null. */
export function wallpaperDataUrlError(dataUrl: unknown): string | null {
  return typeof dataUrl === "string" && dataUrl.startsWith("data:image/") ? null : wallpaperErrors.notAnImage;
}

/** The refusal for an encoded result, or null when it may be stored. */
export function preparedWallpaperError(dataUrl: unknown): string | null {
  if (typeof dataUrl !== "string" || dataUrl === "") return wallpaperErrors.cannotRead;
  if (dataUrl.length > maxWallpaperDataUrlLength) return wallpaperErrors.stillTooLarge;
  return null;
}

/**
 * A failure's own message when it is an error object (a decoder's DOMException
 * too); null for anything else, such as a host's error string.
 */
export function wallpaperFailureMessage(failure: unknown): string | null {
  const isErrorObject =
    failure instanceof Error || (typeof DOMException !== "undefined" && failure instanceof DOMException);
  return isErrorObject && failure.message !== "" ? failure.message : null;
}
