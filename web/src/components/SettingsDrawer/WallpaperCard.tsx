import { defaultWallpaperPath, type WorkspaceConfig } from "../../lib/config";
import { translate } from "../../lib/messages";
import type { WallpaperChooser } from "../../hooks/useWallpaperChooser";
import styles from "./SettingsDrawer.module.css";

export interface WallpaperCardProps {
  config: WorkspaceConfig;
  chooser: WallpaperChooser;
  onRemove: () => void;
}

function badgeKey(config: WorkspaceConfig): string {
  if (config.backgroundImage) return "custom_photo";
  return config.operatingSystem === "macos" ? "default_wallpaper_macos" : "default_wallpaper_windows";
}

/** The preview of the wallpaper in use with its badge, the choose and remove buttons and the status line. */
export function WallpaperCard({ config, chooser, onRemove }: WallpaperCardProps) {
  const text = (key: string) => translate(config.language, key);
  const wallpaper = config.backgroundImage ?? defaultWallpaperPath(config.operatingSystem);
  const { status, working } = chooser;
  const statusText = status === null ? text("wallpaper_default_copy") : "key" in status ? text(status.key) : status.text;

  return (
    <div className={styles.group}>
      <span className={styles.groupLabel}>{text("desktop_photo")}</span>
      <div className={styles.photoCard}>
        <div className={styles.photoPreview} style={{ backgroundImage: `url("${wallpaper}")` }}>
          <span className={styles.photoBadge}>{text(badgeKey(config))}</span>
        </div>
        <div className={styles.photoActions}>
          <button type="button" className={styles.photoButton} disabled={working} onClick={chooser.choose}>
            {text(working ? "working" : "choose")}
          </button>
          {config.backgroundImage && (
            <button type="button" className={styles.photoRemoveButton} disabled={working} onClick={onRemove}>
              {text("remove")}
            </button>
          )}
        </div>
        <p className={styles.photoCopy} aria-live="polite">
          {statusText}
        </p>
        <input ref={chooser.fileInputRef} type="file" accept="image/*" className={styles.hiddenInput} onChange={chooser.onFileChange} />
      </div>
    </div>
  );
}
