import type { GithubRow } from "../../../lib/content";
import type { PageWidth } from "./DeveloperFakePage";
import { Glyph } from "./Glyph";

const navigation: readonly [label: string, glyph: string][] = [
  ["Code", "code"],
  ["Issues", "issues"],
  ["Pull requests", "git-pull-request"],
  ["Actions", "play"],
  ["Projects", "project"],
];

/** "#" and the digits of the number, or the number as it is when it has none. */
export function pullRequestNumberLabel(number: string): string {
  const digits = number.replace(/\D/g, "");
  return `#${digits || number}`;
}

/** Approved and merged pull requests are green; every other status is blue. */
export function pullRequestStatusClass(status: string): string {
  return status.includes("Approved") || status.includes("Merged") ? "bg-[#dafbe1] text-[#1a7f37]" : "bg-[#ddf4ff] text-[#0969da]";
}

const box = "rounded-md border border-[#d0d7de] px-3 py-2 text-[13px]";

export function PullRequestsPage({ rows, layout }: { rows: readonly GithubRow[]; layout: PageWidth }) {
  const { compact } = layout;
  return (
    <div className="min-h-full bg-[#f6f8fa] text-[#1f2328]">
      <header className="border-b border-[#d8dee4] bg-[#24292f] text-white">
        <div className={`flex text-[13px] ${compact ? "flex-col gap-3 px-4 py-3" : "items-center justify-between gap-4 px-6 py-3"}`}>
          <div className="flex min-w-0 items-center gap-3">
            <Glyph name="github" size={20} />
            <span className="truncate text-white/90">vantorell-app / platform</span>
            <span className="shrink-0 rounded-full border border-white/15 px-2 py-0.5 text-[11px] text-white/70">Public</span>
          </div>
          <div className="flex items-center gap-2">
            <div
              className={`rounded-md border border-white/[0.12] bg-white/10 py-2 text-white/65 ${
                compact ? "min-w-0 flex-1 px-3 text-[12px]" : "min-w-[260px] px-3"
              }`}
            >
              Type / to search
            </div>
            <div className="shrink-0 rounded-md border border-white/[0.12] px-3 py-2 text-white/80">Star</div>
          </div>
        </div>
        <nav className={`flex gap-6 border-t border-white/[0.08] text-[13px] ${compact ? "overflow-x-auto px-4" : "px-6"}`}>
          {navigation.map(([label, glyph]) => {
            const active = label === "Pull requests";
            return (
              <span
                key={label}
                className={`flex shrink-0 items-center gap-2 border-b-2 px-1 py-3 ${
                  active ? "border-[#fd8c73] text-white" : "border-transparent text-white/70"
                }`}
              >
                <Glyph name={glyph} size={15} />
                {label}
                {active && <span className="rounded-full bg-white/10 px-2 py-0.5 text-[11px]">12</span>}
              </span>
            );
          })}
        </nav>
      </header>
      <div className={compact ? "px-4 py-5" : "p-6"}>
        <div className={`flex ${compact ? "flex-col gap-3" : "items-center justify-between gap-4"}`}>
          <div className="flex items-center gap-3">
            <span className="flex h-8 items-center gap-2 rounded-md border border-[#d0d7de] bg-white px-3 text-[13px] text-[#24292f]">
              <Glyph name="git-pull-request" color="#1a7f37" />
              32 Open
            </span>
            <span className="text-[13px] text-[#57606a]">14 Closed</span>
          </div>
          <div className={`flex gap-2 ${compact ? "flex-wrap" : ""}`}>
            {["Filters", "Labels", "Milestones"].map((label) => (
              <span key={label} className={`${box} bg-white text-[#24292f]`}>
                {label}
              </span>
            ))}
            <span className={`${box} border-[#2da44e] bg-[#2da44e] font-medium text-white`}>New pull request</span>
          </div>
        </div>
        <div className="mt-5 overflow-hidden rounded-xl border border-[#d0d7de] bg-white">
          <div
            className={`flex border-b border-[#d8dee4] bg-[#f6f8fa] px-4 py-3 text-[13px] text-[#57606a] ${
              compact ? "flex-col gap-2" : "items-center justify-between"
            }`}
          >
            <span className="flex items-center gap-2">
              <Glyph name="list-selection" size={14} />
              Showing open pull requests waiting on review
            </span>
            <span>Updated 2 minutes ago</span>
          </div>
          {rows.map(([number, title, status], index) => (
            <div
              key={number}
              className={`p-4 ${index < rows.length - 1 ? "border-b border-[#d8dee4]" : ""} ${
                compact ? "flex flex-col gap-2" : "grid grid-cols-[24px_1fr_auto] items-start gap-4"
              }`}
            >
              <Glyph name="git-pull-request" size={18} color="#1a7f37" />
              <div className="min-w-0">
                <div className="text-[15px] font-medium text-[#0969da]">{title}</div>
                <div className="mt-1 flex flex-wrap items-center gap-x-2 gap-y-1 text-[12px] text-[#57606a]">
                  <span>{pullRequestNumberLabel(number)}</span>
                  <span>opened 18 minutes ago by ops-bot</span>
                  <span className="rounded-full bg-[#ddf4ff] px-2 py-0.5 text-[#0969da]">platform</span>
                  <span className="rounded-full bg-[#fff8c5] px-2 py-0.5 text-[#9a6700]">release</span>
                </div>
              </div>
              <div className={compact ? "flex items-center gap-2" : "text-right"}>
                <span
                  className={`inline-block whitespace-nowrap rounded-full px-3 py-1 text-[11px] font-semibold ${pullRequestStatusClass(status)}`}
                >
                  {status}
                </span>
                <div className={`text-[12px] text-[#57606a] ${compact ? "" : "mt-2"}`}>2 checks pending</div>
              </div>
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}
