import { useCallback } from "react";
import type { WindowId } from "../../lib/windowLayout";
import type { ChromeConfig } from "../MacChrome/macApps";
import { TaskbarIcon } from "./TaskbarIcon";
import { taskbarApps, type TaskbarApp } from "./taskbarApps";
import styles from "./WindowsChrome.module.css";

export interface WindowsTaskbarProps {
  currentTime: string;
  currentDate: string;
  config: ChromeConfig;
  activeWindowId: WindowId | null | undefined;
  minimizedWindows: ReadonlySet<WindowId>;
  onWindowLauncherClick: (id: WindowId) => void;
  registerWindowLauncher: (id: WindowId, element: Element | null) => void;
}

type ButtonState = "active" | "minimized" | "idle";

interface TaskbarButtonProps {
  app: TaskbarApp;
  state: ButtonState;
  onWindowLauncherClick: (id: WindowId) => void;
  registerWindowLauncher: (id: WindowId, element: Element | null) => void;
}

const buttonClass: Record<ButtonState, string> = {
  active: styles.taskbarButtonActive,
  minimized: styles.taskbarButtonMinimized,
  idle: "",
};

const indicatorClass: Record<ButtonState, string> = {
  active: styles.taskbarIndicatorActive,
  minimized: styles.taskbarIndicatorMinimized,
  idle: styles.taskbarIndicatorIdle,
};

function TaskbarButton({ app, state, onWindowLauncherClick, registerWindowLauncher }: TaskbarButtonProps) {
  const { windowId } = app;
  // The window manager flies minimised windows into this element.
  const launcherRef = useCallback(
    (element: HTMLButtonElement | null) => registerWindowLauncher(windowId, element),
    [windowId, registerWindowLauncher],
  );
  return (
    <button
      type="button"
      ref={launcherRef}
      title={app.label}
      className={`${styles.taskbarButton} ${buttonClass[state]}`.trim()}
      data-window-launcher={windowId}
      data-state={state}
      onClick={() => onWindowLauncherClick(windowId)}
    >
      <TaskbarIcon id={app.id} label={app.label} />
      <span className={`${styles.taskbarIndicator} ${indicatorClass[state]}`} />
    </button>
  );
}

export function WindowsTaskbar({
  currentTime,
  currentDate,
  config,
  activeWindowId,
  minimizedWindows,
  onWindowLauncherClick,
  registerWindowLauncher,
}: WindowsTaskbarProps) {
  const light = config.colorMode === "light";
  const stateOf = (id: WindowId): ButtonState =>
    id === activeWindowId ? "active" : minimizedWindows.has(id) ? "minimized" : "idle";
  return (
    <footer className={`${styles.taskbar} ${light ? styles.taskbarLight : styles.taskbarDark}`}>
      <div className={styles.taskbarLeft}>
        <button type="button" className={`${styles.startButton}${light ? ` ${styles.startButtonLight}` : ""}`}>
          <img src="/icons/windows-start-menu.png" alt="Start" draggable={false} className={styles.startIcon} />
        </button>
        <div className={`${styles.search}${light ? ` ${styles.searchLight}` : ""}`}>
          <i className={`codicon codicon-search ${styles.searchIcon}`} aria-hidden="true" />
          <span>Search</span>
        </div>
        <div className={styles.appStrip}>
          {taskbarApps(config).map((app) => (
            <TaskbarButton
              key={app.label}
              app={app}
              state={stateOf(app.windowId)}
              onWindowLauncherClick={onWindowLauncherClick}
              registerWindowLauncher={registerWindowLauncher}
            />
          ))}
        </div>
      </div>
      <div className={`${styles.taskbarRight}${light ? ` ${styles.taskbarRightLight}` : ""}`}>
        <i className={`codicon codicon-remote ${styles.trayIcon}`} aria-hidden="true" />
        <i className={`codicon codicon-unmute ${styles.trayIcon}`} aria-hidden="true" />
        <div className={styles.clockWrap}>
          <div>{currentTime}</div>
          <div className={styles.date}>{currentDate}</div>
        </div>
      </div>
    </footer>
  );
}

export default WindowsTaskbar;
