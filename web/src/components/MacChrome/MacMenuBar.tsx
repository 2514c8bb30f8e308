import { macMenuTitles } from "./macApps";
import styles from "./MacChrome.module.css";

export interface MacMenuBarProps {
  currentTime: string;
  appName: string;
}

// Our own drawing of an apple with a bite and a leaf.
function AppleLogo() {
  return (
    <svg className={styles.appleLogo} viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path
        fill="currentColor"
        d="M8 4.7C9.1 3.8 10.8 3.6 11.9 4.5C12.3 4.8 12.6 5.2 12.8 5.6A2 2 0 0 0 13 9.7C12.5 11.5 11.2 13.6 9.8 13.6C9.1 13.6 8.7 13.2 8 13.2C7.3 13.2 6.9 13.6 6.2 13.6C4.9 13.6 3.6 11.6 3.1 9.8C2.5 7.8 2.7 5.6 4.1 4.5C5.2 3.6 6.9 3.8 8 4.7Z"
      />
      <path fill="currentColor" d="M8.2 3.9C8.2 2.6 9.1 1.5 10.5 1.3C10.5 2.7 9.6 3.7 8.2 3.9Z" />
    </svg>
  );
}

export function MacMenuBar({ currentTime, appName }: MacMenuBarProps) {
  return (
    <header className={`${styles.menuBar} ${styles.menuBarSystem}`}>
      <div className={styles.menuLeft}>
        <AppleLogo />
        <span className={styles.menuAppName}>{appName}</span>
        {macMenuTitles(appName).map((title) => (
          <span key={title}>{title}</span>
        ))}
      </div>
      <div className={styles.menuRight}>
        <i className={`codicon codicon-broadcast ${styles.menuStatusIcon}`} aria-hidden="true" />
        <i className={`codicon codicon-bell ${styles.menuStatusIcon}`} aria-hidden="true" />
        <i className={`codicon codicon-account ${styles.menuStatusIcon}`} aria-hidden="true" />
        <span className={styles.menuTime}>{currentTime}</span>
      </div>
    </header>
  );
}
