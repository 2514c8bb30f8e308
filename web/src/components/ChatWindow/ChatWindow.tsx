import type { WindowChromeProps } from "../shared/windowChromeProps";
import { EmptyApplication } from "../shared/EmptyApplication";
import type { Language, OperatingSystem } from "../../lib/config";
import type { ChatMessage } from "../../lib/simulation";
export interface ChatWindowProps extends WindowChromeProps {
  messages: readonly ChatMessage[];
  vantorell: boolean;
  messagingClient: string;
  slackChannelName: string;
  language: Language;
  operatingSystem: OperatingSystem;
}

export function ChatWindow(props: ChatWindowProps) {
  return <EmptyApplication {...props} />;
}
