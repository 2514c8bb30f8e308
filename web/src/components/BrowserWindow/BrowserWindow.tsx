import type { WindowChromeProps } from "../shared/windowChromeProps";
import { EmptyApplication } from "../shared/EmptyApplication";
import type { ColorMode, Language, OperatingSystem, Profile } from "../../lib/config";
import type { BrowserState, NativeBrowserStatus } from "../../hooks/useNativeBrowser";
export interface BrowserWindowProps extends WindowChromeProps {
  activeTab: string;
  vantorell: boolean;
  profile: Profile;
  language: Language;
  colorMode: ColorMode;
  operatingSystem: OperatingSystem;
  onStateChange: (state: BrowserState) => void;
  onNativeContentHostChange?: (element: HTMLElement | null) => void;
  useNativeWebview: boolean;
  nativeStatus: NativeBrowserStatus;
  nativeMessage: string | null;
  nativeSnapshotDataUrl?: string | null;
  showNativeSnapshot?: boolean;
}

export function BrowserWindow(props: BrowserWindowProps) {
  return <EmptyApplication {...props} />;
}
