import { colorModeOptions, type ColorMode } from "../../lib/config";
import styles from "./SettingsDrawer.module.css";

export interface AppearanceSwitchProps {
  label: string;
  value: string;
  onSelect: (colorMode: ColorMode) => void;
}

export function AppearanceSwitch({ label, value, onSelect }: AppearanceSwitchProps) {
  return (
    <div className={styles.group}>
      <span className={styles.groupLabel}>{label}</span>
      <div className={styles.segmentedControl}>
        {colorModeOptions.map((option) => (
          <button
            key={option.id}
            type="button"
            className={`${styles.segmentedOption} ${option.id === value ? styles.segmentedOptionActive : styles.segmentedOptionInactive}`}
            aria-pressed={option.id === value}
            onClick={() => onSelect(option.id)}
          >
            {option.label}
          </button>
        ))}
      </div>
    </div>
  );
}
