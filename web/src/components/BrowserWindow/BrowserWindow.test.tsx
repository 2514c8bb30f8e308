import { fireEvent, render, screen, within } from "@testing-library/react";
import { vi } from "vitest";
import type { BrowserState } from "../../lib/browserTabs";
import { defaultConfig, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import { FakeDesktop } from "../FakeDesktop/FakeDesktop";
import { BrowserWindow, type BrowserWindowProps } from "./BrowserWindow";
import { pullRequestNumberLabel, pullRequestStatusClass } from "./pages/PullRequestsPage";

// Counts how often the developer page is drawn: it is drawn whenever the window is.
const pageRenders = vi.hoisted(() => ({ count: 0 }));
vi.mock("./pages/DeveloperFakePage", () => ({
  DeveloperFakePage: ({ activeTab, vantorell }: { activeTab: string; vantorell: boolean }) => {
    pageRenders.count += 1;
    return <div data-testid="developer-page">{`${activeTab} ${vantorell ? "failing" : "calm"}`}</div>;
  },
}));

function renderBrowser(overrides: Partial<BrowserWindowProps> = {}) {
  const reports: BrowserState[] = [];
  const onStateChange = (state: BrowserState) => reports.push(state);
  const props: BrowserWindowProps = {
    activeTab: "jira",
    vantorell: false,
    colorMode: "dark",
    operatingSystem: "windows",
    macWindowControls: null,
    onMacTitleBarPointerDown: () => {},
    onStateChange,
    ...overrides,
  };
  const view = render(<BrowserWindow {...props} />);
  const rerender = (next: Partial<BrowserWindowProps>) => view.rerender(<BrowserWindow {...props} {...next} />);
  return { ...view, rerender, reports, last: () => reports[reports.length - 1] };
}

const tabs = () => screen.getAllByRole("tab");
const tabTitles = () => tabs().map((tab) => tab.textContent);
const address = () => screen.getByLabelText("Address") as HTMLInputElement;
const selectedTitle = () => tabs().find((tab) => tab.getAttribute("aria-selected") === "true")?.textContent;

function enter(text: string) {
  fireEvent.change(address(), { target: { value: text } });
  fireEvent.submit(address().closest("form")!);
}

describe("BrowserWindow", () => {
  function expectReportOnScreen(state: BrowserState) {
    expect(state.tabs.map((tab) => tab.title)).toEqual(tabTitles());
    const selected = state.tabs.find((tab) => tab.id === state.activeTabId) ?? state.tabs[0];
    expect(selected.title).toBe(selectedTitle());
  }

  it("reports the first tabs, an added tab and an entered address, each as shown", () => {
    const { reports, last } = renderBrowser();
    expect(reports).toHaveLength(1);
    expectReportOnScreen(last());

    fireEvent.click(screen.getByRole("button", { name: "New Tab" }));
    expectReportOnScreen(last());
    expect(last().activeTabId).toBe("web-1");
    expect(screen.getByRole("heading", { name: "New Tab" })).toBeInTheDocument();

    enter("localhost:4173/app");
    expectReportOnScreen(last());
    expect(reports).toHaveLength(3);
    expect(address().value).toBe("http://localhost:4173/app");
    const frame = document.querySelector("iframe")!;
    expect(frame.getAttribute("src")).toBe("http://localhost:4173/app");
    expect(frame.getAttribute("title")).toBe("localhost");
    expect(frame.getAttribute("loading")).toBe("eager");
    expect(frame.getAttribute("referrerpolicy")).toBe("strict-origin-when-cross-origin");
    expect(frame.hasAttribute("sandbox")).toBe(false);
    expect(frame.hasAttribute("allow")).toBe(false);
  });

  it("reports a selected and a closed tab, each as shown; the close glyph does not select its tab", () => {
    const { reports, last } = renderBrowser();
    fireEvent.click(tabs()[1]);
    expectReportOnScreen(last());
    expect(screen.getByTestId("developer-page")).toHaveTextContent("github calm");

    fireEvent.click(screen.getByRole("button", { name: "Close Build pipeline - GitHub Actions" }));
    expectReportOnScreen(last());
    expect(tabTitles()).toHaveLength(2);
    expect(last().activeTabId).toBe("github");
    expect(reports).toHaveLength(3);
  });

  it("ignores Enter on a blank address and turns a fake tab into a web tab on a real one", () => {
    const { reports, last } = renderBrowser();
    enter("    ");
    expect(reports).toHaveLength(1);
    enter("[");
    expect(last().tabs[0]).toEqual({ id: "jira", kind: "web", title: "New Tab", url: "https://[" });
    expect(screen.queryByTestId("developer-page")).toBeNull();
  });

  it("rebuilds on a language change: web tabs go, the counter stays", () => {
    const { rerender, last } = renderBrowser();
    fireEvent.click(screen.getByRole("button", { name: "New Tab" }));
    fireEvent.click(screen.getByRole("button", { name: "New Tab" }));
    rerender({ language: "fr" });
    expect(tabTitles()).toEqual(["revue workspace - Jira", "pull requests plateforme - GitHub", "Pipeline de build - GitHub Actions"]);
    expect(last().activeTabId).toBe("jira");
    expect(address().value.endsWith("/issues/?filter=workspace-review")).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Nouvel onglet" }));
    expect(last().activeTabId).toBe("web-3");
  });

  it("closing the only tab leaves a new empty tab with the new-tab panel", () => {
    const { last } = renderBrowser({ profile: "office" });
    for (const title of ["Inbox - Mail", "Planning workspace - Drive", "Recent documents - Docs"]) {
      fireEvent.click(screen.getByRole("button", { name: `Close ${title}` }));
    }
    expect(last()).toEqual({ tabs: [{ id: "web-1", kind: "web", title: "New Tab", url: "" }], activeTabId: "web-1" });
    expect(screen.getByText("Enter a website in the address bar to open it inside this browser panel.")).toBeInTheDocument();
    expect(address().value).toBe("");
  });

  it("drags from the tab strip in the macOS look only, and clicks there still act", () => {
    const onMacTitleBarPointerDown = vi.fn();
    const controls = <span data-testid="lights" />;
    const mac = renderBrowser({ operatingSystem: "macos", macWindowControls: controls, onMacTitleBarPointerDown });
    expect(screen.getByTestId("lights")).toBeInTheDocument();
    fireEvent.pointerDown(tabs()[2]);
    fireEvent.click(tabs()[2]);
    expect(onMacTitleBarPointerDown).toHaveBeenCalledTimes(1);
    expect(mac.last().activeTabId).toBe("ci");
    fireEvent.pointerDown(address());
    expect(onMacTitleBarPointerDown).toHaveBeenCalledTimes(1);
    mac.unmount();

    renderBrowser({ operatingSystem: "windows", macWindowControls: controls, onMacTitleBarPointerDown });
    expect(screen.queryByTestId("lights")).toBeNull();
    fireEvent.pointerDown(tabs()[0]);
    expect(onMacTitleBarPointerDown).toHaveBeenCalledTimes(1);
  });

  it("shows web tabs in the native panel inside the host, with its status texts", () => {
    const onNativeContentHostChange = vi.fn();
    const { rerender } = renderBrowser({ useNativeWebview: true, onNativeContentHostChange, language: "de" });
    enter("example.org");
    expect(document.querySelector("iframe")).toBeNull();
    expect(onNativeContentHostChange).toHaveBeenLastCalledWith(expect.any(HTMLElement));
    const status = screen.getByRole("status");
    expect(within(status).getByText("Browser-Interaktion pausiert")).toBeInTheDocument();

    rerender({ useNativeWebview: true, onNativeContentHostChange, nativeStatus: "error", nativeMessage: "refused" });
    expect(within(screen.getByRole("status")).getByText("refused")).toBeInTheDocument();
    rerender({ useNativeWebview: true, onNativeContentHostChange, nativeStatus: "ready" });
    expect(screen.queryByRole("status")).toBeNull();
    rerender({ useNativeWebview: true, onNativeContentHostChange, showNativeSnapshot: true, nativeSnapshotDataUrl: "data:image/png;base64,AA" });
    expect(screen.getByRole("img", { name: "example.org" })).toHaveAttribute("src", "data:image/png;base64,AA");
    expect(screen.queryByRole("status")).toBeNull();

    fireEvent.click(tabs()[1]);
    expect(onNativeContentHostChange).toHaveBeenLastCalledWith(null);
  });

  it("shows no office page in the developer profile and no developer page for office keys", () => {
    renderBrowser({ profile: "office" });
    expect(document.querySelector('[data-fake-page="mail"]')).not.toBeNull();
    expect(screen.queryByTestId("developer-page")).toBeNull();
  });
});

describe("pull request rows", () => {
  it.each([
    ["#1842", "#1842"],
    ["PR 77", "#77"],
    ["draft", "#draft"],
  ])("number %j reads %j", (number, label) => {
    expect(pullRequestNumberLabel(number)).toBe(label);
  });

  it.each([
    ["Approved", "green"],
    ["Merged 12m ago", "green"],
    ["Approuvé", "blue"],
    ["Fusionné il y a 12 min", "blue"],
    ["Awaiting checks", "blue"],
  ])("status %j is %s", (status, tone) => {
    expect(pullRequestStatusClass(status)).toContain(tone === "green" ? "#dafbe1" : "#ddf4ff");
  });
});

describe("BrowserWindow on the desktop", () => {
  it("is not drawn again by engine ticks that change nothing it shows", () => {
    const config: WorkspaceConfig = { ...defaultConfig, profile: "developer", operatingSystem: "macos" };
    const simulation = createInitialSimulationState(config);
    const props = { cursorHidden: false, config, settingsOpen: false, onCloseSettings: () => {}, onConfigChange: () => {} };
    const view = render(<FakeDesktop {...props} simulation={simulation} />);
    const drawn = pageRenders.count;
    view.rerender(<FakeDesktop {...props} simulation={{ ...simulation, terminalLogs: simulation.terminalLogs.slice(1), panicIntensity: 0.4 }} />);
    expect(pageRenders.count).toBe(drawn);
    view.rerender(<FakeDesktop {...props} simulation={{ ...simulation, vantorell: true }} />);
    expect(pageRenders.count).toBe(drawn + 1);
    expect(screen.getByTestId("developer-page")).toHaveTextContent("jira failing");
  });
});
