// The page: the core loaded, the controls bound, the surface of the address
// shown in the language chosen; every change reads and draws, a surface that
// uses t runs its time animation, and the picture turns and zooms in hand.
import { loadCore } from "./core.js";
import { bindControls } from "./controls.js";
import { drawPicture, showMarks } from "./drawing.js";
import { showFormulaMarks } from "./formula_marks.js";
import { bindFiles } from "./files.js";
import { bindLanguage, startLanguage } from "./language.js";
import { readLink, surfaceOfLink } from "./links.js";
import { bindManipulation } from "./manipulation.js";
import { bindMotion } from "./motion.js";
import { bindSliders } from "./sliders.js";

const core = await loadCore();
const scene = new core.WebScene();
const canvas = document.getElementById("picture");
let drawings = 0;
let lastOutcome = null;

function pictureShown() {
  drawPicture(canvas, scene);
  canvas.dataset.drawings = String(++drawings);
  sliders.shown();
}

// morvanta-cli's English sentences begin in lower case; the page's, as the
// window's, with a capital.
const sentenceOf = (outcome) =>
  language.language === "en" && outcome.english ? outcome.english[0].toUpperCase() + outcome.english.slice(1)
  : outcome.sentence;

// "t = … (Schritt … von …)" after a read and each step, as the window's
// feedback line has it, until the time is stopped.
function showTimeStep(captioned) {
  const step = scene.timeStep();
  const t = language.number(step.t);
  document.getElementById("timeStep").value =
    captioned && step.t !== "" ? language.tr("t = %1 (Schritt %2 von %3)", t, step.step, step.steps) : "";
}

function showOutcome() {
  showMarks(document, lastOutcome, sentenceOf(lastOutcome));
  showFormulaMarks(document, lastOutcome);
}

function redraw() {
  lastOutcome = scene.readAndDraw();
  showOutcome();
  if (lastOutcome.drawn) pictureShown();
  showTimeStep(true);
  motion.timeRead();
}

const controls = bindControls(document, core, scene, redraw, pictureShown);
const sliders = bindSliders(document, core, scene, redraw);
const stepShown = (captioned) => {
  pictureShown();
  showTimeStep(captioned);
};
// An angle changed, or the scale: the controls show it, then the picture.
const turned = () => {
  controls.show();
  redraw();
};
const zoomed = () => {
  controls.show();
  pictureShown();
};
const motion = bindMotion(document, core, scene, stepShown, turned);
bindManipulation(canvas, core, scene, turned, zoomed);

// Bound below, once the language is: its texts are said in it.
let files = null;
function languageShown(switched) {
  controls.showNames(switched);
  sliders.speak(switched);
  for (const [id, axis] of [["S9", "X"], ["S8", "Y"], ["S7", "Z"]])
    document.getElementById(id).title = switched.tr("Drehung um die %1-Achse", axis);
  if (lastOutcome) showOutcome();
  if (document.getElementById("timeStep").value !== "") showTimeStep(true);
  files?.retell();
}
const translations = JSON.parse(document.getElementById("english").textContent);
const language = bindLanguage(document, localStorage, translations, startLanguage(localStorage, navigator.language),
                              languageShown);

// A load ends the turn, as in the window, and chooses no example but the one it names.
function loaded(example) {
  motion.endTurn();
  controls.showExample(example);
  controls.show();
  sliders.start();
  redraw();
}
const named = JSON.parse(document.getElementById("named").textContent);
files = bindFiles(document, core, scene, language, named, () => loaded(0));
document.getElementById("examples").addEventListener("change", motion.endTurn);

function showLink() {
  const link = readLink(location.hash);
  if (link.surface !== null) {
    files.openText("#surface", surfaceOfLink(link.surface));
  } else if (link.example !== null) {
    scene.loadExample(link.example);
  }
  if (link.step !== null) scene.setTimeIndex(link.step);
  loaded(link.surface === null ? (link.example ?? 0) : 0);
  if (link.step !== null) scene.stopAnimation();
}

window.addEventListener("hashchange", showLink);
showLink();
document.body.dataset.ready = "true";
