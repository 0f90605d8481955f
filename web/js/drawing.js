// The picture into the canvas, and the marks of what did not read: a formula
// that did not compile shows its German sentence and keeps the last picture.
export function drawPicture(canvas, scene) {
  const width = scene.pictureWidth();
  const height = scene.pictureHeight();
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, { width, height });
  // The view into wasm memory moves with the next call: copy it now.
  const pixels = new Uint8ClampedArray(scene.pictureRgba());
  canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
}

const kFormulaFields = ["e1", "e2", "e3"];
// render::NumericField's order: the range boxes by u, v, t, then p, q, r.
const kNumericFields = ["v1", "v4", "v2", "v5", "v3", "v6", "e4", "e5", "e6"];

// sentence: the outcome's, in the language shown.
export function showMarks(page, outcome, sentence = outcome.sentence) {
  for (const id of [...kFormulaFields, ...kNumericFields]) {
    page.getElementById(id).classList.remove("marked");
    page.getElementById(id).removeAttribute("title");
  }
  page.getElementById("formulaError").textContent = sentence;
  if (outcome.formula >= 0) {
    const field = page.getElementById(kFormulaFields[outcome.formula]);
    field.classList.add("marked");
    field.title = sentence;
    field.dataset.position = String(outcome.position);
  }
  if (outcome.field >= 0) page.getElementById(kNumericFields[outcome.field]).classList.add("marked");
}
