// The page's controls, named as the window's: each change goes into the
// scene's values by the control's name, then `changed` redraws; `show` puts
// the values back into the controls, after an example has loaded or a spin
// edit kept a number within its limits; `showNames` fills the lists in the
// language shown.
import { numberIn } from "./language.js";

const kEdits = ["e1", "e2", "e3", "e4", "e5", "e6"];
const kRanges = ["v1", "v2", "v3", "v4", "v5", "v6"];
const kSpins = ["r1", "r2", "r3", "r4", "r5", "r6"];
const kLists = ["v7", "v8", "CB4"];
const kChecks = ["CB1", "CB2", "CB5", "CB6", "exactOcclusion", "lighting", "smoothEdges", "axes"];
const kRangePresets = ["2*pi", "pi", "pi/2", "1", "pi/4", "0", "-pi/4", "-1", "-pi/2", "-pi", "-2*pi"];

function fillList(select, names) {
  select.replaceChildren(...names.map((name, k) => new Option(name, String(k))));
}


// `changed` reads and draws; `redrawn` shows a drawing made without a read.
export function bindControls(page, core, scene, changed, redrawn) {
  const byId = (id) => page.getElementById(id);
  byId("rangePresets").replaceChildren(...kRangePresets.map((text) => new Option(text)));

  const show = () => {
    kEdits.forEach((id, k) => (byId(id).value = scene.edit(k + 1)));
    kRanges.forEach((id, k) => (byId(id).value = scene.range(k + 1)));
    kSpins.forEach((id, k) => (byId(id).value = String(scene.spin(k + 1))));
    byId("rx2").value = String(scene.speed());
    for (const id of kLists) byId(id).selectedIndex = scene.list(id);
    for (const id of kChecks) byId(id).checked = scene.check(id);
    showSize();
  };
  let language = "de";
  // The scale as "Größe" shows it: one decimal at most, in the language's notation.
  const showSize = () => (byId("L9").value = numberIn(language, core.numberText(scene.scale(), 1)));

  const on = (id, event, apply) =>
    byId(id).addEventListener(event, () => {
      apply(byId(id));
      changed();
    });
  kEdits.forEach((id, k) => on(id, "input", (input) => scene.setEdit(k + 1, input.value)));
  kRanges.forEach((id, k) => on(id, "input", (input) => scene.setRange(k + 1, input.value)));
  kSpins.forEach((id, k) => {
    on(id, "input", (input) => {
      if (input.value !== "") scene.setSpin(k + 1, Number(input.value));
    });
    byId(id).addEventListener("change", () => (byId(id).value = String(scene.spin(k + 1))));
  });
  on("rx2", "input", (input) => {
    if (input.value !== "") scene.setSpeed(Number(input.value));
  });
  for (const id of kLists) on(id, "change", (select) => scene.setList(id, select.selectedIndex));
  for (const id of kChecks) on(id, "change", (box) => scene.setCheck(id, box.checked));
  const scaled = (id, apply) =>
    byId(id).addEventListener("click", () => {
      if (apply() === false) return;
      showSize();
      redrawn();
    });
  scaled("M13", () => scene.zoom(true));
  scaled("M14", () => scene.zoom(false));
  scaled("M15", () => scene.fit());
  on("examples", "change", (select) => {
    scene.loadExample(Number(select.value));
    show();
  });
  // The example a link named, chosen in the list as if picked there; 0 for none.
  const showExample = (n) => (byId("examples").value = String(n));

  // The examples in the alphabetical order of the language shown, as the
  // window has them; the chosen one stays chosen.
  const showNames = (switcher) => {
    language = switcher.language;
    const english = language === "en";
    const chosen = byId("examples").value;
    const examples = Array.from({ length: core.exampleCount }, (_, k) => ({
      name: english ? core.englishExampleName(k + 1) : core.exampleName(k + 1),
      number: k + 1,
    }));
    const order = new Intl.Collator(english ? "en-US" : "de-DE", { sensitivity: "accent" });
    examples.sort((a, b) => order.compare(a.name, b.name));
    byId("examples").replaceChildren(...examples.map(({ name, number }) => new Option(name, String(number))));
    byId("examples").value = chosen;
    for (const name of kLists) {
      fillList(byId(name), Array.from({ length: core.itemCount(name) }, (_, k) => switcher.tr(core.itemName(name, k))));
      byId(name).selectedIndex = scene.list(name);
    }
    showSize();
  };
  return { show, showExample, showNames };
}
