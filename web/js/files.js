// Keeping and sharing: a surface file opened from the file picker or dropped
// on the page, the surface saved as a download, the picture exported as PNG
// (the canvas holds the core's pixels as they are), the drawing as SVG and
// the mesh as OBJ, STL or PLY, as the window writes them, and the link of what is
// on screen put on the clipboard and into the field beside the button.
import { surfaceLink } from "./links.js";

// The message for a FileOutcome of the file called `name`, as the window
// words it: a fault of the file as a whole names the file, one of a line
// follows the line's number. named: the window's German texts by their
// names, a kind's among them.
export function fileMessage(core, language, named, name, outcome) {
  const file = language.tr(named.quoted, name);
  const values =
    outcome.kind === "missingLine" ? [core.recordLines]
    : outcome.line === 0 ? [file, core.maxSurfaceFileBytes >> 20]
    : [outcome.low, outcome.high];
  const why = language.tr(named[outcome.kind] ?? named.notReadable, ...values);
  if (outcome.line === 0) return why;
  return language.tr(named.inLine, file, outcome.line, why);
}

function download(page, blob, name) {
  const anchor = Object.assign(page.createElement("a"), { href: URL.createObjectURL(blob), download: name });
  anchor.click();
  setTimeout(() => URL.revokeObjectURL(anchor.href), 0);
}

// opened: the scene holds the file's surface, to be shown and drawn.
export function bindFiles(page, core, scene, language, named, opened) {
  const byId = (id) => page.getElementById(id);
  const message = byId("fileMessage");
  // What the line says, kept so that it can be said again in the other language.
  let said = () => "";
  const say = (text) => {
    said = text;
    message.textContent = said();
  };

  // A surface file's text into the scene, or its message; null for bytes
  // that are no UTF-8, which are no text. Returns whether it opened.
  const openText = (name, text) => {
    const outcome = text === null ? { kind: "notText", line: 0 } : scene.openSurface(text);
    say(() => (outcome.kind !== "" ? fileMessage(core, language, named, name, outcome) : ""));
    return outcome.kind === "";
  };
  const open = async (file) => {
    if (file.size > core.maxSurfaceFileBytes)
      return say(() => fileMessage(core, language, named, file.name, { kind: "tooLarge", line: 0 }));
    let text = null;
    try {
      text = new TextDecoder("utf-8", { fatal: true }).decode(await file.arrayBuffer());
    } catch {
      // Left null: not text.
    }
    if (openText(file.name, text)) opened();
  };
  byId("open").addEventListener("click", () => byId("openFile").click());
  byId("openFile").addEventListener("change", (event) => {
    const [file] = event.target.files;
    event.target.value = "";
    if (file) open(file);
  });
  page.addEventListener("dragover", (event) => event.preventDefault());
  page.addEventListener("drop", (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer.files;
    if (file) open(file);
  });

  byId("save").addEventListener("click", () =>
    download(page, new Blob([scene.surfaceText()], { type: "text/plain;charset=utf-8" }), "morvanta.txt"),
  );

  const nothingShown = () => say(() => language.tr(named.nothingToExport));
  byId("exportPicture").addEventListener("click", () => {
    if (!scene.shows()) return nothingShown();
    say(() => "");
    if (byId("pictureFormat").value === "svg")
      download(page, new Blob([scene.svg()], { type: "image/svg+xml" }), "morvanta.svg");
    else
      byId("picture").toBlob((png) => download(page, png, "morvanta.png"), "image/png");
  });
  byId("exportMesh").addEventListener("click", () => {
    const format = byId("meshFormat").value;
    // The view into wasm memory moves with the next call: the Blob copies it now.
    const bytes = scene.mesh(format);
    if (bytes.length === 0) return nothingShown();
    say(() => "");
    download(page, new Blob([bytes], { type: "application/octet-stream" }), `morvanta.${format}`);
  });

  byId("copyLink").addEventListener("click", async () => {
    const link = surfaceLink(page.location.href, scene.surfaceText(), scene.usesTime() ? scene.timeIndex() : null);
    byId("link").value = link;
    byId("link").select();
    try {
      await navigator.clipboard.writeText(link);
    } catch {
      // Without the clipboard's permission the link stays selected in its field.
    }
  });
  return { openText, retell: () => say(said) };
}
