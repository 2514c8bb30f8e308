import { memo, useCallback, useRef } from "react";
import { languageOptions, profileOptions, type WorkspaceConfig } from "../../lib/config";
import { translate } from "../../lib/messages";
import { appVersion } from "../../lib/wallpaper";
import { useInert } from "../../hooks/useInert";
import { useWallpaperChooser } from "../../hooks/useWallpaperChooser";
import { AppearanceSwitch } from "./AppearanceSwitch";
import { DeveloperSettings } from "./DeveloperSettings";
import { OperatingSystemPicker } from "./OperatingSystemPicker";
import { SettingsSelect } from "./SettingsSelect";
import { WallpaperCard } from "./WallpaperCard";
import styles from "./SettingsDrawer.module.css";

export interface SettingsDrawerProps {
  config: WorkspaceConfig;
  open: boolean;
  onClose: () => void;
  onChange: (config: WorkspaceConfig) => void;
}

/**
 * The newest record: the one last sent from here, or a newer one from the parent.
 * A wallpaper that finishes preparing joins this record, so edits made meanwhile survive.
 */
function useLatestConfig(config: WorkspaceConfig, onChange: (config: WorkspaceConfig) => void) {
  const latest = useRef(config);
  const received = useRef(config);
  if (received.current !== config) {
    received.current = config;
    latest.current = config;
  }
  const send = useRef(onChange);
  send.current = onChange;
  return useCallback(<K extends keyof WorkspaceConfig>(key: K, value: WorkspaceConfig[K]) => {
    const next: WorkspaceConfig = { ...latest.current, [key]: value };
    latest.current = next;
    send.current(next);
  }, []);
}

/** The settings panel that slides in from the right over the whole desktop. */
export const SettingsDrawer = memo(function SettingsDrawer({ config, open, onClose, onChange }: SettingsDrawerProps) {
  const edit = useLatestConfig(config, onChange);
  const chooser = useWallpaperChooser(useCallback((dataUrl: string) => edit("backgroundImage", dataUrl), [edit]));
  const { clearStatus } = chooser;
  const onRemove = useCallback(() => {
    clearStatus();
    edit("backgroundImage", null);
  }, [clearStatus, edit]);

  // Closed, it is off screen: none of its controls may take the keyboard.
  const overlayRef = useInert<HTMLDivElement>(!open);

  const light = config.colorMode === "light";
  const text = (key: string) => translate(config.language, key);

  return (
    <div
      ref={overlayRef}
      className={`${styles.overlay} ${open ? styles.overlayOpen : styles.overlayClosed}`}
      aria-hidden={open ? undefined : true}
    >
      <div className={`${styles.backdrop} ${open ? styles.backdropOpen : styles.backdropClosed}`} onClick={onClose} />
      <aside
        className={`${styles.drawer} ${light ? styles.drawerLight : styles.drawerDark} ${open ? styles.drawerOpen : styles.drawerClosed}`}
      >
        <div className={styles.header}>
          <div>
            <p className={styles.eyebrow}>{text("configure_eyebrow")}</p>
            <h2 className={styles.title}>{text("settings_title")}</h2>
            <p className={styles.copy}>{text("settings_copy")}</p>
          </div>
          <button type="button" className={styles.closeButton} onClick={onClose}>
            {text("close")}
          </button>
        </div>
        <div className={styles.body}>
          <div className={styles.sectionStack}>
            <WallpaperCard config={config} chooser={chooser} onRemove={onRemove} />
            <SettingsSelect
              label={text("workspace_profile")}
              value={config.profile}
              options={profileOptions}
              onSelect={(profile) => edit("profile", profile)}
            />
            <SettingsSelect
              label={text("language")}
              value={config.language}
              options={languageOptions}
              onSelect={(language) => edit("language", language)}
            />
            {config.profile === "developer" && <DeveloperSettings config={config} onEdit={edit} />}
            <OperatingSystemPicker
              label={text("operating_system")}
              value={config.operatingSystem}
              light={light}
              onSelect={(operatingSystem) => edit("operatingSystem", operatingSystem)}
            />
            <AppearanceSwitch label={text("appearance")} value={config.colorMode} onSelect={(colorMode) => edit("colorMode", colorMode)} />
            <div className={styles.group}>
              <span className={styles.groupLabel}>{text("application")}</span>
              <div className={styles.infoCard}>
                <div className={styles.infoRow}>
                  <span className={styles.infoLabel}>{text("version")}</span>
                  <span className={styles.infoValue}>{appVersion}</span>
                </div>
              </div>
            </div>
          </div>
        </div>
      </aside>
    </div>
  );
});
