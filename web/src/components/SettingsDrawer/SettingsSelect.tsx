import { useId } from "react";
import type { ConfigOption } from "../../lib/config";
import styles from "./SettingsDrawer.module.css";

export interface SettingsSelectProps<T extends string> {
  label: string;
  value: string;
  options: readonly ConfigOption<T>[];
  onSelect: (id: T) => void;
}

export function SettingsSelect<T extends string>({ label, value, options, onSelect }: SettingsSelectProps<T>) {
  const id = useId();
  return (
    <div className={styles.group}>
      <label className={styles.compactField} htmlFor={id}>
        <span className={styles.groupLabel}>{label}</span>
        <span className={styles.selectWrap}>
          <select id={id} className={styles.selectInput} value={value} onChange={(event) => onSelect(event.target.value as T)}>
            {options.map((option) => (
              <option key={option.id} value={option.id}>
                {option.label}
              </option>
            ))}
          </select>
          <svg className={styles.selectCaret} viewBox="0 0 16 16" aria-hidden="true" focusable="false">
            <path d="M4 6.5L8 10.5L12 6.5" fill="none" stroke="currentColor" strokeWidth="1.4" strokeLinecap="round" strokeLinejoin="round" />
          </svg>
        </span>
      </label>
    </div>
  );
}
