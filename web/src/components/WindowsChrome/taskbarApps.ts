// The taskbar's app strip per profile and the icon file of each button.
import type { WindowId } from "../../lib/windowLayout";
import { appIconPath, type ChromeConfig } from "../MacChrome/macApps";

export interface TaskbarApp {
  windowId: WindowId;
  id: string;
  label: string;
}

export function taskbarApps(config: ChromeConfig): TaskbarApp[] {
  if (config.profile === "office") {
    return [
      { windowId: "terminal", id: "excel", label: "Excel" },
      { windowId: "ide", id: "word", label: "Word" },
      { windowId: "browser", id: "calendar", label: "Calendar" },
      { windowId: "chat", id: "tasks", label: "Tasks" },
      { windowId: "dashboard", id: "chrome", label: "Browser" },
    ];
  }
  return [
    config.stack === "java"
      ? { windowId: "ide", id: "intellij", label: "IntelliJ" }
      : { windowId: "ide", id: "vscode", label: "VS Code" },
    { windowId: "terminal", id: "terminal", label: "Terminal" },
    config.messagingClient === "slack"
      ? { windowId: "chat", id: "slack", label: "Slack" }
      : { windowId: "chat", id: "teams", label: "Teams" },
    { windowId: "browser", id: "chrome", label: "Chrome" },
    { windowId: "dashboard", id: "dashboard", label: "Metrics" },
  ];
}

const officeIcons: Readonly<Record<string, string>> = {
  excel: "/icons/excel.png",
  word: "/icons/word.png",
  calendar: "/icons/calendar.png",
  tasks: "/icons/tasks.png",
};

export function taskbarIconPath(id: string): string | undefined {
  return Object.hasOwn(officeIcons, id) ? officeIcons[id] : appIconPath(id);
}
