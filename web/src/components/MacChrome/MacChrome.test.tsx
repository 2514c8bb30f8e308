import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { WindowId } from "../../lib/windowLayout";
import { MacChrome } from "./MacChrome";
import { MacWindowControls } from "./MacWindowControls";
import type { ChromeConfig } from "./macApps";
import { chromeConfig } from "../../test/chromeConfig";
import styles from "./MacChrome.module.css";

const developer = chromeConfig();

function renderChrome(config: ChromeConfig = developer, minimized: WindowId[] = [], appName = "Code") {
  const onWindowLauncherClick = vi.fn();
  const registerWindowLauncher = vi.fn();
  const view = render(
    <MacChrome
      currentTime="3:07 PM"
      appName={appName}
      config={config}
      minimizedWindows={new Set(minimized)}
      onWindowLauncherClick={onWindowLauncherClick}
      registerWindowLauncher={registerWindowLauncher}
    />,
  );
  return { ...view, onWindowLauncherClick, registerWindowLauncher };
}

describe("MacChrome", () => {
  it("shows the logo, app name, its menus, three status glyphs and the clock", () => {
    const { container } = renderChrome();
    const bar = container.querySelector("header")!;
    const logo = bar.querySelector("svg")!;
    expect(logo).toHaveAttribute("aria-hidden", "true");
    expect(logo).toHaveAttribute("focusable", "false");
    expect(within(bar).getByText("Code")).toHaveClass(styles.menuAppName);
    expect(bar.textContent).toBe("CodeFileEditSelectionViewGoRunTerminalWindowHelp3:07 PM");
    expect([...bar.querySelectorAll("i.codicon")].map((i) => i.className.split(" ")[1])).toEqual([
      "codicon-broadcast", "codicon-bell", "codicon-account",
    ]);
  });

  it("makes buttons only of entries with a window, registers them and forwards clicks", () => {
    const { container, onWindowLauncherClick, registerWindowLauncher, unmount } = renderChrome();
    const buttons = screen.getAllByRole("button");
    expect(buttons.map((b) => b.getAttribute("aria-label"))).toEqual(["Chrome", "VS Code", "Terminal", "Slack", "Metrics"]);
    expect(registerWindowLauncher.mock.calls.map(([id, el]) => [id, el?.getAttribute("aria-label")])).toEqual([
      ["browser", "Chrome"], ["ide", "VS Code"], ["terminal", "Terminal"], ["chat", "Slack"], ["dashboard", "Metrics"],
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Slack" }));
    expect(onWindowLauncherClick).toHaveBeenCalledWith("chat");

    // static entries are inert containers, with their icons and badges
    const mail = screen.getByAltText("Mail").closest(`.${styles.dockButtonStatic}`)!;
    expect(mail.tagName).toBe("DIV");
    fireEvent.click(mail);
    expect(onWindowLauncherClick).toHaveBeenCalledTimes(1);
    expect(within(mail as HTMLElement).getByText("1")).toHaveClass(styles.dockNotification);
    expect(screen.getByRole("button", { name: "Slack" })).toHaveTextContent("3");

    const tooltips = [...container.querySelectorAll(`.${styles.dockTooltip}`)].map((t) => t.textContent);
    expect(tooltips).toEqual(["Finder", "Chrome", "Calendar", "Mail", "VS Code", "Terminal", "Slack", "Metrics", "Settings", "Downloads", "Trash"]);
    const dots = [...container.querySelectorAll(`.${styles.dockIndicator}`)].map((d) => d.classList.contains(styles.dockIndicatorRunning));
    expect(dots).toEqual([false, true, false, true, true, true, true, true, false, false, false]);
    expect(container.querySelectorAll(`.${styles.dockDivider}`)).toHaveLength(1);

    registerWindowLauncher.mockClear();
    unmount();
    expect(registerWindowLauncher.mock.calls.map(([id, el]) => [id, el])).toEqual(
      expect.arrayContaining([["browser", null], ["ide", null], ["terminal", null], ["chat", null], ["dashboard", null]]),
    );
  });

  it("draws the five tiles without files and uses icon files for the rest", () => {
    const { container } = renderChrome({ ...developer, profile: "office" });
    expect([...container.querySelectorAll("[data-tile]")].map((t) => t.getAttribute("data-tile"))).toEqual([
      "numbers", "pages", "calendar", "reminders",
    ]);
    expect(screen.getByAltText("Finder")).toHaveAttribute("src", "/icons/finder.png");
    expect(screen.getByAltText("Trash")).toHaveAttribute("draggable", "false");
    expect(screen.getByRole("button", { name: "Reminders" })).toHaveTextContent("4");
  });

  it("shrinks the button of a minimised window", () => {
    renderChrome(developer, ["terminal"]);
    expect(screen.getByRole("button", { name: "Terminal" })).toHaveClass(styles.dockButtonMinimized);
    expect(screen.getByRole("button", { name: "Chrome" })).not.toHaveClass(styles.dockButtonMinimized);
  });
});

describe("MacWindowControls", () => {
  it.each([
    [false, ["Close VS Code", "Minimize VS Code", "Maximize VS Code"]],
    [true, ["Close VS Code", "Minimize VS Code", "Restore VS Code"]],
  ])("labels the lights (maximised %s) and keeps presses to themselves", (isMaximized, labels) => {
    const handlers = { onClose: vi.fn(), onMinimize: vi.fn(), onToggleMaximize: vi.fn() };
    const outerPress = vi.fn();
    render(
      <div onPointerDown={outerPress} onMouseDown={outerPress}>
        <MacWindowControls title="VS Code" isMaximized={isMaximized} {...handlers} />
      </div>,
    );
    const buttons = screen.getAllByRole("button");
    expect(buttons.map((b) => b.getAttribute("aria-label"))).toEqual(labels);
    expect(buttons.map((b) => b.getAttribute("data-window-control"))).toEqual(["close", "minimize", "maximize"]);
    expect(buttons.every((b) => b.getAttribute("type") === "button" && b.textContent === "")).toBe(true);
    for (const b of buttons) {
      fireEvent.pointerDown(b);
      fireEvent.mouseDown(b);
      fireEvent.click(b);
    }
    expect(outerPress).not.toHaveBeenCalled();
    expect([handlers.onClose, handlers.onMinimize, handlers.onToggleMaximize].map((f) => f.mock.calls.length)).toEqual([1, 1, 1]);
  });
});
