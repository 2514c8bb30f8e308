import { fireEvent, renderHook } from "@testing-library/react";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { useHotkeys } from "./useHotkeys";
import { macUserAgent, windowsUserAgent } from "../test/userAgents";

let bridge: FakeBridge | undefined;

function setup(userAgent: string) {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(userAgent);
  const handlers = { onToggleVantorell: vi.fn(), onToggleSettings: vi.fn(), onHideSimulator: vi.fn() };
  const hook = renderHook(() => useHotkeys(handlers));
  return { handlers, ...hook };
}

afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
  vi.restoreAllMocks();
});

type Key = { code: string; key?: string; metaKey?: boolean; ctrlKey?: boolean; altKey?: boolean; repeat?: boolean };

describe("useHotkeys", () => {
  it.each<[string, string, Key, "toggle" | "settings" | "hide" | null, boolean]>([
    ["Space", windowsUserAgent, { code: "Space", key: " " }, "toggle", true],
    ["a held Space repeat", windowsUserAgent, { code: "Space", key: " ", repeat: true }, "toggle", true],
    ["Space by code on any layout", windowsUserAgent, { code: "Space", key: "Unidentified" }, "toggle", true],
    ["Ctrl+Comma", windowsUserAgent, { code: "Comma", key: ",", ctrlKey: true }, "settings", true],
    ["Meta+Comma", windowsUserAgent, { code: "Comma", key: ",", metaKey: true }, "settings", true],
    ["Comma alone", windowsUserAgent, { code: "Comma", key: "," }, null, false],
    ["Meta+M", windowsUserAgent, { code: "KeyM", key: "m", metaKey: true }, null, true],
    ["Meta+M on a Mac", macUserAgent, { code: "KeyM", key: "µ", metaKey: true }, null, true],
    ["M alone", windowsUserAgent, { code: "KeyM", key: "m" }, null, false],
    ["Command+Option+B on a Mac", macUserAgent, { code: "KeyB", key: "∫", metaKey: true, altKey: true }, "hide", true],
    ["Meta+Alt+B elsewhere", windowsUserAgent, { code: "KeyB", key: "b", metaKey: true, altKey: true }, null, false],
    ["Command+B on a Mac", macUserAgent, { code: "KeyB", key: "b", metaKey: true }, null, false],
  ])("%s", async (_name, userAgent, key, action, prevented) => {
    bridge = installFakeBridge({ hide_main_window: () => null });
    const { handlers } = setup(userAgent);
    const notCancelled = fireEvent.keyDown(window, key);
    expect(notCancelled).toBe(!prevented);
    expect(handlers.onToggleVantorell).toHaveBeenCalledTimes(action === "toggle" ? 1 : 0);
    expect(handlers.onToggleSettings).toHaveBeenCalledTimes(action === "settings" ? 1 : 0);
    expect(handlers.onHideSimulator).toHaveBeenCalledTimes(action === "hide" ? 1 : 0);
    if (action === "hide") await vi.waitFor(() => expect(bridge!.commands()).toEqual(["hide_main_window"]));
    else expect(bridge.commands()).toEqual([]);
  });

  it("takes Space from a focused text field before the field sees it", () => {
    const { handlers } = setup(windowsUserAgent);
    const input = document.body.appendChild(document.createElement("input"));
    const fieldSaw = vi.fn((event: KeyboardEvent) => event.defaultPrevented);
    input.addEventListener("keydown", fieldSaw);
    input.addEventListener("keydown", (event) => event.stopPropagation());
    input.focus();
    expect(fireEvent.keyDown(input, { code: "Space", key: " " })).toBe(false);
    expect(handlers.onToggleVantorell).toHaveBeenCalledTimes(1);
    expect(fieldSaw).toHaveReturnedWith(true);
    input.remove();
  });

  it("calls the latest handlers and stops listening when unmounted", () => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(windowsUserAgent);
    const first = vi.fn();
    const second = vi.fn();
    const hook = renderHook(({ toggle }) => useHotkeys({ onToggleVantorell: toggle, onToggleSettings: vi.fn(), onHideSimulator: vi.fn() }), {
      initialProps: { toggle: first },
    });
    hook.rerender({ toggle: second });
    fireEvent.keyDown(window, { code: "Space" });
    hook.unmount();
    fireEvent.keyDown(window, { code: "Space" });
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledTimes(1);
  });
});
