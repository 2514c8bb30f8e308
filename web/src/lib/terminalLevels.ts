import type { LogLevel } from "./simulation";

export interface TerminalLevelLook {
  /** The level the row is drawn as; anything unknown is drawn as info. */
  readonly tone: LogLevel;
  /** Written directly before the line's text. */
  readonly prefix: string;
}

const looks: Readonly<Record<LogLevel, TerminalLevelLook>> = {
  info: { tone: "info", prefix: "[info] " },
  warn: { tone: "warn", prefix: "[warn] " },
  critical: { tone: "critical", prefix: "[crit] " },
};

/** How a terminal line of this level is drawn. */
export function terminalLevelLook(level: string): TerminalLevelLook {
  return level === "warn" || level === "critical" ? looks[level] : looks.info;
}
