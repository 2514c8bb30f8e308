import type { JiraRow } from "../../../lib/content";
import type { PageWidth } from "./DeveloperFakePage";

const links = ["Your work", "Projects", "Filters", "Dashboards"];

export function IssueTrackerPage({ rows, layout }: { rows: readonly JiraRow[]; layout: PageWidth }) {
  const { narrow, compact } = layout;
  return (
    <div className="flex min-h-full flex-col bg-[#f7f8fa] text-[#172b4d]">
      <header
        className={`flex shrink-0 border-b border-[#dfe1e6] p-4 text-[13px] ${
          compact ? "flex-col gap-3" : "items-center justify-between gap-4 sm:px-6"
        }`}
      >
        <div className="flex min-w-0 items-center gap-6">
          <div className="flex h-8 w-8 shrink-0 items-center justify-center rounded bg-[#0052cc] font-semibold text-white">J</div>
          <nav className={`flex text-[#42526e] ${compact ? "flex-wrap gap-x-3 gap-y-1 text-[12px]" : "gap-5"}`}>
            {links.map((link) => (
              <span key={link} className="whitespace-nowrap">
                {link}
              </span>
            ))}
          </nav>
        </div>
        <div
          className={`rounded-md border border-[#dfe1e6] bg-white text-[#6b778c] ${
            compact ? "w-full px-3 py-2 text-[12px]" : "min-w-[220px] px-4 py-2"
          }`}
        >
          Search issues
        </div>
      </header>
      <div className={`grid flex-1 ${narrow ? "grid-cols-1" : "grid-cols-[1.1fr_0.9fr]"}`}>
        <section className={compact ? "px-5 py-6" : "px-10 py-8"}>
          <div className="mb-2 text-[12px] font-semibold uppercase tracking-[0.16em] text-[#6b778c]">Development Board</div>
          <h1 className={`font-semibold leading-tight text-[#091e42] ${compact ? "text-[28px]" : "text-[30px]"}`}>Workspace review queue</h1>
          <p className={`mt-4 max-w-[576px] text-[#42526e] ${compact ? "text-[14px] leading-6" : "text-[15px] leading-7"}`}>
            Local build tasks, review notes, and small follow-up items for the current workspace.
          </p>
          <div className="mt-8 flex flex-col gap-3">
            {rows.map(([key, title, status]) => (
              <div
                key={key}
                className={`rounded-xl border border-[#dfe1e6] bg-white p-4 shadow-[0_1px_0_rgba(9,30,66,0.08)] ${
                  compact ? "flex flex-col items-start gap-2" : "grid grid-cols-[88px_1fr_auto] items-center gap-x-3"
                }`}
              >
                <span className="font-mono text-[12px] text-[#0052cc]">{key}</span>
                <span className="text-[14px] text-[#172b4d]">{title}</span>
                <span className="whitespace-nowrap rounded-full bg-[#deebff] px-3 py-1 text-[11px] font-semibold text-[#0747a6]">{status}</span>
              </div>
            ))}
          </div>
        </section>
        <aside
          className={`border-[#dfe1e6] bg-white ${narrow ? "border-t" : "border-l"} ${compact ? "px-5 py-6" : "p-8"}`}
        >
          <div className={`rounded-3xl bg-gradient-to-b from-[#0052cc] to-[#2684ff] text-white ${compact ? "p-6" : "p-8"}`}>
            <div className="text-[12px] uppercase tracking-[0.16em] text-white/70">Active review</div>
            <div className={`font-semibold leading-tight ${compact ? "mt-3 text-[28px]" : "mt-4 text-[30px]"}`}>
              Local build is ready for review
            </div>
            <div className={`mt-5 flex gap-3 ${compact ? "flex-col items-start" : ""}`}>
              {["Tests passed", "Preview ready"].map((pill) => (
                <span key={pill} className="rounded-full bg-white/15 px-4 py-2 text-[14px]">
                  {pill}
                </span>
              ))}
            </div>
          </div>
        </aside>
      </div>
    </div>
  );
}
