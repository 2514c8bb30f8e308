import { useMemo, useState } from "react";
import type { WindowId, WindowLayout } from "../lib/windowLayout";

// The browser window's tab state as it reports it upward, and what the desktop
// derives from it. Child web views only exist inside the host; outside it the
// status stays "hidden" and nothing is ever placed, which is all this version
// does so far.

export type FakeTabKey = "jira" | "github" | "ci" | "mail" | "drive" | "docs";

export interface BrowserTab {
  id: string;
  kind: "fake" | "web";
  fakeTab?: FakeTabKey;
  title: string;
  url: string;
}

export interface BrowserState {
  tabs: BrowserTab[];
  activeTabId: string;
}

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

/** The developer tabs the browser window opens with, until it reports its own. */
const initialTabs: BrowserTab[] = [
  { id: "jira", kind: "fake", fakeTab: "jira", title: "workspace review - Jira", url: "/issues/?filter=workspace-review" },
  { id: "github", kind: "fake", fakeTab: "github", title: "platform pull requests - GitHub", url: "/vantorell-app/platform/pulls" },
  { id: "ci", kind: "fake", fakeTab: "ci", title: "Build pipeline - GitHub Actions", url: "/vantorell-app/platform/actions/runs/9384021" },
];

const noSnapshots: ReadonlyMap<string, BrowserSnapshot> = new Map();

export function isWebTabWithUrl(tab: BrowserTab | null | undefined): boolean {
  return tab != null && tab.kind === "web" && tab.url !== "";
}

export function useNativeBrowser({
  simulation,
  settingsOpen,
  layouts,
  frontmostWindowId,
  interactingWindowId,
}: NativeBrowserOptions): NativeBrowser {
  const [browserState, setBrowserState] = useState<BrowserState>(() => ({
    tabs: initialTabs,
    activeTabId: simulation.activeTab,
  }));
  const [browserNativeHost, setBrowserNativeHost] = useState<HTMLElement | null>(null);
  const browserSnapshots = noSnapshots;

  const browserLayout = layouts.find((layout) => layout.id === "browser");
  const selectedBrowserTab = useMemo(
    () => browserState.tabs.find((tab) => tab.id === browserState.activeTabId) ?? browserState.tabs[0],
    [browserState],
  );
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
