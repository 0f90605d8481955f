// "Regler", as in the window: a slider each for p, q and r and one for the
// time step, shown and hidden with Strg+R or the box in its legend. A
// constant's slider writes its value into the field, whose own input event
// reads and draws, and the field typed into moves its slider. Each range
// ("von", "bis", terms like the fields', and "Schritte") starts from the
// field's value when a surface is shown that does not set it; one the user
// sets goes with the surface into its files and links. A play button runs
// its slider back and forth, a step each display frame; any number may run
// at once.
import { numberIn } from "./language.js";

const kSliderFields = ["e4", "e5", "e6"];
const kSliderNames = ["p", "q", "r"];

// `redraw` reads and draws, as a changed control does.
export function bindSliders(page, core, scene, redraw) {
  const make = (tag, properties) => Object.assign(page.createElement(tag), properties);
  const panel = page.getElementById("sliders");
  const shownBox = make("input", { type: "checkbox", id: "slidersShown" });
  const rowsBox = make("div", { className: "sliderRows", hidden: true });
  const legend = make("legend");
  legend.append(make("label", { textContent: " Regler" }));
  legend.firstChild.prepend(shownBox);
  panel.append(legend, rowsBox);

  const playButton = (name) => make("button", { type: "button", id: `sliderPlay_${name}`, textContent: "▶" });
  const labelled = (text, input) => {
    const label = make("label", { textContent: `${text} ` });
    label.append(input);
    return label;
  };

  const rows = kSliderNames.map((name, k) => ({
    name,
    index: k,
    field: page.getElementById(kSliderFields[k]),
    slider: make("input", { type: "range", id: `slider_${name}`, min: "0", step: "1" }),
    from: make("input", { id: `sliderFrom_${name}`, className: "bound" }),
    to: make("input", { id: `sliderTo_${name}`, className: "bound" }),
    steps: make("input", { id: `sliderSteps_${name}`, type: "number", min: "1", max: String(core.mostSliderSteps), step: "1" }),
    play: playButton(name),
    scale: null,
    start: null,  // the start range, while the user has set none
    direction: 1,
  }));
  const time = {
    slider: make("input", { type: "range", id: "slider_t", min: "0", step: "1", value: "0" }),
    value: make("output", { id: "sliderValue_t" }),
    play: playButton("t"),
    direction: 1,
    held: false,
  };
  for (const row of rows) {
    const line = make("div", { className: "sliderRow" });
    line.append(make("b", { textContent: row.name }), row.slider, row.play, labelled("von", row.from),
                labelled("bis", row.to), labelled("Schritte", row.steps));
    rowsBox.append(line);
  }
  const timeLine = make("div", { className: "sliderRow" });
  timeLine.append(make("b", { textContent: "t" }), time.slider, time.play, time.value);
  rowsBox.append(timeLine);

  const value = (text) => core.termValue(text);
  // The language is bound after the sliders; until then the page is German.
  let language = null;
  const shownNumber = (text) => numberIn(language?.language ?? "de", text);
  const follow = (row) => {
    const shown = value(row.field.value);
    if (row.scale && !Number.isNaN(shown)) row.slider.value = String(core.sliderPosition(row.scale, shown));
  };
  const showScale = (row) => {
    row.slider.max = String(row.scale.steps);
    row.slider.disabled = false;
    follow(row);
  };
  const stepsOf = (row) => {
    const steps = Number(row.steps.value);
    return Number.isInteger(steps) && steps >= 1 && steps <= core.mostSliderSteps ? steps : 0;
  };
  // The range as typed is the user's, and the surface's files keep it. A
  // bound that does not read leaves the slider standing until it does.
  const readRange = (row) => {
    scene.setSlider(row.index, { from: row.from.value, to: row.to.value, steps: stepsOf(row) });
    const from = value(row.from.value);
    const to = value(row.to.value);
    const steps = stepsOf(row);
    const usable = !Number.isNaN(from) && !Number.isNaN(to) && steps > 0;
    row.slider.disabled = !usable;
    if (!usable) return;
    row.scale = { from, to, steps };
    showScale(row);
  };
  // A range the surface does not set starts from the field's value; what a
  // file leaves out of one it sets is the start range's.
  const chooseStart = (row) => {
    const shown = value(row.field.value);
    const start = core.startScale(Number.isNaN(shown) ? 0 : shown);
    const set = scene.slider(row.index);
    row.start = start;
    row.from.value = set.from !== "" ? set.from : shownNumber(core.boundText(start.from));
    row.to.value = set.to !== "" ? set.to : shownNumber(core.boundText(start.to));
    row.steps.value = String(set.steps > 0 ? set.steps : start.steps);
    if (set.from !== "" || set.to !== "" || set.steps > 0) return readRange(row);
    row.scale = start;
    showScale(row);
  };
  // The field takes the text and reads it as typed text is read.
  const writeField = (row) => {
    row.field.value = shownNumber(core.sliderText(row.scale, Number(row.slider.value)));
    row.field.dispatchEvent(new Event("input"));
  };

  const showTime = (index) => {
    scene.setTimeIndex(index);
    redraw();
    scene.stopAnimation();
  };

  // One step, or a tenth of the range with the page keys.
  const pageKeys = (slider, moved) =>
    slider.addEventListener("keydown", (event) => {
      if (event.key !== "PageUp" && event.key !== "PageDown") return;
      event.preventDefault();
      const tenth = Math.max(1, Math.round(Number(slider.max) / 10));
      const next = Number(slider.value) + (event.key === "PageUp" ? tenth : -tenth);
      slider.value = String(Math.min(Number(slider.max), Math.max(0, next)));
      moved();
    });

  for (const row of rows) {
    row.slider.addEventListener("input", () => writeField(row));
    pageKeys(row.slider, () => writeField(row));
    row.field.addEventListener("input", () => follow(row));
    for (const input of [row.from, row.to, row.steps]) input.addEventListener("input", () => readRange(row));
  }
  time.slider.addEventListener("input", () => showTime(Number(time.slider.value)));
  pageKeys(time.slider, () => showTime(Number(time.slider.value)));
  // Held down, the time slider stands the animation; let go, a read runs it
  // on from the step shown, when it ran before.
  time.slider.addEventListener("pointerdown", () => {
    time.held = scene.animating();
    scene.stopAnimation();
  });
  time.slider.addEventListener("pointerup", () => {
    if (time.held) redraw();
    time.held = false;
  });

  const playing = () => [...rows, time].filter((row) => row.play.classList.contains("playing") && !row.slider.disabled);
  let frame = null;
  const tick = () => {
    for (const row of playing()) {
      const last = Number(row.slider.max);
      if (last === 0) continue;
      let next = Number(row.slider.value) + row.direction;
      if (next < 0 || next > last) {
        row.direction = -row.direction;
        next = Number(row.slider.value) + row.direction;
      }
      row.slider.value = String(next);
      if (row === time) showTime(next);
      else writeField(row);
    }
    frame = playing().length > 0 ? requestAnimationFrame(tick) : null;
  };
  for (const row of [...rows, time])
    row.play.addEventListener("click", () => {
      row.play.classList.toggle("playing");
      if (frame === null && playing().length > 0) frame = requestAnimationFrame(tick);
    });

  const showPanel = (shown) => {
    shownBox.checked = shown;
    rowsBox.hidden = !shown;
    if (shown) rows[0].slider.focus();
  };
  shownBox.addEventListener("change", () => showPanel(shownBox.checked));
  page.addEventListener("keydown", (event) => {
    if (!event.ctrlKey || event.key.toLowerCase() !== "r") return;
    event.preventDefault();
    showPanel(rowsBox.hidden);
  });

  // A surface shown: the ranges it sets, the others start from the fields. A
  // picture drawn: the time slider over the steps, usable while the surface
  // moves in time.
  const start = () => rows.forEach(chooseStart);
  // After the controls' own handler has put the example into the fields.
  page.getElementById("examples").addEventListener("change", start);
  const shown = () => {
    // The steps the drawing has, as the window's time slider takes them.
    const drawn = scene.timeStep();
    time.slider.max = String(drawn.steps);
    time.slider.value = String(drawn.step);
    time.slider.disabled = !scene.usesTime();
    caption();
  };
  // The labels are among the page's texts, which the language switch says
  // itself; the play buttons' title, the step's caption and the bounds of a
  // start range are said here.
  const caption = () => {
    time.value.value = language?.tr("Schritt %1 von %2", time.slider.value, time.slider.max) ?? "";
  };
  const speak = (switcher) => {
    language = switcher;
    for (const row of [...rows, time]) row.play.title = language.tr("Hin und her laufen lassen");
    for (const row of rows) {
      const set = scene.slider(row.index);
      if (row.start === null || set.from !== "" || set.to !== "" || set.steps > 0) continue;
      row.from.value = shownNumber(core.boundText(row.start.from));
      row.to.value = shownNumber(core.boundText(row.start.to));
    }
    caption();
  };
  return { start, shown, speak };
}
