import { Glyph } from "./Glyph";

export interface OfficeSidebarItem {
  label: string;
  glyph: string;
  count?: string;
}

interface OfficeSidebarProps {
  action: string;
  actionGlyph: string;
  /** The first item is the selected one. */
  items: readonly OfficeSidebarItem[];
}

/** The left column of the mail and drive pages: a pill button over a list of places. */
export function OfficeSidebar({ action, actionGlyph, items }: OfficeSidebarProps) {
  return (
    <aside className="min-h-0 overflow-auto border-r border-[#e2e8f0] bg-white p-4">
      <div className="mb-5 inline-flex items-center gap-2 rounded-full bg-[#2563eb] px-5 py-2 text-[13px] font-semibold text-white">
        <Glyph name={actionGlyph} size={14} />
        {action}
      </div>
      <div className="flex flex-col gap-0.5">
        {items.map(({ label, glyph, count }, index) => (
          <div
            key={label}
            className={`flex items-center gap-3 rounded-lg px-3 py-2 text-[13px] ${
              index === 0 ? "bg-[#e8f0fe] text-[#174ea6]" : "text-[#475569]"
            }`}
          >
            <Glyph name={glyph} size={16} />
            <span className="truncate">{label}</span>
            {count && <span className="ml-auto text-[12px]">{count}</span>}
          </div>
        ))}
      </div>
    </aside>
  );
}
