// What the fake editor derives from its sample files: icons, names and the shown file.
import type { IdeFile } from "./content";

export interface FileIcon {
  /** A codicon name. */
  readonly glyph: string;
  readonly color: string;
}

const fileIcons: readonly (readonly [endings: readonly string[], icon: FileIcon])[] = [
  [[".json"], { glyph: "json", color: "#cbcb41" }],
  [[".py"], { glyph: "symbol-file", color: "#ffd866" }],
  [[".java"], { glyph: "symbol-class", color: "#f78c6c" }],
  [[".xml", ".yml", ".toml"], { glyph: "file-code", color: "#d7ba7d" }],
  [[".tsx"], { glyph: "file-code", color: "#4fc1ff" }],
  [[".ts"], { glyph: "symbol-file", color: "#4fc1ff" }],
];

const otherFileIcon: FileIcon = { glyph: "file", color: "#a8a29e" };

/** The icon of a file name, by its ending; the first matching row wins. */
export function fileIcon(name: string): FileIcon {
  return fileIcons.find(([endings]) => endings.some((ending) => name.endsWith(ending)))?.[1] ?? otherFileIcon;
}

const languageNames: Readonly<Record<string, string>> = {
  py: "Python",
  java: "Java",
  xml: "XML",
  tsx: "TypeScript React",
  ts: "TypeScript",
};

/** The status bar's name of a file language. */
export function languageName(language: string): string {
  return Object.hasOwn(languageNames, language) ? languageNames[language] : "JSON with Comments";
}

/** The breadcrumb's middle step: the JSON section, else the folder holding the file. */
export function breadcrumbScope(file: IdeFile): string {
  if (file.language === "json") return "{ } compilerOptions";
  const components = file.path.split("/");
  return components.length > 1 ? components[components.length - 2] : "workspace";
}

/** The file with the chosen id, else the stack's first (a choice left over from another stack). */
export function displayedFile(files: readonly IdeFile[], chosenId: string): IdeFile {
  return files.find((file) => file.id === chosenId) ?? files[0];
}

/** The cursor stays within the shown file. */
export function cursorLineIn(file: IdeFile, cursorLine: number): number {
  return Math.min(cursorLine, file.lines.length);
}
