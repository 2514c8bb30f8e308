import { act, renderHook } from "@testing-library/react";
import { useWindowManager, type WindowManagerOptions } from "./useWindowManager";
import type { WindowId } from "../../lib/windowLayout";

function setViewport(width: number, height: number) {
  Object.defineProperty(window, "innerWidth", { configurable: true, value: width });
  Object.defineProperty(window, "innerHeight", { configurable: true, value: height });
}

function setup(options: WindowManagerOptions = { operatingSystem: "macos", profile: "developer" }) {
  return renderHook((props: WindowManagerOptions) => useWindowManager(props), { initialProps: options });
}

function layout(result: { current: ReturnType<typeof useWindowManager> }, id: WindowId) {
  return result.current.layouts.find((entry) => entry.id === id)!;
}

const press = (target: Element, clientX = 500, clientY = 500) => ({ target, clientX, clientY, preventDefault: vi.fn() });

beforeEach(() => {
  setViewport(1600, 980);
  document.body.removeAttribute("style");
});

afterEach(() => {
  vi.useRealTimers();
});

describe("useWindowManager", () => {
  it("drags with text selection suspended, raising the window, and resumes on release", () => {
    document.body.style.setProperty("user-select", "text");
    const { result } = setup();
    act(() => result.current.startDrag("terminal", 100, 100));
    expect(result.current.interactingWindowId).toBe("terminal");
    expect(result.current.zOrder.at(-1)).toBe("terminal");
    expect(document.body.style.getPropertyValue("user-select")).toBe("none");

    act(() => result.current.handlePointerMove({ clientX: 130, clientY: 90 }));
    expect(layout(result, "terminal").position).toEqual({ x: 48, y: 110 });
    act(() => result.current.handlePointerUp());
    act(() => result.current.handlePointerMove({ clientX: 400, clientY: 400 }));
    expect(layout(result, "terminal").position).toEqual({ x: 48, y: 110 });
    expect(result.current.interactingWindowId).toBeNull();
    expect(document.body.style.getPropertyValue("user-select")).toBe("text");
  });

  it("makes one new record per move and keeps the others", () => {
    const { result } = setup();
    const before = result.current.layouts;
    act(() => result.current.startResizeFromEdge("chat", "se", 0, 0));
    act(() => result.current.handlePointerMove({ clientX: -40, clientY: 5 }));
    const after = result.current.layouts;
    expect(after).not.toBe(before);
    expect(after.filter((entry, index) => entry !== before[index]).map((entry) => entry.id)).toEqual(["chat"]);
    expect(layout(result, "chat").size).toEqual({ width: 780, height: 440 });
  });

  it("starts no drag from a window control and no resize on a maximised or minimised window", () => {
    const { result } = setup();
    const control = document.createElement("button");
    control.setAttribute("data-window-control", "close");
    const glyph = document.createElement("span");
    control.append(glyph);
    const event = press(glyph);
    act(() => result.current.handleMacTitleBarPointerDown("terminal", event));
    expect(event.preventDefault).not.toHaveBeenCalled();
    expect(result.current.pointerActionRef.current).toBeNull();

    const header = press(document.createElement("div"));
    act(() => result.current.handleMacTitleBarPointerDown("terminal", header));
    expect(header.preventDefault).toHaveBeenCalled();
    expect(result.current.pointerActionRef.current?.mode).toBe("drag");
    act(() => result.current.handlePointerUp());

    act(() => result.current.toggleMaximize("ide"));
    act(() => result.current.startResizeFromEdge("ide", "e", 0, 0));
    act(() => result.current.startDrag("ide", 0, 0));
    act(() => result.current.toggleMinimize("chat"));
    act(() => result.current.startResizeFromEdge("chat", "e", 0, 0));
    expect(result.current.pointerActionRef.current).toBeNull();
  });

  it("finds the resize edge from the frame element", () => {
    const { result } = setup();
    const frame = document.createElement("section");
    frame.id = "tesk-window-terminal";
    frame.getBoundingClientRect = () => ({ left: 18, top: 120, right: 568, bottom: 473 }) as DOMRect;
    document.body.append(frame);
    act(() => result.current.startResize("terminal", 300, 300));
    expect(result.current.pointerActionRef.current).toBeNull();
    act(() => result.current.startResize("terminal", 566, 471));
    expect(result.current.pointerActionRef.current).toMatchObject({ mode: "resize", resizeEdge: "se" });
    frame.remove();
  });

  it("flies a minimised window into its launcher, animates it for 340 ms and restores it in front", () => {
    vi.useFakeTimers();
    const { result } = setup({ operatingSystem: "windows", profile: "developer" });
    const button = document.createElement("button");
    button.getBoundingClientRect = () => ({ left: 700, top: 930, width: 40, height: 40 }) as DOMRect;
    act(() => result.current.registerWindowLauncher("ide", button));

    act(() => result.current.toggleMinimize("ide"));
    expect(layout(result, "ide")).toMatchObject({ isMinimized: true, position: { x: 700, y: 930 }, size: { width: 40, height: 40 } });
    expect(result.current.animatedWindowId).toBe("ide");
    expect(result.current.minimizedWindows.has("ide")).toBe(true);
    expect(result.current.frontmostWindowId).toBe("chat");
    act(() => vi.advanceTimersByTime(339));
    expect(result.current.animatedWindowId).toBe("ide");
    act(() => vi.advanceTimersByTime(1));
    expect(result.current.animatedWindowId).toBeNull();

    act(() => result.current.bringToFront("terminal"));
    act(() => result.current.activateWindow("ide"));
    expect(layout(result, "ide")).toMatchObject({ isMinimized: false, position: { x: 144, y: 134 }, size: { width: 1180, height: 790 } });
    expect(result.current.frontmostWindowId).toBe("ide");
    expect(result.current.animatedWindowId).toBe("ide");
  });

  it("keeps a later window's animation when an earlier timer runs out", () => {
    vi.useFakeTimers();
    const { result } = setup();
    act(() => result.current.toggleMinimize("ide"));
    act(() => vi.advanceTimersByTime(200));
    act(() => result.current.toggleMinimize("chat"));
    act(() => vi.advanceTimersByTime(200));
    expect(result.current.animatedWindowId).toBe("chat");
    act(() => vi.advanceTimersByTime(140));
    expect(result.current.animatedWindowId).toBeNull();
  });

  it("closes into the tray and reopens in front at 320 px; lists the closed in slot order", () => {
    const { result } = setup();
    act(() => result.current.toggleHidden("chat"));
    act(() => result.current.toggleHidden("terminal"));
    expect(result.current.hiddenLayouts.map((entry) => entry.id)).toEqual(["terminal", "chat"]);
    expect(result.current.orderedLayouts.map((entry) => entry.id)).toEqual(["browser", "dashboard", "ide"]);
    act(() => result.current.restoreWindow("chat"));
    expect(layout(result, "chat")).toMatchObject({ isHidden: false, position: { x: 766, y: 450 }, size: { width: 820, height: 320 } });
    expect(result.current.frontmostWindowId).toBe("chat");
  });

  it("reports the maximised window and none in front once all are closed or minimised", () => {
    const { result } = setup();
    act(() => result.current.toggleMaximize("browser"));
    expect(result.current.maximizedWindowId).toBe("browser");
    expect(result.current.frontmostWindowId).toBe("browser");
    act(() => {
      for (const id of ["terminal", "ide", "browser"] as const) result.current.toggleHidden(id);
      result.current.toggleMinimize("chat");
      result.current.toggleMinimize("dashboard");
    });
    expect(result.current.maximizedWindowId).toBeNull();
    expect(result.current.frontmostWindowId).toBeNull();
  });

  it("resets everything on a profile change and keeps everything on a look change", () => {
    const { result, rerender } = setup();
    act(() => result.current.toggleMaximize("terminal"));
    act(() => result.current.toggleHidden("chat"));
    act(() => result.current.startDrag("dashboard", 0, 0));

    rerender({ operatingSystem: "windows", profile: "developer" });
    expect(layout(result, "terminal")).toMatchObject({ isMaximized: true, position: { x: 0, y: 32 }, size: { height: 948 } });
    expect(layout(result, "chat").isHidden).toBe(true);
    expect(result.current.interactingWindowId).toBe("dashboard");

    setViewport(1920, 1080);
    rerender({ operatingSystem: "windows", profile: "office" });
    expect(result.current.zOrder).toEqual(["terminal", "dashboard", "chat", "browser", "ide"]);
    expect(layout(result, "dashboard")).toEqual({
      id: "dashboard",
      title: "Browser",
      position: { x: 538, y: 307 },
      size: { width: 1114, height: 583 },
      minSize: { width: 760, height: 500 },
      rotation: 0.18,
    });
    expect(result.current.interactingWindowId).toBeNull();
    expect(result.current.pointerActionRef.current).toBeNull();
    expect(document.body.style.getPropertyValue("user-select")).toBe("");
  });
});

describe("first frames built while the document is hidden", () => {
  let visibility: DocumentVisibilityState = "visible";
  beforeEach(() => {
    visibility = "visible";
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => visibility });
  });
  afterEach(() => {
    delete (document as { visibilityState?: unknown }).visibilityState;
  });
  const show = () => act(() => {
    visibility = "visible";
    document.dispatchEvent(new Event("visibilitychange"));
  });
  const resize = (width: number, height: number) => act(() => {
    setViewport(width, height);
    window.dispatchEvent(new Event("resize"));
  });
  // The office browser's first place follows the viewport's width: 260 at 800 px, 448 at 1600 px.
  const browserX = (result: { current: ReturnType<typeof useWindowManager> }) => layout(result, "dashboard").position.x;

  it.each([
    ["the window is shown at its new size", () => { resize(1600, 980); show(); }],
    ["the size arrives after the window is shown", () => { show(); resize(1600, 980); }],
  ])("are built again for the viewport first seen when %s", (_, reveal) => {
    visibility = "hidden";
    setViewport(800, 600);
    const { result } = setup({ operatingSystem: "macos", profile: "office" });
    expect(browserX(result)).toBe(260);
    reveal();
    expect(browserX(result)).toBe(448);
  });

  it.each([
    ["they were built while visible", "visible", () => {}],
    ["a key was pressed once they were seen", "hidden", () => { show(); act(() => { window.dispatchEvent(new KeyboardEvent("keydown", { key: "a" })); }); }],
    ["a press came once they were seen", "hidden", () => { show(); act(() => { window.dispatchEvent(new Event("pointerdown")); }); }],
  ] as const)("stay as they are on a resize when %s", (_, atMount, before) => {
    visibility = atMount;
    setViewport(800, 600);
    const { result } = setup({ operatingSystem: "macos", profile: "office" });
    before();
    resize(1600, 980);
    expect(browserX(result)).toBe(260);
  });

  it("keep what was moved once seen and touched, on a later hide and show at another size", () => {
    visibility = "hidden";
    setViewport(800, 600);
    const { result } = setup({ operatingSystem: "macos", profile: "office" });
    resize(1280, 720);
    show();
    act(() => { window.dispatchEvent(new Event("pointerdown")); });
    act(() => result.current.startDrag("dashboard", 100, 100));
    act(() => result.current.handlePointerMove({ clientX: 130, clientY: 100 }));
    act(() => result.current.handlePointerUp());
    const moved = browserX(result);
    act(() => {
      visibility = "hidden";
      document.dispatchEvent(new Event("visibilitychange"));
    });
    resize(1600, 980);
    show();
    expect(browserX(result)).toBe(moved);
  });
});
