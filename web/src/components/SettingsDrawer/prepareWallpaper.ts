// Decodes a chosen image and re-encodes it as a JPEG data URL small enough to store.
import {
  WallpaperError,
  preparedWallpaperError,
  wallpaperDataUrlError,
  wallpaperErrors,
  wallpaperFileError,
  wallpaperJpegQuality,
  wallpaperSize,
} from "../../lib/wallpaper";

/** Resolves once decoded; a decoding failure rejects with the browser's own error. */
async function decodeImage(source: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.decoding = "async";
  image.src = source;
  await image.decode();
  return image;
}

function encodeJpeg(canvas: HTMLCanvasElement): Promise<Blob | null> {
  return new Promise((resolve) => canvas.toBlob(resolve, "image/jpeg", wallpaperJpegQuality));
}

function readAsDataUrl(blob: Blob): Promise<unknown> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(new WallpaperError(wallpaperErrors.cannotRead));
    reader.readAsDataURL(blob);
  });
}

async function scaleToJpeg(image: HTMLImageElement): Promise<string> {
  const { width, height } = wallpaperSize(image.naturalWidth, image.naturalHeight);
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  // An opaque canvas starts black, so transparent parts of the image come out black.
  const context = canvas.getContext("2d", { alpha: false });
  if (!context) throw new WallpaperError(wallpaperErrors.cannotPrepare);
  context.drawImage(image, 0, 0, width, height);
  const blob = await encodeJpeg(canvas);
  if (!blob || blob.size === 0) throw new WallpaperError(wallpaperErrors.cannotPrepare);
  const dataUrl = await readAsDataUrl(blob);
  const refusal = preparedWallpaperError(dataUrl);
  if (refusal) throw new WallpaperError(refusal);
  return dataUrl as string;
}

/** An image file from the file input → a JPEG image data URL. */
export async function prepareWallpaperFile(file: File): Promise<string> {
  const refusal = wallpaperFileError(file);
  if (refusal) throw new WallpaperError(refusal);
  const objectUrl = URL.createObjectURL(file);
  try {
    return await scaleToJpeg(await decodeImage(objectUrl));
  } finally {
    URL.revokeObjectURL(objectUrl);
  }
}

/** An image data URL answered by the host → a JPEG image data URL. */
export async function prepareWallpaper(dataUrl: string): Promise<string> {
  const refusal = wallpaperDataUrlError(dataUrl);
  if (refusal) throw new WallpaperError(refusal);
  return scaleToJpeg(await decodeImage(dataUrl));
}
