import type { RefObject } from "react";
import type { Language, OperatingSystem } from "../../lib/config";
import { translate } from "../../lib/messages";
import type { ChatMessage } from "../../lib/simulation";
import { messageTextColor, shownChatMessages, teamsMessageTime } from "../../lib/chatMessages";
import { useNarrowerThan } from "../../hooks/useNarrowerThan";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import { Glyph } from "./Glyph";
import { MessageAvatar, MessageByline, ReactionChips } from "./MessageParts";
import { teamsChats, teamsFavorites, teamsRailItems } from "./chatTables";

export interface TeamsWindowProps extends WindowChromeProps {
  messages: readonly ChatMessage[];
  language: Language;
  operatingSystem: OperatingSystem;
  /** The scrolling message list, kept at its end by the caller. */
  listRef: RefObject<HTMLDivElement>;
}

/** Below this content width the message texts may take the list's full width. */
export const teamsNarrowWidth = 760;

const teamsByline = { row: "items-center", time: "text-[12px] text-white/[0.42]", team: "bg-white/[0.05] px-2 text-white/[0.44]" };
const ownAvatar = "bg-[linear-gradient(135deg,#7c5cff,#4b6bff)]";
const favoriteAvatar = "bg-[linear-gradient(135deg,#ced4ff,#7d89f7)] text-[#1b2041]";
const chatAvatar = "bg-[linear-gradient(135deg,#b6f0d8,#5bd28d)] text-[#183024]";

function PresenceDot({ ring }: { ring: string }) {
  return <span className={`absolute bottom-0 right-0 h-2.5 w-2.5 rounded-full border bg-[#69d061] ${ring}`} />;
}

function TeamsTopBar({ mac, macWindowControls, onMacTitleBarPointerDown, language }: WindowChromeProps & { mac: boolean; language: Language }) {
  return (
    <header
      data-window-header=""
      className="flex h-[44px] shrink-0 items-center justify-between border-b border-white/[0.08] bg-[#262626] px-4 text-[#d6d7da]"
      onPointerDown={mac ? onMacTitleBarPointerDown : undefined}
    >
      <div className="flex shrink-0 items-center gap-4 text-white/[0.62]">
        {mac && <div className="mr-3 shrink-0">{macWindowControls}</div>}
        <Glyph name="arrow-left" size={16} />
        <Glyph name="arrow-right" size={16} />
      </div>
      <div className="flex min-w-0 flex-1 justify-center px-4">
        <div className="flex h-8 w-full max-w-[460px] items-center gap-3 rounded-[8px] border border-white/10 bg-white/[0.04] px-4 text-[12px] text-white/60">
          <Glyph name="search" size={14} className="shrink-0" />
          <span className="min-w-0 truncate">{translate(language, "Search")}</span>
          <span className="shrink-0 text-white/[0.35]">(⌘ E)</span>
        </div>
      </div>
      <div className="flex shrink-0 items-center gap-4 text-white/70">
        <Glyph name="more" size={16} />
        <div className={`relative flex h-8 w-8 items-center justify-center rounded-full text-[11px] font-semibold text-white ${ownAvatar}`}>
          OP
          <PresenceDot ring="border-[#262626]" />
        </div>
      </div>
    </header>
  );
}

function AppRail() {
  return (
    <nav className="flex w-[78px] shrink-0 flex-col items-center gap-4 overflow-hidden border-r border-white/[0.08] bg-[#252526] py-4">
      {teamsRailItems.map((item) => (
        <div
          key={item.label}
          className={`relative flex w-full shrink-0 flex-col items-center gap-1.5 text-[11px] leading-none ${item.active ? "text-[#8b8cf7]" : "text-white/[0.62]"}`}
        >
          {item.active && <span className="absolute left-0 top-1 h-12 w-1 rounded-r-full bg-[#8b8cf7]" />}
          <div className="flex h-9 w-9 items-center justify-center rounded-[12px] bg-white/[0.02]">
            <Glyph name={item.icon} size={21} />
          </div>
          <span>{item.label}</span>
          {item.badge !== undefined && (
            <span className="absolute left-[42px] top-0 flex h-4 min-w-4 items-center justify-center rounded-full bg-[#f15d22] px-1 text-[10px] font-semibold text-white">
              {item.badge}
            </span>
          )}
        </div>
      ))}
      <Glyph name="more" size={20} className="mt-auto shrink-0 text-white/55" />
    </nav>
  );
}

function ChatRow({ name, selected, avatar }: { name: string; selected: boolean; avatar: string }) {
  return (
    <div
      className={`flex items-center gap-3 rounded-[12px] px-3 py-2 text-[13px] ${selected ? "border border-white/10 bg-white/[0.04] text-white" : "text-white/[0.74]"}`}
    >
      <span className={`flex h-7 w-7 shrink-0 items-center justify-center rounded-full text-[10px] font-semibold ${avatar}`}>
        {name.slice(0, 2).toUpperCase()}
      </span>
      <span className="min-w-0 truncate">{name}</span>
    </div>
  );
}

function SectionHeading({ label, className = "" }: { label: string; className?: string }) {
  return (
    <div className={`mb-2 flex items-center gap-2 px-2 text-[12px] text-white/[0.52] ${className}`}>
      <Glyph name="chevron-down" size={12} />
      <span className="truncate">{label}</span>
    </div>
  );
}

function ChatList({ language }: { language: Language }) {
  const pill = "shrink-0 rounded-full px-3 py-1";
  return (
    <aside className="flex w-[208px] shrink-0 flex-col overflow-hidden border-r border-white/[0.08] bg-[#242526]">
      <div className="flex shrink-0 items-center justify-between gap-2 px-6 py-5">
        <span className="min-w-0 truncate text-[18px] font-semibold text-white">{translate(language, "Chat")}</span>
        <div className="flex shrink-0 items-center gap-4 text-white/[0.72]">
          <Glyph name="more" size={15} />
          <Glyph name="search" size={15} />
          <Glyph name="edit" size={15} />
        </div>
      </div>
      <div className="shrink-0 border-y border-white/[0.08] px-6 py-3">
        <div className="flex items-center gap-2 text-[12px] text-white/[0.72]">
          {/* The pills outgrow the narrow list: they fade out like a strip that scrolls on. */}
          <div className="flex min-w-0 flex-1 gap-2 overflow-hidden [mask-image:linear-gradient(to_right,#000_75%,transparent)]">
            <span className={`${pill} border border-white/20`}>{translate(language, "Unread")}</span>
            <span className={`${pill} border border-white/20`}>{translate(language, "Channels")}</span>
            <span className={`${pill} bg-[#5b5fc7] text-white`}>{translate(language, "Chats")}</span>
          </div>
          <Glyph name="chevron-down" size={13} className="shrink-0" />
        </div>
      </div>
      <div className="min-h-0 flex-1 overflow-y-auto p-4">
        <div className="mb-4 flex items-center gap-3 px-2 text-[14px] text-white/[0.88]">
          <Glyph name="hubot" size={18} />
          <span>{translate(language, "Copilot")}</span>
        </div>
        <SectionHeading label={translate(language, "Favorites")} />
        <div className="flex flex-col gap-1">
          {teamsFavorites.map((name, index) => (
            <ChatRow key={name} name={name} selected={index === 0} avatar={favoriteAvatar} />
          ))}
        </div>
        <SectionHeading label={translate(language, "Chats")} className="mt-5" />
        <div className="flex flex-col gap-1">
          {teamsChats.map((name) => (
            <ChatRow key={name} name={name} selected={false} avatar={chatAvatar} />
          ))}
        </div>
      </div>
    </aside>
  );
}

function ConversationHeader({ language }: { language: Language }) {
  return (
    <div className="flex shrink-0 justify-between gap-4 border-b border-white/[0.08] px-6 py-4">
      <div className="min-w-0">
        <div className="flex items-center gap-3">
          <div className={`relative flex h-9 w-9 shrink-0 items-center justify-center rounded-full text-[12px] font-semibold text-white ${ownAvatar}`}>
            OR
            <PresenceDot ring="border-[#1f1f20]" />
          </div>
          <span className="min-w-0 truncate text-[17px] font-semibold text-white">Ops Response Room</span>
          <span className="shrink-0 text-[13px] text-white/[0.86]">{translate(language, "Chat")}</span>
          <span className="shrink-0 text-[13px] text-white/55">Shared</span>
        </div>
        <div className="ml-12 mt-3 flex gap-6 text-[13px] leading-5">
          <span className="relative text-white">
            Chat
            <span className="absolute inset-x-0 -bottom-[14px] h-[3px] rounded-full bg-[#8b8cf7]" />
          </span>
          <span className="text-white/55">Shared</span>
        </div>
      </div>
      <div className="flex shrink-0 gap-4 pt-2 text-white/[0.68]">
        <Glyph name="edit" size={16} />
        <Glyph name="search" size={16} />
        <Glyph name="sign-out" size={16} />
        <Glyph name="more" size={16} />
      </div>
    </div>
  );
}

function TeamsMessage({ message, position, narrow }: { message: ChatMessage; position: number; narrow: boolean }) {
  return (
    <article className="flex gap-3" data-chat-message="" data-emphasis={message.emphasis}>
      <MessageAvatar name={message.author} className="rounded-full text-[11px]" />
      <div className="min-w-0 flex-1">
        <MessageByline message={message} time={teamsMessageTime(position)} look={teamsByline} />
        <div
          className={`mt-1 text-[14px] leading-6 ${narrow ? "max-w-full" : "max-w-[92%]"}`}
          style={{ color: messageTextColor(message, "teams") }}
          data-message-text=""
        >
          {message.text}
        </div>
        <ReactionChips message={message} className="mt-2 text-white/70" />
      </div>
    </article>
  );
}

function TeamsComposer() {
  return (
    <div className="shrink-0 px-10 pb-7 pt-4">
      <div className="flex items-center gap-4 rounded-[16px] border border-white/10 bg-[#242526] px-5 py-4 shadow-[inset_0_-2px_0_rgba(123,97,255,0.8)]">
        <span className="min-w-0 flex-1 truncate text-[15px] text-white/[0.42]">Type a message</span>
        <div className="flex shrink-0 items-center gap-4 text-white/[0.62]">
          <Glyph name="edit" size={18} />
          <Glyph name="smiley" size={18} />
          <Glyph name="comment-discussion" size={18} />
          <Glyph name="add" size={20} />
          <span className="h-7 w-px bg-white/10" />
          <Glyph name="send" size={21} className="text-white/[0.86]" />
        </div>
      </div>
    </div>
  );
}

/** The Teams look of the chat window: always dark, with no panic cue of its own. */
export function TeamsWindow({ messages, language, operatingSystem, macWindowControls, onMacTitleBarPointerDown, listRef }: TeamsWindowProps) {
  const narrow = useNarrowerThan(listRef, teamsNarrowWidth);
  const shown = shownChatMessages(messages);
  return (
    <div className="flex h-full flex-col overflow-hidden bg-[#1f1f20] text-[#eef1f8]" data-chat-look="teams">
      <TeamsTopBar
        mac={operatingSystem === "macos"}
        macWindowControls={macWindowControls}
        onMacTitleBarPointerDown={onMacTitleBarPointerDown}
        language={language}
      />
      <div className="flex min-h-0 flex-1">
        <AppRail />
        <ChatList language={language} />
        <div className="flex min-w-0 flex-1 flex-col bg-[#1f1f20]">
          <ConversationHeader language={language} />
          <div ref={listRef} className="min-h-0 flex-1 overflow-y-auto px-8 pt-6" data-message-list="" data-narrow={narrow}>
            <div className="mx-auto mb-6 w-fit rounded-full border border-white/[0.08] bg-white/[0.03] px-4 py-1 text-[12px] text-white/[0.56]">
              Thursday, April 9
            </div>
            <div className="flex min-h-full flex-col gap-5 pb-8">
              {shown.map((message, position) => (
                <TeamsMessage key={message.id} message={message} position={position} narrow={narrow} />
              ))}
            </div>
          </div>
          <TeamsComposer />
        </div>
      </div>
    </div>
  );
}
