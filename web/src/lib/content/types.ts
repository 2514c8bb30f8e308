import type { Language, Stack } from "../config";

/** Programming stacks that have developer content of their own (the configuration's values). */
export type StackId = Stack;

/** Languages of the interface; content exists for each, some of it borrowed from English. */
export type LanguageCode = Language;

/** Colouring the editor applies to a sample file (YAML and TOML samples use "json"). */
export type IdeFileLanguage = "json" | "tsx" | "py" | "xml" | "java";

/** One sample file of the fake code editor. */
export interface IdeFile {
  /** Unique within its stack. */
  readonly id: string;
  /** Shown on tabs and in the explorer. */
  readonly name: string;
  /** Shown in the explorer and the breadcrumbs. */
  readonly path: string;
  readonly language: IdeFileLanguage;
  /** One element per line; blank lines are empty strings. */
  readonly lines: readonly string[];
}

export type TerminalEntryTone = "success" | "muted" | "accent" | "info";

/** One line of the editor's bottom-panel transcript. */
export interface TerminalEntry {
  readonly tone: TerminalEntryTone;
  readonly text: string;
}

export interface StackContent {
  readonly services: readonly string[];
  /** Templates holding "{service}". */
  readonly terminalLines: readonly string[];
  readonly terminalWarnings: readonly string[];
  /** The first file is the one the editor opens with. */
  readonly ideFiles: readonly IdeFile[];
  readonly terminalEntries: readonly TerminalEntry[];
  readonly shellLabel: string;
}

/** [key, title, status] */
export type JiraRow = readonly [key: string, title: string, status: string];
/** [number, title, status] */
export type GithubRow = readonly [number: string, title: string, status: string];

/** Rows of the fake issue-tracker, pull-request and build pages. */
export interface BrowserContent {
  readonly jira: readonly JiraRow[];
  readonly github: readonly GithubRow[];
  readonly ci: readonly string[];
}

/** The English metric labels the dashboard translates. */
export type DashboardLabel =
  | "Build Health"
  | "Local Server"
  | "Test Coverage"
  | "Bundle Size"
  | "Memory Usage"
  | "Last Build";

export interface LanguageContent {
  readonly slackMessages: readonly string[];
  readonly teamsMessages: readonly string[];
  readonly panicMessages: readonly string[];
  readonly panicWarnings: readonly string[];
  readonly criticalTerminalWarnings: readonly string[];
  readonly browserContent: BrowserContent;
  readonly dashboardLabels: Readonly<Record<DashboardLabel, string>>;
}

/** Localised terminal lines and warnings that replace every stack's own. */
export interface GenericTerminalSet {
  readonly lines: readonly string[];
  readonly warnings: readonly string[];
}

/** [name, team] */
export type SamplePerson = readonly [name: string, team: string];
