// The picture into the canvas, and the marks of what did not read: a formula
// that did not compile shows its German sentence and keeps the last picture.
// Only what the drawings since the last call changed goes into the canvas,
// straight from wasm memory; a canvas that changes its size loses its pixels
// and takes all of them.
export function drawPicture(canvas, scene) {
  const width = scene.pictureWidth();
  const height = scene.pictureHeight();
  const resized = canvas.width !== width || canvas.height !== height;
  if (resized) Object.assign(canvas, { width, height });
  // Both views lie in wasm memory, which no call moves before they are used.
  const changed = scene.changedPicture(resized);
  const rgba = scene.pictureRgba();
  const image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.byteLength), width, height);
  const context = canvas.getContext("2d");
  for (let k = 0; k < changed.length; k += 4)
    context.putImageData(image, 0, 0, changed[k], changed[k + 1], changed[k + 2], changed[k + 3]);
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
