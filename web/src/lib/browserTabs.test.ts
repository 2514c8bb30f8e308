import { describe, expect, it } from "vitest";
import {
  createBrowserWindowState,
  createInitialTabs,
  normalizeAddress,
  reduceBrowserWindow,
  tabDotColor,
  tabTitleFromUrl,
  type BrowserAction,
  type BrowserWindowState,
} from "./browserTabs";

function run(state: BrowserWindowState, ...actions: BrowserAction[]): BrowserWindowState {
  return actions.reduce(reduceBrowserWindow, state);
}

const developer = () => createBrowserWindowState("developer", "en", "jira");
const add: BrowserAction = { type: "add", title: "New Tab" };
const close = (id: string): BrowserAction => ({ type: "close", id, newTabTitle: "New Tab" });
const select = (id: string): BrowserAction => ({ type: "select", id });
const type = (text: string): BrowserAction => ({ type: "type", text });
const submit: BrowserAction = { type: "submit" };
const ids = (state: BrowserWindowState) => state.browser.tabs.map((tab) => tab.id);

describe("addresses", () => {
  it.each([
    ["10.0.4.12/status", "https://10.0.4.12/status", "10.0.4.12"],
    ["localhost:5173", "http://localhost:5173", "localhost"],
    ["127.0.0.1:8080/health", "http://127.0.0.1:8080/health", "127.0.0.1"],
    ["http://intranet.local/wiki", "http://intranet.local/wiki", "intranet.local"],
    ["https://www.example.org/a?b=1", "https://www.example.org/a?b=1", "example.org"],
    ["   example.com/path  ", "https://example.com/path", "example.com"],
    // Plain prefix tests: these are the quirks, kept.
    ["localhost.example.org", "http://localhost.example.org", "localhost.example.org"],
    ["HTTPS://example.com", "https://HTTPS://example.com", "https"],
    ["[", "https://[", "New Tab"],
  ])("%j becomes %j, titled %j", (text, address, title) => {
    expect(normalizeAddress(text)).toBe(address);
    expect(tabTitleFromUrl(address)).toBe(title);
  });

  it.each(["", "   ", "\t\n"])("%j is no address", (text) => {
    expect(normalizeAddress(text)).toBe("");
  });

  it.each(["", "not a url", "file:///tmp/x"])("%j is titled New Tab", (address) => {
    expect(tabTitleFromUrl(address)).toBe("New Tab");
  });
});

describe("initial tabs", () => {
  it.each([
    ["developer", "en", ["workspace review - Jira", "platform pull requests - GitHub", "Build pipeline - GitHub Actions"]],
    ["developer", "de", ["Workspace-Review - Jira", "Pull Requests Plattform - GitHub", "Build-Pipeline - GitHub Actions"]],
    ["developer", "xx", ["workspace review - Jira", "platform pull requests - GitHub", "Build pipeline - GitHub Actions"]],
    ["anything", "fr", ["revue workspace - Jira", "pull requests plateforme - GitHub", "Pipeline de build - GitHub Actions"]],
    ["office", "fr", ["Inbox - Mail", "Planning workspace - Drive", "Recent documents - Docs"]],
  ])("%s in %s", (profile, language, titles) => {
    const tabs = createInitialTabs(profile, language);
    expect(tabs.map((tab) => tab.title)).toEqual(titles);
    for (const tab of tabs) {
      expect(tab).toMatchObject({ kind: "fake", fakeTab: tab.id });
      expect(tab.url).toMatch(/^[a-z.]+\.[a-z]+\/.+/);
    }
  });

  it("defaults to the developer tabs in English, first selected with its address", () => {
    expect(createInitialTabs().map((tab) => tab.id)).toEqual(["jira", "github", "ci"]);
    const state = developer();
    expect(state.browser.activeTabId).toBe("jira");
    expect(state.address).toBe(state.browser.tabs[0].url);
    expect(state.address.endsWith("/issues/?filter=workspace-review")).toBe(true);
  });

  it("gives each kind of tab its dot colour", () => {
    const colours = [...createInitialTabs(), ...createInitialTabs("office")].map(tabDotColor);
    expect(colours).toEqual(["#0052cc", "#f97316", "#22c55e", "#2563eb", "#16a34a", "#0ea5e9"]);
    expect(tabDotColor({ id: "jira", kind: "web", title: "x", url: "https://x" })).toBe("#4fc1ff");
  });
});

describe("tab steps", () => {
  it("adds web tabs with rising numbers that survive closing and rebuilding", () => {
    let state = run(developer(), add, add, add);
    expect(ids(state)).toEqual(["jira", "github", "ci", "web-1", "web-2", "web-3"]);
    expect(state.browser.activeTabId).toBe("web-3");
    expect(state.browser.tabs[5]).toEqual({ id: "web-3", kind: "web", title: "New Tab", url: "" });
    expect(state.address).toBe("");
    state = run(state, close("web-1"), close("web-2"), close("web-3"), add);
    expect(ids(state)).toEqual(["jira", "github", "ci", "web-4"]);
    state = run(state, { type: "build", profile: "developer", language: "fr", activeTab: "jira" }, add);
    expect(ids(state)).toEqual(["jira", "github", "ci", "web-5"]);
  });

  it.each([
    ["the selected third tab selects the second", "ci", "ci", "github"],
    ["the selected first tab selects the new first", "jira", "jira", "github"],
    ["an unselected tab keeps the selection", "github", "ci", "github"],
  ])("closing %s", (_, selected, closed, expected) => {
    const state = run(developer(), select(selected), close(closed));
    expect(ids(state)).toEqual(["jira", "github", "ci"].filter((id) => id !== closed));
    expect(state.browser.activeTabId).toBe(expected);
  });

  it("keeps typed text when another tab closes or the selected tab is clicked again, not when the selection moves", () => {
    let state = run(developer(), select("github"), type("example.org"), close("ci"), select("github"));
    expect(state.address).toBe("example.org");
    state = run(state, select("jira"));
    expect(state.address).toBe(state.browser.tabs[0].url);
    state = run(state, type("typed"), close("jira"));
    expect(state.browser.activeTabId).toBe("github");
    expect(state.address).toBe(state.browser.tabs[0].url);
  });

  it("closing the last tab leaves one new web tab, selected", () => {
    const state = run(developer(), close("jira"), close("github"), type("left over"), close("ci"));
    expect(state.browser).toEqual({ tabs: [{ id: "web-1", kind: "web", title: "New Tab", url: "" }], activeTabId: "web-1" });
    expect(state.address).toBe("");
  });

  it("an address turns the selected fake tab into a web tab with the same id, in place", () => {
    const state = run(developer(), type("  www.example.org/docs "), submit);
    expect(state.browser.tabs[0]).toEqual({ id: "jira", kind: "web", title: "example.org", url: "https://www.example.org/docs" });
    expect(ids(state)).toEqual(["jira", "github", "ci"]);
    expect(state.browser.activeTabId).toBe("jira");
    expect(state.address).toBe("https://www.example.org/docs");
    // Closing it afterwards behaves as for any other selected first tab.
    expect(run(state, close("jira")).browser.activeTabId).toBe("github");
  });

  it("an unparsable address still replaces the tab; blank text changes nothing", () => {
    const before = run(developer(), add, type("   "));
    expect(run(before, submit)).toBe(before);
    const after = run(before, type("["), submit);
    expect(after.browser.tabs[3]).toEqual({ id: "web-1", kind: "web", title: "New Tab", url: "https://[" });
  });

  it("replaces records instead of changing them, and leaves untouched tabs as they were", () => {
    const start = developer();
    const frozen = JSON.stringify(start);
    const next = run(start, add, type("example.org"), submit);
    expect(JSON.stringify(start)).toBe(frozen);
    expect(next.browser.tabs[0]).toBe(start.browser.tabs[0]);
  });

  it("selecting an unknown id falls back to the first tab for closing", () => {
    const state = run(developer(), select("gone"), close("jira"));
    expect(state.browser.activeTabId).toBe("github");
  });
});
