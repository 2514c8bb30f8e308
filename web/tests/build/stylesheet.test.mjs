// The page's stylesheet source through the style framework, with a fixture that uses
// every extension and variant kind: the built page may not use them all yet, so
// dist.test.mjs alone cannot see where they land or what they hold.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile, readdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import postcss from "postcss";
import tailwindcss from "tailwindcss";
import config from "../../tailwind.config.js";

const webDir = resolve(fileURLToPath(new URL("../..", import.meta.url)));
const source = join(webDir, "src", "index.css");
const fixture =
  '<div class="group fixed animate-blink shadow-window font-mono first:mt-1 last:mb-1 hover:text-white group-hover:opacity-100 sm:flex md:block">';

async function compile() {
  const css = await readFile(source, "utf8");
  const result = await postcss([tailwindcss({ ...config, content: [{ raw: fixture }] })]).process(css, { from: source });
  return result.root;
}

/** Declarations of the first rule with this exact selector, as { property: value }. */
function declarations(root, selector) {
  let found = null;
  root.walkRules((rule) => {
    if (found || rule.selector.replace(/\s+/g, " ") !== selector) return;
    found = {};
    rule.walkDecls((decl) => {
      found[decl.prop] = decl.value.replace(/\s+/g, " ");
    });
  });
  assert.ok(found, `${selector} is in the stylesheet`);
  return found;
}

test("the framework's extensions: blink, window shadow and monospaced stack", async () => {
  const root = await compile();
  assert.equal(declarations(root, ".animate-blink").animation, "blink 1.2s steps(2, end) infinite");
  let keyframes = null;
  root.walkAtRules("keyframes", (rule) => {
    if (rule.params === "blink") keyframes = rule;
  });
  assert.ok(keyframes, "@keyframes blink");
  const steps = keyframes.nodes.map((frame) => [frame.selector.replace(/\s+/g, ""), frame.first.prop, frame.first.value]);
  assert.deepEqual(steps, [
    ["0%,49%", "filter", "opacity(1)"],
    ["50%,100%", "filter", "opacity(0.35)"],
  ]);
  assert.equal(declarations(root, ".shadow-window")["--tw-shadow"], "0 28px 80px rgba(0,0,0,0.42)");
  assert.equal(declarations(root, ".font-mono")["font-family"], '"IBM Plex Mono", SFMono-Regular, monospace');
});

test("base, utilities, global rules, then the first, last, hover, group-hover and breakpoint variants", async () => {
  const root = await compile();
  const order = [];
  root.walkRules((rule) => {
    if (rule.parent?.type === "atrule" && rule.parent.name === "keyframes") return;
    const media = rule.parent?.type === "atrule" && rule.parent.name === "media" ? `@media ${rule.parent.params} ` : "";
    order.push(media + rule.selector.replace(/\s+/g, " "));
  });
  const at = (selector) => {
    const index = order.indexOf(selector);
    assert.ok(index >= 0, `${selector} in ${order.slice(-24).join(" | ")}`);
    return index;
  };
  const preflight = order.findIndex((selector) => /^\*, ::before, ::after$/.test(selector));
  assert.ok(preflight >= 0, "the base reset");
  const utilities = [".fixed", ".animate-blink", ".font-mono", ".shadow-window"].map(at);
  const globals = [":root", "html, body, #root", "::selection", ".window-sheen::before"].map(at);
  const variants = [
    ".first\\:mt-1:first-child",
    ".last\\:mb-1:last-child",
    ".hover\\:text-white:hover",
    ".group:hover .group-hover\\:opacity-100",
    "@media (min-width: 640px) .sm\\:flex",
    "@media (min-width: 768px) .md\\:block",
  ].map(at);
  assert.ok(preflight < Math.min(...utilities), "base before the utilities");
  assert.ok(Math.max(...utilities) < Math.min(...globals), "utilities before the global rules");
  assert.ok(Math.max(...globals) < Math.min(...variants), "global rules before the variants");
});

test("no selector of a style module holds a comment", async () => {
  // A comment pasted into a selector list splits it: the rule after it then holds in every look.
  const modules = (await readdir(join(webDir, "src"), { recursive: true })).filter((path) => path.endsWith(".module.css"));
  assert.ok(modules.length > 0);
  for (const path of modules) {
    const root = postcss.parse(await readFile(join(webDir, "src", path), "utf8"), { from: path });
    root.walkRules((rule) => {
      const written = rule.raws.selector?.raw ?? rule.selector;
      assert.ok(!written.includes("/*"), `${path}:${rule.source.start.line}: ${written}`);
    });
  }
});

// The host's window waits in this colour until the page's first paint: two
// different shades flash at every launch.
test("the root background's colour is the one the host's window waits in", async () => {
  const root = await compile();
  const base = declarations(root, ":root").background.trim().split(/\s+/).pop();
  const shell = await readFile(join(webDir, "..", "host", "src", "shell", "gtk", "gtk_shell.cpp"), "utf8");
  const waiting = shell.match(/kBeforeFirstPaint = "(#[0-9a-f]{6})"/i);
  assert.ok(waiting, "the host names the colour it waits in");
  assert.equal(base.toLowerCase(), waiting[1].toLowerCase());
});
