import { german, germanTerminalSet } from "./languages/de";
import { english } from "./languages/en";
import { spanish, spanishTerminalSet } from "./languages/es";
import { french, frenchTerminalSet } from "./languages/fr";
import { samplePeople } from "./people";
import { javaContent } from "./stacks/java";
import { pythonContent } from "./stacks/python";
import { typescriptContent } from "./stacks/typescript";
import type {
  BrowserContent,
  GenericTerminalSet,
  IdeFile,
  LanguageCode,
  LanguageContent,
  StackContent,
  StackId,
  TerminalEntry,
} from "./types";

export type {
  BrowserContent,
  DashboardLabel,
  GenericTerminalSet,
  GithubRow,
  IdeFile,
  IdeFileLanguage,
  JiraRow,
  LanguageCode,
  LanguageContent,
  SamplePerson,
  StackContent,
  StackId,
  TerminalEntry,
  TerminalEntryTone,
} from "./types";
export { pickRandom, randomInt, roundHalfUp } from "../random";
export type { RandomSource } from "../random";

// The records are shared by every caller (the browser rows are handed out as they are),
// so freeze them to keep one caller's change from leaking into another's view.
function deepFreeze<T>(value: T): T {
  if (value !== null && typeof value === "object" && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const child of Object.values(value)) {
      deepFreeze(child);
    }
  }
  return value;
}

const stackContent: Readonly<Record<StackId, StackContent>> = deepFreeze({
  typescript: typescriptContent,
  python: pythonContent,
  java: javaContent,
});

const languageContent: Readonly<Record<LanguageCode, LanguageContent>> = deepFreeze({
  en: english,
  fr: french,
  es: spanish,
  de: german,
});

const genericTerminalSets: Readonly<Partial<Record<LanguageCode, GenericTerminalSet>>> = deepFreeze({
  fr: frenchTerminalSet,
  es: spanishTerminalSet,
  de: germanTerminalSet,
});

deepFreeze(samplePeople);
export { samplePeople };

function hasOwn<K extends string>(record: Readonly<Partial<Record<K, unknown>>>, key: string): key is K {
  return Object.hasOwn(record, key);
}

/** The stack's developer content. There is no fallback: an unknown stack is a programming error. */
export function getStackContent(stack: StackId): StackContent {
  if (!hasOwn(stackContent, stack)) {
    throw new RangeError(`No developer content for stack "${String(stack)}"`);
  }
  return stackContent[stack];
}

export function getIdeFiles(stack: StackId): readonly IdeFile[] {
  return getStackContent(stack).ideFiles;
}

export function getTerminalEntries(stack: StackId): readonly TerminalEntry[] {
  return getStackContent(stack).terminalEntries;
}

export function getShellLabel(stack: StackId): string {
  return getStackContent(stack).shellLabel;
}

/** The language's content; a language without content of its own gets English. */
export function getLanguageContent(language: string): LanguageContent {
  return hasOwn(languageContent, language) ? languageContent[language] : languageContent.en;
}

// The list getters hand out copies: the engine appends the panic pools to them.
export function getSlackMessages(language: string): string[] {
  return [...getLanguageContent(language).slackMessages];
}

export function getTeamsMessages(language: string): string[] {
  return [...getLanguageContent(language).teamsMessages];
}

export function getPanicMessages(language: string): string[] {
  return [...getLanguageContent(language).panicMessages];
}

export function getPanicWarnings(language: string): string[] {
  return [...getLanguageContent(language).panicWarnings];
}

export function getCriticalTerminalWarnings(language: string): string[] {
  return [...getLanguageContent(language).criticalTerminalWarnings];
}

/** Rows of the fake issue-tracker, pull-request and build pages (shared, read-only). */
export function getBrowserContent(language: string): BrowserContent {
  return getLanguageContent(language).browserContent;
}

/** The metric's label in the language; an unknown label comes back unchanged. */
export function translateDashboardLabel(label: string, language: string): string {
  const labels = getLanguageContent(language).dashboardLabels;
  return hasOwn(labels, label) ? labels[label] : label;
}

/** Localised terminal lines and warnings that replace the stack's own; English has none. */
export function getGenericTerminalSet(language: string): GenericTerminalSet | undefined {
  return hasOwn(genericTerminalSets, language) ? genericTerminalSets[language] : undefined;
}

/** The template with its first "{service}" replaced by the service name. */
export function fillService(template: string, service: string): string {
  // A replacer function keeps "$&"-style sequences in the name literal.
  return template.replace("{service}", () => service);
}
