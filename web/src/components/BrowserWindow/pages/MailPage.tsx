import { mailFolders, mailMessages } from "./officeData";
import { Glyph } from "./Glyph";
import { OfficeSidebar } from "./OfficeSidebar";
import { SearchPill } from "./OfficeFileTable";

const folders = mailFolders.map(([label, glyph, count]) => ({ label, glyph, count }));

export function MailPage() {
  return (
    <div className="grid h-full grid-cols-[220px_minmax(280px,0.9fr)_1.25fr] bg-[#f8fafc] text-[#1f2937]">
      <OfficeSidebar action="Compose" actionGlyph="edit" items={folders} />
      <section className="flex min-h-0 min-w-0 flex-col border-r border-[#e2e8f0] bg-white">
        <div className="flex h-14 shrink-0 items-center gap-3 border-b border-[#e2e8f0] px-4">
          <SearchPill label="Search mail" className="min-w-0 flex-1 bg-[#f1f5f9] px-3" />
          <Glyph name="settings-gear" size={16} color="#64748b" />
        </div>
        <div className="min-h-0 flex-1 overflow-auto">
          {mailMessages.map(([sender, subject, preview, time], index) => (
            <div key={subject} className={`border-b border-[#edf2f7] px-4 py-3 ${index === 0 ? "bg-[#f8fbff]" : ""}`}>
              <div className="flex items-center gap-2">
                <span className={`h-2 w-2 shrink-0 rounded-full ${index < 2 ? "bg-[#2563eb]" : "bg-transparent"}`} />
                <span className="min-w-0 flex-1 truncate text-[13px] font-semibold text-[#1f2937]">{sender}</span>
                <span className="shrink-0 text-[11px] text-[#64748b]">{time}</span>
              </div>
              <div className="mt-1 truncate pl-4 text-[13px] font-semibold text-[#334155]">{subject}</div>
              <div className="mt-1 truncate pl-4 text-[13px] text-[#64748b]">{preview}</div>
            </div>
          ))}
        </div>
      </section>
      <article className="min-h-0 min-w-0 overflow-auto bg-white p-8">
        <div className="border-b border-[#e2e8f0] pb-5">
          <div className="text-[12px] font-semibold uppercase tracking-[0.14em] text-[#64748b]">Planning Team</div>
          <h1 className="mt-2 text-[24px] font-semibold text-[#111827]">Planning review notes</h1>
          <div className="mt-2 flex gap-2 text-[13px] text-[#64748b]">
            <span>To: Project Group</span>
            <span>•</span>
            <span>10:24 AM</span>
          </div>
        </div>
        <div className="my-6 max-w-[672px] text-[14px] leading-7 text-[#334155]">
          <p>
            The latest review notes are ready in the shared planning workspace. The document includes the updated action list, tracker
            references, and a short section for follow-up items.
          </p>
          <p className="mt-4">
            Please review the open comments before the planning check-in. The tracker and summary draft are linked from the same folder.
          </p>
        </div>
        <div className="inline-flex items-center gap-3 rounded-lg border border-[#d8dee8] bg-[#f8fafc] p-4">
          <Glyph name="file-text" size={22} color="#2563eb" />
          <div>
            <div className="font-semibold text-[#1f2937]">Weekly planning notes</div>
            <div className="text-[12px] text-[#64748b]">Document • Updated today</div>
          </div>
        </div>
      </article>
    </div>
  );
}
