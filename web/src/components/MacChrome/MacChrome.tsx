import type { WindowId } from "../../lib/windowLayout";
import { MacDock } from "./MacDock";
import { MacMenuBar } from "./MacMenuBar";
import type { ChromeConfig } from "./macApps";

export interface MacChromeProps {
  currentTime: string;
  appName: string;
  config: ChromeConfig;
  minimizedWindows: ReadonlySet<WindowId>;
  onWindowLauncherClick: (id: WindowId) => void;
  registerWindowLauncher: (id: WindowId, element: Element | null) => void;
}

export function MacChrome({
  currentTime,
  appName,
  config,
  minimizedWindows,
  onWindowLauncherClick,
  registerWindowLauncher,
}: MacChromeProps) {
  return (
    <>
      <MacMenuBar currentTime={currentTime} appName={appName} />
      <MacDock
        config={config}
        minimizedWindows={minimizedWindows}
        onWindowLauncherClick={onWindowLauncherClick}
        registerWindowLauncher={registerWindowLauncher}
      />
    </>
  );
}

export default MacChrome;
