import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { WindowId } from "../../lib/windowLayout";
import type { ChromeConfig } from "../MacChrome/macApps";
import { chromeConfig } from "../../test/chromeConfig";
import { taskbarApps, taskbarIconPath } from "./taskbarApps";
import { WindowsTaskbar } from "./WindowsTaskbar";
import { WindowsTitleBar } from "./WindowsTitleBar";
import styles from "./WindowsChrome.module.css";

describe("taskbarApps", () => {
  it.each([
    ["developer", chromeConfig(), [["ide", "vscode", "VS Code"], ["terminal", "terminal", "Terminal"], ["chat", "slack", "Slack"], ["browser", "chrome", "Chrome"], ["dashboard", "dashboard", "Metrics"]]],
    ["developer java teams", chromeConfig({ stack: "java", messagingClient: "teams" }), [["ide", "intellij", "IntelliJ"], ["terminal", "terminal", "Terminal"], ["chat", "teams", "Teams"], ["browser", "chrome", "Chrome"], ["dashboard", "dashboard", "Metrics"]]],
    ["office", chromeConfig({ profile: "office", stack: "java" }), [["terminal", "excel", "Excel"], ["ide", "word", "Word"], ["browser", "calendar", "Calendar"], ["chat", "tasks", "Tasks"], ["dashboard", "chrome", "Browser"]]],
  ])("%s", (_name, cfg, expected) => {
    expect(taskbarApps(cfg).map((app) => [app.windowId, app.id, app.label])).toEqual(expected);
  });

  it.each([
    ["excel", "/icons/excel.png"],
    ["calendar", "/icons/calendar.png"],
    ["tasks", "/icons/tasks.png"],
    ["terminal", "/icons/macos-terminal.png"],
    ["chrome", "/icons/chrome.png"],
    ["dashboard", undefined],
  ])("icon of %s is %s", (id, file) => expect(taskbarIconPath(id)).toBe(file));
});

function renderTaskbar(cfg: ChromeConfig, activeWindowId: WindowId | null, minimized: WindowId[] = []) {
  const onWindowLauncherClick = vi.fn();
  const registerWindowLauncher = vi.fn();
  const view = render(
    <WindowsTaskbar
      currentTime="3:07 PM"
      currentDate="Dec 14"
      config={cfg}
      activeWindowId={activeWindowId}
      minimizedWindows={new Set(minimized)}
      onWindowLauncherClick={onWindowLauncherClick}
      registerWindowLauncher={registerWindowLauncher}
    />,
  );
  return { ...view, onWindowLauncherClick, registerWindowLauncher };
}

const strip = () => [...document.querySelectorAll("[data-window-launcher]")] as HTMLElement[];

describe("WindowsTaskbar", () => {
  it("lists the strip, draws the Metrics tile, registers and forwards clicks", () => {
    const { onWindowLauncherClick, registerWindowLauncher, container } = renderTaskbar(
      chromeConfig({ stack: "java", messagingClient: "teams" }),
      "ide",
    );
    expect(strip().map((b) => b.title)).toEqual(["IntelliJ", "Terminal", "Teams", "Chrome", "Metrics"]);
    expect(screen.getByAltText("Terminal")).toHaveAttribute("src", "/icons/macos-terminal.png");
    expect(strip()[4].querySelector(`.${styles.dashboardFallback}`)).not.toBeNull();
    expect(strip()[4].querySelector("img")).toBeNull();
    expect(registerWindowLauncher.mock.calls.map(([id]) => id)).toEqual(["ide", "terminal", "chat", "browser", "dashboard"]);
    fireEvent.click(strip()[1]);
    expect(onWindowLauncherClick).toHaveBeenCalledWith("terminal");

    // start and search are inert; the tray shows its glyphs, the time over the date
    fireEvent.click(screen.getByAltText("Start"));
    expect(onWindowLauncherClick).toHaveBeenCalledTimes(1);
    expect(screen.getByText("Search")).toBeInTheDocument();
    expect(screen.getByText("Dec 14")).toHaveClass(styles.date);
    expect(container.querySelector(".codicon-remote")).not.toBeNull();
    expect(container.querySelector(".codicon-unmute")).not.toBeNull();
  });

  it.each([
    ["one active, one minimised, the rest idle", "chat" as WindowId, ["terminal"] as WindowId[], ["idle", "minimized", "active", "idle", "idle"]],
    ["nothing active when all are closed or minimised", null, ["ide"] as WindowId[], ["minimized", "idle", "idle", "idle", "idle"]],
  ])("%s", (_name, active, minimized, states) => {
    renderTaskbar(chromeConfig(), active, minimized);
    expect(strip().map((b) => b.dataset.state)).toEqual(states);
    const indicators = strip().map((b) => b.lastElementChild!.className);
    states.forEach((state, i) => {
      const cls = { active: styles.taskbarIndicatorActive, minimized: styles.taskbarIndicatorMinimized, idle: styles.taskbarIndicatorIdle }[state]!;
      expect(indicators[i]).toContain(cls);
    });
  });

  it.each([
    ["light", styles.taskbarLight],
    ["dark", styles.taskbarDark],
    ["sepia", styles.taskbarDark],
  ])("colour mode %s gives its look", (colorMode, cls) => {
    const { container } = renderTaskbar(chromeConfig({ colorMode }), null);
    expect(container.querySelector("footer")).toHaveClass(cls);
  });
});

describe("WindowsTitleBar", () => {
  it.each([
    [false, ["Minimize Slack", "Maximize Slack", "Close Slack"], "codicon-chrome-maximize"],
    [true, ["Minimize Slack", "Restore Slack", "Close Slack"], "codicon-chrome-restore"],
  ])("maximised %s: labels, glyphs, clicks and no press beyond the button", (isMaximized, labels, maxGlyph) => {
    const handlers = { onClose: vi.fn(), onMinimize: vi.fn(), onToggleMaximize: vi.fn() };
    const outerPress = vi.fn();
    render(
      <div onPointerDown={outerPress}>
        <WindowsTitleBar title="Slack" isMaximized={isMaximized} colorMode="dark" {...handlers} />
      </div>,
    );
    expect(screen.getByText("Slack")).toHaveClass(styles.windowTitle);
    const buttons = screen.getAllByRole("button");
    expect(buttons.map((b) => b.getAttribute("aria-label"))).toEqual(labels);
    expect(buttons.map((b) => b.dataset.windowControl)).toEqual(["minimize", "maximize", "close"]);
    expect(buttons[1].querySelector("i")).toHaveClass(maxGlyph);
    buttons.forEach((b) => {
      fireEvent.pointerDown(b);
      fireEvent.click(b);
    });
    expect(outerPress).not.toHaveBeenCalled();
    expect([handlers.onMinimize, handlers.onToggleMaximize, handlers.onClose].map((f) => f.mock.calls.length)).toEqual([1, 1, 1]);
  });
});
