import { docsRecent, docsTemplates } from "./officeData";
import { Glyph } from "./Glyph";
import { OfficeFileTable, SearchPill } from "./OfficeFileTable";

const recent = docsRecent.map(([name, owner, opened]) => [name, owner, opened, "file-text"] as const);

export function DocsPage() {
  return (
    <div className="h-full overflow-auto bg-[#f8fafc] text-[#1f2937]">
      <header className="flex items-center justify-between gap-4 border-b border-[#e2e8f0] bg-white px-6 py-4">
        <div className="flex items-center gap-3">
          <Glyph name="file-text" size={26} color="#2563eb" />
          <span className="text-[20px] font-semibold text-[#111827]">Docs</span>
        </div>
        <SearchPill label="Search documents" className="w-[320px] bg-[#f1f5f9] px-4" />
      </header>
      <section className="px-6 py-5">
        <h1 className="text-[22px] font-semibold text-[#111827]">Recent documents</h1>
        <div className="mt-1 text-[13px] text-[#64748b]">Documents and summaries from the office workspace.</div>
        <div className="mt-5 grid grid-cols-1 gap-4 md:grid-cols-4">
          {docsTemplates.map((name, index) => (
            <div key={name} className="rounded-lg border border-[#d8dee8] bg-white p-4">
              <div
                className={`h-24 rounded ${index === 0 ? "border border-dashed border-[#cbd5e1] bg-white" : "border border-[#d8dee8] bg-[#f8fafc]"}`}
              />
              <div className="mt-3 text-[13px] font-semibold text-[#1f2937]">{name}</div>
            </div>
          ))}
        </div>
      </section>
      <div className="px-6 pb-6">
        <OfficeFileTable headings={["Name", "Owner", "Last opened"]} columns="grid-cols-[1fr_150px_150px]" rows={recent} />
      </div>
    </div>
  );
}
