import { driveFiles, driveFolders, drivePlaces } from "./officeData";
import { Glyph } from "./Glyph";
import { OfficeSidebar } from "./OfficeSidebar";
import { OfficeFileTable, SearchPill } from "./OfficeFileTable";

const places = drivePlaces.map((label, index) => ({ label, glyph: index === 0 ? "folder-opened" : "folder" }));
const files = driveFiles.map(([name, type, modified]) => [name, type, modified, type === "Document" ? "file-text" : "table"] as const);

/** The drive; `syncing` (the panic state) adds the sync note under the files. */
export function DrivePage({ syncing }: { syncing: boolean }) {
  return (
    <div className="grid h-full grid-cols-[230px_1fr] bg-[#f8fafc] text-[#1f2937]">
      <OfficeSidebar action="New" actionGlyph="add" items={places} />
      <main className="min-h-0 min-w-0 overflow-auto p-6">
        <div className="mb-5 flex items-start justify-between gap-4">
          <div className="min-w-0">
            <h1 className="text-[22px] font-semibold text-[#111827]">Planning workspace</h1>
            <div className="mt-1 text-[13px] text-[#64748b]">Shared documents, trackers, and review materials.</div>
          </div>
          <SearchPill label="Search in Drive" className="w-[280px] border border-[#d8dee8] bg-white px-4" />
        </div>
        <div className="mb-5 grid grid-cols-1 gap-4 md:grid-cols-3">
          {driveFolders.map(([name, count]) => (
            <div key={name} className="rounded-lg border border-[#d8dee8] bg-white p-4">
              <Glyph name="folder" size={22} color="#64748b" />
              <div className="mt-4 text-[14px] font-semibold text-[#1f2937]">{name}</div>
              <div className="mt-1 text-[12px] text-[#64748b]">{count}</div>
            </div>
          ))}
        </div>
        <OfficeFileTable headings={["Name", "Type", "Modified"]} columns="grid-cols-[1fr_130px_150px]" rows={files} />
        {syncing && (
          <div role="status" className="mt-4 rounded-lg border border-[#bfdbfe] bg-[#eff6ff] px-4 py-3 text-[13px] text-[#1d4ed8]">
            Syncing the latest shared workspace changes.
          </div>
        )}
      </main>
    </div>
  );
}
