import { memo, useEffect, useLayoutEffect, useReducer, useRef, type FormEvent, type MouseEvent } from "react";
import type { WindowChromeProps } from "../shared/windowChromeProps";
import type { ColorMode, Language, OperatingSystem, Profile } from "../../lib/config";
import { translate } from "../../lib/messages";
import {
  createBrowserWindowState,
  reduceBrowserWindow,
  selectedTab,
  tabDotColor,
  type BrowserState,
  type BrowserTab,
} from "../../lib/browserTabs";
import type { NativeBrowserStatus } from "../../hooks/useNativeBrowser";
import { BrowserViewport } from "./BrowserViewport";
import { useTabStripScroll } from "./useTabStripScroll";
import styles from "./BrowserWindow.module.css";

export interface BrowserWindowProps extends WindowChromeProps {
  /** Only used when a built tab list is empty. */
  activeTab: string;
  vantorell: boolean;
  profile?: Profile;
  language?: Language;
  colorMode: ColorMode;
  operatingSystem: OperatingSystem;
  /** Must stay the same function: a new one rebuilds the tabs. */
  onStateChange: (state: BrowserState) => void;
  onNativeContentHostChange?: (element: HTMLElement | null) => void;
  useNativeWebview?: boolean;
  nativeStatus?: NativeBrowserStatus;
  nativeMessage?: string | null;
  nativeSnapshotDataUrl?: string | null;
  showNativeSnapshot?: boolean;
}

interface TabButtonProps {
  tab: BrowserTab;
  active: boolean;
  onSelect: (id: string) => void;
  onClose: (id: string) => void;
}

function TabButton({ tab, active, onSelect, onClose }: TabButtonProps) {
  const close = (event: MouseEvent) => {
    event.stopPropagation();
    onClose(tab.id);
  };
  return (
    <button
      type="button"
      role="tab"
      aria-selected={active}
      data-tab-id={tab.id}
      className={`${styles.tab} ${active ? styles.tabActive : styles.tabInactive}`}
      onClick={() => onSelect(tab.id)}
    >
      <span className={styles.tabDot} style={{ background: tabDotColor(tab) }} />
      <span className={styles.tabLabel}>{tab.title}</span>
      <span role="button" aria-label={`Close ${tab.title}`} className={`codicon codicon-close ${styles.tabClose}`} onClick={close} />
    </button>
  );
}

/** The fake browser: tab strip, toolbar with the address field, and the selected tab's content. */
export const BrowserWindow = memo(function BrowserWindow({
  activeTab,
  vantorell,
  profile = "developer",
  language = "en",
  colorMode,
  operatingSystem,
  macWindowControls,
  onMacTitleBarPointerDown,
  onStateChange,
  onNativeContentHostChange,
  useNativeWebview = false,
  nativeStatus = "hidden",
  nativeMessage = null,
  nativeSnapshotDataUrl = null,
  showNativeSnapshot = false,
}: BrowserWindowProps) {
  const [state, dispatch] = useReducer(reduceBrowserWindow, undefined, () =>
    createBrowserWindowState(profile, language, activeTab),
  );

  // The first build is the initial state itself; later ones come from changed inputs.
  const built = useRef(false);
  useLayoutEffect(() => {
    if (!built.current) {
      built.current = true;
      return;
    }
    dispatch({ type: "build", profile, language, activeTab });
  }, [activeTab, language, onStateChange, profile]);

  const report = useRef(onStateChange);
  report.current = onStateChange;
  useEffect(() => {
    report.current(state.browser);
  }, [state.browser]);

  const mac = operatingSystem === "macos";
  const light = colorMode === "light";
  const selected = selectedTab(state.browser);
  const newTabTitle = translate(language, "New Tab");
  const strip = useTabStripScroll(selected?.id, state.browser.tabs.length);

  const onSelect = (id: string) => dispatch({ type: "select", id });
  const onClose = (id: string) => dispatch({ type: "close", id, newTabTitle });
  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    dispatch({ type: "submit" });
  };

  return (
    <div
      className={`${styles.window} ${light ? styles.windowLight : styles.windowDark}`}
      data-browser-profile={profile}
      data-selected-tab={selected?.id}
    >
      <div className={styles.tabStrip} onPointerDown={mac ? onMacTitleBarPointerDown : undefined}>
        <div className={styles.tabStripInner}>
          {mac && <div className={styles.macControls}>{macWindowControls}</div>}
          <div ref={strip.scrollerRef} className={styles.tabScroller} role="tablist" onWheel={strip.onWheel}>
            {state.browser.tabs.map((tab) => (
              <TabButton key={tab.id} tab={tab} active={tab === selected} onSelect={onSelect} onClose={onClose} />
            ))}
          </div>
          <button
            type="button"
            aria-label={newTabTitle}
            className={styles.addTabButton}
            onClick={() => dispatch({ type: "add", title: newTabTitle })}
          >
            <span className={`codicon codicon-add ${styles.addTabIcon}`} />
          </button>
        </div>
      </div>
      <div className={styles.toolbar}>
        <div className={styles.toolbarNav}>
          <span className={`codicon codicon-arrow-left ${styles.toolbarNavIcon16}`} />
          <span className={`codicon codicon-arrow-right ${styles.toolbarNavIcon16}`} />
          <span className={`codicon codicon-refresh ${styles.toolbarNavIcon16}`} />
        </div>
        <form className={styles.toolbarForm} onSubmit={onSubmit}>
          <span className={`codicon codicon-lock ${styles.toolbarLockIcon}`} />
          <input
            className={styles.toolbarInput}
            aria-label="Address"
            value={state.address}
            placeholder={translate(language, "Enter a URL and press Enter")}
            spellCheck={false}
            autoComplete="off"
            onChange={(event) => dispatch({ type: "type", text: event.target.value })}
          />
          <span className={`codicon codicon-star ${styles.toolbarStarIcon}`} />
        </form>
        <div className={styles.toolbarActions}>
          <span className={`codicon codicon-account ${styles.toolbarAccountIcon}`} />
          <span className={`codicon codicon-kebab-vertical ${styles.toolbarKebabIcon}`} />
        </div>
      </div>
      <div className={styles.content}>
        <BrowserViewport
          tab={selected}
          profile={profile}
          vantorell={vantorell}
          language={language}
          useNativeWebview={useNativeWebview}
          onNativeContentHostChange={onNativeContentHostChange}
          nativeStatus={nativeStatus}
          nativeMessage={nativeMessage}
          nativeSnapshotDataUrl={nativeSnapshotDataUrl}
          showNativeSnapshot={showNativeSnapshot}
        />
      </div>
    </div>
  );
});
