// The fake browser's tab model: the fake tabs each profile opens with, what the
// address field turns typed text into, and the pure steps behind selecting,
// adding and closing tabs and entering an address. Records are never changed in
// place, so a tab that stays the same keeps its identity across a step.

export type DeveloperTabKey = "jira" | "github" | "ci";
export type OfficeTabKey = "mail" | "drive" | "docs";
export type FakeTabKey = DeveloperTabKey | OfficeTabKey;

export interface BrowserTab {
  readonly id: string;
  readonly kind: "fake" | "web";
  /** Which fake page; fake tabs only. */
  readonly fakeTab?: FakeTabKey;
  readonly title: string;
  /** The fake address of a fake tab; the loaded address of a web tab, empty for a new tab. */
  readonly url: string;
}

export interface BrowserState {
  /** Never empty. */
  readonly tabs: readonly BrowserTab[];
  readonly activeTabId: string;
}

// Hosts are made up; the paths are what the fake pages pretend to be.
export const developerTabAddresses: Readonly<Record<DeveloperTabKey, string>> = {
  jira: "tracker.vantorell.dev/issues/?filter=workspace-review",
  github: "code.vantorell.dev/vantorell-app/platform/pulls",
  ci: "code.vantorell.dev/vantorell-app/platform/actions/runs/9384021",
};

export const developerTabTitles: Readonly<Record<string, Readonly<Record<DeveloperTabKey, string>>>> = {
  en: {
    jira: "workspace review - Jira",
    github: "platform pull requests - GitHub",
    ci: "Build pipeline - GitHub Actions",
  },
  fr: {
    jira: "revue workspace - Jira",
    github: "pull requests plateforme - GitHub",
    ci: "Pipeline de build - GitHub Actions",
  },
  es: {
    jira: "revisión de workspace - Jira",
    github: "pull requests de plataforma - GitHub",
    ci: "Pipeline de build - GitHub Actions",
  },
  de: {
    jira: "Workspace-Review - Jira",
    github: "Pull Requests Plattform - GitHub",
    ci: "Build-Pipeline - GitHub Actions",
  },
};

export const officeTabAddresses: Readonly<Record<OfficeTabKey, string>> = {
  mail: "mail.example.com/inbox",
  drive: "workspace.example.com/drive/planning",
  docs: "docs.example.com/recent",
};

/** The same in every language. */
export const officeTabTitles: Readonly<Record<OfficeTabKey, string>> = {
  mail: "Inbox - Mail",
  drive: "Planning workspace - Drive",
  docs: "Recent documents - Docs",
};

const developerKeys: readonly DeveloperTabKey[] = ["jira", "github", "ci"];
const officeKeys: readonly OfficeTabKey[] = ["mail", "drive", "docs"];

/** The fake tabs a browser opens with: the office ones for "office", the developer ones otherwise. */
export function createInitialTabs(profile: string = "developer", language: string = "en"): BrowserTab[] {
  if (profile === "office") {
    return officeKeys.map((key) => ({ id: key, kind: "fake", fakeTab: key, title: officeTabTitles[key], url: officeTabAddresses[key] }));
  }
  const titles = developerTabTitles[language] ?? developerTabTitles.en;
  return developerKeys.map((key) => ({
    id: key,
    kind: "fake",
    fakeTab: key,
    title: titles[key] ?? developerTabTitles.en[key],
    url: developerTabAddresses[key],
  }));
}

/**
 * Address-field text as an address. Plain prefix tests, on purpose: "localhost.example"
 * gets http:// too, and "HTTP://x" is not recognised as having a scheme.
 */
export function normalizeAddress(text: string): string {
  const trimmed = text.trim();
  if (trimmed === "") return "";
  if (trimmed.startsWith("http://") || trimmed.startsWith("https://")) return trimmed;
  if (trimmed.startsWith("localhost") || trimmed.startsWith("127.0.0.1")) return `http://${trimmed}`;
  return `https://${trimmed}`;
}

/** The host name without a leading "www.", or "New Tab" (never translated) when there is none. */
export function tabTitleFromUrl(address: string): string {
  let hostname: string;
  try {
    hostname = new URL(address).hostname;
  } catch {
    return "New Tab";
  }
  const title = hostname.startsWith("www.") ? hostname.slice(4) : hostname;
  return title === "" ? "New Tab" : title;
}

const fakeTabDotColors: Readonly<Record<string, string>> = {
  jira: "#0052cc",
  github: "#f97316",
  mail: "#2563eb",
  drive: "#16a34a",
  docs: "#0ea5e9",
};

export function tabDotColor(tab: BrowserTab): string {
  if (tab.kind === "web") return "#4fc1ff";
  return (tab.fakeTab && fakeTabDotColors[tab.fakeTab]) || "#22c55e";
}

export function isOfficeFakeTab(key: string | undefined): key is OfficeTabKey {
  return key === "mail" || key === "drive" || key === "docs";
}

/** The tab whose id is selected, or the first tab when none is. */
export function selectedTab(state: BrowserState): BrowserTab | undefined {
  return state.tabs.find((tab) => tab.id === state.activeTabId) ?? state.tabs[0];
}

export function isWebTabWithUrl(tab: BrowserTab | null | undefined): boolean {
  return tab != null && tab.kind === "web" && tab.url !== "";
}

/** Everything the browser window keeps: its tabs, the address field's text and the web tabs made so far. */
export interface BrowserWindowState {
  readonly browser: BrowserState;
  readonly address: string;
  readonly webTabCount: number;
}

export type BrowserAction =
  | { readonly type: "build"; readonly profile: string; readonly language: string; readonly activeTab: string }
  | { readonly type: "select"; readonly id: string }
  | { readonly type: "add"; readonly title: string }
  | { readonly type: "close"; readonly id: string; readonly newTabTitle: string }
  | { readonly type: "type"; readonly text: string }
  | { readonly type: "submit" };

function buildBrowserState(profile: string, language: string, activeTab: string): BrowserState {
  const tabs = createInitialTabs(profile, language);
  return { tabs, activeTabId: tabs[0]?.id ?? activeTab };
}

export function createBrowserWindowState(profile: string, language: string, activeTab: string): BrowserWindowState {
  const browser = buildBrowserState(profile, language, activeTab);
  return { browser, address: selectedTab(browser)?.url ?? "", webTabCount: 0 };
}

function newWebTab(count: number, title: string): BrowserTab {
  return { id: `web-${count}`, kind: "web", title, url: "" };
}

function nextBrowser(state: BrowserWindowState, action: BrowserAction): { browser: BrowserState; webTabCount: number } | null {
  const { browser, webTabCount } = state;
  switch (action.type) {
    case "build":
      return { browser: buildBrowserState(action.profile, action.language, action.activeTab), webTabCount };
    case "select":
      return { browser: { tabs: browser.tabs, activeTabId: action.id }, webTabCount };
    case "add": {
      const tab = newWebTab(webTabCount + 1, action.title);
      return { browser: { tabs: [...browser.tabs, tab], activeTabId: tab.id }, webTabCount: webTabCount + 1 };
    }
    case "close": {
      const position = browser.tabs.findIndex((tab) => tab.id === action.id);
      if (position < 0) return null;
      const rest = browser.tabs.filter((_, index) => index !== position);
      if (rest.length === 0) {
        const tab = newWebTab(webTabCount + 1, action.newTabTitle);
        return { browser: { tabs: [tab], activeTabId: tab.id }, webTabCount: webTabCount + 1 };
      }
      const wasSelected = selectedTab(browser)?.id === action.id;
      const activeTabId = wasSelected ? rest[Math.max(0, position - 1)].id : browser.activeTabId;
      return { browser: { tabs: rest, activeTabId }, webTabCount };
    }
    case "submit": {
      const address = normalizeAddress(state.address);
      const current = selectedTab(browser);
      if (address === "" || !current) return null;
      const replacement: BrowserTab = { id: current.id, kind: "web", title: tabTitleFromUrl(address), url: address };
      return {
        browser: { tabs: browser.tabs.map((tab) => (tab === current ? replacement : tab)), activeTabId: current.id },
        webTabCount,
      };
    }
    default:
      return null;
  }
}

/**
 * One step of the browser window. Every step but typing replaces the tab state; the
 * address text then follows the selected tab whenever that tab's record changed, so
 * typed text survives selecting the same tab again or closing another one.
 */
export function reduceBrowserWindow(state: BrowserWindowState, action: BrowserAction): BrowserWindowState {
  if (action.type === "type") return action.text === state.address ? state : { ...state, address: action.text };
  const next = nextBrowser(state, action);
  if (!next) return state;
  const before = selectedTab(state.browser);
  const after = selectedTab(next.browser);
  const address = after === before ? state.address : (after?.url ?? "");
  return { browser: next.browser, address, webTabCount: next.webTabCount };
}
