import { useCallback } from "react";
import type { WindowId } from "../../lib/windowLayout";
import { AppIcon } from "./AppIcon";
import { macDockApps, macSystemDockApps, type ChromeConfig, type DockApp } from "./macApps";
import styles from "./MacChrome.module.css";

export interface MacDockProps {
  config: ChromeConfig;
  minimizedWindows: ReadonlySet<WindowId>;
  onWindowLauncherClick: (id: WindowId) => void;
  registerWindowLauncher: (id: WindowId, element: Element | null) => void;
}

interface DockEntryProps {
  app: DockApp;
  minimized: boolean;
  onWindowLauncherClick: (id: WindowId) => void;
  registerWindowLauncher: (id: WindowId, element: Element | null) => void;
}

function DockEntry({ app, minimized, onWindowLauncherClick, registerWindowLauncher }: DockEntryProps) {
  const { windowId } = app;
  // The window manager flies minimised windows into this element.
  const launcherRef = useCallback(
    (element: HTMLButtonElement | null) => {
      if (windowId) registerWindowLauncher(windowId, element);
    },
    [windowId, registerWindowLauncher],
  );
  const content = (
    <>
      <AppIcon app={app} />
      {app.notification !== undefined && <span className={styles.dockNotification}>{app.notification}</span>}
    </>
  );
  return (
    <div className={styles.dockItem}>
      <span className={styles.dockTooltip}>{app.label}</span>
      {windowId ? (
        <button
          type="button"
          ref={launcherRef}
          className={`${styles.dockButton}${minimized ? ` ${styles.dockButtonMinimized}` : ""}`}
          aria-label={app.label}
          data-window-launcher={windowId}
          onClick={() => onWindowLauncherClick(windowId)}
        >
          {content}
        </button>
      ) : (
        <div className={styles.dockButtonStatic}>{content}</div>
      )}
      <span
        className={`${styles.dockIndicator} ${app.running ? styles.dockIndicatorRunning : styles.dockIndicatorIdle}`}
        data-running={app.running ? "true" : "false"}
      />
    </div>
  );
}

export function MacDock({ config, minimizedWindows, onWindowLauncherClick, registerWindowLauncher }: MacDockProps) {
  const entry = (app: DockApp) => (
    <DockEntry
      key={app.label}
      app={app}
      minimized={app.windowId !== undefined && minimizedWindows.has(app.windowId)}
      onWindowLauncherClick={onWindowLauncherClick}
      registerWindowLauncher={registerWindowLauncher}
    />
  );
  return (
    <nav className={styles.dockWrap} aria-label="Dock">
      <div className={styles.dockSurface}>
        <div className={styles.dockRow}>
          {macDockApps(config).map(entry)}
          <div className={styles.dockDivider} role="separator" />
          {macSystemDockApps.map(entry)}
        </div>
      </div>
    </nav>
  );
}
