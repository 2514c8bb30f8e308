import { memo } from "react";
import { MailPage } from "./MailPage";
import { DrivePage } from "./DrivePage";
import { DocsPage } from "./DocsPage";

export interface OfficeFakePageProps {
  activeTab: string;
  vantorell: boolean;
}

/** The mail client, the documents home or, for any other key, the drive. */
export const OfficeFakePage = memo(function OfficeFakePage({ activeTab, vantorell }: OfficeFakePageProps) {
  return (
    <div className="h-full" data-fake-page={activeTab}>
      {activeTab === "mail" ? <MailPage /> : activeTab === "docs" ? <DocsPage /> : <DrivePage syncing={vantorell} />}
    </div>
  );
});
