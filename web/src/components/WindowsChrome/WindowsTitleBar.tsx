import type { MouseEvent, PointerEvent } from "react";
import styles from "./WindowsChrome.module.css";

export interface WindowsTitleBarProps {
  title: string;
  isMaximized: boolean;
  colorMode: string;
  onClose: () => void;
  onMinimize: () => void;
  onToggleMaximize: () => void;
}

// A press on a button must neither start a drag nor raise the window.
const stopPress = (event: PointerEvent | MouseEvent) => event.stopPropagation();

export function WindowsTitleBar({ title, isMaximized, colorMode, onClose, onMinimize, onToggleMaximize }: WindowsTitleBarProps) {
  const buttons = [
    { control: "minimize", label: `Minimize ${title}`, glyph: "codicon-chrome-minimize", onClick: onMinimize, extra: "" },
    {
      control: "maximize",
      label: `${isMaximized ? "Restore" : "Maximize"} ${title}`,
      glyph: isMaximized ? "codicon-chrome-restore" : "codicon-chrome-maximize",
      onClick: onToggleMaximize,
      extra: "",
    },
    { control: "close", label: `Close ${title}`, glyph: "codicon-chrome-close", onClick: onClose, extra: ` ${styles.windowControlClose}` },
  ];
  return (
    <div className={`${styles.windowControls}${colorMode === "light" ? ` ${styles.windowControlsLight}` : ""}`}>
      <div />
      <div className={styles.windowTitleWrap}>
        <span className={styles.windowTitle}>{title}</span>
      </div>
      <div className={styles.windowControlActions}>
        {buttons.map((button) => (
          <button
            key={button.control}
            type="button"
            className={`${styles.windowControlButton}${button.extra}`}
            data-window-control={button.control}
            aria-label={button.label}
            onPointerDown={stopPress}
            onMouseDown={stopPress}
            onClick={button.onClick}
          >
            <i className={`codicon ${button.glyph} ${styles.windowControlIcon}`} aria-hidden="true" />
          </button>
        ))}
      </div>
    </div>
  );
}

export default WindowsTitleBar;
