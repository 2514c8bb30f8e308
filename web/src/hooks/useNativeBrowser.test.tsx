import { act, renderHook, waitFor as waitForOnce } from "@testing-library/react";
import type { WindowId, WindowLayout } from "../lib/windowLayout";
import { installFakeWebviewHost, type FakeWebviewHost } from "../test/fakeWebviewHost";
import { useNativeBrowser, type BrowserState, type BrowserTab, type NativeBrowserOptions } from "./useNativeBrowser";

// Generous: a loaded machine may take seconds over a pass.
const waitFor = (check: () => void) => waitForOnce(check, { timeout: 10000 });

const snapshotUnsupported = "Live browser snapshots are currently only supported on macOS.";

function layout(id: WindowId, extra: Partial<WindowLayout> = {}): WindowLayout {
  return {
    id,
    title: id,
    position: { x: 0, y: 0 },
    size: { width: 800, height: 600 },
    minSize: { width: 300, height: 200 },
    rotation: 0,
    ...extra,
  };
}

const fakeTabs: BrowserTab[] = [
  { id: "jira", kind: "fake", fakeTab: "jira", title: "Jira", url: "/issues" },
  { id: "github", kind: "fake", fakeTab: "github", title: "GitHub", url: "/pulls" },
];
const web = (id: string, url: string): BrowserTab => ({ id, kind: "web", title: url, url });

function hostElement(rect = { left: 10.5, top: 80.4, width: 700.2, height: 400.5 }) {
  const element = document.createElement("div");
  element.getBoundingClientRect = () => ({ ...rect, x: rect.left, y: rect.top, right: 0, bottom: 0, toJSON: () => rect }) as DOMRect;
  return element;
}

let host: FakeWebviewHost | undefined;

function setup(options: Partial<NativeBrowserOptions> = {}) {
  const base: NativeBrowserOptions = {
    simulation: { activeTab: "jira" },
    operatingSystem: "windows",
    settingsOpen: false,
    layouts: [layout("browser"), layout("terminal")],
    frontmostWindowId: "browser",
    interactingWindowId: null,
    ...options,
  };
  const hook = renderHook((props: NativeBrowserOptions) => useNativeBrowser(props), { initialProps: base });
  const report = (state: BrowserState) => act(() => hook.result.current.setBrowserState(state));
  const attach = (element: HTMLElement | null = hostElement()) => act(() => hook.result.current.setBrowserNativeHost(element));
  return { ...hook, base, report, attach };
}

const settled = async (h: { result: { current: { browserNativeStatus: string } } }, status: string) =>
  waitFor(() => expect(h.result.current.browserNativeStatus).toBe(status));

afterEach(() => {
  host?.bridge.uninstall();
  host = undefined;
  vi.restoreAllMocks();
});

describe("useNativeBrowser outside the host", () => {
  it("never calls the shell and stays hidden", async () => {
    const h = setup();
    h.report({ tabs: [...fakeTabs, web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await new Promise((done) => setTimeout(done, 20));
    expect(h.result.current.browserNativeStatus).toBe("hidden");
    expect(window.__VANTORELL_IPC__).toBeUndefined();
  });
});

describe("useNativeBrowser inside the host", () => {
  beforeEach(() => {
    host = installFakeWebviewHost({
      capture_webview_snapshot: () => {
        throw new Error(snapshotUnsupported);
      },
    });
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });

  it("lays the selected web tab's view over the host element, rounded, shown and focused while live", async () => {
    const h = setup();
    h.report({ tabs: [...fakeTabs, web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");
    const view = host!.views.get("browser-tab-web-1")!;
    expect(view).toMatchObject({ url: "https://example.test/", x: 11, y: 80, width: 700, height: 401, visible: true });
    expect(view.autoResize).toBe(false);
    await waitFor(() => expect(view.focused).toBe(true));
    expect(h.result.current.browserNativeMessage).toBeNull();
  });

  it("measures again when the frame's transition ends (a restore or maximise animates it)", async () => {
    const h = setup();
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    const frame = document.createElement("section");
    const element = hostElement({ left: 400, top: 600, width: 60, height: 40 });
    frame.append(element);
    h.attach(element);
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 400, y: 600, width: 60, height: 40 }));
    element.getBoundingClientRect = () => ({ left: 20, top: 90, width: 800, height: 500 }) as DOMRect;
    act(() => {
      element.dispatchEvent(new Event("transitionend", { bubbles: true })); // a child's own transition: ignored
    });
    await new Promise((done) => setTimeout(done, 20));
    expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 400, y: 600 });
    act(() => {
      frame.dispatchEvent(new Event("transitionend"));
    });
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 20, y: 90, width: 800, height: 500 }));
    // A transition dropped before its end counts the same.
    element.getBoundingClientRect = () => ({ left: 30, top: 95, width: 700, height: 450 }) as DOMRect;
    act(() => {
      frame.dispatchEvent(new Event("transitioncancel"));
    });
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 30, y: 95, width: 700, height: 450 }));
  });

  it("measures again when the frame's animation period ends, also when its transition was cut off without an event", async () => {
    const h = setup({ animatedWindowId: "browser" });
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    const element = hostElement({ left: 815, top: 809, width: 35, height: 1 }); // still at the taskbar button
    h.attach(element);
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 815, y: 809, width: 35, height: 1 }));
    element.getBoundingClientRect = () => ({ left: 20, top: 90, width: 800, height: 500 }) as DOMRect;
    h.rerender({ ...h.base, animatedWindowId: null });
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 20, y: 90, width: 800, height: 500 }));
  });

  it("parks without closing on a fake tab, shows the view again when its tab comes back, and closes it when its tab goes", async () => {
    const h = setup();
    const tabs = [...fakeTabs, web("web-1", "https://example.test/")];
    h.report({ tabs, activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");

    // The browser window shows no native panel on a fake tab, so the host element goes.
    h.report({ tabs, activeTabId: "jira" });
    h.attach(null);
    await settled(h, "hidden");
    await waitFor(() =>
      expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: -24000, y: -24000, width: 1, height: 1, visible: false }),
    );

    // Back on the web tab the host element arrives a render later: a pass
    // that parks (no host element yet) overlaps the pass that places, and the
    // answers may reach both in one task.
    host!.batchAnswers = true;
    h.report({ tabs, activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")!.focused).toBe(true));
    await new Promise((done) => setTimeout(done, 20));
    expect(host!.views.get("browser-tab-web-1")).toMatchObject({ x: 11, y: 80, width: 700, height: 401, visible: true });

    h.report({ tabs: fakeTabs, activeTabId: "jira" });
    await waitFor(() => expect(host!.views.size).toBe(0));
  });

  it("recreates the view under the same label for a new address", async () => {
    const h = setup();
    h.report({ tabs: [web("jira", "https://one.test/")], activeTabId: "jira" });
    h.attach();
    await settled(h, "ready");
    h.report({ tabs: [web("jira", "https://two.test/")], activeTabId: "jira" });
    await waitFor(() => expect(host!.views.get("browser-tab-jira")?.url).toBe("https://two.test/"));
    await settled(h, "ready");
    expect(host!.operations().filter((op) => op === "create_webview")).toHaveLength(2);
    expect(host!.operations()).toContain("webview_close");
  });

  it("shows a creation failure in the status and tries again at the next pass", async () => {
    host!.failures.creation = "no web process";
    const h = setup();
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await settled(h, "error");
    expect(h.result.current.browserNativeMessage).toBe("no web process");
    expect(console.error).toHaveBeenCalledWith("Browser webview creation failed:", "no web process");
    expect(host!.views.size).toBe(0);

    delete host!.failures.creation;
    h.rerender({ ...h.base, layouts: [layout("browser", { position: { x: 5, y: 5 } }), layout("terminal")] });
    await settled(h, "ready");
  });

  it("a failed placement call shows its message, the others still run", async () => {
    host!.failures.set_webview_size = "size refused";
    const h = setup();
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await settled(h, "error");
    expect(h.result.current.browserNativeMessage).toBe("size refused");
    await waitFor(() => expect(host!.operations()).toContain("webview_show"));
  });

  it("ends with one placed view when passes overlap during a creation", async () => {
    host!.holdCreations = true;
    const h = setup();
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await waitFor(() => expect(host!.operations()).toContain("create_webview"));
    // A drag: every move starts a new pass while the creation is still pending.
    for (let x = 1; x <= 3; x += 1) {
      h.rerender({ ...h.base, layouts: [layout("browser", { position: { x, y: 0 } }), layout("terminal")] });
    }
    for (let round = 0; round < 5; round += 1) {
      await act(async () => {
        host!.finishCreations();
        await new Promise((done) => setTimeout(done, 5));
      });
    }
    await settled(h, "ready");
    expect([...host!.views.keys()]).toEqual(["browser-tab-web-1"]);
    expect(host!.views.get("browser-tab-web-1")!.visible).toBe(true);
  });

  it("with the macOS look asks for a capture when the view stops being live, and logs the refusal", async () => {
    const h = setup({ operatingSystem: "macos" });
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");
    expect(host!.bridge.callsOf("capture_webview_snapshot")).toHaveLength(0);

    h.rerender({ ...h.base, operatingSystem: "macos", frontmostWindowId: "terminal" });
    await waitFor(() => expect(host!.bridge.callsOf("capture_webview_snapshot")).toHaveLength(1));
    expect(host!.bridge.callsOf("capture_webview_snapshot")[0].args).toEqual({ label: "browser-tab-web-1" });
    await waitFor(() => expect(console.error).toHaveBeenCalledWith("Browser snapshot capture failed:", snapshotUnsupported));
    // No snapshot arrives, so the view stays shown.
    expect(host!.views.get("browser-tab-web-1")!.visible).toBe(true);
    expect(h.result.current.shouldShowFrozenBrowserSnapshot).toBe(false);
  });

  it("with the Windows look never captures and keeps the view shown behind other windows", async () => {
    const h = setup({ operatingSystem: "windows" });
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");
    h.rerender({ ...h.base, frontmostWindowId: "terminal" });
    await settled(h, "ready");
    expect(host!.bridge.callsOf("capture_webview_snapshot")).toHaveLength(0);
    expect(host!.views.get("browser-tab-web-1")!.visible).toBe(true);
  });

  it("stores a capture with its URL, drops it when its tab goes, and shows it frozen while not live", async () => {
    host!.bridge.handlers.capture_webview_snapshot = () => "data:image/png;base64,AAAA";
    const h = setup({ operatingSystem: "macos" });
    const tabs = [...fakeTabs, web("web-1", "https://example.test/")];
    h.report({ tabs, activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");
    h.rerender({ ...h.base, operatingSystem: "macos", frontmostWindowId: "terminal" });
    await waitFor(() => expect(h.result.current.shouldShowFrozenBrowserSnapshot).toBe(true));
    expect(h.result.current.activeBrowserSnapshot).toEqual({ url: "https://example.test/", dataUrl: "data:image/png;base64,AAAA" });
    await waitFor(() => expect(host!.views.get("browser-tab-web-1")!.visible).toBe(false));
    expect(host!.bridge.callsOf("capture_webview_snapshot")).toHaveLength(1);

    h.report({ tabs: fakeTabs, activeTabId: "jira" });
    await waitFor(() => expect(h.result.current.browserSnapshots.size).toBe(0));
  });

  it("creates no view without a host element, as in the office profile", async () => {
    const h = setup({ layouts: [layout("browser"), layout("dashboard")] });
    h.report({ tabs: [web("web-1", "https://example.test/")], activeTabId: "web-1" });
    await new Promise((done) => setTimeout(done, 20));
    expect(h.result.current.browserNativeStatus).toBe("hidden");
    expect(host!.operations()).not.toContain("create_webview");
  });

  it("closes every view when the desktop goes", async () => {
    const h = setup();
    h.report({ tabs: [web("web-1", "https://one.test/")], activeTabId: "web-1" });
    h.attach();
    await settled(h, "ready");
    h.unmount();
    await waitFor(() => expect(host!.views.size).toBe(0));
  });
});
