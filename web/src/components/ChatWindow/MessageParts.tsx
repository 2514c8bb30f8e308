// The pieces every chat message is built of, in either look.
import type { ChatMessage } from "../../lib/simulation";
import { avatarGradient, avatarInitials } from "../../lib/avatars";

/** A 36 px avatar of the author's initials on the author's gradient; `className` gives the shape and text size. */
export function MessageAvatar({ name, className }: { name: string; className: string }) {
  return (
    <div
      className={`flex h-9 w-9 shrink-0 items-center justify-center font-semibold text-white ${className}`}
      style={{ background: avatarGradient(name) }}
    >
      {avatarInitials(name)}
    </div>
  );
}

interface BylineLook {
  row: string;
  time: string;
  team: string;
}

/** The author, the time label of the message's place and its team badge. */
export function MessageByline({ message, time, look }: { message: ChatMessage; time: string; look: BylineLook }) {
  return (
    <div className={`flex gap-2 ${look.row}`}>
      <span className="text-[14px] font-semibold text-white">{message.author}</span>
      <span className={look.time} data-message-time="">
        {time}
      </span>
      <span className={`rounded-full py-0.5 text-[10px] uppercase leading-none tracking-[0.12em] ${look.team}`}>{message.team}</span>
    </div>
  );
}

/** A message's reactions in their order, one chip each; nothing when there are none. */
export function ReactionChips({ message, className }: { message: ChatMessage; className: string }) {
  if (message.reactions.length === 0) return null;
  return (
    <div className={`flex gap-2 ${className}`} data-reactions="">
      {message.reactions.map((reaction) => (
        <span key={`${message.id}-${reaction.emoji}`} className="rounded-full border border-white/[0.08] bg-white/[0.04] px-2 py-1 text-[11px]">
          {`${reaction.emoji} ${reaction.count}`}
        </span>
      ))}
    </div>
  );
}
