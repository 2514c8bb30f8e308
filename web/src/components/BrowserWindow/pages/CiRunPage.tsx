import { ciStateLooks, ciStepLabel, ciSteps, ciStepTime } from "../../../lib/ciRun";
import type { PageWidth } from "./DeveloperFakePage";
import { Glyph } from "./Glyph";

interface CiRunPageProps {
  steps: readonly string[];
  /** The panic state: the run is failing. */
  failing: boolean;
  layout: PageWidth;
}

const calmSummary = [
  ["Total duration", "12m 14s"],
  ["Runner", "ubuntu-latest"],
  ["Artifacts", "3 uploaded"],
] as const;

const failingSummary = [
  ["Total duration", "18m 42s"],
  ["Runner", "ubuntu-latest / retrying"],
  ["Artifacts", "1 uploaded / 2 blocked"],
] as const;

function stepCardClass(failed: boolean, first: boolean): string {
  if (failed) return "border-[#da3633]/45 bg-[#2d1416]";
  return first ? "border-[#388bfd]/40 bg-[#1c2128]" : "border-white/[0.08] bg-white/[0.02]";
}

export function CiRunPage({ steps: texts, failing, layout }: CiRunPageProps) {
  const { narrow, compact } = layout;
  const steps = ciSteps(texts, failing);
  const summary = failing ? failingSummary : calmSummary;
  const sectionPadding = compact ? "px-4 py-5" : "p-6";
  return (
    <div className="flex min-h-full flex-col bg-[#0d1117] text-[#c9d1d9]" data-ci-failing={failing}>
      <header className="border-b border-white/10 bg-[#161b22]">
        <div className={`flex text-[13px] ${compact ? "flex-col gap-3 p-4" : "items-start justify-between gap-4 px-6 py-4"}`}>
          <div className="min-w-0">
            <div className="flex min-w-0 items-center gap-2 text-[#8b949e]">
              <Glyph name="github" size={16} />
              <span className="truncate">vantorell-app / platform</span>
              <span>/</span>
              <span>Actions</span>
            </div>
            <div className="mt-3 flex min-w-0 items-center gap-3">
              <span
                className={`flex shrink-0 items-center gap-2 rounded-full border px-3 py-1 text-[12px] ${
                  failing ? "border-[#f85149]/35 bg-[#f85149]/10 text-[#ffb3ad]" : "border-[#1f6feb]/40 bg-[#1f6feb]/10 text-[#79c0ff]"
                }`}
              >
                <span className={`h-2 w-2 rounded-full ${failing ? "bg-[#f85149]" : "bg-[#3fb950]"}`} />
                Build pipeline
              </span>
              <span className="truncate text-[22px] font-semibold text-[#f0f6fc]">local-preview</span>
            </div>
            <div className="mt-2 flex flex-wrap items-center gap-2 text-[12px] text-[#8b949e]">
              <span
                className={`rounded-full px-2.5 py-1 ${failing ? "bg-[#da3633]/20 text-[#ffb3ad]" : "bg-[#238636]/20 text-[#3fb950]"}`}
              >
                {failing ? "Failing" : "In progress"}
              </span>
              <span>{failing ? "Triggered by recovery-check.yml" : "Triggered by build-preview.yml"}</span>
              <span>Commit `8f3c1b2`</span>
              {failing && <span>Rollback staging opened</span>}
            </div>
          </div>
          <div className="flex shrink-0 items-center gap-2">
            <div
              className={`rounded-md border border-white/10 bg-white/[0.04] py-2 text-[#8b949e] ${
                compact ? "min-w-0 flex-1 px-3 text-[12px]" : "min-w-[160px] px-4"
              }`}
            >
              Search logs
            </div>
            <div className="shrink-0 rounded-md border border-white/10 px-3 py-2 text-[#c9d1d9]">Re-run jobs</div>
          </div>
        </div>
      </header>
      <div className={`grid gap-3 ${compact ? "grid-cols-1 p-4" : "grid-cols-3 px-6 py-5"}`}>
        {summary.map(([label, value]) => (
          <div key={label} className="rounded-lg border border-white/10 bg-[#161b22] px-4 py-3">
            <div className="text-[11px] uppercase tracking-[0.14em] text-[#8b949e]">{label}</div>
            <div
              className={`mt-2 text-[15px] font-medium ${failing && label !== "Total duration" ? "text-[#ffb3ad]" : "text-[#f0f6fc]"}`}
            >
              {value}
            </div>
          </div>
        ))}
      </div>
      <div className={`grid flex-1 ${narrow ? "grid-cols-1" : "grid-cols-[0.78fr_1.22fr]"}`}>
        <section className={`border-white/10 ${narrow ? "border-b" : "border-r"} ${sectionPadding}`}>
          <div className="mb-3 text-[12px] uppercase tracking-[0.16em] text-[#8b949e]">Jobs</div>
          <div className="flex flex-col gap-2">
            {steps.map((step, index) => (
              <div
                key={index}
                data-step-state={step.state}
                className={`flex items-center justify-between gap-3 rounded-lg border px-4 py-3 text-[13px] ${stepCardClass(
                  step.state === "failed",
                  index === 0,
                )}`}
              >
                <span className="flex min-w-0 items-center gap-3">
                  <span className="h-3 w-3 shrink-0 rounded-full" style={{ background: ciStateLooks[step.state].dot }} />
                  <span className="min-w-0">{step.text}</span>
                </span>
                <span className={`shrink-0 ${step.state === "failed" ? "text-[#ffb3ad]" : "text-[#8b949e]"}`}>{step.label}</span>
              </div>
            ))}
          </div>
        </section>
        <section className={`text-[13px] ${sectionPadding}`}>
          <div className={`mb-3 flex ${compact ? "flex-col gap-3" : "items-start justify-between gap-4"}`}>
            <div>
              <div className="text-[12px] uppercase tracking-[0.16em] text-[#8b949e]">booting local-build workflow</div>
              <div className="mt-1 text-[12px] text-[#8b949e]">
                {failing ? "Started 11 minutes ago on `local-preview` / checks running" : "Started 2 minutes ago on `local-preview`"}
              </div>
            </div>
            <span className="shrink-0 self-start rounded-full border border-white/10 bg-[#161b22] px-3 py-1 text-[12px] text-[#c9d1d9]">
              {failing ? "9 steps / 1 failing" : "7 steps"}
            </span>
          </div>
          <div className="overflow-hidden rounded-xl border border-white/10 bg-[#161b22]">
            <div className="flex items-center justify-between border-b border-white/10 px-4 py-3 text-[12px] text-[#8b949e]">
              <span className="flex items-center gap-3">
                <Glyph name="terminal" size={14} />
                Step summary
              </span>
              <span>View raw logs</span>
            </div>
            {steps.map((step, index) => {
              const look = ciStateLooks[step.state];
              return (
                <div
                  key={index}
                  className={`flex items-start gap-3 px-4 py-2 font-mono text-[12px] leading-6 ${
                    index < steps.length - 1 ? "border-b border-white/[0.04]" : ""
                  }`}
                >
                  <span className="w-3 shrink-0 text-center" style={{ color: look.glyphColor }}>
                    {look.glyph}
                  </span>
                  <span className="min-w-[34px] shrink-0 text-[#8b949e]">{ciStepTime(index)}</span>
                  <span className={step.state === "failed" ? "text-[#ffb3ad]" : ""}>{ciStepLabel(step.text, index, failing)}</span>
                </div>
              );
            })}
          </div>
        </section>
      </div>
    </div>
  );
}
