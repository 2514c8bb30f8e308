import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import type { WindowId, WindowLayout } from "../lib/windowLayout";
import { invokeHost, isHostWebView } from "../lib/hostBridge";
import {
  failureMessage,
  nativeWebviewLabel,
  parkedPlacement,
  viewPlacement,
  type NativeBrowserStatus,
  type ViewPlacement,
} from "../lib/nativeBrowser";
import { createInitialTabs, isWebTabWithUrl, selectedTab, type BrowserState, type BrowserTab } from "../lib/browserTabs";
import type { ChildWebview } from "../shell/webview";

// The browser window's tab state as it reports it upward, and the native child
// web views that show its web tabs inside the host. Outside the host nothing
// here ever calls the shell; the browser window then uses inline frames.

export type { NativeBrowserStatus } from "../lib/nativeBrowser";
export type { BrowserState, BrowserTab, FakeTabKey } from "../lib/browserTabs";
export { isWebTabWithUrl };

export interface BrowserSnapshot {
  url: string;
  dataUrl: string;
}

export interface NativeBrowserOptions {
  simulation: { activeTab: string };
  operatingSystem: string;
  settingsOpen: boolean;
  layouts: readonly WindowLayout[];
  frontmostWindowId: WindowId | null;
  interactingWindowId: WindowId | null;
  /** The window whose frame flies to or from its launcher (useMinimizeAnimation). */
  animatedWindowId?: WindowId | null;
}

export interface NativeBrowser {
  browserState: BrowserState;
  browserNativeHost: HTMLElement | null;
  browserNativeStatus: NativeBrowserStatus;
  browserNativeMessage: string | null;
  browserSnapshots: ReadonlyMap<string, BrowserSnapshot>;
  selectedBrowserTab: BrowserTab;
  activeBrowserSnapshot: BrowserSnapshot | null;
  hasFreshBrowserSnapshot: boolean;
  shouldUseLiveBrowser: boolean;
  shouldShowFrozenBrowserSnapshot: boolean;
  setBrowserState: (state: BrowserState) => void;
  setBrowserNativeHost: (element: HTMLElement | null) => void;
}

type ShellModules = [typeof import("../shell/dpi"), typeof import("../shell/webview"), typeof import("../shell/window")];

let shellModules: Promise<ShellModules> | null = null;

// Fetched on the first pass inside the host and reused; a failed fetch is tried again next time.
function loadShellModules(): Promise<ShellModules> {
  if (!shellModules) {
    const loading = Promise.all([import("../shell/dpi"), import("../shell/webview"), import("../shell/window")]);
    shellModules = loading;
    loading.catch(() => {
      if (shellModules === loading) shellModules = null;
    });
  }
  return shellModules;
}

interface RegisteredView {
  instance: ChildWebview;
  url: string;
}

interface Pass {
  cancelled: boolean;
}

const ignore = () => undefined;

async function place(modules: ShellModules, view: ChildWebview, at: ViewPlacement) {
  const [{ LogicalPosition, LogicalSize }] = modules;
  await view.setPosition(new LogicalPosition(at.left, at.top));
  await view.setSize(new LogicalSize(at.width, at.height));
}

/** Off-screen, 1 × 1 and hidden; the view keeps its page. Every failure is ignored. */
async function park(view: ChildWebview) {
  try {
    const modules = await loadShellModules();
    await view.setAutoResize(false).catch(ignore);
    await place(modules, view, parkedPlacement).catch(ignore);
    await view.hide().catch(ignore);
  } catch {
    // nothing to undo
  }
}

export function useNativeBrowser({
  simulation,
  operatingSystem,
  settingsOpen,
  layouts,
  frontmostWindowId,
  interactingWindowId,
  animatedWindowId = null,
}: NativeBrowserOptions): NativeBrowser {
  const [browserState, setBrowserStateValue] = useState<BrowserState>(() => ({
    tabs: createInitialTabs(),
    activeTabId: simulation.activeTab,
  }));
  const [browserNativeHost, setBrowserNativeHostValue] = useState<HTMLElement | null>(null);
  const [browserNativeStatus, setStatus] = useState<NativeBrowserStatus>("hidden");
  const [browserNativeMessage, setMessage] = useState<string | null>(null);
  const [browserSnapshots, setSnapshots] = useState<ReadonlyMap<string, BrowserSnapshot>>(() => new Map());

  // Outside the render state: changing them causes no render.
  const views = useRef(new Map<string, RegisteredView>());
  // The pass before, as it goes on: a pass starts its calls once it has ended.
  const passes = useRef<Promise<void>>(Promise.resolve());
  const pendingSnapshotKey = useRef<string | null>(null);
  const wasLive = useRef(false);
  const inHost = isHostWebView();

  const setBrowserState = useCallback((state: BrowserState) => setBrowserStateValue(state), []);
  const setBrowserNativeHost = useCallback((element: HTMLElement | null) => setBrowserNativeHostValue(element), []);

  const browserLayout = layouts.find((layout) => layout.id === "browser");
  const selectedBrowserTab = useMemo(() => selectedTab(browserState) as BrowserTab, [browserState]);
  const selectedIsWeb = isWebTabWithUrl(selectedBrowserTab);
  const activeBrowserSnapshot = selectedBrowserTab?.kind === "web" ? browserSnapshots.get(selectedBrowserTab.id) ?? null : null;
  const hasFreshBrowserSnapshot = selectedIsWeb && activeBrowserSnapshot?.url === selectedBrowserTab.url;
  const browserShown = browserLayout != null && !browserLayout.isHidden && !browserLayout.isMinimized;
  const shouldUseLiveBrowser =
    browserShown && frontmostWindowId === "browser" && interactingWindowId !== "browser" && !settingsOpen && selectedIsWeb;
  const shouldShowFrozenBrowserSnapshot = browserShown && selectedIsWeb && !shouldUseLiveBrowser && hasFreshBrowserSnapshot;

  // The frame animates when it is minimised, restored or maximised: a pass made
  // at the start of the animation measured the host element mid-way, so the
  // end of each frame transition measures again. The window manager may drop
  // the transition just before it ends, which cancels it instead. On a busy
  // page the transition starts late and the end of the animation period cuts
  // it off, with no event: the frame then jumps to its place, so the end of
  // the period measures again too.
  const browserAnimated = animatedWindowId === "browser";
  const [frameSettles, setFrameSettles] = useState(0);
  useEffect(() => {
    const frame = inHost ? browserNativeHost?.closest("section") : null;
    if (!frame) return;
    const onEnd = (event: Event) => {
      if (event.target === frame) setFrameSettles((count) => count + 1);
    };
    frame.addEventListener("transitionend", onEnd);
    frame.addEventListener("transitioncancel", onEnd);
    return () => {
      frame.removeEventListener("transitionend", onEnd);
      frame.removeEventListener("transitioncancel", onEnd);
    };
  }, [inHost, browserNativeHost]);

  // Snapshots live only as long as their web tab does.
  useEffect(() => {
    setSnapshots((current) => {
      const webIds = new Set(browserState.tabs.filter((tab) => tab.kind === "web").map((tab) => tab.id));
      const kept = [...current].filter(([id]) => webIds.has(id));
      return kept.length === current.size ? current : new Map(kept);
    });
  }, [browserState.tabs]);

  // Capture rule: declared before the pass, so in one render it runs first.
  useEffect(() => {
    const live = shouldUseLiveBrowser;
    if (!inHost || operatingSystem !== "macos") {
      wasLive.current = live;
      return;
    }
    const previouslyLive = wasLive.current;
    wasLive.current = live;
    if (!browserShown || !selectedIsWeb || live || !(previouslyLive || !hasFreshBrowserSnapshot)) return;
    const tab = selectedBrowserTab;
    const view = views.current.get(tab.id);
    if (!view || view.url !== tab.url) return;
    const key = `${tab.id}:${tab.url}`;
    if (pendingSnapshotKey.current === key) return;
    pendingSnapshotKey.current = key;
    const url = tab.url;
    invokeHost<string>("capture_webview_snapshot", { label: nativeWebviewLabel(tab.id) })
      .then(
        (dataUrl) => setSnapshots((current) => new Map(current).set(tab.id, { url, dataUrl })),
        (error) => console.error("Browser snapshot capture failed:", error),
      )
      .finally(() => {
        if (pendingSnapshotKey.current === key) pendingSnapshotKey.current = null;
      });
  }, [browserLayout, hasFreshBrowserSnapshot, operatingSystem, selectedBrowserTab, shouldUseLiveBrowser]);

  // Reconciliation pass: after every render that changed what it depends on.
  useEffect(() => {
    if (!inHost) return;
    const pass: Pass = { cancelled: false };
    const registry = views.current;
    const state = browserState;
    const tab = selectedBrowserTab;
    const host = browserNativeHost;
    const live = shouldUseLiveBrowser;

    const parkAll = (except?: string) =>
      Promise.all([...registry].filter(([id]) => id !== except).map(([, view]) => park(view.instance)));

    const run = async () => {
      // 1. Views whose tab is gone.
      const webIds = new Set(state.tabs.filter((t) => t.kind === "web").map((t) => t.id));
      for (const [id, view] of [...registry]) {
        if (webIds.has(id)) continue;
        registry.delete(id);
        await view.instance.close().catch(ignore);
      }
      // 2, 3. Nothing to show natively.
      if (!browserShown || !isWebTabWithUrl(tab) || !host || (!live && hasFreshBrowserSnapshot)) {
        setStatus("hidden");
        setMessage(null);
        await parkAll();
        return;
      }
      // 4, 5.
      setStatus("loading");
      setMessage(null);
      const modules = await loadShellModules();
      if (pass.cancelled) return;
      const [, { ChildWebview }, { mainWindow }] = modules;

      // 6. A view for the tab's URL, created under the tab's label.
      let entry = registry.get(tab.id);
      if (!entry || entry.url !== tab.url) {
        if (entry) {
          registry.delete(tab.id);
          await entry.instance.close().catch(ignore);
        }
        const view = new ChildWebview(mainWindow(), nativeWebviewLabel(tab.id), {
          url: tab.url,
          x: 0,
          y: 0,
          width: 100,
          height: 100,
          focus: false,
        });
        let failure: string | null = null;
        try {
          await view.created;
        } catch (error) {
          failure = failureMessage(error, "Unknown webview error");
          console.error("Browser webview creation failed:", failure);
          setStatus("error");
          setMessage(failure);
        }
        if (pass.cancelled || failure !== null) {
          await view.close().catch(ignore);
          return;
        }
        entry = { instance: view, url: tab.url };
        registry.set(tab.id, entry);
      }

      // 7, 8.
      const at = viewPlacement(host.getBoundingClientRect());
      for (const [id, view] of [...registry]) {
        if (id !== tab.id) await park(view.instance);
      }
      // 9, 10. Each call waits for the one before; a failure is shown and the rest still runs.
      const view = entry.instance;
      let failed: string | null = null;
      const step = async (call: () => Promise<void>, label: string, fallback: string) => {
        try {
          await call();
        } catch (error) {
          failed = failureMessage(error, fallback);
          console.error(label, failed);
          setStatus("error");
          setMessage(failed);
        }
      };
      const [{ LogicalPosition, LogicalSize }] = modules;
      await view.setAutoResize(false).catch(ignore);
      await step(() => view.setPosition(new LogicalPosition(at.left, at.top)), "Browser webview position failed:", "Failed to position native browser");
      await step(() => view.setSize(new LogicalSize(at.width, at.height)), "Browser webview resize failed:", "Failed to size native browser");
      await step(() => view.show(), "Browser webview show failed:", "Failed to show native browser");
      if (failed === null) {
        setStatus("ready");
        setMessage(null);
      }
      // 11. Only a live view takes the keyboard.
      if (live) await view.setFocus().catch(ignore);
    };
    // Passes take turns with the shell: two at once would interleave their
    // calls, and a parking pass's hide could land after a newer pass's show.
    // A pass whose turn comes after a newer one started has nothing to do.
    const turn = passes.current.then(() => (pass.cancelled ? undefined : run()));
    passes.current = turn.catch((error) => console.error("Browser webview update failed:", error));
    return () => {
      pass.cancelled = true;
    };
  }, [browserAnimated, browserNativeHost, browserState, browserLayout, frameSettles, frontmostWindowId, hasFreshBrowserSnapshot, layouts, selectedBrowserTab, shouldUseLiveBrowser]);

  // Teardown: every view goes with the desktop.
  useEffect(() => {
    const registry = views.current;
    return () => {
      if (!isHostWebView()) return;
      const all = [...registry.values()];
      registry.clear();
      void Promise.all(all.map((view) => view.instance.close().catch(ignore)));
    };
  }, []);

  return {
    browserState,
    browserNativeHost,
    browserNativeStatus,
    browserNativeMessage,
    browserSnapshots,
    selectedBrowserTab,
    activeBrowserSnapshot,
    hasFreshBrowserSnapshot,
    shouldUseLiveBrowser,
    shouldShowFrozenBrowserSnapshot,
    setBrowserState,
    setBrowserNativeHost,
  };
}
