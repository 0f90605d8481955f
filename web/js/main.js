// The page: the core loaded, the controls bound, the surface of the address
// shown; every change reads and draws, and a surface that uses t runs its
// time animation, one step per display frame at most.
import { loadCore } from "./core.js";
import { bindControls } from "./controls.js";
import { drawPicture, showMarks } from "./drawing.js";
import { readLink } from "./links.js";
import { bindSliders } from "./sliders.js";

const core = await loadCore();
const scene = new core.WebScene();
const canvas = document.getElementById("picture");
let drawings = 0;
let animation = null;

function pictureShown() {
  drawPicture(canvas, scene);
  canvas.dataset.drawings = String(++drawings);
  sliders.shown();
}

function animate(lastStep) {
  animation = requestAnimationFrame((now) => {
    if (!scene.animating()) {
      animation = null;
      return;
    }
    if (now - lastStep >= scene.animationInterval()) {
      scene.advanceTime();
      pictureShown();
      lastStep = now;
    }
    animate(lastStep);
  });
}

function redraw() {
  const outcome = scene.readAndDraw();
  showMarks(document, outcome);
  if (outcome.drawn) pictureShown();
  if (scene.animating() && animation === null) animate(performance.now());
}

const controls = bindControls(document, core, scene, redraw, pictureShown);
const sliders = bindSliders(document, core, scene, redraw);

function showLink() {
  const link = readLink(location.hash);
  if (link.example !== null) {
    scene.loadExample(link.example);
    controls.showExample(link.example);
  }
  if (link.step !== null) scene.setTimeIndex(link.step);
  controls.show();
  sliders.start();
  redraw();
  if (link.step !== null) scene.stopAnimation();
}

window.addEventListener("hashchange", showLink);
showLink();
document.body.dataset.ready = "true";
