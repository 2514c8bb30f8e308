// The fixed tables of the macOS look: Dock entries per profile, icon files,
// the menu bar's application names and their menu titles.
import type { WindowId } from "../../lib/windowLayout";

/** The configuration keys the chrome reads; any workspace record fits. */
export interface ChromeConfig {
  readonly profile: string;
  readonly stack: string;
  readonly messagingClient: string;
  readonly colorMode: string;
}

export interface DockApp {
  id: string;
  label: string;
  running: boolean;
  notification?: number;
  windowId?: WindowId;
}

const iconFiles: Readonly<Record<string, string>> = {
  finder: "/icons/finder.png",
  chrome: "/icons/chrome.png",
  vscode: "/icons/vscode.png",
  terminal: "/icons/macos-terminal.png",
  mail: "/icons/macos-mail.png",
  settings: "/icons/macos-settings.png",
  intellij: "/icons/intellij.png",
  slack: "/icons/slack.png",
  teams: "/icons/teams.png",
  downloads: "/icons/macos-downloads.png",
  trash: "/icons/macos-trash.png",
};

export function appIconPath(id: string): string | undefined {
  return Object.hasOwn(iconFiles, id) ? iconFiles[id] : undefined;
}

export function macDockApps(config: ChromeConfig): DockApp[] {
  if (config.profile === "office") {
    return [
      { id: "finder", label: "Finder", running: false },
      { id: "numbers", label: "Numbers", running: true, windowId: "terminal" },
      { id: "pages", label: "Pages", running: true, windowId: "ide" },
      { id: "calendar", label: "Calendar", running: true, windowId: "browser" },
      { id: "reminders", label: "Reminders", running: true, notification: 4, windowId: "chat" },
      { id: "mail", label: "Mail", running: true, notification: 1 },
      { id: "chrome", label: "Chrome", running: true, windowId: "dashboard" },
    ];
  }
  const java = config.stack === "java";
  const slack = config.messagingClient === "slack";
  return [
    { id: "finder", label: "Finder", running: false },
    { id: "chrome", label: "Chrome", running: true, windowId: "browser" },
    { id: "calendar", label: "Calendar", running: false },
    { id: "mail", label: "Mail", running: true, notification: 1 },
    java
      ? { id: "intellij", label: "IntelliJ", running: true, windowId: "ide" }
      : { id: "vscode", label: "VS Code", running: true, windowId: "ide" },
    { id: "terminal", label: "Terminal", running: true, windowId: "terminal" },
    slack
      ? { id: "slack", label: "Slack", running: true, notification: 3, windowId: "chat" }
      : { id: "teams", label: "Teams", running: true, notification: 2, windowId: "chat" },
    { id: "dashboard", label: "Metrics", running: true, windowId: "dashboard" },
  ];
}

/** After the divider, in both profiles; never running, never linked. */
export const macSystemDockApps: readonly DockApp[] = [
  { id: "settings", label: "Settings", running: false },
  { id: "downloads", label: "Downloads", running: false },
  { id: "trash", label: "Trash", running: false },
];

export function macAppName(windowId: WindowId | null | undefined, config: ChromeConfig): string {
  const office = config.profile === "office";
  switch (windowId) {
    case "terminal":
      return office ? "Numbers" : "Terminal";
    case "ide":
      return office ? "Pages" : config.stack === "java" ? "IntelliJ IDEA" : "Code";
    case "browser":
      return office ? "Calendar" : "Chrome";
    case "chat":
      return office ? "Reminders" : config.messagingClient === "slack" ? "Slack" : "Microsoft Teams";
    case "dashboard":
      return office ? "Chrome" : "Monitor";
    default:
      return "Vantorell";
  }
}

const defaultMenus = ["File", "Edit", "View", "Window", "Help"];
const officeMenus = ["File", "Edit", "Insert", "Format", "Arrange", "View", "Window", "Help"];

const menusByApp: Readonly<Record<string, readonly string[]>> = {
  Code: ["File", "Edit", "Selection", "View", "Go", "Run", "Terminal", "Window", "Help"],
  Chrome: ["File", "Edit", "View", "History", "Bookmarks", "Profiles", "Tab", "Window", "Help"],
  Slack: ["File", "Edit", "View", "History", "Window", "Help"],
  "Microsoft Teams": ["File", "Edit", "View", "Go", "Window", "Help"],
  Terminal: ["Shell", "Edit", "View", "Window", "Help"],
  Numbers: officeMenus,
  Pages: officeMenus,
};

export function macMenuTitles(appName: string): readonly string[] {
  return Object.hasOwn(menusByApp, appName) ? menusByApp[appName] : defaultMenus;
}
