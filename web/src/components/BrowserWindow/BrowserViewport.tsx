import { translate } from "../../lib/messages";
import { isOfficeFakeTab, type BrowserTab } from "../../lib/browserTabs";
import type { NativeBrowserStatus } from "../../hooks/useNativeBrowser";
import { DeveloperFakePage } from "./pages/DeveloperFakePage";
import { OfficeFakePage } from "./pages/OfficeFakePage";
import { NativeBrowserPanel } from "./NativeBrowserPanel";
import styles from "./BrowserWindow.module.css";

export interface BrowserViewportProps {
  tab: BrowserTab | undefined;
  profile: string;
  vantorell: boolean;
  language: string;
  useNativeWebview: boolean;
  onNativeContentHostChange?: (element: HTMLElement | null) => void;
  nativeStatus: NativeBrowserStatus;
  nativeMessage: string | null;
  nativeSnapshotDataUrl: string | null;
  showNativeSnapshot: boolean;
}

/** What the content area shows for the selected tab. */
export function BrowserViewport({ tab, profile, vantorell, language, useNativeWebview, ...native }: BrowserViewportProps) {
  if (!tab) return null;
  if (tab.kind === "fake") {
    if (isOfficeFakeTab(tab.fakeTab)) {
      return profile === "office" ? <OfficeFakePage activeTab={tab.fakeTab} vantorell={vantorell} /> : null;
    }
    return <DeveloperFakePage activeTab={tab.fakeTab ?? tab.id} vantorell={vantorell} language={language} />;
  }
  if (tab.url === "") {
    return (
      <div className={styles.newTab}>
        <h2 className={styles.newTabTitle}>{translate(language, "New Tab")}</h2>
        <p className={styles.newTabCopy}>{translate(language, "Enter a website in the address bar to open it inside this browser panel.")}</p>
      </div>
    );
  }
  if (useNativeWebview) {
    return <NativeBrowserPanel title={tab.title} language={language} {...native} />;
  }
  // Keyed by the tab: every tab has a frame of its own, loaded anew when selected.
  return (
    <div className={styles.iframeWrap}>
      <iframe
        key={tab.id}
        className={styles.iframe}
        src={tab.url}
        title={tab.title}
        loading="eager"
        referrerPolicy="strict-origin-when-cross-origin"
      />
    </div>
  );
}
