// The fake editor's toy syntax colouring: a line in, pieces with their roles out.

/** Colouring the editor knows: the sample files' languages plus plain "ts". */
export type EditorLanguage = "json" | "tsx" | "ts" | "py" | "xml" | "java";

/**
 * What a piece of a line is; each colour mode gives every role its colour. A JSON pair's
 * value is coloured as a string, the key has a role of its own, and so has the white
 * space that indents the pair.
 */
export type TokenRole = "plain" | "keyword" | "name" | "type" | "string" | "decorator" | "key" | "indent";

export interface Token {
  readonly text: string;
  readonly role: TokenRole;
}

interface Rule {
  /** Anchored at the start of the text it is tried on. */
  readonly pattern: RegExp;
  readonly role: TokenRole;
}

function wordRule(words: readonly string[], role: TokenRole): Rule {
  return { pattern: new RegExp(`^\\b(?:${words.join("|")})\\b`), role };
}

// Without line breaks or an inner quote of the same kind.
const stringRule: Rule = { pattern: /^(?:"[^"\r\n]*"|'[^'\r\n]*')/, role: "string" };

const scriptRules: readonly Rule[] = [
  wordRule(["import", "export", "return", "const", "function", "type", "from"], "keyword"),
  wordRule(["useState", "useEffect", "FakeDesktop", "MirefoldEngine", "createInitialSimulationState"], "name"),
  stringRule,
];

const pythonRules: readonly Rule[] = [
  wordRule(["from", "import", "async", "def", "return", "for", "in", "pass"], "keyword"),
  wordRule(["FastAPI", "TimeoutError", "None", "dict", "str"], "type"),
  stringRule,
  { pattern: /^@[A-Za-z_.()"/,-]+/, role: "decorator" },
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
    let role: TokenRole = "plain";
    for (const rule of rules) {
      const found = rule.pattern.exec(rest);
      if (found) {
        match = found[0];
        role = rule.role;
        break;
      }
    }
    if (match === undefined) {
      plain += rest[0];
      rest = rest.slice(1);
      continue;
    }
    if (plain) tokens.push({ text: plain, role: "plain" });
    plain = "";
    tokens.push({ text: match, role });
    rest = rest.slice(match.length);
  }
  if (plain) tokens.push({ text: plain, role: "plain" });
  return tokens;
}

const jsonPair = /^(\s*)("[^"]*"):\s*(.*)$/;

export function highlightJsonLine(line: string): Token[] {
  const pair = jsonPair.exec(line);
  if (!pair) return [{ text: line, role: "plain" }];
  const [, indent, key, value] = pair;
  const tokens: Token[] = [];
  if (indent) tokens.push({ text: indent, role: "indent" });
  // The space after the colon is always drawn as exactly one.
  tokens.push({ text: key, role: "key" }, { text: ": ", role: "plain" });
  if (value) tokens.push({ text: value, role: "string" });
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
  if (line.length === 0) return [{ text: " ", role: "plain" }];
  if (language === "json") return highlightJsonLine(line);
  if (language === "py") return highlightPythonLine(line);
  return highlightScriptLine(line);
}
