// Makes the one-file page: the page's template with its style sheet, the
// core's script (the wasm inside it) and the page's modules inlined, so that
// it works opened from disk. The modules are plain ES modules that import
// each other by relative name; inlined, they share one module script, in
// the order given, with their import lines dropped and their exports kept
// as top-level names (which stay distinct across the modules). The window's
// English comes along from its translations file, as JSON from German to
// English, and so do the German texts its sources name for the page
// ("//~ name"), as JSON from name to German.
// node assemble.mjs WEB_DIR CORE_JS OUT_HTML TRANSLATIONS_TS
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [webDir, coreFile, outFile, translationsFile] = process.argv.slice(2);
const modules = [
  "core.js",
  "links.js",
  "language.js",
  "controls.js",
  "drawing.js",
  "formula_marks.js",
  "motion.js",
  "manipulation.js",
  "files.js",
  "sliders.js",
  "main.js",
];

const read = (path) => readFileSync(path, "utf8");
const inlined = modules
  .map((name) => {
    const text = read(join(webDir, "js", name))
      .replace(/^import [^;]*;\n/gm, "")
      .replace(/^export /gm, "");
    return `// ${name}\n${text}`;
  })
  .join("\n");
// A "</script" inside a script would end it early.
const safe = (text) => text.replace(/<\/script/gi, "<\\/script");

const entities = { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'" };
const plain = (text) =>
  text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, name) =>
    name[0] !== "#" ? (entities[name] ?? whole)
      : String.fromCodePoint(name[1] === "x" ? parseInt(name.slice(2), 16) : Number(name.slice(1))));

// A menu title's Alt letter ("&Datei", "&&" for an "&") means nothing on the
// page, whose legends name the same texts without it.
const withoutMnemonic = (text) => text.replace(/&(&?)/g, "$1");

// Finished translations only: an unfinished one stays German, as in the window.
function english(ts) {
  const table = {};
  const source = /<source>([\s\S]*?)<\/source>\s*/.source;
  const comment = /(?:<comment>[\s\S]*?<\/comment>\s*)?/.source;
  const message = new RegExp(`${source}${comment}<translation>([\\s\\S]*?)<\\/translation>`, "g");
  for (const [, german, translation] of ts.matchAll(message)) {
    table[plain(german)] ??= plain(translation);
    table[withoutMnemonic(plain(german))] ??= withoutMnemonic(plain(translation));
  }
  return table;
}

// Within one message: the lookahead keeps a match from running on into the next.
function named(ts) {
  const table = {};
  const message = /<source>([^<]*)<\/source>(?:(?!<\/message>)[\s\S])*<extra-name>(\w+)<\/extra-name>/g;
  for (const [, german, name] of ts.matchAll(message)) table[name] = plain(german);
  return table;
}

const page = read(join(webDir, "page.html"))
  .replace("/* page.css */", () => read(join(webDir, "page.css")))
  .replace("/* english */", () => safe(JSON.stringify(english(read(translationsFile)))))
  .replace("/* named */", () => safe(JSON.stringify(named(read(translationsFile)))))
  .replace("/* core */", () => safe(read(coreFile)))
  .replace("/* modules */", () => safe(inlined));
writeFileSync(outFile, page);
