import { useCallback, useRef, useState, type ChangeEvent, type RefObject } from "react";
import {
  invokeEnterCoverMode,
  invokeExitCoverMode,
  isHostWebView,
  pickWallpaperImage,
} from "../lib/hostBridge";
import { wallpaperFailureMessage } from "../lib/wallpaper";
import { prepareWallpaper, prepareWallpaperFile } from "../components/SettingsDrawer/prepareWallpaper";

/** A catalog key, looked up in the current language when shown, or a text shown as it is. */
export type WallpaperStatus = { readonly key: string } | { readonly text: string };

export interface WallpaperChooser {
  status: WallpaperStatus | null;
  working: boolean;
  fileInputRef: RefObject<HTMLInputElement>;
  choose: () => void;
  onFileChange: (event: ChangeEvent<HTMLInputElement>) => void;
  clearStatus: () => void;
}

const choosingImage: WallpaperStatus = { key: "choosing_image" };
const preparingImage: WallpaperStatus = { key: "preparing_image" };
const wallpaperUpdated: WallpaperStatus = { key: "wallpaper_updated" };

function failureStatus(failure: unknown): WallpaperStatus {
  const message = wallpaperFailureMessage(failure);
  return message === null ? { key: "image_error" } : { text: message };
}

async function ignoringFailure(call: () => Promise<void>): Promise<void> {
  try {
    await call();
  } catch {
    // cover mode is best effort; the flow goes on
  }
}

/**
 * The wallpaper choose flows: inside the host it asks the host for an image with
 * cover mode left meanwhile; in a browser it opens the hidden file input.
 * `applyWallpaper` gets the prepared data URL and decides what record it joins.
 */
export function useWallpaperChooser(applyWallpaper: (dataUrl: string) => void): WallpaperChooser {
  const [status, setStatus] = useState<WallpaperStatus | null>(null);
  const [working, setWorking] = useState(false);
  const fileInputRef = useRef<HTMLInputElement>(null);
  // Refs as well as state: a second press can come before the re-render.
  const workingRef = useRef(false);
  const coverModeLeft = useRef(false);
  const apply = useRef(applyWallpaper);
  apply.current = applyWallpaper;

  const begin = (first: WallpaperStatus) => {
    workingRef.current = true;
    setWorking(true);
    setStatus(first);
  };

  const finish = async () => {
    workingRef.current = false;
    setWorking(false);
    if (coverModeLeft.current) {
      coverModeLeft.current = false;
      await ignoringFailure(invokeEnterCoverMode);
    }
  };

  const prepareAndApply = async (prepare: () => Promise<string>) => {
    setStatus(preparingImage);
    apply.current(await prepare());
    setStatus(wallpaperUpdated);
  };

  const chooseInHost = async () => {
    begin(choosingImage);
    coverModeLeft.current = true;
    await ignoringFailure(invokeExitCoverMode);
    try {
      const answer = await pickWallpaperImage();
      if (answer) await prepareAndApply(() => prepareWallpaper(answer));
      else setStatus(null);
    } catch (failure) {
      setStatus(failureStatus(failure));
    } finally {
      await finish();
    }
  };

  // The helpers above touch only refs and state setters, so the handlers can stay stable.
  const choose = useCallback(() => {
    if (workingRef.current) return;
    if (isHostWebView()) {
      void chooseInHost();
      return;
    }
    setTimeout(() => fileInputRef.current?.click(), 0);
  }, []);

  const onFileChange = useCallback((event: ChangeEvent<HTMLInputElement>) => {
    const input = event.currentTarget;
    const file = input.files?.[0] ?? null;
    // Cleared so that choosing the same file again is a change too.
    input.value = "";
    if (!file) return;
    void (async () => {
      begin(preparingImage);
      try {
        await prepareAndApply(() => prepareWallpaperFile(file));
      } catch (failure) {
        setStatus(failureStatus(failure));
      } finally {
        await finish();
      }
    })();
  }, []);

  const clearStatus = useCallback(() => setStatus(null), []);

  return { status, working, fileInputRef, choose, onFileChange, clearStatus };
}
