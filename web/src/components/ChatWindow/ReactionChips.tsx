import type { ChatMessage } from "../../lib/simulation";

/** A message's reactions in their order, one chip each; nothing when there are none. */
export function ReactionChips({ message, className }: { message: ChatMessage; className: string }) {
  if (message.reactions.length === 0) return null;
  return (
    <div className={`flex gap-2 ${className}`} data-reactions="">
      {message.reactions.map((reaction) => (
        <span
          key={`${message.id}-${reaction.emoji}`}
          className="rounded-full border border-white/[0.08] bg-white/[0.04] px-2 py-1 text-[11px]"
        >
          {`${reaction.emoji} ${reaction.count}`}
        </span>
      ))}
    </div>
  );
}
