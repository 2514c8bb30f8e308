import { memo } from "react";
import { getBrowserContent } from "../../../lib/content";
import { useContainerWidth } from "../../../hooks/useContainerWidth";
import { IssueTrackerPage } from "./IssueTrackerPage";
import { PullRequestsPage } from "./PullRequestsPage";
import { CiRunPage } from "./CiRunPage";

export interface DeveloperFakePageProps {
  activeTab: string;
  vantorell: boolean;
  language: string;
}

/** How a developer page lays itself out at its measured width. */
export interface PageWidth {
  /** Two-column grids become one column. */
  narrow: boolean;
  /** Tighter paddings, stacked header rows, some smaller texts. */
  compact: boolean;
}

/** An unmeasured page (width 0) is laid out wide. */
export function pageWidthClass(width: number): PageWidth {
  const known = width > 0;
  return { narrow: known && width < 980, compact: known && width < 760 };
}

/** The issue tracker, the pull requests or, for any other key, the CI run. */
export const DeveloperFakePage = memo(function DeveloperFakePage({ activeTab, vantorell, language }: DeveloperFakePageProps) {
  const { containerRef, width } = useContainerWidth();
  const layout = pageWidthClass(width);
  const content = getBrowserContent(language);
  return (
    <div ref={containerRef} className="h-full overflow-auto" data-fake-page={activeTab}>
      {activeTab === "jira" ? (
        <IssueTrackerPage rows={content.jira} layout={layout} />
      ) : activeTab === "github" ? (
        <PullRequestsPage rows={content.github} layout={layout} />
      ) : (
        <CiRunPage steps={content.ci} failing={vantorell} layout={layout} />
      )}
    </div>
  );
});
