import { memo, useEffect, useRef } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import type { Stack, OperatingSystem } from "../../lib/config";
import { getShellLabel } from "../../lib/content";
import type { LogLevel, TerminalLog } from "../../lib/simulation";
import { terminalLevelLook } from "../../lib/terminalLevels";
import styles from "./TerminalWindow.module.css";

export interface TerminalWindowProps extends WindowChromeProps {
  logs: readonly TerminalLog[];
  vantorell: boolean;
  stack: Stack;
  operatingSystem: OperatingSystem;
}

const rowClass: Record<LogLevel, string> = {
  info: styles.logInfo,
  warn: styles.logWarn,
  critical: styles.logCritical,
};

const LogRow = memo(function LogRow({ log }: { log: TerminalLog }) {
  const { tone, prefix } = terminalLevelLook(log.level);
  const critical = tone === "critical";
  return (
    <div className={`${styles.logRow} ${rowClass[tone]}`}>
      <span className={critical ? `${styles.service} ${styles.serviceCritical}` : styles.service}>{log.service}</span>
      <span className={critical ? styles.criticalText : undefined}>
        {prefix}
        {log.text}
      </span>
    </div>
  );
});

/** The read-only log of the simulation's terminal lines, always dark. */
export const TerminalWindow = memo(function TerminalWindow({
  logs,
  vantorell,
  stack,
  operatingSystem,
  macWindowControls,
  onMacTitleBarPointerDown,
}: TerminalWindowProps) {
  const viewportRef = useRef<HTMLDivElement>(null);
  const scrolledOnce = useRef(false);
  const mac = operatingSystem === "macos";

  // The user cannot scroll the log; every new list brings the newest line into view.
  // The first list is already in place when the window appears, later ones glide in.
  useEffect(() => {
    const viewport = viewportRef.current;
    if (!viewport) return;
    viewport.scrollTo?.({ top: viewport.scrollHeight, behavior: scrolledOnce.current ? "smooth" : "auto" });
    scrolledOnce.current = true;
  }, [logs]);

  return (
    <div className={`${styles.window} ${vantorell ? styles.windowPanic : styles.windowCalm}`}>
      <div className={styles.header} onPointerDown={mac ? onMacTitleBarPointerDown : undefined}>
        {mac && <div className={styles.macControls}>{macWindowControls}</div>}
        <span>{getShellLabel(stack)}</span>
      </div>
      <div ref={viewportRef} className={styles.viewport}>
        {logs.map((log) => (
          <LogRow key={log.id} log={log} />
        ))}
        <div className={vantorell ? `${styles.prompt} ${styles.promptPanic}` : styles.prompt}>
          <span className="animate-blink">_</span>
        </div>
      </div>
    </div>
  );
});
