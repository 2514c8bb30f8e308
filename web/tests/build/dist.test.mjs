// The built page as the host embeds it: one document, one script bundle plus
// lazy chunks, one stylesheet in its fixed order, the icon font and the images.
// Run after `npm run build` with `node --test tests/build/`.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile, readdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const webDir = resolve(fileURLToPath(new URL("../..", import.meta.url)));
const dist = join(webDir, "dist");

const read = (path) => readFile(join(dist, path), "utf8");

async function assets() {
  return (await readdir(join(dist, "assets"))).sort();
}

test("index.html links one module script and one stylesheet, both crossorigin, with an empty root", async () => {
  const html = await read("index.html");
  const files = await assets();
  const bundle = files.filter((name) => /^index-[\w-]+\.js$/.test(name));
  const stylesheet = files.filter((name) => /^index-[\w-]+\.css$/.test(name));
  assert.equal(bundle.length, 1, `one bundle in ${files}`);
  assert.equal(stylesheet.length, 1, `one stylesheet in ${files}`);

  const expected = new RegExp(
    [
      "^<!doctype html>\\s*",
      '<html lang="en">\\s*<head>\\s*',
      '<meta charset="UTF-8" />\\s*',
      '<meta name="viewport" content="width=device-width, initial-scale=1.0" />\\s*',
      "<title>Vantorell</title>\\s*",
      `<script type="module" crossorigin src="/assets/${bundle[0]}"></script>\\s*`,
      `<link rel="stylesheet" crossorigin href="/assets/${stylesheet[0]}">\\s*`,
      "</head>\\s*<body>\\s*",
      '<div id="root"></div>\\s*',
      "</body>\\s*</html>\\s*$",
    ].join(""),
  );
  assert.match(html, expected);
  assert.equal((html.match(/<script/g) ?? []).length, 1, "no inline script");
  assert.ok(!/<style|style=/.test(html), "no inline style");
});

test("every further script is a lazy chunk that only the bundle's dynamic imports load", async () => {
  const files = await assets();
  const [bundleName] = files.filter((name) => /^index-[\w-]+\.js$/.test(name));
  const bundle = await read(`assets/${bundleName}`);
  const chunks = files.filter((name) => name.endsWith(".js") && name !== bundleName);
  for (const chunk of chunks) {
    assert.ok(bundle.includes(`assets/${chunk}`) || bundle.includes(`./${chunk}`), `${chunk} is named by the bundle`);
    assert.ok(!new RegExp(`^import[^(]*["'][^"']*${chunk.replace(/[.$-]/g, "\\$&")}`, "m").test(bundle), `${chunk} is not a static import`);
  }
});

test("the stylesheet is one line: icon font, style modules, framework base and utilities, global rules, variants", async () => {
  const [name] = (await assets()).filter((file) => file.endsWith(".css"));
  const css = await read(`assets/${name}`);
  assert.equal(css.trimEnd().split("\n").length, 1);

  const fontFaceAt = css.indexOf("@font-face");
  const codiconClass = css.indexOf(".codicon-");
  const modules = [...css.matchAll(/\._[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9]{5}_\d+/g)].map((match) => match.index);
  const firstModule = modules.length > 0 ? Math.min(...modules) : -1;
  const lastModule = Math.max(...modules);
  const preflight = css.search(/\*,\s*:before,\s*:after|\*,\s*::before,\s*::after/);
  const utility = css.indexOf(".fixed{");
  const globalRule = css.indexOf(".window-sheen:before");
  // The minifier writes breakpoints as (width>=640px); the container's own breakpoints are utilities.
  const variant = css.search(/\.hover\\:[^{]*:hover\{|\.first\\:|\.last\\:|\.group:hover|@media \((?:min-width:\s*|width\s*>=\s*)\d+px\)\s*\{\s*\.(?:sm|md)\\:/);
  const positions = { fontFace: fontFaceAt, codiconClass, firstModule, preflight, globalRule };
  for (const [label, position] of Object.entries(positions)) assert.ok(position >= 0, `${label} is in the stylesheet`);
  assert.ok(fontFaceAt < codiconClass && codiconClass < firstModule, "icon font before the style modules");
  assert.ok(firstModule < preflight, "style modules before the framework's base");
  assert.ok(lastModule < preflight, "every style module before the framework's base");
  if (utility >= 0) assert.ok(preflight < utility && utility < globalRule, "utilities between base and global rules");
  if (variant >= 0) assert.ok(globalRule < variant, "variants after the global rules");
  assert.ok(!css.includes("tesk-css-framework"), "build markers are gone");

  const fontFace = css.match(/@font-face\{([^}]*)\}/)?.[1] ?? "";
  assert.match(fontFace, /font-family:\s*"?codicon"?\s*(;|$)/);
  assert.match(fontFace, /font-display:\s*block/);
  const font = fontFace.match(/url\(["']?([^)"'?]*codicon-[\w-]+\.ttf)(\?[^)"']+)["']?\)\s*format\(["']?truetype["']?\)/);
  assert.ok(font, `the codicon font face points at a TrueType file with a query string: ${fontFace}`);
  assert.match(font[1], /^\/assets\/codicon-[\w-]+\.ttf$/);
});

test("scoped class names read _local_hash_line and the codicon font is TrueType", async () => {
  const [name] = (await assets()).filter((file) => file.endsWith(".css"));
  const css = await read(`assets/${name}`);
  assert.match(css, /\._desktop_[A-Za-z0-9]{5}_1\{/);
  const [fontName] = (await assets()).filter((file) => /^codicon-[\w-]+\.ttf$/.test(file));
  const font = await readFile(join(dist, "assets", fontName));
  assert.deepEqual([...font.subarray(0, 4)], [0, 1, 0, 0], "TrueType signature");
});

test("the files of public/ are copied as they are", async () => {
  const publicDir = join(webDir, "public");
  for (const folder of ["icons", "backgrounds"]) {
    const names = (await readdir(join(publicDir, folder))).sort();
    assert.deepEqual((await readdir(join(dist, folder))).sort(), names);
    for (const file of names) {
      const [source, built] = await Promise.all([readFile(join(publicDir, folder, file)), readFile(join(dist, folder, file))]);
      assert.ok(source.equals(built), `${folder}/${file} unchanged`);
    }
  }
});
