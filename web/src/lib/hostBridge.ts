// The page's door to the native host. Wrappers pass failures through; the guarded
// operations at the bottom never fail and are harmless in an ordinary browser.

type ShellCore = typeof import("../shell/core");
type ShellCoreLoader = () => Promise<ShellCore>;

const importShellCore: ShellCoreLoader = () => import("../shell/core");

let loadShellCore: ShellCoreLoader = importShellCore;
let shellCore: Promise<ShellCore> | null = null;

// The shell's page library is only fetched once the page first talks to the host.
function shellCoreModule(): Promise<ShellCore> {
  if (!shellCore) {
    const loading = loadShellCore();
    shellCore = loading;
    // A failed load fails this call; the next call tries again.
    loading.catch(() => {
      if (shellCore === loading) shellCore = null;
    });
  }
  return shellCore;
}

/** Replaces how the shell library is loaded (tests) and forgets the loaded one. */
export function setShellCoreLoader(loader?: ShellCoreLoader): void {
  loadShellCore = loader ?? importShellCore;
  shellCore = null;
}

export async function invokeHost<T = unknown>(
  command: string,
  args: Record<string, unknown> = {},
): Promise<T> {
  const core = await shellCoreModule();
  return core.invoke<T>(command, args);
}

export function invokeShouldLaunchWindowedFullscreen(): Promise<boolean> {
  return invokeHost<boolean>("should_launch_windowed_fullscreen");
}

export async function invokePresentMainWindow(targetMonitorId?: string | null): Promise<void> {
  const args: Record<string, unknown> = targetMonitorId == null ? {} : { targetMonitorId };
  await invokeHost("present_main_window", args);
}

export async function invokeHideMainWindow(): Promise<void> {
  await invokeHost("hide_main_window");
}

export async function invokeEnterCoverMode(): Promise<void> {
  await invokeHost("enter_cover_mode");
}

export async function invokeExitCoverMode(): Promise<void> {
  await invokeHost("exit_cover_mode");
}

export function invokeLoadLauncherLanguage(): Promise<string | null> {
  return invokeHost<string | null>("load_launcher_language");
}

export function invokeLoadLauncherCoverMonitor(): Promise<string | null> {
  return invokeHost<string | null>("load_launcher_cover_monitor");
}

/** The host's image chooser: an image data URL, or null when none was chosen. */
export function pickWallpaperImage(): Promise<string | null> {
  return invokeHost<string | null>("choose_wallpaper_image");
}

export function isHostWebView(): boolean {
  return typeof window !== "undefined" && window.__VANTORELL_IPC__ != null;
}

/** The platform the page runs on, not the simulated look. */
export function isMacHost(): boolean {
  return typeof navigator !== "undefined" && (navigator.userAgent ?? "").includes("Mac");
}

export async function requestPageFullscreen(): Promise<void> {
  try {
    if (typeof document === "undefined" || document.fullscreenElement) return;
    // Browsers may refuse without a user gesture; that is fine.
    await document.documentElement.requestFullscreen();
  } catch {
    // ignored
  }
}

export async function presentMainWindow(): Promise<void> {
  if (!isHostWebView()) return;
  let target: string | null = null;
  try {
    // Read afresh every time: the launcher may have changed it.
    target = await invokeLoadLauncherCoverMonitor();
  } catch {
    target = null;
  }
  try {
    await invokePresentMainWindow(target);
  } catch {
    // ignored
  }
}

export async function hideMainWindow(): Promise<void> {
  if (!isHostWebView()) return;
  try {
    await invokeHideMainWindow();
  } catch {
    // ignored
  }
}

export async function isWindowedFullscreenLaunch(): Promise<boolean> {
  if (!isHostWebView()) return false;
  try {
    return (await invokeShouldLaunchWindowedFullscreen()) === true;
  } catch {
    return false;
  }
}
