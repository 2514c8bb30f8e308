import type { RefObject } from "react";
import type { Language, OperatingSystem } from "../../lib/config";
import { translate } from "../../lib/messages";
import type { ChatMessage } from "../../lib/simulation";
import {
  hasSlackAlertNote,
  messageTextColor,
  shownChatMessages,
  shownSlackChannelName,
  slackAlertNote,
  slackMessageTime,
} from "../../lib/chatMessages";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import { Glyph } from "./Glyph";
import { MessageAvatar, MessageByline, ReactionChips } from "./MessageParts";
import { appsGlyph, slackChannels, slackDirectMessages, slackRailItems } from "./chatTables";

export interface SlackWindowProps extends WindowChromeProps {
  messages: readonly ChatMessage[];
  vantorell: boolean;
  slackChannelName: string;
  language: Language;
  operatingSystem: OperatingSystem;
  /** The scrolling message list, kept at its end by the caller. */
  listRef: RefObject<HTMLDivElement>;
}

const sectionTitle = "mb-2 text-[11px] font-semibold uppercase tracking-[0.14em] text-[#7b959c]";
const sidebarSection = "border-t border-white/[0.07] p-3";
const slackByline = { row: "items-baseline", time: "text-[11px] text-[#8c9098]", team: "bg-white/[0.04] px-1.5 text-[#8c9098]" };
const countBadge = "rounded-full bg-[#d9a9e2] px-1.5 text-[10px] text-[#2d1730]";

function SlackTopBar({ mac, macWindowControls, onMacTitleBarPointerDown, language }: WindowChromeProps & { mac: boolean; language: Language }) {
  return (
    <header
      data-window-header=""
      className="flex h-[44px] shrink-0 items-center gap-3 bg-[#0f4d57] px-3 text-[#dfe9eb]"
      onPointerDown={mac ? onMacTitleBarPointerDown : undefined}
    >
      {mac && <div className="shrink-0 pl-1 pr-3">{macWindowControls}</div>}
      <div className="flex shrink-0 items-center gap-2 text-white/80">
        <Glyph name="arrow-left" size={15} />
        <Glyph name="arrow-right" size={15} />
        <Glyph name="history" size={15} />
      </div>
      <div className="flex min-w-0 flex-1 items-center gap-3 rounded-[6px] bg-white/[0.18] px-3 py-1.5 text-[12px] text-white/[0.78]">
        <Glyph name="search" size={14} className="shrink-0" />
        <span className="truncate">{translate(language, "Describe what you are looking for")}</span>
      </div>
      <div className="flex h-7 w-7 shrink-0 items-center justify-center rounded-[6px] bg-white/10">
        <img src="/icons/slack.png" alt="Slack" draggable={false} className="h-5 w-5" />
      </div>
    </header>
  );
}

function WorkspaceRail() {
  return (
    <nav className="flex w-[60px] shrink-0 flex-col items-center gap-3 overflow-hidden bg-[#0d4c56] px-2 py-3">
      <div className="flex h-10 w-10 shrink-0 items-center justify-center rounded-[12px] bg-[#2b3b46] shadow-[inset_0_1px_0_rgba(255,255,255,0.08)]">
        <img src="/icons/slack.png" alt="Workspace" draggable={false} className="h-6 w-6" />
      </div>
      {slackRailItems.map((item) => (
        <div key={item.label} className="relative flex shrink-0 flex-col items-center gap-1 text-white/[0.88]">
          <div className="flex h-10 w-10 items-center justify-center rounded-[12px] bg-white/[0.06]">
            <Glyph name={item.icon} size={18} />
          </div>
          <span className="text-[10px] leading-none">{item.label}</span>
          {item.badge !== undefined && (
            <span className="absolute -right-1.5 -top-1.5 flex h-4 min-w-4 items-center justify-center rounded-full bg-[#d18fe0] px-1 text-[10px] font-semibold leading-none text-[#28152b]">
              {item.badge}
            </span>
          )}
        </div>
      ))}
      <div className="mt-auto flex h-10 w-10 shrink-0 items-center justify-center rounded-full bg-white/[0.08] text-[11px] font-semibold text-white/90">
        OD
      </div>
    </nav>
  );
}

function ChannelSidebar({ channel, language }: { channel: string; language: Language }) {
  return (
    <aside className="flex w-[240px] shrink-0 flex-col overflow-hidden bg-[#10262d] text-[#cbd6d9]">
      <div className="flex shrink-0 justify-between p-4">
        <div className="min-w-0">
          <div className="text-[22px] font-semibold leading-tight tracking-[-0.02em] text-white">engineering</div>
          <div className="mt-1 text-[11px] text-[#89a2a8]">Shared channels and on-call coordination</div>
        </div>
        <div className="flex shrink-0 gap-3 pt-1 text-[#9fb2b7]">
          <Glyph name="settings-gear" size={16} />
          <Glyph name="edit" size={16} />
        </div>
      </div>
      <section className={`${sidebarSection} shrink-0`}>
        <div className={sectionTitle}>{translate(language, "Channels")}</div>
        <div className="flex flex-col gap-1">
          {slackChannels(channel).map((name, index) => (
            <div
              // The configured channel may repeat a fixed name.
              key={`${index}-${name}`}
              data-channel-row=""
              className={`flex items-center gap-2 rounded-[6px] px-3 py-1.5 text-[13px] ${index === 0 ? "bg-[#6c3076] text-white" : "text-[#c0ccd0]"}`}
            >
              <span className="text-[15px] font-semibold leading-none">#</span>
              <span className="min-w-0 flex-1 truncate">{name}</span>
              {index === 2 && <span className={countBadge}>2</span>}
            </div>
          ))}
        </div>
      </section>
      <section className={`${sidebarSection} shrink-0`}>
        <div className={sectionTitle}>{translate(language, "Direct Messages")}</div>
        <div className="flex flex-col gap-1.5">
          {slackDirectMessages.map((name, index) => (
            <div key={name} className="flex items-center gap-2 px-3 py-1 text-[13px] text-[#c0ccd0]">
              <span className={`h-2 w-2 shrink-0 rounded-full ${index < 3 ? "bg-[#2eb67d]" : "bg-[#7b959c]"}`} />
              <span className="truncate">{name}</span>
            </div>
          ))}
        </div>
      </section>
      <section className={`${sidebarSection} mt-auto shrink-0`}>
        <div className="flex items-center gap-2 rounded-[6px] bg-white/[0.04] px-3 py-2 text-[13px] text-[#cfd9dc]">
          <Glyph name={appsGlyph} size={14} />
          <span>Apps</span>
          <span className={`ml-auto ${countBadge}`}>7</span>
        </div>
      </section>
    </aside>
  );
}

function ChannelHeader({ channel, language }: { channel: string; language: Language }) {
  const tabs = ["Messages", "Files", "Pins", "Canvas"];
  return (
    <div className="shrink-0 border-b border-white/[0.08] px-5 py-3">
      <div className="flex justify-between gap-4">
        <div className="min-w-0">
          <div className="flex items-center gap-2 text-[20px] font-semibold leading-tight text-white">
            <span>#</span>
            <span className="truncate" data-channel-title="">
              {channel}
            </span>
          </div>
          <div className="mt-1 truncate text-[12px] text-[#8f9196]">{translate(language, "Project updates and review notes")}</div>
        </div>
        <div className="flex shrink-0 items-center gap-2 self-start text-[#a8abb1]">
          <div className="flex items-center gap-1 rounded-[6px] border border-white/[0.08] px-2.5 py-1.5 text-[12px] leading-none">
            <Glyph name="account" size={14} />
            <span>81</span>
          </div>
          <Glyph name="bell" size={16} />
          <Glyph name="search" size={16} />
          <Glyph name="kebab-vertical" size={16} />
        </div>
      </div>
      <div className="mt-3 flex gap-5 text-[12px] text-[#babdc2]">
        {tabs.map((tab, index) => (
          <span key={tab} className={index === 0 ? "border-b border-[#36c5f0] pb-1 text-white" : ""}>
            {translate(language, tab)}
          </span>
        ))}
      </div>
    </div>
  );
}

function NewDivider() {
  return (
    <div className="mb-4 flex items-center gap-3" data-new-divider="">
      <span className="h-px flex-1 bg-[#6d2d2d]" />
      <span className="rounded-full border border-[#6d2d2d] px-3 py-1 text-[11px] font-medium leading-none text-[#ff8c81]">New</span>
      <span className="h-px flex-1 bg-[#6d2d2d]" />
    </div>
  );
}

function SlackMessage({ message, position }: { message: ChatMessage; position: number }) {
  return (
    <article className="mb-5" data-chat-message="" data-emphasis={message.emphasis}>
      {position === 2 && <NewDivider />}
      <div className="flex gap-3">
        <MessageAvatar name={message.author} className="rounded-[10px] text-[12px]" />
        <div className="min-w-0 flex-1">
          <MessageByline message={message} time={slackMessageTime(position)} look={slackByline} />
          <div className="mt-1 max-w-[90%] text-[13px] leading-6" style={{ color: messageTextColor(message, "slack") }} data-message-text="">
            {message.text}
            {hasSlackAlertNote(message) && (
              <div className="mt-3 rounded-[12px] border border-[#693838] bg-[#301d1d] px-3 py-2 text-[12px] leading-5 text-[#ffaba2]" data-alert-note="">
                {slackAlertNote(message)}
              </div>
            )}
          </div>
          <ReactionChips message={message} className="mt-3 text-[#d6d8db]" />
        </div>
      </div>
    </article>
  );
}

function Composer({ channel, vantorell, language }: { channel: string; vantorell: boolean; language: Language }) {
  return (
    <div className="shrink-0 border-t border-white/[0.08] px-5 py-4">
      <div className="rounded-[12px] border border-white/10 bg-[#22252b] px-4 py-3">
        <div className="mb-3 flex items-center gap-3 text-[13px] leading-none text-[#7f838b]">
          <span className="font-semibold text-[#9ea2a8]">B</span>
          <span className="italic">I</span>
          <span className="underline">U</span>
          <Glyph name="link" size={14} />
          <Glyph name="list-unordered" size={14} />
          <Glyph name="code" size={14} />
        </div>
        <div className="truncate text-[14px] text-[#858a92]" data-composer-placeholder="">
          {`${translate(language, "Message")} #${channel}${vantorell ? " | rollback status?" : ""}`}
        </div>
        <div className="mt-4 flex items-center justify-between text-[#8c9098]">
          <div className="flex items-center gap-3">
            <Glyph name="add" size={16} />
            <Glyph name="smiley" size={16} />
            <Glyph name="mention" size={16} />
            <Glyph name="device-camera-video" size={16} />
          </div>
          <Glyph name="send" size={16} />
        </div>
      </div>
    </div>
  );
}

/** The Slack look of the chat window: always dark, with the panic state in its composer. */
export function SlackWindow({
  messages,
  vantorell,
  slackChannelName,
  language,
  operatingSystem,
  macWindowControls,
  onMacTitleBarPointerDown,
  listRef,
}: SlackWindowProps) {
  const channel = shownSlackChannelName(slackChannelName);
  const shown = shownChatMessages(messages);
  return (
    <div className="flex h-full flex-col overflow-hidden bg-[#19171d] text-[#d1d2d3]" data-chat-look="slack">
      <SlackTopBar
        mac={operatingSystem === "macos"}
        macWindowControls={macWindowControls}
        onMacTitleBarPointerDown={onMacTitleBarPointerDown}
        language={language}
      />
      <div className="flex min-h-0 flex-1">
        <WorkspaceRail />
        <ChannelSidebar channel={channel} language={language} />
        <div className="flex min-w-0 flex-1 flex-col bg-[#1a1d21]">
          <ChannelHeader channel={channel} language={language} />
          <div ref={listRef} className="min-h-0 flex-1 overflow-y-auto px-5 py-4" data-message-list="">
            <div className="mb-4 flex justify-center">
              <span className="rounded-full border border-white/[0.08] bg-[#1f2328] px-4 py-1 text-[12px] text-[#c7c9cd]">
                {translate(language, "Thursday, April 9th")}
              </span>
            </div>
            {shown.map((message, position) => (
              <SlackMessage key={message.id} message={message} position={position} />
            ))}
          </div>
          <Composer channel={channel} vantorell={vantorell} language={language} />
        </div>
      </div>
    </div>
  );
}
