import { memo, useCallback, useMemo } from "react";
import type { WorkspaceConfig } from "../../lib/config";
import type { WindowId } from "../../lib/windowLayout";
import { isHostWebView } from "../../lib/hostBridge";
import type { PointerPress } from "../WindowManager";
import type { BrowserState, NativeBrowserStatus } from "../../hooks/useNativeBrowser";
import type { SimulationState } from "../../lib/simulation";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import { MacWindowControls } from "../MacChrome";
import { TerminalWindow } from "../TerminalWindow";
import { EditorWindow } from "../EditorWindow";
import { BrowserWindow } from "../BrowserWindow";
import { ChatWindow } from "../ChatWindow";
import { MetricsDashboard } from "../MetricsDashboard";
import { SpreadsheetWindow } from "../SpreadsheetWindow";
import { DocumentWindow } from "../DocumentWindow";
import { CalendarWindow } from "../CalendarWindow";
import { TasksWindow } from "../TasksWindow";
import { windowTitle } from "./windowTitle";

export type { WindowChromeProps } from "../shared/windowChromeProps";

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

function officeApplication(slot: WindowId, props: WindowContentProps, chrome: WindowChromeProps) {
  const { simulation, config } = props;
  const common = {
    ...chrome,
    vantorell: simulation.vantorell,
    operatingSystem: config.operatingSystem,
    colorMode: config.colorMode,
    language: config.language,
  };
  switch (slot) {
    case "terminal":
      return <SpreadsheetWindow {...common} />;
    case "ide":
      return <DocumentWindow {...common} />;
    case "browser":
      return <CalendarWindow {...common} />;
    case "chat":
      return <TasksWindow {...common} />;
    case "dashboard":
      // The office browser always shows web pages in inline frames.
      return (
        <BrowserWindow
          {...common}
          activeTab={simulation.activeTab}
          profile={config.profile}
          onStateChange={props.onBrowserStateChange}
          useNativeWebview={false}
          nativeStatus={props.browserNativeStatus}
          nativeMessage={props.browserNativeMessage}
        />
      );
    default:
      return null;
  }
}

function developerApplication(slot: WindowId, props: WindowContentProps, chrome: WindowChromeProps) {
  const { simulation, config } = props;
  const vantorell = simulation.vantorell;
  const { operatingSystem, colorMode, language, stack } = config;
  switch (slot) {
    case "terminal":
      return <TerminalWindow {...chrome} logs={simulation.terminalLogs} vantorell={vantorell} stack={stack} operatingSystem={operatingSystem} />;
    case "ide":
      return (
        <EditorWindow
          {...chrome}
          activeFileId={simulation.activeEditorFileId}
          cursorLine={simulation.editorCursorLine}
          vantorell={vantorell}
          stack={stack}
          colorMode={colorMode}
          operatingSystem={operatingSystem}
        />
      );
    case "browser":
      return (
        <BrowserWindow
          {...chrome}
          activeTab={simulation.activeTab}
          vantorell={vantorell}
          profile={config.profile}
          language={language}
          colorMode={colorMode}
          operatingSystem={operatingSystem}
          onStateChange={props.onBrowserStateChange}
          onNativeContentHostChange={props.onBrowserNativeContentHostChange}
          useNativeWebview={isHostWebView()}
          nativeStatus={props.browserNativeStatus}
          nativeMessage={props.browserNativeMessage}
          nativeSnapshotDataUrl={props.hasFreshBrowserSnapshot ? props.activeBrowserSnapshotDataUrl : null}
          showNativeSnapshot={props.shouldShowFrozenBrowserSnapshot}
        />
      );
    case "chat":
      return (
        <ChatWindow
          {...chrome}
          messages={simulation.chatMessages}
          vantorell={vantorell}
          messagingClient={config.messagingClient}
          slackChannelName={config.slackChannelName}
          language={language}
          operatingSystem={operatingSystem}
        />
      );
    case "dashboard":
      return (
        <MetricsDashboard
          {...chrome}
          metrics={simulation.metrics}
          vantorell={vantorell}
          language={language}
          colorMode={colorMode}
          operatingSystem={operatingSystem}
        />
      );
    default:
      return null;
  }
}

/** The application of one window slot in the configured profile. */
export const WindowContent = memo(function WindowContent(props: WindowContentProps) {
  const { layoutId: slot, isMaximized, config } = props;
  const { onCloseWindow, onMinimizeWindow, onToggleMaximizeWindow, onMacTitleBarPointerDown } = props;

  // Kept stable across engine ticks, so a memoised application that shows nothing
  // of the simulation is not drawn again.
  const mac = config.operatingSystem === "macos";
  const title = windowTitle(slot, config);
  const macWindowControls = useMemo(
    () =>
      mac ? (
        <MacWindowControls
          title={title}
          isMaximized={isMaximized}
          onClose={() => onCloseWindow(slot)}
          onMinimize={() => onMinimizeWindow(slot)}
          onToggleMaximize={() => onToggleMaximizeWindow(slot)}
        />
      ) : null,
    [mac, title, isMaximized, slot, onCloseWindow, onMinimizeWindow, onToggleMaximizeWindow],
  );
  const onSlotTitleBarPointerDown = useCallback(
    (event: PointerPress) => onMacTitleBarPointerDown(slot, event),
    [onMacTitleBarPointerDown, slot],
  );
  const chrome: WindowChromeProps = { macWindowControls, onMacTitleBarPointerDown: onSlotTitleBarPointerDown };

  // Any profile other than the office one is the developer profile.
  return config.profile === "office" ? officeApplication(slot, props, chrome) : developerApplication(slot, props, chrome);
});
