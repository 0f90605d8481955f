// Makes the one-file page: the page's template with its style sheet, the
// core's script (the wasm inside it) and the page's modules inlined, so that
// it works opened from disk. The modules are plain ES modules that import
// each other by relative name; inlined, they share one module script, in
// the order given, with their import lines dropped and their exports kept
// as top-level names (which stay distinct across the modules).
// node assemble.mjs WEB_DIR CORE_JS OUT_HTML
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [webDir, coreFile, outFile] = process.argv.slice(2);
const modules = ["core.js", "links.js", "controls.js", "drawing.js", "sliders.js", "main.js"];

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

const page = read(join(webDir, "page.html"))
  .replace("/* page.css */", () => read(join(webDir, "page.css")))
  .replace("/* core */", () => safe(read(coreFile)))
  .replace("/* modules */", () => safe(inlined));
writeFileSync(outFile, page);
