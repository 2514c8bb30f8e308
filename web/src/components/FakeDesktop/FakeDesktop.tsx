// The workspace record and simulation state as the desktop reads them. These
// are structural so the root can hand over its own records unchanged.
export interface DesktopWorkspaceConfig {
  profile: string;
  background?: string;
  backgroundImage: string | null;
  stack: string;
  messagingClient: string;
  operatingSystem: string;
  colorMode: string;
  slackChannelName: string;
  language: string;
}

export interface DesktopSimulationState {
  vantorell: boolean;
  panicIntensity: number;
  activeTab: string;
  activeEditorFileId: string;
  editorCursorLine: number;
  terminalLogs: readonly unknown[];
  chatMessages: readonly unknown[];
  metrics: readonly unknown[];
}

export interface FakeDesktopProps {
  simulation: DesktopSimulationState;
  cursorHidden: boolean;
  config: DesktopWorkspaceConfig;
  settingsOpen: boolean;
  onCloseSettings: () => void;
  onConfigChange(config: DesktopWorkspaceConfig): void;
}

export function FakeDesktop({ cursorHidden, config }: FakeDesktopProps) {
  return (
    <main
      className="fixed inset-0 overflow-hidden bg-black text-[#f5f5f4]"
      style={{ cursor: cursorHidden ? "none" : "default" }}
      data-operating-system={config.operatingSystem}
      data-color-mode={config.colorMode}
    />
  );
}

export default FakeDesktop;
