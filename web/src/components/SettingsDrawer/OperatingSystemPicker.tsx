import { operatingSystemOptions, type OperatingSystem } from "../../lib/config";
import styles from "./SettingsDrawer.module.css";

export interface OperatingSystemPickerProps {
  label: string;
  value: string;
  light: boolean;
  onSelect: (operatingSystem: OperatingSystem) => void;
}

// Our own drawings: an apple with a bite and a leaf, and a window of four panes.
function AppleGlyph() {
  return (
    <svg viewBox="0 0 32 32" aria-hidden="true" focusable="false">
      <path
        fill="currentColor"
        d="M16 9.4C18.2 7.6 21.6 7.2 23.8 9C24.6 9.6 25.2 10.4 25.6 11.2A4 4 0 0 0 26 19.4C25 23 22.4 27.2 19.6 27.2C18.2 27.2 17.4 26.4 16 26.4C14.6 26.4 13.8 27.2 12.4 27.2C9.8 27.2 7.2 23.2 6.2 19.6C5 15.6 5.4 11.2 8.2 9C10.4 7.2 13.8 7.6 16 9.4Z"
      />
      <path fill="currentColor" d="M16.4 7.8C16.4 5.2 18.2 3 21 2.6C21 5.4 19.2 7.4 16.4 7.8Z" />
    </svg>
  );
}

function WindowsGlyph() {
  return (
    <svg viewBox="0 0 32 32" aria-hidden="true" focusable="false">
      <path fill="currentColor" d="M4 4H15.2V15.2H4ZM16.8 4H28V15.2H16.8ZM4 16.8H15.2V28H4ZM16.8 16.8H28V28H16.8Z" />
    </svg>
  );
}

const glyphs: Record<OperatingSystem, () => JSX.Element> = { macos: AppleGlyph, windows: WindowsGlyph };

export function OperatingSystemPicker({ label, value, light, onSelect }: OperatingSystemPickerProps) {
  return (
    <div className={styles.group}>
      <span className={styles.groupLabel}>{label}</span>
      <div className={styles.osGrid}>
        {operatingSystemOptions.map((option) => {
          const Glyph = glyphs[option.id];
          const className = [
            styles.osOption,
            option.id === value ? styles.osOptionActive : styles.osOptionInactive,
            light ? styles.osOptionThemeLight : styles.osOptionThemeDark,
          ].join(" ");
          return (
            <button key={option.id} type="button" className={className} aria-pressed={option.id === value} onClick={() => onSelect(option.id)}>
              <span className={styles.osIconWrap}>
                <Glyph />
              </span>
              <span className={styles.osName}>{option.label}</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}
