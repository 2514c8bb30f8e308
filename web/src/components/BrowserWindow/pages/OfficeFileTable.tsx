import { Glyph } from "./Glyph";

interface OfficeFileTableProps {
  headings: readonly [string, string, string];
  /** Grid columns of the three cells, e.g. "grid-cols-[1fr_130px_150px]". */
  columns: string;
  rows: readonly (readonly [name: string, second: string, third: string, glyph: string])[];
}

/** The file lists of the drive and documents pages. */
export function OfficeFileTable({ headings, columns, rows }: OfficeFileTableProps) {
  return (
    <div className="overflow-hidden rounded-lg border border-[#d8dee8] bg-white">
      <div className={`grid ${columns} border-b border-[#e2e8f0] bg-[#f8fafc] px-4 py-2 text-[12px] font-semibold text-[#64748b]`}>
        {headings.map((heading) => (
          <span key={heading}>{heading}</span>
        ))}
      </div>
      {rows.map(([name, second, third, glyph], index) => (
        <div
          key={name}
          className={`grid ${columns} items-center px-4 py-3 text-[13px] ${index < rows.length - 1 ? "border-b border-[#edf2f7]" : ""}`}
        >
          <span className="flex min-w-0 items-center gap-3">
            <Glyph name={glyph} size={16} color="#2563eb" />
            <span className="truncate font-medium text-[#1f2937]">{name}</span>
          </span>
          <span className="text-[#64748b]">{second}</span>
          <span className="text-[#64748b]">{third}</span>
        </div>
      ))}
    </div>
  );
}

/** A rounded search field that does nothing. */
export function SearchPill({ label, className }: { label: string; className: string }) {
  return (
    <div className={`flex h-9 shrink-0 items-center gap-2 rounded-full text-[13px] text-[#64748b] ${className}`}>
      <Glyph name="search" size={14} />
      <span className="truncate">{label}</span>
    </div>
  );
}
