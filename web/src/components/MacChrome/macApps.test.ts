import { describe, expect, it } from "vitest";
import { appIconPath, macAppName, macDockApps, macMenuTitles, macSystemDockApps } from "./macApps";
import { chromeConfig } from "../../test/chromeConfig";
import type { WindowId } from "../../lib/windowLayout";

const row = ({ id, label, running, notification, windowId }: ReturnType<typeof macDockApps>[number]) =>
  [id, label, running, notification ?? null, windowId ?? null];

describe("Dock entries", () => {
  it.each([
    [
      "developer, TypeScript, Slack",
      chromeConfig(),
      [
        ["finder", "Finder", false, null, null],
        ["chrome", "Chrome", true, null, "browser"],
        ["calendar", "Calendar", false, null, null],
        ["mail", "Mail", true, 1, null],
        ["vscode", "VS Code", true, null, "ide"],
        ["terminal", "Terminal", true, null, "terminal"],
        ["slack", "Slack", true, 3, "chat"],
        ["dashboard", "Metrics", true, null, "dashboard"],
      ],
    ],
    [
      "developer, Java, Teams",
      chromeConfig({ stack: "java", messagingClient: "teams" }),
      [
        ["finder", "Finder", false, null, null],
        ["chrome", "Chrome", true, null, "browser"],
        ["calendar", "Calendar", false, null, null],
        ["mail", "Mail", true, 1, null],
        ["intellij", "IntelliJ", true, null, "ide"],
        ["terminal", "Terminal", true, null, "terminal"],
        ["teams", "Teams", true, 2, "chat"],
        ["dashboard", "Metrics", true, null, "dashboard"],
      ],
    ],
    [
      "office (stack and client ignored)",
      chromeConfig({ profile: "office", stack: "java", messagingClient: "teams" }),
      [
        ["finder", "Finder", false, null, null],
        ["numbers", "Numbers", true, null, "terminal"],
        ["pages", "Pages", true, null, "ide"],
        ["calendar", "Calendar", true, null, "browser"],
        ["reminders", "Reminders", true, 4, "chat"],
        ["mail", "Mail", true, 1, null],
        ["chrome", "Chrome", true, null, "dashboard"],
      ],
    ],
  ])("%s", (_name, cfg, expected) => {
    expect(macDockApps(cfg).map(row)).toEqual(expected);
  });

  it("treats an unknown profile as developer and any non-Slack client as Teams", () => {
    expect(macDockApps(chromeConfig({ profile: "other", messagingClient: "irc" })).map((app) => app.label)).toEqual([
      "Finder", "Chrome", "Calendar", "Mail", "VS Code", "Terminal", "Teams", "Metrics",
    ]);
  });

  it("ends with three static, idle system entries", () => {
    expect(macSystemDockApps.map(row)).toEqual([
      ["settings", "Settings", false, null, null],
      ["downloads", "Downloads", false, null, null],
      ["trash", "Trash", false, null, null],
    ]);
  });
});

describe("icon files", () => {
  it("has a file or a drawn tile for every Dock entry", () => {
    const drawn = ["calendar", "numbers", "pages", "reminders", "dashboard"];
    const all = [chromeConfig(), chromeConfig({ stack: "java", messagingClient: "teams" }), chromeConfig({ profile: "office" })]
      .flatMap((cfg) => macDockApps(cfg))
      .concat(macSystemDockApps);
    for (const app of all) expect(appIconPath(app.id) !== undefined || drawn.includes(app.id)).toBe(true);
    for (const id of drawn) expect(appIconPath(id)).toBeUndefined();
  });

  it.each([
    ["terminal", "/icons/macos-terminal.png"],
    ["intellij", "/icons/intellij.png"],
    ["trash", "/icons/macos-trash.png"],
    ["toString", undefined],
  ])("%s → %s", (id, file) => expect(appIconPath(id)).toBe(file));
});

describe("menu bar names and menus", () => {
  const slots: (WindowId | null)[] = ["terminal", "ide", "browser", "chat", "dashboard", null];
  it.each([
    ["developer", chromeConfig(), ["Terminal", "Code", "Chrome", "Slack", "Monitor", "Vantorell"]],
    ["developer java teams", chromeConfig({ stack: "java", messagingClient: "teams" }), ["Terminal", "IntelliJ IDEA", "Chrome", "Microsoft Teams", "Monitor", "Vantorell"]],
    ["office", chromeConfig({ profile: "office" }), ["Numbers", "Pages", "Calendar", "Reminders", "Chrome", "Vantorell"]],
  ])("%s", (_name, cfg, names) => {
    expect(slots.map((slot) => macAppName(slot, cfg))).toEqual(names);
  });

  const defaults = ["File", "Edit", "View", "Window", "Help"];
  const office = ["File", "Edit", "Insert", "Format", "Arrange", "View", "Window", "Help"];
  it.each([
    ["Code", ["File", "Edit", "Selection", "View", "Go", "Run", "Terminal", "Window", "Help"]],
    ["Chrome", ["File", "Edit", "View", "History", "Bookmarks", "Profiles", "Tab", "Window", "Help"]],
    ["Slack", ["File", "Edit", "View", "History", "Window", "Help"]],
    ["Microsoft Teams", ["File", "Edit", "View", "Go", "Window", "Help"]],
    ["Terminal", ["Shell", "Edit", "View", "Window", "Help"]],
    ["Numbers", office],
    ["Pages", office],
    ["Calendar", defaults],
    ["Reminders", defaults],
    ["IntelliJ IDEA", defaults],
    ["Monitor", defaults],
    ["Vantorell", defaults],
  ])("%s", (name, titles) => expect(macMenuTitles(name)).toEqual(titles));
});
