import {
  hasSlackAlertNote,
  messageTextColor,
  shownChatMessages,
  shownSlackChannelName,
  slackAlertNote,
  slackMessageTime,
  teamsMessageTime,
} from "./chatMessages";
import type { ChatMessage } from "./simulation";

const message = (id: number): ChatMessage => ({ id, author: "Mira", team: "Design", emphasis: "normal", text: `m${id}`, reactions: [] });
const messages = (count: number) => Array.from({ length: count }, (_, index) => message(index + 1));

describe("shownChatMessages", () => {
  it.each([
    [0, []],
    [6, [1, 2, 3, 4, 5, 6]],
    [10, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]],
    [11, [2, 3, 4, 5, 6, 7, 8, 9, 10, 11]],
    [18, [9, 10, 11, 12, 13, 14, 15, 16, 17, 18]],
  ])("of %i messages shows the ids %j, oldest first", (count, ids) => {
    expect(shownChatMessages(messages(count)).map((shown) => shown.id)).toEqual(ids);
  });

});

describe("message times", () => {
  it("label the ten places in each look", () => {
    const places = Array.from({ length: 10 }, (_, position) => position);
    expect(places.map(slackMessageTime)).toEqual([
      "3:06 PM", "3:09 PM", "3:12 PM", "3:15 PM", "3:18 PM", "3:21 PM", "3:24 PM", "3:27 PM", "3:30 PM", "3:33 PM",
    ]);
    expect(places.map(teamsMessageTime)).toEqual(["10:12", "10:16", "10:20", "10:24", "10:28", "10:32", "10:36", "10:40", "10:44", "10:48"]);
  });
});

describe("emphasis", () => {
  it.each([
    ["critical", "#ffe6e1", "#fff1f0", true, "SEV-1 broadcasted. Customer impact is active and rollback guardrail is armed."],
    ["urgent", "#ffd4cd", "#ebe9ff", true, "Alert acknowledged. Rollback guardrail is primed if error rate keeps rising."],
    ["normal", "#d1d2d3", "rgba(255, 255, 255, 0.72)", false, undefined],
    ["unheard-of", "#d1d2d3", "rgba(255, 255, 255, 0.72)", true, "Alert acknowledged. Rollback guardrail is primed if error rate keeps rising."],
  ] as const)("%s: Slack text %s, Teams text %s, alert note %s", (emphasis, slack, teams, note, noteText) => {
    const shown = { emphasis } as Pick<ChatMessage, "emphasis">;
    expect(messageTextColor(shown, "slack")).toBe(slack);
    expect(messageTextColor(shown, "teams")).toBe(teams);
    expect(hasSlackAlertNote(shown)).toBe(note);
    if (noteText) expect(slackAlertNote(shown)).toBe(noteText);
  });
});

describe("shownSlackChannelName", () => {
  it.each([
    ["workspace-updates", "workspace-updates"],
    ["#incident-war-room", "incident-war-room"],
    ["##double", "#double"],
    ["#", "workspace-updates"],
    ["", "workspace-updates"],
    ["ui-review", "ui-review"],
  ])("shows %j as %j", (configured, shown) => {
    expect(shownSlackChannelName(configured)).toBe(shown);
  });
});
