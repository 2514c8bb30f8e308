import type { WindowChromeProps } from "../shared/windowChromeProps";
import { EmptyApplication } from "../shared/EmptyApplication";
import type { Stack, OperatingSystem } from "../../lib/config";
import type { TerminalLog } from "../../lib/simulation";
export interface TerminalWindowProps extends WindowChromeProps {
  logs: readonly TerminalLog[];
  vantorell: boolean;
  stack: Stack;
  operatingSystem: OperatingSystem;
}

export function TerminalWindow(props: TerminalWindowProps) {
  return <EmptyApplication {...props} />;
}
