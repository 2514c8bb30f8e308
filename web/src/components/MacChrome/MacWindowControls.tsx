import type { PointerEvent, MouseEvent } from "react";
import styles from "./MacChrome.module.css";

export interface MacWindowControlsProps {
  title: string;
  isMaximized: boolean;
  onClose: () => void;
  onMinimize: () => void;
  onToggleMaximize: () => void;
}

// A press on a light must neither start a header drag nor raise the window.
const stopPress = (event: PointerEvent | MouseEvent) => event.stopPropagation();

export function MacWindowControls({ title, isMaximized, onClose, onMinimize, onToggleMaximize }: MacWindowControlsProps) {
  return (
    <div className={styles.windowControls}>
      <button
        type="button"
        className={styles.close}
        data-window-control="close"
        aria-label={`Close ${title}`}
        onPointerDown={stopPress}
        onMouseDown={stopPress}
        onClick={onClose}
      />
      <button
        type="button"
        className={styles.minimize}
        data-window-control="minimize"
        aria-label={`Minimize ${title}`}
        onPointerDown={stopPress}
        onMouseDown={stopPress}
        onClick={onMinimize}
      />
      <button
        type="button"
        className={styles.maximize}
        data-window-control="maximize"
        aria-label={`${isMaximized ? "Restore" : "Maximize"} ${title}`}
        onPointerDown={stopPress}
        onMouseDown={stopPress}
        onClick={onToggleMaximize}
      />
    </div>
  );
}
