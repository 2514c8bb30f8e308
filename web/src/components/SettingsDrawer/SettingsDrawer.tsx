import type { WorkspaceConfig } from "../../lib/config";

export interface SettingsDrawerProps {
  config: WorkspaceConfig;
  open: boolean;
  onClose: () => void;
  onChange: (config: WorkspaceConfig) => void;
}

export function SettingsDrawer(_props: SettingsDrawerProps) {
  return null;
}
