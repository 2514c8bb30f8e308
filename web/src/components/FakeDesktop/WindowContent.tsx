import { memo, type ReactNode } from "react";
import type { WorkspaceConfig } from "../../lib/config";
import type { WindowId } from "../../lib/windowLayout";
import type { PointerPress } from "../WindowManager";
import type { BrowserState, NativeBrowserStatus } from "../../hooks/useNativeBrowser";
import type { SimulationState } from "../../lib/simulation";
import { MacWindowControls } from "../MacChrome";
import { windowTitle } from "./windowTitle";

export interface WindowContentProps {
  layoutId: WindowId;
  isMaximized: boolean;
  simulation: SimulationState;
  config: WorkspaceConfig;
  browserNativeStatus: NativeBrowserStatus;
  browserNativeMessage: string | null;
  activeBrowserSnapshotDataUrl: string | null;
  hasFreshBrowserSnapshot: boolean;
  shouldShowFrozenBrowserSnapshot: boolean;
  onBrowserStateChange: (state: BrowserState) => void;
  onBrowserNativeContentHostChange: (element: HTMLElement | null) => void;
  onCloseWindow: (id: WindowId) => void;
  onMinimizeWindow: (id: WindowId) => void;
  onToggleMaximizeWindow: (id: WindowId) => void;
  onMacTitleBarPointerDown: (id: WindowId, event: PointerPress) => void;
}

/** What every application receives for its own header. */
export interface WindowChromeProps {
  macWindowControls: ReactNode;
  onMacTitleBarPointerDown: (event: PointerPress) => void;
}

/**
 * An application that has nothing to show yet: in the macOS look it still draws
 * the header that carries the traffic lights and moves the window.
 */
function EmptyApplication({ macWindowControls, onMacTitleBarPointerDown, operatingSystem }: WindowChromeProps & { operatingSystem: string }) {
  if (operatingSystem !== "macos") return <div className="h-full" />;
  return (
    <div className="flex h-full flex-col">
      <header data-window-header="" className="flex h-11 shrink-0 items-center px-4" onPointerDown={onMacTitleBarPointerDown}>
        {macWindowControls}
      </header>
      <div className="min-h-0 flex-1" />
    </div>
  );
}

/** The application of one window slot in the configured profile. */
export const WindowContent = memo(function WindowContent(props: WindowContentProps) {
  const { layoutId: slot, isMaximized, config } = props;
  const { onCloseWindow, onMinimizeWindow, onToggleMaximizeWindow, onMacTitleBarPointerDown } = props;

  const macWindowControls =
    config.operatingSystem === "macos" ? (
      <MacWindowControls
        title={windowTitle(slot, config)}
        isMaximized={isMaximized}
        onClose={() => onCloseWindow(slot)}
        onMinimize={() => onMinimizeWindow(slot)}
        onToggleMaximize={() => onToggleMaximizeWindow(slot)}
      />
    ) : null;
  const chrome: WindowChromeProps = {
    macWindowControls,
    onMacTitleBarPointerDown: (event) => onMacTitleBarPointerDown(slot, event),
  };

  return <EmptyApplication {...chrome} operatingSystem={config.operatingSystem} />;
});
