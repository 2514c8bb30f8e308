import type { WindowId } from "../../lib/windowLayout";

interface TitleConfig {
  profile: string;
  stack: string;
  messagingClient: string;
}

const officeTitles: Readonly<Record<WindowId, string>> = {
  terminal: "Spreadsheet",
  ide: "Document",
  browser: "Calendar",
  chat: "Tasks",
  dashboard: "Browser",
};

/** The name in a window's Windows title bar and in its controls' labels; fixed English. */
export function windowTitle(slot: WindowId, config: TitleConfig): string {
  if (config.profile === "office") return officeTitles[slot];
  switch (slot) {
    case "terminal":
      return config.stack === "typescript" ? "Terminal" : config.stack === "python" ? "Python Shell" : "JVM Console";
    case "ide":
      return config.stack === "java" ? "IntelliJ / VS Code" : "VS Code";
    case "browser":
      return "Browser";
    case "chat":
      return config.messagingClient === "slack" ? "Slack" : "Teams";
    case "dashboard":
      return "Dashboard";
  }
}
