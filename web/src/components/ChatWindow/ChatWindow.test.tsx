import { render } from "@testing-library/react";
import { defaultConfig, type OperatingSystem, type WorkspaceConfig } from "../../lib/config";
import { createInitialSimulationState } from "../../lib/engine";
import type { ChatMessage, SimulationState } from "../../lib/simulation";
import { FakeDesktop } from "../FakeDesktop/FakeDesktop";
import { ChatWindow } from "./ChatWindow";

// Counts how often the Slack look itself is drawn.
const slackRenders = vi.hoisted(() => ({ count: 0 }));
vi.mock("./SlackWindow", async (importOriginal) => {
  const actual = await importOriginal<typeof import("./SlackWindow")>();
  return {
    ...actual,
    SlackWindow: (props: Parameters<typeof actual.SlackWindow>[0]) => {
      slackRenders.count += 1;
      return actual.SlackWindow(props);
    },
  };
});

const message = (id: number, overrides: Partial<ChatMessage> = {}): ChatMessage => ({
  id,
  author: "Nina",
  team: "QA",
  emphasis: "normal",
  text: `message ${id}`,
  reactions: [],
  ...overrides,
});

describe("ChatWindow on the desktop", () => {
  it.each<OperatingSystem>(["macos", "windows"])(
    "in the %s look draws the Slack look again only for ticks that change its messages, and scrolls after every render",
    (operatingSystem) => {
      const config: WorkspaceConfig = { ...defaultConfig, profile: "developer", messagingClient: "slack", operatingSystem };
      const first = createInitialSimulationState(config);
      const scrolls = vi.spyOn(Element.prototype, "scrollTo");
      const chatScrolls = () => scrolls.mock.contexts.filter((element) => (element as Element).closest("#tesk-window-chat")).length;
      const desktop = (simulation: SimulationState) => (
        <FakeDesktop simulation={simulation} cursorHidden={false} config={config} settingsOpen={false} onCloseSettings={() => {}} onConfigChange={() => {}} />
      );
      const view = render(desktop(first));
      const drawn = slackRenders.count;
      const scrolled = chatScrolls();

      // Terminal, dashboard and editor ticks keep the chat's list as it was.
      const terminalTick = { ...first, panicIntensity: 0, terminalLogs: [...first.terminalLogs.slice(1), { ...first.terminalLogs[0], id: 999 }] };
      view.rerender(desktop(terminalTick));
      view.rerender(desktop({ ...terminalTick, metrics: [...terminalTick.metrics] }));
      expect(slackRenders.count).toBe(drawn);
      expect(chatScrolls()).toBe(scrolled + 2);

      view.rerender(desktop({ ...terminalTick, chatMessages: [...first.chatMessages, message(1000)] }));
      expect(slackRenders.count).toBe(drawn + 1);
      expect(view.container.querySelectorAll("#tesk-window-chat [data-chat-message]")).toHaveLength(7);
      scrolls.mockRestore();
    },
  );
});

describe("ChatWindow", () => {
  const props = {
    vantorell: false,
    slackChannelName: "workspace-updates",
    language: "en" as const,
    operatingSystem: "windows" as const,
    macWindowControls: null,
    onMacTitleBarPointerDown: () => {},
  };

  it.each([
    ["slack", "3:06 PM", "3:33 PM"],
    ["teams", "10:12", "10:48"],
  ])("in the %s look shows the newest ten of 18 messages, oldest first, timed by place", (messagingClient, firstTime, lastTime) => {
    const messages = Array.from({ length: 18 }, (_, index) => message(index + 1));
    const { container } = render(<ChatWindow {...props} messagingClient={messagingClient} messages={messages} />);
    const shown = [...container.querySelectorAll("[data-chat-message]")];
    expect(shown.map((block) => block.querySelector("[data-message-text]")!.firstChild!.textContent)).toEqual(
      messages.slice(8).map((kept) => kept.text),
    );
    const times = shown.map((block) => block.querySelector("[data-message-time]")!.textContent);
    expect([times[0], times[9]]).toEqual([firstTime, lastTime]);
  });

  it("marks Slack messages by emphasis, keeps the reactions' order and shows no row without reactions", () => {
    const messages = [
      message(1, { emphasis: "critical", reactions: [{ emoji: "🚨", count: 5 }, { emoji: "👀", count: 2 }, { emoji: "🛑", count: 3 }] }),
      message(2, { emphasis: "urgent", reactions: [{ emoji: "⚠️", count: 1 }] }),
      message(3),
    ];
    const { container } = render(<ChatWindow {...props} messagingClient="slack" messages={messages} />);
    const blocks = [...container.querySelectorAll("[data-chat-message]")];
    expect(blocks.map((block) => block.querySelector("[data-alert-note]")?.textContent.split(".")[0] ?? null)).toEqual([
      "SEV-1 broadcasted",
      "Alert acknowledged",
      null,
    ]);
    expect(blocks.map((block) => block.querySelector("[data-reactions]")?.textContent ?? null)).toEqual(["🚨 5👀 2🛑 3", "⚠️ 1", null]);
    // The "New" divider stands before the third message only.
    expect(blocks.map((block) => block.querySelector("[data-new-divider]") !== null)).toEqual([false, false, true]);
  });
});
