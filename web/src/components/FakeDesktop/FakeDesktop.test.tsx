import { act, fireEvent, render, screen } from "@testing-library/react";
import { defaultConfig, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import { FakeDesktop, formatClockDate, formatClockTime } from "./FakeDesktop";
import { windowTitle } from "./windowTitle";

function renderDesktop(overrides: Partial<WorkspaceConfig> = {}, cursorHidden = false) {
  const config: WorkspaceConfig = { ...defaultConfig, profile: "developer", ...overrides };
  const props = {
    simulation: createInitialSimulationState(config),
    cursorHidden,
    config,
    settingsOpen: false,
    onCloseSettings: () => {},
    onConfigChange: () => {},
  };
  const view = render(<FakeDesktop {...props} />);
  const rerender = (next: Partial<WorkspaceConfig>) =>
    view.rerender(<FakeDesktop {...props} config={{ ...config, ...next }} />);
  return { ...view, rerender, main: view.container.querySelector("main")! };
}

const frame = (slot: string) => document.getElementById(`tesk-window-${slot}`) as HTMLElement | null;

beforeEach(() => {
  Object.defineProperty(window, "innerWidth", { configurable: true, value: 1600 });
  Object.defineProperty(window, "innerHeight", { configurable: true, value: 980 });
});

describe("windowTitle", () => {
  it.each([
    [{ profile: "developer", stack: "typescript", messagingClient: "slack" }, ["Terminal", "VS Code", "Browser", "Slack", "Dashboard"]],
    [{ profile: "developer", stack: "python", messagingClient: "teams" }, ["Python Shell", "VS Code", "Browser", "Teams", "Dashboard"]],
    [{ profile: "developer", stack: "java", messagingClient: "other" }, ["JVM Console", "IntelliJ / VS Code", "Browser", "Teams", "Dashboard"]],
    [{ profile: "office", stack: "java", messagingClient: "slack" }, ["Spreadsheet", "Document", "Calendar", "Tasks", "Browser"]],
  ])("names the slots for %o", (config, titles) => {
    expect((["terminal", "ide", "browser", "chat", "dashboard"] as const).map((slot) => windowTitle(slot, config))).toEqual(titles);
  });
});

describe("FakeDesktop", () => {
  it("sets the root's look attributes, font stack and pointer", () => {
    const { main, rerender } = renderDesktop({ operatingSystem: "windows", colorMode: "light" });
    expect(main.dataset).toMatchObject({ operatingSystem: "windows", colorMode: "light" });
    expect(main.style.getPropertyValue("--tesk-ui-font")).toContain('"Segoe UI Variable Text"');
    expect(main.style.cursor).toBe("default");
    rerender({ operatingSystem: "macos" });
    expect(main.style.getPropertyValue("--tesk-ui-font")).toMatch(/^"SF Pro Text"/);
  });

  it("hides the pointer while asked to", () => {
    const { main } = renderDesktop({}, true);
    expect(main.style.cursor).toBe("none");
  });

  it("shows each look's default wallpaper, or the custom image", () => {
    const { main, rerender } = renderDesktop({ operatingSystem: "macos" });
    const wallpaper = () => (main.firstElementChild as HTMLElement).style.backgroundImage;
    expect(wallpaper()).toContain("/backgrounds/macos-background.jpg");
    rerender({ operatingSystem: "windows" });
    expect(wallpaper()).toContain("/backgrounds/windows-background.jpg");
    rerender({ operatingSystem: "windows", backgroundImage: "data:image/jpeg;base64,AAAA" });
    expect(wallpaper()).toContain("data:image/jpeg;base64,AAAA");
  });

  it("draws a frame per window at its place and stacking index, with eight resize handles", () => {
    renderDesktop();
    const ide = frame("ide")!;
    expect([ide.style.left, ide.style.top, ide.style.width, ide.style.height, ide.style.zIndex]).toEqual(["144px", "134px", "1180px", "790px", "14"]);
    expect(frame("terminal")!.style.zIndex).toBe("10");
    expect(ide.style.transform).toBe("rotate(-0.18deg)");
    expect(ide.querySelectorAll("[data-resize-edge]")).toHaveLength(8);
  });

  it("lists closed windows in slot order in the tray, and hides the tray while a window is maximised", () => {
    renderDesktop({ operatingSystem: "windows" });
    fireEvent.click(screen.getByRole("button", { name: "Close Slack" }));
    fireEvent.click(screen.getByRole("button", { name: "Close Terminal" }));
    expect(frame("chat")).toBeNull();
    expect(screen.getAllByRole("button", { name: /^reopen / }).map((button) => button.textContent)).toEqual([
      "reopen Terminal",
      "reopen Chat",
    ]);

    fireEvent.click(screen.getByRole("button", { name: "Maximize VS Code" }));
    expect(screen.queryByRole("button", { name: /^reopen / })).toBeNull();
    expect(frame("ide")!.querySelectorAll("[data-resize-edge]")).toHaveLength(0);
    fireEvent.click(screen.getByRole("button", { name: "Restore VS Code" }));

    fireEvent.click(screen.getByRole("button", { name: "reopen Chat" }));
    expect(frame("chat")!.style.height).toBe("320px");
  });

  it("translates the tray's word and nothing else", () => {
    const { rerender } = renderDesktop({ language: "fr" });
    fireEvent.click(screen.getByRole("button", { name: "Close Terminal" }));
    expect(screen.getByRole("button", { name: "rouvrir Terminal" })).toBeInTheDocument();
    rerender({ language: "de" });
    expect(screen.getByRole("button", { name: "wieder öffnen Terminal" })).toBeInTheDocument();
  });

  it("draws a minimised window invisible, untilted, shrunk and letting presses through, animating only then", () => {
    vi.useFakeTimers();
    try {
      renderDesktop();
      expect(frame("ide")!.style.transition).toBe("none");
      fireEvent.click(screen.getByRole("button", { name: "Minimize VS Code" }));
      const ide = frame("ide")!;
      expect([ide.style.transform, ide.style.opacity, ide.style.pointerEvents]).toEqual(["rotate(0deg) scale(0.92)", "0", "none"]);
      expect(ide.style.transition).toContain("left 300ms cubic-bezier(0.2, 0.82, 0.2, 1)");
      act(() => vi.advanceTimersByTime(340));
      expect(frame("ide")!.style.transition).toBe("none");
    } finally {
      vi.useRealTimers();
    }
  });

  it("keeps the frames on a look change and resets them on a profile change", () => {
    const { rerender } = renderDesktop({ operatingSystem: "macos" });
    fireEvent.click(screen.getByRole("button", { name: "Close Slack" }));
    rerender({ operatingSystem: "windows" });
    expect(frame("chat")).toBeNull();
    expect(frame("ide")!.querySelector("[data-window-control='close']")).toHaveAccessibleName("Close VS Code");
    rerender({ operatingSystem: "windows", profile: "office" });
    expect(frame("chat")).not.toBeNull();
    expect(frame("dashboard")!.style.left).toBe("448px");
  });
});

describe("clock texts", () => {
  it("use US-English forms", () => {
    expect(formatClockTime(new Date(2026, 11, 14, 15, 7))).toBe("3:07 PM");
    expect(formatClockTime(new Date(2026, 11, 14, 0, 30))).toBe("12:30 AM");
    expect(formatClockDate(new Date(2026, 11, 14, 15, 7))).toBe("Dec 14");
  });
});
