// What the chat windows derive from the simulation's messages: the shown window of
// messages, the time label of each place in it, text colours and the Slack alert notes.

import type { ChatMessage } from "./simulation";

export type ChatLook = "slack" | "teams";

/** How many of the newest messages a chat window shows. */
export const shownChatMessageCount = 10;

/** The newest ten messages (all of them when there are fewer), oldest first. */
export function shownChatMessages(messages: readonly ChatMessage[]): readonly ChatMessage[] {
  return messages.length <= shownChatMessageCount ? messages : messages.slice(-shownChatMessageCount);
}

const twoDigits = (value: number) => String(value).padStart(2, "0");

// The labels belong to places in the shown list, not to messages, so no clock is read:
// a message's time moves as newer ones push it up.

/** "3:06 PM" for place 0, three minutes more for each later place. */
export function slackMessageTime(position: number): string {
  const minutes = 6 + 3 * position;
  return `${3 + Math.floor(minutes / 60)}:${twoDigits(minutes % 60)} PM`;
}

/** "10:12" for place 0, four minutes more for each later place. */
export function teamsMessageTime(position: number): string {
  const minutes = 12 + 4 * position;
  return `${twoDigits(10 + Math.floor(minutes / 60))}:${twoDigits(minutes % 60)}`;
}

const textColors: Record<ChatLook, Record<"critical" | "urgent" | "normal", string>> = {
  slack: { critical: "#ffe6e1", urgent: "#ffd4cd", normal: "#d1d2d3" },
  teams: { critical: "#fff1f0", urgent: "#ebe9ff", normal: "rgba(255, 255, 255, 0.72)" },
};

/** The colour of a message's text by its emphasis; an unknown emphasis reads as normal. */
export function messageTextColor(message: Pick<ChatMessage, "emphasis">, look: ChatLook): string {
  const colors = textColors[look];
  return message.emphasis === "critical" ? colors.critical : message.emphasis === "urgent" ? colors.urgent : colors.normal;
}

/** Whether the Slack look puts an alert note under the message. */
export function hasSlackAlertNote(message: Pick<ChatMessage, "emphasis">): boolean {
  return message.emphasis !== "normal";
}

export function slackAlertNote(message: Pick<ChatMessage, "emphasis">): string {
  return message.emphasis === "critical"
    ? "SEV-1 broadcasted. Customer impact is active and rollback guardrail is armed."
    : "Alert acknowledged. Rollback guardrail is primed if error rate keeps rising.";
}

const fallbackChannelName = "workspace-updates";

/** The configured channel as the Slack look shows it: one leading "#" dropped, never empty. */
export function shownSlackChannelName(slackChannelName: string): string {
  const name = slackChannelName.startsWith("#") ? slackChannelName.slice(1) : slackChannelName;
  return name === "" ? fallbackChannelName : name;
}
