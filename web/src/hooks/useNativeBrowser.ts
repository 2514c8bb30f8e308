import { useMemo, useState } from "react";
import type { WindowId, WindowLayout } from "../lib/windowLayout";
import { createInitialTabs, isWebTabWithUrl, selectedTab, type BrowserState, type BrowserTab } from "../lib/browserTabs";

// The browser window's tab state as it reports it upward, and what the desktop
// derives from it. Child web views only exist inside the host and are not made
// yet: the native status stays "hidden" and no shell operation is ever called.

export type { BrowserState, BrowserTab, FakeTabKey } from "../lib/browserTabs";
export { isWebTabWithUrl };

export type NativeBrowserStatus = "hidden" | "loading" | "ready" | "error";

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

const noSnapshots: ReadonlyMap<string, BrowserSnapshot> = new Map();

export function useNativeBrowser({
  simulation,
  settingsOpen,
  layouts,
  frontmostWindowId,
  interactingWindowId,
}: NativeBrowserOptions): NativeBrowser {
  const [browserState, setBrowserState] = useState<BrowserState>(() => ({
    tabs: createInitialTabs(),
    activeTabId: simulation.activeTab,
  }));
  const [browserNativeHost, setBrowserNativeHost] = useState<HTMLElement | null>(null);
  const browserSnapshots = noSnapshots;

  const browserLayout = layouts.find((layout) => layout.id === "browser");
  const selectedBrowserTab = useMemo(() => selectedTab(browserState) as BrowserTab, [browserState]);
  const selectedIsWeb = isWebTabWithUrl(selectedBrowserTab);
  const activeBrowserSnapshot = selectedBrowserTab.kind === "web" ? browserSnapshots.get(selectedBrowserTab.id) ?? null : null;
  const hasFreshBrowserSnapshot = selectedIsWeb && activeBrowserSnapshot?.url === selectedBrowserTab.url;
  const browserShown = browserLayout != null && !browserLayout.isHidden && !browserLayout.isMinimized;
  const shouldUseLiveBrowser =
    browserShown && frontmostWindowId === "browser" && interactingWindowId !== "browser" && !settingsOpen && selectedIsWeb;
  const shouldShowFrozenBrowserSnapshot = browserShown && selectedIsWeb && !shouldUseLiveBrowser && hasFreshBrowserSnapshot;

  return {
    browserState,
    browserNativeHost,
    browserNativeStatus: "hidden",
    browserNativeMessage: null,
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
