import { memo, useRef, type RefObject } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import type { Language, OperatingSystem } from "../../lib/config";
import type { ChatMessage } from "../../lib/simulation";
import { useScrollToEndAfterRender } from "../../hooks/useScrollToEndAfterRender";
import { SlackWindow } from "./SlackWindow";
import { TeamsWindow } from "./TeamsWindow";

export interface ChatWindowProps extends WindowChromeProps {
  messages: readonly ChatMessage[];
  vantorell: boolean;
  /** "slack" gives the Slack look; every other value the Teams look. */
  messagingClient: string;
  slackChannelName: string;
  language: Language;
  operatingSystem: OperatingSystem;
}

type ChatLookProps = ChatWindowProps & { listRef: RefObject<HTMLDivElement> };

// Drawn again only when the messages, the panic flag or the configuration change: the
// desktop re-renders on every tick of every channel, and most ticks leave the chat alone.
const ChatLook = memo(function ChatLook({ messagingClient, vantorell, slackChannelName, ...common }: ChatLookProps) {
  return messagingClient === "slack" ? (
    <SlackWindow {...common} vantorell={vantorell} slackChannelName={slackChannelName} />
  ) : (
    <TeamsWindow {...common} />
  );
});

/**
 * The chat window in the configured look. It stays a thin shell around the memoised
 * look so that every render of the desktop still brings the list back to its end,
 * even when the user scrolled it up and no message arrived.
 */
export function ChatWindow(props: ChatWindowProps) {
  const listRef = useRef<HTMLDivElement>(null);
  useScrollToEndAfterRender(listRef);
  return <ChatLook {...props} listRef={listRef} />;
}
