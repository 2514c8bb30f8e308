import { translate } from "../../lib/messages";
import type { NativeBrowserStatus } from "../../hooks/useNativeBrowser";
import styles from "./BrowserWindow.module.css";

export interface NativeBrowserPanelProps {
  title: string;
  language: string;
  onNativeContentHostChange?: (element: HTMLElement | null) => void;
  nativeStatus: NativeBrowserStatus;
  nativeMessage: string | null;
  nativeSnapshotDataUrl: string | null;
  showNativeSnapshot: boolean;
}

export function nativeStatusLabel(status: string): string {
  if (status === "loading") return "Opening page...";
  if (status === "hidden") return "Browser interaction paused";
  return "Could not render this page";
}

/**
 * Where a child web view is laid over the content area: the host element it is
 * measured from, the frozen picture of the view, and the status beneath it.
 */
export function NativeBrowserPanel({
  title,
  language,
  onNativeContentHostChange,
  nativeStatus,
  nativeMessage,
  nativeSnapshotDataUrl,
  showNativeSnapshot,
}: NativeBrowserPanelProps) {
  return (
    <div className={styles.nativeContent}>
      <div
        ref={onNativeContentHostChange}
        className={`${styles.nativeHost} ${showNativeSnapshot ? styles.nativeHostHidden : styles.nativeHostVisible}`}
      />
      {showNativeSnapshot && nativeSnapshotDataUrl && (
        <img className={styles.nativeSnapshot} src={nativeSnapshotDataUrl} alt={title} />
      )}
      {!showNativeSnapshot && nativeStatus !== "ready" && (
        <div className={styles.nativeStatus} role="status">
          <div className={styles.nativeStatusTitle}>{translate(language, nativeStatusLabel(nativeStatus))}</div>
          <div className={styles.nativeStatusMessage}>
            {nativeMessage ??
              translate(language, "If this is a local or internal site, enter the full URL including http:// or https://.")}
          </div>
        </div>
      )}
    </div>
  );
}
