import { memo } from "react";
import { translate } from "../../lib/messages";

const paragraphs = [
  "This week's primary objectives are to complete the review notes, ensure the tracker is fully aligned with current tasks, and prepare a concise summary for the upcoming planning review.",
  "The document set has been organized by owner and due date. This structure enables the team to quickly scan and identify outstanding items, improving efficiency and clarity in tracking progress.",
];

const actionItems = [
  "Confirm document owners to support accountability and clarity.",
  "Update tracker rows to reflect the latest status of ongoing tasks.",
  "Prepare a summary highlighting key points and progress.",
  "Send follow-up notes so next steps are clear.",
];

const heading = "text-[20px] font-semibold text-[#0f4d66]";
const body = "text-[14px] font-medium leading-6 text-[#111]";

/** The grey canvas with the weekly planning note; the page itself is light in both modes. */
export const DocumentPage = memo(function DocumentPage({ light, language }: { light: boolean; language: string }) {
  return (
    <div data-document-canvas="" className={`min-h-0 flex-1 overflow-auto px-10 py-6 ${light ? "bg-[#e9e9e9]" : "bg-[#1f2125]"}`}>
      <article
        data-document-page=""
        className={`mx-auto min-h-[920px] w-[680px] px-[82px] py-[88px] ${
          light
            ? "bg-white shadow-[0_8px_22px_rgba(0,0,0,0.13)] outline outline-1 outline-black/[0.18]"
            : "bg-[#f7f7f7] shadow-[0_10px_24px_rgba(0,0,0,0.4)] outline outline-1 outline-white/[0.05]"
        }`}
      >
        <h1 className="text-[27px] font-semibold leading-[1.25] tracking-normal text-[#111]">{translate(language, "Weekly Planning Overview")}</h1>
        <h2 className={`mt-9 ${heading}`}>{translate(language, "Objectives for the Week")}</h2>
        <p className={`mt-3 ${body}`}>{paragraphs[0]}</p>
        <h2 className={`mt-5 ${heading}`}>{translate(language, "Document Organization")}</h2>
        <p className={`mt-3 ${body}`}>{paragraphs[1]}</p>
        <h2 className={`mt-5 ${heading}`}>{translate(language, "Key Action Items")}</h2>
        <ul className={`mt-3 list-disc space-y-1 pl-8 ${body}`}>
          {actionItems.map((item) => (
            <li key={item}>{item}</li>
          ))}
        </ul>
      </article>
    </div>
  );
});
