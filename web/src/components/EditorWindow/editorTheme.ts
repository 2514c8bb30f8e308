// The editor's colours, one set per colour mode: utility classes, and plain colours for
// what is painted inline (syntax roles, panel tones, the caret, the active glyph).

import type { TokenRole } from "../../lib/editorTokens";

/** The bottom panel's named tones; any other tone takes `otherTone`. */
export type PanelTone = "success" | "accent" | "warn" | "muted";

export interface EditorTheme {
  readonly root: string;
  /** Title row, activity bar and tab strip. */
  readonly chrome: string;
  /** The activity bar's "files" glyph, the active one. */
  readonly activeGlyph: string;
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
  readonly syntax: Readonly<Record<TokenRole, string>>;
  readonly cursorLine: string;
  readonly caret: string;
  readonly minimapBand: string;
  readonly panel: string;
  readonly panelText: string;
  readonly activePanelTab: string;
  /** The shell name and glyphs above the transcript. */
  readonly panelToolbar: string;
  readonly shellBox: string;
  readonly tones: Readonly<Record<PanelTone, string>>;
  readonly otherTone: string;
  readonly timestamp: string;
  readonly prompt: string;
  readonly statusBar: string;
}

const dark: EditorTheme = {
  root: "bg-[#1e1e1e] text-[#cccccc]",
  chrome: "bg-[#181818]",
  activeGlyph: "#ffffff",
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
  syntax: {
    plain: "#d6d3d1",
    keyword: "#c586c0",
    name: "#4fc1ff",
    type: "#4ec9b0",
    string: "#ce9178",
    decorator: "#dcdcaa",
    key: "#9cdcfe",
    indent: "#a8a29e",
  },
  cursorLine: "bg-white/[0.055]",
  caret: "#aeafad",
  minimapBand: "bg-gradient-to-b from-[rgba(79,193,255,0.16)] to-[rgba(79,193,255,0.05)]",
  panel: "bg-[#181818]",
  panelText: "text-[#a8a29e]",
  activePanelTab: "border-b-[#3794ff] text-[#f5f5f4]",
  panelToolbar: "text-[#a8a29e]",
  shellBox: "border-white/[0.08]",
  tones: { success: "#4ec9b0", accent: "#00bcf2", warn: "#f48771", muted: "#a8a29e" },
  otherTone: "#d6d3d1",
  timestamp: "text-[#78716c]",
  prompt: "text-[#d6d3d1]",
  statusBar: "bg-[#007acc]",
};

const light: EditorTheme = {
  root: "bg-[#f3f4f6] text-[#1f2937]",
  chrome: "bg-[#ffffff]",
  // White, as in the dark look, would vanish on the white bar.
  activeGlyph: "#292524",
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
  // A light code theme: each role keeps its dark hue, deep enough for 4.5 : 1 or better
  // on white and on the cursor line.
  syntax: {
    plain: "#292524",
    keyword: "#a626a4",
    name: "#005fb8",
    type: "#0f766e",
    string: "#a31515",
    decorator: "#795e26",
    key: "#0451a5",
    indent: "#78716c",
  },
  cursorLine: "bg-black/[0.05]",
  caret: "#292524",
  minimapBand: "bg-gradient-to-b from-[rgba(37,99,235,0.16)] to-[rgba(37,99,235,0.05)]",
  panel: "bg-[#f8fafc]",
  panelText: "text-[#57534e]",
  activePanelTab: "border-b-[#2563eb] text-[#44403c]",
  // The transcript likewise, on the panel's #f8fafc; the timestamp stays a step fainter than muted.
  panelToolbar: "text-[#57534e]",
  shellBox: "border-black/[0.1]",
  tones: { success: "#0f766e", accent: "#0e7490", warn: "#b91c1c", muted: "#57534e" },
  otherTone: "#292524",
  timestamp: "text-[#6b6560]",
  prompt: "text-[#292524]",
  statusBar: "bg-[#2563eb]",
};

export function editorTheme(colorMode: string): EditorTheme {
  return colorMode === "light" ? light : dark;
}
