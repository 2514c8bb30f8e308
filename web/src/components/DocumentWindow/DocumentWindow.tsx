import type { WindowChromeProps } from "../shared/windowChromeProps";
import { EmptyApplication } from "../shared/EmptyApplication";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
export interface DocumentWindowProps extends WindowChromeProps {
  vantorell: boolean;
  operatingSystem: OperatingSystem;
  colorMode: ColorMode;
  language: Language;
}

export function DocumentWindow(props: DocumentWindowProps) {
  return <EmptyApplication {...props} />;
}
