import { fireEvent, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { TerminalLog } from "../../lib/simulation";
import { TerminalWindow, type TerminalWindowProps } from "./TerminalWindow";
import styles from "./TerminalWindow.module.css";

const logs: TerminalLog[] = [
  { id: 1, service: "web-app", level: "info", text: "serving web-app at localhost" },
  { id: 2, service: "dev-server", level: "warn", text: "warning: retrying local file watcher" },
  { id: 3, service: "local-api", level: "critical", text: "critical: prod is down" },
];

function props(change: Partial<TerminalWindowProps> = {}): TerminalWindowProps {
  return {
    logs,
    vantorell: false,
    stack: "typescript",
    operatingSystem: "macos",
    macWindowControls: <button type="button" data-window-control="close" />,
    onMacTitleBarPointerDown: vi.fn(),
    ...change,
  };
}

let scrollTo: ReturnType<typeof vi.fn>;
beforeEach(() => {
  scrollTo = vi.fn();
  // jsdom has no element scrolling of its own.
  HTMLElement.prototype.scrollTo = scrollTo as unknown as HTMLElement["scrollTo"];
});
afterEach(() => {
  delete (HTMLElement.prototype as Partial<HTMLElement>).scrollTo;
});

describe("TerminalWindow", () => {
  it("draws each line with its service, level prefix and level classes, then the prompt", () => {
    const { container } = render(<TerminalWindow {...props()} />);
    const viewport = container.querySelector(`.${styles.viewport}`)!;
    const rows = [...viewport.children];
    expect(rows).toHaveLength(4);
    expect(
      rows.slice(0, 3).map((row) => {
        const [service, text] = [...row.children];
        return [row.className, service.className, text.className, service.textContent, text.textContent];
      }),
    ).toEqual([
      [`${styles.logRow} ${styles.logInfo}`, styles.service, "", "web-app", "[info] serving web-app at localhost"],
      [`${styles.logRow} ${styles.logWarn}`, styles.service, "", "dev-server", "[warn] warning: retrying local file watcher"],
      [`${styles.logRow} ${styles.logCritical}`, `${styles.service} ${styles.serviceCritical}`, styles.criticalText, "local-api", "[crit] critical: prod is down"],
    ]);
    const prompt = rows[3];
    expect(prompt.className).toBe(styles.prompt);
    expect(prompt.innerHTML).toBe('<span class="animate-blink">_</span>');
  });

  it("turns the background and the prompt to panic with the flag", () => {
    const { container, rerender } = render(<TerminalWindow {...props()} />);
    const root = container.firstElementChild!;
    expect(root.className).toBe(`${styles.window} ${styles.windowCalm}`);
    rerender(<TerminalWindow {...props({ vantorell: true })} />);
    expect(root.className).toBe(`${styles.window} ${styles.windowPanic}`);
    expect(container.querySelector(`.${styles.prompt}`)).toHaveClass(styles.promptPanic);
  });

  it.each([
    ["typescript", "dev-shell / node"],
    ["python", "dev-shell / python"],
    ["java", "dev-shell / java"],
  ] as const)("names the %s shell in its header", (stack, label) => {
    const { container } = render(<TerminalWindow {...props({ stack, operatingSystem: "windows" })} />);
    expect(container.querySelector(`.${styles.header}`)!.textContent).toBe(label);
  });

  it("carries the traffic lights and drags from its header only in the macOS look", () => {
    const mac = props();
    const { container, rerender } = render(<TerminalWindow {...mac} />);
    let header = container.querySelector(`.${styles.header}`)!;
    expect(header.firstElementChild).toHaveClass(styles.macControls);
    expect(header.querySelector("[data-window-control]")).not.toBeNull();
    fireEvent.pointerDown(header);
    expect(mac.onMacTitleBarPointerDown).toHaveBeenCalledTimes(1);

    const windows = props({ operatingSystem: "windows", macWindowControls: null });
    rerender(<TerminalWindow {...windows} />);
    header = container.querySelector(`.${styles.header}`)!;
    expect(header.children).toHaveLength(1);
    fireEvent.pointerDown(header);
    expect(windows.onMacTitleBarPointerDown).not.toHaveBeenCalled();
  });

  it("scrolls to the end at once on mount, smoothly for each new list, and not for the same list", () => {
    const first = props();
    const { rerender } = render(<TerminalWindow {...first} />);
    expect(scrollTo.mock.calls.map(([options]) => options.behavior)).toEqual(["auto"]);

    // another channel's tick: same list, new flag
    rerender(<TerminalWindow {...first} vantorell />);
    expect(scrollTo).toHaveBeenCalledTimes(1);

    rerender(<TerminalWindow {...first} logs={[...logs, { id: 4, service: "web-app", level: "info", text: "lint passed" }]} />);
    expect(scrollTo.mock.calls.map(([options]) => options.behavior)).toEqual(["auto", "smooth"]);
  });
});
