// The fake editor's toy syntax colouring: a line in, coloured pieces out.

/** Colouring the editor knows: the sample files' languages plus plain "ts". */
export type EditorLanguage = "json" | "tsx" | "ts" | "py" | "xml" | "java";

export interface Token {
  readonly text: string;
  readonly color: string;
}

export const plainColor = "#d6d3d1";
const keywordColor = "#c586c0";
const stringColor = "#ce9178";

interface Rule {
  /** Anchored at the start of the text it is tried on. */
  readonly pattern: RegExp;
  readonly color: string;
}

function wordRule(words: readonly string[], color: string): Rule {
  return { pattern: new RegExp(`^\\b(?:${words.join("|")})\\b`), color };
}

// Without line breaks or an inner quote of the same kind.
const stringRule: Rule = { pattern: /^(?:"[^"\r\n]*"|'[^'\r\n]*')/, color: stringColor };

const scriptRules: readonly Rule[] = [
  wordRule(["import", "export", "return", "const", "function", "type", "from"], keywordColor),
  wordRule(["useState", "useEffect", "FakeDesktop", "MirefoldEngine", "createInitialSimulationState"], "#4fc1ff"),
  stringRule,
];

const pythonRules: readonly Rule[] = [
  wordRule(["from", "import", "async", "def", "return", "for", "in", "pass"], keywordColor),
  wordRule(["FastAPI", "TimeoutError", "None", "dict", "str"], "#4ec9b0"),
  stringRule,
  { pattern: /^@[A-Za-z_.()"/,-]+/, color: "#dcdcaa" },
];

/**
 * Tries the rules on what is left of the line, each anchored at its start. The rules see
 * only the rest of the line, so its first character always stands at a word boundary:
 * "in" at the end of "domain" reads as a keyword. Characters no rule takes are plain;
 * a run of them comes out as one piece.
 */
function tokenize(line: string, rules: readonly Rule[]): Token[] {
  const tokens: Token[] = [];
  let plain = "";
  let rest = line;
  while (rest.length > 0) {
    let match: string | undefined;
    let color = plainColor;
    for (const rule of rules) {
      const found = rule.pattern.exec(rest);
      if (found) {
        match = found[0];
        color = rule.color;
        break;
      }
    }
    if (match === undefined) {
      plain += rest[0];
      rest = rest.slice(1);
      continue;
    }
    if (plain) tokens.push({ text: plain, color: plainColor });
    plain = "";
    tokens.push({ text: match, color });
    rest = rest.slice(match.length);
  }
  if (plain) tokens.push({ text: plain, color: plainColor });
  return tokens;
}

const jsonPair = /^(\s*)("[^"]*"):\s*(.*)$/;

export function highlightJsonLine(line: string): Token[] {
  const pair = jsonPair.exec(line);
  if (!pair) return [{ text: line, color: plainColor }];
  const [, indent, key, value] = pair;
  const tokens: Token[] = [];
  if (indent) tokens.push({ text: indent, color: "#a8a29e" });
  // The space after the colon is always drawn as exactly one.
  tokens.push({ text: key, color: "#9cdcfe" }, { text: ": ", color: plainColor });
  if (value) tokens.push({ text: value, color: stringColor });
  return tokens;
}

export function highlightPythonLine(line: string): Token[] {
  return tokenize(line, pythonRules);
}

export function highlightScriptLine(line: string): Token[] {
  return tokenize(line, scriptRules);
}

export function highlightLine(line: string, language: string): Token[] {
  // An empty row still needs something to hold its height and the caret.
  if (line.length === 0) return [{ text: " ", color: plainColor }];
  if (language === "json") return highlightJsonLine(line);
  if (language === "py") return highlightPythonLine(line);
  return highlightScriptLine(line);
}
