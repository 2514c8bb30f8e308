// The editor's colours as utility classes, one set per colour mode.

export interface EditorTheme {
  readonly root: string;
  /** Title row, activity bar and tab strip. */
  readonly chrome: string;
  /** The faint line between regions. */
  readonly divider: string;
  readonly commandBox: string;
  readonly explorer: string;
  /** "EXPLORER" and the "OPEN EDITORS" heading. */
  readonly explorerHeading: string;
  readonly projectHeading: string;
  readonly openEditor: string;
  /** The open editor's name and count, and the tree's problem count. */
  readonly explorerAccent: string;
  readonly treeRow: string;
  /** The tree row of the displayed file. */
  readonly treeRowShown: string;
  readonly splitterLine: string;
  readonly activeTab: string;
  readonly inactiveTab: string;
  readonly breadcrumb: string;
  readonly code: string;
  readonly minimapBand: string;
  readonly panel: string;
  readonly panelText: string;
  readonly activePanelTab: string;
  readonly statusBar: string;
}

const dark: EditorTheme = {
  root: "bg-[#1e1e1e] text-[#cccccc]",
  chrome: "bg-[#181818]",
  divider: "border-white/[0.04]",
  commandBox: "border-white/[0.08] bg-[#252526] text-[#a8a29e]",
  explorer: "bg-[#1f1f1f]",
  explorerHeading: "text-[#d6d3d1]",
  projectHeading: "text-[#e7e5e4]",
  openEditor: "bg-white/[0.07]",
  explorerAccent: "text-[#f48771]",
  treeRow: "text-[#d6d3d1]",
  treeRowShown: "bg-white/[0.1] text-[#f5f5f4]",
  splitterLine: "bg-white/[0.05]",
  activeTab: "border-t-[#3794ff] bg-[#1e1e1e] text-[#f5f5f4]",
  inactiveTab: "border-t-transparent bg-[#181818] text-[#a8a29e]",
  breadcrumb: "bg-[#1e1e1e] text-[#a8a29e]",
  code: "bg-[#1e1e1e]",
  minimapBand: "bg-gradient-to-b from-[rgba(79,193,255,0.16)] to-[rgba(79,193,255,0.05)]",
  panel: "bg-[#181818]",
  panelText: "text-[#a8a29e]",
  activePanelTab: "border-b-[#3794ff] text-[#f5f5f4]",
  statusBar: "bg-[#007acc]",
};

const light: EditorTheme = {
  root: "bg-[#f3f4f6] text-[#1f2937]",
  chrome: "bg-[#ffffff]",
  divider: "border-black/[0.08]",
  commandBox: "border-black/[0.1] bg-[#eef2f7] text-[#57534e]",
  explorer: "bg-[#f8fafc]",
  // The dark look's pale texts would vanish on the light explorer: darker stone greys and
  // a deeper red, each at 4.5 : 1 or better, and a black highlight.
  explorerHeading: "text-[#57534e]",
  projectHeading: "text-[#44403c]",
  openEditor: "bg-black/[0.04]",
  explorerAccent: "text-[#b91c1c]",
  treeRow: "text-[#57534e]",
  treeRowShown: "bg-black/[0.08] text-[#292524]",
  splitterLine: "bg-black/[0.08]",
  activeTab: "border-t-[#2563eb] bg-[#f8fafc] text-[#44403c]",
  inactiveTab: "border-t-transparent bg-[#ffffff] text-[#78716c]",
  breadcrumb: "bg-[#f8fafc] text-[#57534e]",
  code: "bg-[#ffffff]",
  minimapBand: "bg-gradient-to-b from-[rgba(37,99,235,0.16)] to-[rgba(37,99,235,0.05)]",
  panel: "bg-[#f8fafc]",
  panelText: "text-[#57534e]",
  activePanelTab: "border-b-[#2563eb] text-[#44403c]",
  statusBar: "bg-[#2563eb]",
};

export function editorTheme(colorMode: string): EditorTheme {
  return colorMode === "light" ? light : dark;
}
