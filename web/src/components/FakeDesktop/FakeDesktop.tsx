import { memo, useMemo, type CSSProperties, type PointerEvent as ReactPointerEvent } from "react";
import { defaultWallpaperPath, type WorkspaceConfig } from "../../lib/config";
import { translate } from "../../lib/messages";
import type { SimulationState } from "../../lib/simulation";
import { frameTransition, resizeCursor, resizeEdgeAt, resizeEdges, type ResizeEdge, type WindowLayout } from "../../lib/windowLayout";
import { useInert } from "../../hooks/useInert";
import { isWebTabWithUrl, useNativeBrowser } from "../../hooks/useNativeBrowser";
import { frameElementId, isWindowControl, useWindowManager, type WindowManager } from "../WindowManager";
import { MacChrome, macAppName } from "../MacChrome";
import { WindowsTaskbar, WindowsTitleBar } from "../WindowsChrome";
import { SettingsDrawer } from "../SettingsDrawer";
import { WindowContent, type WindowContentProps } from "./WindowContent";
import { windowTitle } from "./windowTitle";
import styles from "./FakeDesktop.module.css";

export interface FakeDesktopProps {
  simulation: SimulationState;
  cursorHidden: boolean;
  config: WorkspaceConfig;
  settingsOpen: boolean;
  onCloseSettings: () => void;
  onConfigChange: (config: WorkspaceConfig) => void;
}

const macFontStack = '"SF Pro Text", "SF Pro Display", -apple-system, BlinkMacSystemFont, "Helvetica Neue", sans-serif';
const windowsFontStack = '"Segoe UI Variable Text", "Segoe UI Variable Display", "Segoe UI Variable", "Segoe UI", sans-serif';

// Clock texts always follow US-English rules, whatever the page's language.
const timeFormat = new Intl.DateTimeFormat("en-US", { hour: "numeric", minute: "2-digit", hour12: true });
const dateFormat = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric" });

/** For example 3:07 PM; some engines put a narrow space before the day period. */
export function formatClockTime(date: Date): string {
  return timeFormat.format(date).replace(/[\u202f\u00a0]/g, " ");
}

/** For example Dec 14. */
export function formatClockDate(date: Date): string {
  return dateFormat.format(date);
}

const handleClass: Record<ResizeEdge, string> = {
  n: styles.handleN,
  s: styles.handleS,
  w: styles.handleW,
  e: styles.handleE,
  nw: styles.handleNw,
  ne: styles.handleNe,
  sw: styles.handleSw,
  se: styles.handleSe,
};

type FrameActions = Pick<
  WindowManager,
  "bringToFront" | "startResize" | "startResizeFromEdge" | "startDrag" | "toggleHidden" | "toggleMinimize" | "toggleMaximize"
>;

interface FrameProps {
  layout: WindowLayout;
  stackIndex: number;
  config: WorkspaceConfig;
  isAnimated: boolean;
  isInteracting: boolean;
  resizeEdge: ResizeEdge | undefined;
  untilted: boolean;
  actions: FrameActions;
  content: Omit<WindowContentProps, "layoutId" | "isMaximized">;
}

const WindowFrame = memo(function WindowFrame({
  layout,
  stackIndex,
  config,
  isAnimated,
  isInteracting,
  resizeEdge,
  untilted,
  actions,
  content,
}: FrameProps) {
  const slot = layout.id;
  const mac = config.operatingSystem === "macos";
  const light = config.colorMode === "light";
  const maximized = layout.isMaximized === true;
  const minimized = layout.isMinimized === true;
  const { bringToFront, startResize, startResizeFromEdge, startDrag, toggleHidden, toggleMinimize, toggleMaximize } = actions;
  // A minimised frame is invisible: its controls take no focus and no keys.
  const frameRef = useInert<HTMLElement>(minimized);

  const transform = minimized
    ? "rotate(0deg) scale(0.92)"
    : maximized || (slot === "browser" && untilted)
      ? "rotate(0deg)"
      : `rotate(${layout.rotation}deg)`;

  const style: CSSProperties = {
    left: layout.position.x,
    top: layout.position.y,
    width: layout.size.width,
    height: layout.size.height,
    zIndex: stackIndex + 10,
    transition: isAnimated && !isInteracting ? frameTransition : "none",
    transform,
    opacity: minimized ? 0 : 1,
    pointerEvents: minimized ? "none" : undefined,
    cursor: isInteracting && resizeEdge ? resizeCursor(resizeEdge) : undefined,
  };

  const onFramePointerDown = (event: ReactPointerEvent<HTMLElement>) => {
    bringToFront(slot);
    const edge = resizeEdgeAt(event.clientX, event.clientY, event.currentTarget.getBoundingClientRect());
    if (!edge) return;
    event.preventDefault();
    event.stopPropagation();
    startResize(slot, event.clientX, event.clientY);
  };

  const onTitleBarPointerDown = (event: ReactPointerEvent<HTMLElement>) => {
    if (isWindowControl(event.target)) return;
    const frame = event.currentTarget.closest("section");
    if (frame && resizeEdgeAt(event.clientX, event.clientY, frame.getBoundingClientRect())) return;
    event.preventDefault();
    startDrag(slot, event.clientX, event.clientY);
  };

  const className = [
    styles.frame,
    "window-sheen",
    light ? styles.frameLight : "",
    mac ? styles.frameMac : styles.frameWindows,
    maximized ? styles.frameMaximized : "",
  ]
    .filter(Boolean)
    .join(" ");

  return (
    <section ref={frameRef} id={frameElementId(slot)} className={className} style={style} onPointerDown={onFramePointerDown}>
      {!mac && (
        <div className={`${styles.titleBar} ${light ? styles.titleBarLight : ""}`} onPointerDown={onTitleBarPointerDown}>
          <WindowsTitleBar
            title={windowTitle(slot, config)}
            isMaximized={maximized}
            colorMode={config.colorMode}
            onClose={() => toggleHidden(slot)}
            onMinimize={() => toggleMinimize(slot)}
            onToggleMaximize={() => toggleMaximize(slot)}
          />
        </div>
      )}
      {!maximized &&
        !minimized &&
        resizeEdges.map((edge) => (
          <div
            key={edge}
            data-resize-edge={edge}
            className={`${styles.handle} ${handleClass[edge]}`}
            onPointerDown={(event) => {
              event.preventDefault();
              event.stopPropagation();
              startResizeFromEdge(slot, edge, event.clientX, event.clientY);
            }}
          />
        ))}
      <div className={styles.body}>
        <WindowContent layoutId={slot} isMaximized={maximized} {...content} />
      </div>
    </section>
  );
});

/** The whole simulated desktop: wallpaper, chrome, window frames, reopen tray and settings. */
export function FakeDesktop({ simulation, cursorHidden, config, settingsOpen, onCloseSettings, onConfigChange }: FakeDesktopProps) {
  const manager = useWindowManager({ operatingSystem: config.operatingSystem, profile: config.profile });
  const { layouts, zOrder, orderedLayouts, hiddenLayouts, frontmostWindowId, interactingWindowId, animatedWindowId } = manager;
  const browser = useNativeBrowser({
    simulation,
    operatingSystem: config.operatingSystem,
    settingsOpen,
    layouts,
    frontmostWindowId,
    interactingWindowId,
    animatedWindowId,
  });

  const mac = config.operatingSystem === "macos";
  const now = new Date();
  const currentTime = formatClockTime(now);
  const currentDate = formatClockDate(now);
  const wallpaper = config.backgroundImage ?? defaultWallpaperPath(config.operatingSystem);
  const resizeEdge = manager.interactingResizeEdge ?? undefined;
  const untilted = isWebTabWithUrl(browser.selectedBrowserTab);

  // Kept stable so that a drag re-renders only the moved frame, not the applications.
  const { bringToFront, startResize, startResizeFromEdge, startDrag, toggleHidden, toggleMinimize, toggleMaximize } = manager;
  const actions = useMemo<FrameActions>(
    () => ({ bringToFront, startResize, startResizeFromEdge, startDrag, toggleHidden, toggleMinimize, toggleMaximize }),
    [bringToFront, startResize, startResizeFromEdge, startDrag, toggleHidden, toggleMinimize, toggleMaximize],
  );
  const snapshotDataUrl = browser.activeBrowserSnapshot?.dataUrl ?? null;
  const content = useMemo<FrameProps["content"]>(
    () => ({
      simulation,
      config,
      browserNativeStatus: browser.browserNativeStatus,
      browserNativeMessage: browser.browserNativeMessage,
      activeBrowserSnapshotDataUrl: snapshotDataUrl,
      hasFreshBrowserSnapshot: browser.hasFreshBrowserSnapshot,
      shouldShowFrozenBrowserSnapshot: browser.shouldShowFrozenBrowserSnapshot,
      onBrowserStateChange: browser.setBrowserState,
      onBrowserNativeContentHostChange: browser.setBrowserNativeHost,
      onCloseWindow: toggleHidden,
      onMinimizeWindow: toggleMinimize,
      onToggleMaximizeWindow: toggleMaximize,
      onMacTitleBarPointerDown: manager.handleMacTitleBarPointerDown,
    }),
    [
      simulation,
      config,
      browser.browserNativeStatus,
      browser.browserNativeMessage,
      snapshotDataUrl,
      browser.hasFreshBrowserSnapshot,
      browser.shouldShowFrozenBrowserSnapshot,
      browser.setBrowserState,
      browser.setBrowserNativeHost,
      toggleHidden,
      toggleMinimize,
      toggleMaximize,
      manager.handleMacTitleBarPointerDown,
    ],
  );

  const rootStyle = { "--tesk-ui-font": mac ? macFontStack : windowsFontStack } as CSSProperties;
  const launcher = {
    config,
    minimizedWindows: manager.minimizedWindows,
    onWindowLauncherClick: manager.activateWindow,
    registerWindowLauncher: manager.registerWindowLauncher,
  };

  return (
    <main
      className={[styles.desktop, cursorHidden ? styles.cursorHidden : "", interactingWindowId ? styles.pointerAction : ""]
        .filter(Boolean)
        .join(" ")}
      style={{ ...rootStyle, cursor: cursorHidden ? "none" : "default" }}
      data-operating-system={config.operatingSystem}
      data-color-mode={config.colorMode}
    >
      <div className={styles.wallpaper} style={{ backgroundImage: `url("${wallpaper}")` }} />
      {mac ? (
        <MacChrome currentTime={currentTime} appName={macAppName(frontmostWindowId, config)} {...launcher} />
      ) : (
        <WindowsTaskbar currentTime={currentTime} currentDate={currentDate} activeWindowId={frontmostWindowId} {...launcher} />
      )}
      {orderedLayouts.map((layout) => (
        <WindowFrame
          key={layout.id}
          layout={layout}
          stackIndex={zOrder.indexOf(layout.id)}
          config={config}
          isAnimated={animatedWindowId === layout.id}
          isInteracting={interactingWindowId === layout.id}
          resizeEdge={interactingWindowId === layout.id ? resizeEdge : undefined}
          untilted={untilted}
          actions={actions}
          content={content}
        />
      ))}
      {hiddenLayouts.length > 0 && manager.maximizedWindowId === null && (
        <div className={`${styles.tray} ${mac ? "" : styles.trayAboveTaskbar}`}>
          {hiddenLayouts.map((layout) => (
            <button key={layout.id} type="button" className={styles.trayButton} onClick={() => manager.restoreWindow(layout.id)}>
              {`${translate(config.language, "reopen")} ${layout.title}`}
            </button>
          ))}
        </div>
      )}
      <SettingsDrawer config={config} open={settingsOpen} onClose={onCloseSettings} onChange={onConfigChange} />
    </main>
  );
}

export default FakeDesktop;
