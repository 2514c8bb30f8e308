import type { WindowChromeProps } from "../shared/windowChromeProps";
import { EmptyApplication } from "../shared/EmptyApplication";
import type { ColorMode, OperatingSystem, Stack } from "../../lib/config";
export interface EditorWindowProps extends WindowChromeProps {
  activeFileId: string;
  cursorLine: number;
  vantorell: boolean;
  stack: Stack;
  colorMode: ColorMode;
  operatingSystem: OperatingSystem;
}

export function EditorWindow(props: EditorWindowProps) {
  return <EmptyApplication {...props} />;
}
