// The page in headless Chromium against morvanta-cli: a share link draws the
// CLI's picture pixel for pixel, a typed formula redraws as the CLI draws it,
// and a broken one is marked with the CLI's German sentence while the last
// picture stays. A drag, the wheel and two fingers turn and zoom as the
// window does; the time animation and the turn about an axis start, stop and
// step; a link made by „Link kopieren“, a saved file and an exported PNG
// show what was on screen, the sliders' ranges with them; the page speaks
// English to an English browser.
// node page_test.mjs PAGE CLI
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { readPng } from "./png.mjs";

const [pagePath, cli] = process.argv.slice(2);
// The line of an example record that holds its scale (catalogue/record.h).
const kScaleLine = 20;
const scratch = mkdtempSync(join(tmpdir(), "morvanta-page-"));
let failures = 0;

function check(condition, what) {
  console.log(`${condition ? "ok  " : "FAIL"} ${what}`);
  if (!condition) ++failures;
}

// The CLI's picture for the given render options, as R, G, B, A bytes.
function cliPicture(options) {
  const out = join(scratch, "cli.png");
  execFileSync(cli, ["render", ...options, "--out", out], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  return readPng(readFileSync(out));
}

function cliSentence(formula) {
  try {
    execFileSync(cli, ["compile", "--explain", formula], { encoding: "utf8" });
  } catch (failed) {
    return failed.stdout.trim().split("\t")[2];
  }
  return "";
}

// How many pixels differ between the canvas and a picture, or -1 for another size.
function differing(canvas, picture) {
  if (canvas.width !== picture.width || canvas.height !== picture.height) return -1;
  let count = 0;
  for (let k = 0; k < picture.rgba.length; k += 4)
    if (picture.rgba.readUInt32BE(k) !== canvas.rgba.readUInt32BE(k)) ++count;
  return count;
}

async function canvasPicture(page) {
  const { width, height, bytes } = await page.$eval("#picture", (canvas) => ({
    width: canvas.width,
    height: canvas.height,
    bytes: Array.from(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data),
  }));
  return { width, height, rgba: Buffer.from(bytes) };
}

// A surface file of an example: its record as the CLI prints it, then keys.
const surfaceFile = (n, ...entries) =>
  [...execFileSync(cli, ["example", String(n)], { encoding: "utf8" }).trimEnd().split("\n"), ...entries].join("\n") +
  "\n";

const value = (page, id) => page.$eval(`#${id}`, (field) => field.value);
const angles = async (page) => [await value(page, "r4"), await value(page, "r5"), await value(page, "r6")].map(Number);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Downloads of the page go to a folder of their own, each file named by
// the browser's id for it; returns the file's path once it is complete.
async function downloading(page) {
  const folder = mkdtempSync(join(scratch, "download-"));
  const session = await page.createCDPSession();
  const behavior = { behavior: "allowAndName", downloadPath: folder, eventsEnabled: true };
  await session.send("Browser.setDownloadBehavior", behavior);
  return (click) =>
    new Promise((done) => {
      const timeout = setTimeout(() => done(null), 10000);
      const progress = (event) => {
        if (event.state === "inProgress") return;
        session.off("Browser.downloadProgress", progress);
        clearTimeout(timeout);
        done(event.state === "completed" ? join(folder, event.guid) : null);
      };
      session.on("Browser.downloadProgress", progress);
      page.click(click);
    });
}

// Touch points on the canvas, in its own pixels, through the browser's input.
async function touching(page) {
  const session = await page.createCDPSession();
  const box = await (await page.$("#picture")).boundingBox();
  const points = (places) => places.map(([x, y], id) => ({ x: box.x + 1 + x, y: box.y + 1 + y, id }));
  return (type, places) => session.send("Input.dispatchTouchEvent", { type, touchPoints: points(places) });
}

const drawings = (page) => page.$eval("#picture", (canvas) => Number(canvas.dataset.drawings ?? 0));

// Drags on the canvas from its own pixel (x, y) by (dx, dy), in steps.
async function drag(page, [x, y], [dx, dy], shift = false) {
  const box = await (await page.$("#picture")).boundingBox();
  const at = [box.x + 1 + x, box.y + 1 + y];
  if (shift) await page.keyboard.down("Shift");
  await page.mouse.move(...at);
  await page.mouse.down();
  await page.mouse.move(at[0] + dx, at[1] + dy, { steps: 5 });
  await page.mouse.up();
  if (shift) await page.keyboard.up("Shift");
}

async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(`#${id}`, text);
}

const runningAsRoot = process.getuid && process.getuid() === 0;
const browser = await puppeteer.launch({
  executablePath: process.env.MORVANTA_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  userDataDir: join(scratch, "profile"),
  args: [
    ...(runningAsRoot ? ["--no-sandbox"] : []),
    "--headless",
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
  ],
});
// The page may use the clipboard, which „Link kopieren“ writes.
await browser.defaultBrowserContext().overridePermissions("file://", ["clipboard-read", "clipboard-sanitized-write"]);

// browserLanguage: what the browser says it speaks, which the page follows
// unless a choice is kept.
async function openPage(link, browserLanguage = "de-DE") {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((language) => {
    Object.defineProperty(navigator, "language", { get: () => language });
  }, browserLanguage);
  await page.setViewport({ width: 1200, height: 900 });
  page.on("pageerror", (error) => check(false, `no script error (${error.message})`));
  await page.goto(`${pathToFileURL(pagePath).href}${link}`);
  await page.waitForSelector("body[data-ready]");
  return page;
}

try {
  // Example 1 runs over t, its red and blue differ; example 43 drew on
  // threads; 8 and 15 show the last bit of sine and cosine, sinh and cosh.
  for (const n of [1, 8, 15, 43]) {
    const shown = await openPage(`#example=${n}&step=0`);
    check(differing(await canvasPicture(shown), cliPicture(["--example", String(n), "--time-index", "0"])) === 0,
          `#example=${n}&step=0 draws the CLI's picture of example ${n}`);
    await shown.close();
  }
  const page = await openPage("#example=2&step=0");
  const size = await page.$eval("#picture", (canvas) => [canvas.clientWidth, canvas.clientHeight]);
  check(size[0] === 1017 && size[1] === 526, `the canvas is 1017 x 526 CSS pixels (${size})`);
  const torus = await canvasPicture(page);
  check(differing(torus, cliPicture(["--example", "2", "--time-index", "0"])) === 0,
        "#example=2&step=0 draws the CLI's picture of example 2");
  check((await page.$eval("#examples", (list) => list.options.length)) === 119, "the example list has 119 names");

  const typed = "3*sin(2*u)";
  await typeInto(page, "e3", typed);
  const changed = await canvasPicture(page);
  check(differing(changed, torus) > 0, "typing a formula changes the picture");
  check(differing(changed, cliPicture(["--example", "2", "--z", typed])) === 0,
        "the typed formula draws the CLI's picture of it");

  const broken = `${typed}+*v`;
  const before = await drawings(page);
  await page.type("#e3", "+*v");
  const mark = await page.$eval("#e3", (field) => ({
    marked: field.classList.contains("marked"),
    title: field.title,
    position: field.dataset.position,
  }));
  const sentence = cliSentence(broken);
  check(mark.marked && mark.title === sentence, `a broken formula is marked with „${sentence}“ (${mark.title})`);
  check(await page.$eval("#formulaError", (line) => line.textContent) === sentence, "the page shows the sentence");
  check(mark.position === String(typed.length + 1), `the mark names the place of the "+" (${mark.position})`);
  // Where the text's characters stand, by a span in the field's font.
  const line = await page.$eval("#e3", (field, before) => {
    const style = getComputedStyle(field);
    const span = Object.assign(document.createElement("span"), { textContent: before });
    span.style.font = style.font;
    span.style.whiteSpace = "pre";
    document.body.append(span);
    const left = field.getBoundingClientRect().left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
    const plus = span.getBoundingClientRect().width;
    span.textContent = field.value;
    const end = span.getBoundingClientRect().width;
    span.remove();
    const under = field.nextElementSibling.getBoundingClientRect();
    return { from: under.left - left - plus, to: under.right - left - end, shown: under.width > 0 };
  }, typed);
  check(line.shown && Math.abs(line.from) < 1 && Math.abs(line.to) < 1,
        `the line under the formula runs from the "+" to the end (${line.from.toFixed(2)}, ${line.to.toFixed(2)})`);
  check(differing(await canvasPicture(page), changed) === 0, "the last picture stays");
  await typeInto(page, "e3", typed);
  check(!(await page.$eval("#e3", (field) => field.classList.contains("marked"))) &&
          (await drawings(page)) > before, "mending the formula takes the mark away and draws again");

  // The zoom draws from the last read at 1.05 times the example's scale; the
  // fit at the CLI's fitted scale.
  const recordScale = Number(execFileSync(cli, ["example", "2"], { encoding: "utf8" }).split("\n")[kScaleLine]);
  await page.click("#M13");
  check(differing(await canvasPicture(page),
                  cliPicture(["--example", "2", "--z", typed, "--scale", String(recordScale * 1.05)])) === 0,
        "„Vergrößern“ draws the CLI's picture at 1.05 times the scale");
  await page.click("#M15");
  check(differing(await canvasPicture(page), cliPicture(["--example", "2", "--z", typed, "--fit"])) === 0,
        "„Einpassen“ draws the CLI's fitted picture");
  await page.close();

  // The window's rules: half a degree a pixel, vertical about X, horizontal
  // about Z (with Shift about Y), wrapping past the circle; a notch of the
  // wheel 1.1 times the scale, away from the user larger.
  {
    const hand = await openPage("#example=2&step=0");
    await drag(hand, [500, 260], [40, 10]);
    check(String(await angles(hand)) === "38,12,53",
          `a drag by (40, 10) turns X by 5 and Z by 20 (${await angles(hand)})`);
    await drag(hand, [500, 260], [20, 0], true);
    check(String(await angles(hand)) === "38,22,53", `with Shift a drag by 20 turns Y by 10 (${await angles(hand)})`);
    await drag(hand, [600, 260], [-120, 0]);
    check(String(await angles(hand)) === "38,22,353", `a turn below 0 comes in from 360 (${await angles(hand)})`);
    check(differing(await canvasPicture(hand), cliPicture(["--example", "2", "--angles", "38,22,353"])) === 0,
          "the dragged picture is the CLI's at the angles shown");
    const box = await (await hand.$("#picture")).boundingBox();
    await hand.mouse.move(box.x + 300, box.y + 200);
    await hand.mouse.wheel({ deltaY: -100 });
    const wheeled = ["--example", "2", "--angles", "38,22,353", "--scale", String(recordScale * 1.1)];
    check(differing(await canvasPicture(hand), cliPicture(wheeled)) === 0,
          "a notch of the wheel away from the user draws at 1.1 times the scale");
    await hand.mouse.wheel({ deltaY: 100 });
    await hand.mouse.wheel({ deltaY: 100 });
    check(differing(await canvasPicture(hand), cliPicture(["--example", "2", "--angles", "38,22,353", "--scale",
                                                           String(recordScale * 1.1 / 1.1 / 1.1)])) === 0,
          "two notches towards the user divide by 1.1 twice");

    await hand.click("#picture");
    for (const key of ["ArrowRight", "ArrowRight", "ArrowUp", "ArrowLeft"]) await hand.keyboard.press(key);
    check(String(await angles(hand)) === "36,22,355", `the arrow keys turn by 2 degrees (${await angles(hand)})`);
    await hand.keyboard.press("+");
    check(differing(await canvasPicture(hand), cliPicture(["--example", "2", "--angles", "36,22,355", "--scale",
                                                           String(recordScale * 1.1 / 1.1 / 1.1 * 1.1)])) === 0,
          "„+“ on the picture zooms a notch");
    await hand.keyboard.press("-");
    for (const key of ["ArrowDown", "ArrowLeft"]) await hand.keyboard.press(key);

    const touch = await touching(hand);
    await touch("touchStart", [[500, 260]]);
    await touch("touchMove", [[520, 250]]);
    await touch("touchEnd", []);
    check(String(await angles(hand)) === "33,22,3",
          `one finger by (20, -10) turns as a drag does (${await angles(hand)})`);
    const before = await canvasPicture(hand);
    await touch("touchStart", [[400, 260], [600, 260]]);
    await touch("touchMove", [[395, 260], [610, 260]]);
    check(differing(await canvasPicture(hand), before) === 0, "fingers spread by less than the factor do not zoom");
    await touch("touchMove", [[385, 260], [615, 260]]);
    await touch("touchEnd", []);
    check(String(await angles(hand)) === "33,22,3", "two fingers do not turn");
    check(differing(await canvasPicture(hand), cliPicture(["--example", "2", "--angles", "33,22,3", "--scale",
                                                           String(recordScale * 1.1 / 1.1 / 1.1 * 1.1)])) === 0,
          "two fingers spread from 200 to 230 pixels zoom one notch");
    await hand.close();
  }

  // The time animation: a link's step stands still, "Einzelschritt" shows the
  // next step, "Simulation" runs and stops it; the turn about an axis goes by
  // 2 degrees, one axis at a time, and not while the time runs.
  {
    const timed = await openPage("#example=1&step=3");
    const still = await drawings(timed);
    await pause(300);
    check((await drawings(timed)) === still, "a link's step stands still");
    await timed.keyboard.down("Control");
    await timed.keyboard.press("KeyR");
    await timed.keyboard.up("Control");
    const timeSlider = await timed.$eval("#slider_t", (slider) => [slider.value, slider.max, slider.disabled]);
    check(String(timeSlider) === "3,40,false" && (await value(timed, "sliderValue_t")) === "Schritt 3 von 40",
          `the time slider stands at the link's step of the drawing's 40 (${timeSlider})`);
    await timed.keyboard.down("Control");
    await timed.keyboard.press("KeyR");
    await timed.keyboard.up("Control");
    // Example 1 runs t from -pi to pi in 40 steps.
    const caption = () => value(timed, "timeStep");
    check((await caption()) === "t = -2,67 (Schritt 3 von 40)", `the caption names t and the step (${await caption()})`);
    await timed.click("#S4");
    check(differing(await canvasPicture(timed), cliPicture(["--example", "1", "--time-index", "4"])) === 0,
          "„Einzelschritt“ shows step 4 after step 3");
    check((await caption()) === "t = -2,513 (Schritt 4 von 40)", `and its caption (${await caption()})`);
    await timed.click("#S10");
    await pause(300);
    const running = await drawings(timed);
    await pause(300);
    check((await drawings(timed)) > running, "„Simulation“ runs the time animation");
    const [timedX] = await angles(timed);
    await timed.click("#S9");
    await pause(300);
    const pressed = await timed.$eval("#S9", (button) => button.getAttribute("aria-pressed"));
    check((await angles(timed))[0] === timedX && pressed === "false",
          "the turn about an axis does not run while the time does");
    await timed.keyboard.press("F2");
    const stopped = await drawings(timed);
    await pause(300);
    check((await drawings(timed)) === stopped && (await caption()) === "", "F2 stops it, and the caption goes");
    await timed.close();

    const turned = await openPage("#example=2&step=0");
    await turned.click("#S9");
    const visible = (id) => turned.$eval(`#${id}`, (button) => getComputedStyle(button).visibility === "visible");
    check(!(await visible("S8")) && !(await visible("S7")) && (await visible("S9")),
          "while X turns, only its button shows");
    await pause(400);
    await turned.click("#S9");
    const [x] = await angles(turned);
    check(x > 33 && (x - 33) % 2 === 0, `the turn about X goes by 2 degrees (${x})`);
    await pause(200);
    check((await angles(turned))[0] === x && (await visible("S8")), "a second click stops it, every button shows");
    check(differing(await canvasPicture(turned), cliPicture(["--example", "2", "--angles", `${x},12,33`])) === 0,
          "the turned picture is the CLI's at the angle shown");
    await turned.close();
  }

  // Keeping and sharing. A link made by „Link kopieren“ shows the same
  // picture anywhere; one made by hand from a surface file shows the CLI's
  // picture of that file; a saved file draws in the CLI as on the page; the
  // exported PNG holds the canvas's pixels.
  {
    const torus = await openPage("#example=2&step=0");
    await torus.click("#copyLink");
    const torusLink = await value(torus, "link");
    const fragment = torusLink.length - torusLink.indexOf("#");
    console.log(`     the torus's link has ${torusLink.length} characters (${fragment} after the page's address)`);
    await torus.close();

    const shown = await openPage("#example=1&step=3");
    await typeInto(shown, "e3", "sin(u+t)");
    await shown.click("#lighting");
    await drag(shown, [500, 260], [30, 0]);
    await shown.click("#S4");
    // The clipboard is the page's in front only.
    await shown.bringToFront();
    await shown.click("#copyLink");
    const link = await value(shown, "link");
    check(/#surface=[A-Za-z0-9_-]+&step=\d+$/.test(link),
          `the link holds the surface and the step (${link.slice(-20)})`);
    // The clipboard is written after the click, in its own time.
    const clipboard = await shown
      .waitForFunction(async (expected) => (await navigator.clipboard.readText()) === expected, { timeout: 3000 }, link)
      .then(() => true, () => false);
    check(clipboard, "and is on the clipboard");
    const picture = await canvasPicture(shown);
    const followed = await openPage(link.slice(link.indexOf("#")));
    check(differing(await canvasPicture(followed), picture) === 0, "following the link shows the same picture");
    check((await value(followed, "e3")) === "sin(u+t)" && (await followed.$eval("#lighting", (box) => box.checked)),
          "with the formula and the view options");
    const still = await drawings(followed);
    await pause(300);
    check((await drawings(followed)) === still, "standing still at its step");
    await followed.close();

    const text = surfaceFile(43, "Beleuchtung = ja", "Achsen = ja");
    const made = await openPage(`#surface=${Buffer.from(text).toString("base64url")}`);
    check(differing(await canvasPicture(made), cliPicture(["--example", "43", "--lighting", "--axes"])) === 0,
          "a #surface= link of example 43 with lighting and axes draws the CLI's picture of it");
    await made.close();
    const lines = surfaceFile(43).split("\n");
    lines[kScaleLine] = "groß";
    const broken = await openPage(`#surface=${Buffer.from(lines.join("\n")).toString("base64url")}`);
    const said = await broken.$eval("#fileMessage", (line) => line.textContent);
    const expected = `Die Datei „#surface“ lässt sich nicht öffnen.\nZeile ${kScaleLine + 1}: Hier muss eine Zahl stehen.`;
    check(said === expected,
          `a broken surface link says which line (${said})`);
    await broken.close();

    const download = await downloading(shown);
    // Kept apart: the next download empties the folder.
    const saved = join(scratch, "saved.txt");
    writeFileSync(saved, readFileSync(await download("#save")));
    const savedPicture = cliPicture(["--open", saved]);
    check(differing(picture, savedPicture) === 0, "the saved file draws in the CLI as on the page");
    const png = await download("#exportPicture");
    check(differing(readPng(readFileSync(png)), savedPicture) === 0, "the exported PNG holds the CLI's picture");

    // The drawing and the meshes as the CLI writes them for the saved file:
    // byte for byte in the binary formats, whose floats hide the last bit of
    // a double; in the text formats a number may differ in its last place,
    // where the browser's sine rounds otherwise than the C library's.
    const nearly = (places) => (a, b) => {
      const [wordsA, wordsB] = [a, b].map((text) => text.toString("utf8").split(/[\s,"]+/));
      return wordsA.length === wordsB.length && wordsA.every((word, k) => word === wordsB[k] ||
        Math.abs(Number(word) - Number(wordsB[k])) <= places * Math.max(1, Math.abs(Number(word))));
    };
    const exact = (a, b) => a.equals(b);
    const kFiles = [
      { format: "svg", list: "#pictureFormat", button: "#exportPicture", same: nearly(0.0101) },
      { format: "obj", list: "#meshFormat", button: "#exportMesh", same: nearly(1e-13) },
      { format: "stl", list: "#meshFormat", button: "#exportMesh", same: exact },
      { format: "ply", list: "#meshFormat", button: "#exportMesh", same: exact },
    ];
    for (const { format, list, button, same } of kFiles) {
      await shown.select(list, format);
      const written = await download(button);
      const cliFile = join(scratch, `cli.${format}`);
      execFileSync(cli, ["render", "--open", saved, "--out", cliFile], { stdio: "pipe" });
      check(written !== null && same(readFileSync(written), readFileSync(cliFile)), `the ${format} file is the CLI's`);
    }
    await typeInto(shown, "e1", "u+");
    await shown.click("#exportMesh");
    check((await shown.$eval("#fileMessage", (line) => line.textContent)) ===
            "Es ist keine Fläche gezeichnet, die sich exportieren ließe: Die Formeln sind fehlerhaft.",
          "with a formula that does not compile there is no mesh to export");
    await shown.click("#exportPicture");
    check((await shown.$eval("#fileMessage", (line) => line.textContent)) !== "" , "nor a picture");

    const file = join(scratch, "Fläche.txt");
    writeFileSync(file, surfaceFile(43, "nur Gitter = ja"));
    const before = await drawings(shown);
    await (await shown.$("#openFile")).uploadFile(file);
    await shown.waitForFunction((n) => Number(document.getElementById("picture").dataset.drawings) > n, {}, before);
    check(differing(await canvasPicture(shown), cliPicture(["--open", file])) === 0,
          "„Öffnen…“ draws the file as the CLI does");
    writeFileSync(file, surfaceFile(43, "Achsen = vielleicht"));
    await (await shown.$("#openFile")).uploadFile(file);
    await shown.waitForFunction(() => document.getElementById("fileMessage").textContent !== "");
    check((await shown.$eval("#fileMessage", (line) => line.textContent)) ===
            "Die Datei „Fläche.txt“ lässt sich nicht öffnen.\nZeile 25: Hier muss „ja“ oder „nein“ stehen.",
          "a broken file says which line and why");
    await shown.evaluate((text) => {
      const files = new DataTransfer();
      files.items.add(new File([text], "gezogen.txt"));
      document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
    }, surfaceFile(2));
    await shown.waitForFunction(() => document.getElementById("fileMessage").textContent === "");
    check(differing(await canvasPicture(shown), cliPicture(["--example", "2"])) === 0, "a dropped file opens");

    // Each kind of fault in the window's words, by the kind's name: the
    // page's own checks of a file (too large, no text) and the core's.
    const record = surfaceFile(43).split("\n");
    const lineSaying = (n, text) => record.map((line, k) => (k === n - 1 ? text : line)).join("\n");
    const inLine = (n, why) => `Die Datei „Fläche.txt“ lässt sich nicht öffnen.\nZeile ${n}: ${why}`;
    const kFaults = [
      { bytes: 2 ** 20 + 1, said: "Die Datei „Fläche.txt“ ist zu groß für eine Flächendatei (höchstens 1 MB)." },
      { bytes: [0x5b, 0xff, 0x0a], said: "Hier steht kein Text: Die Datei ist keine Flächendatei." },
      { text: "Morvanta\n", said: inLine(1, "Eine Flächendatei beginnt mit „[“: Die Datei ist keine Flächendatei.") },
      { text: record.slice(0, 10).join("\n"),
        said: inLine(11, "Die Datei endet, bevor die 24 Zeilen der Fläche vollständig sind.") },
      { text: lineSaying(17, "400"), said: inLine(17, "Hier muss eine Zahl von 0 bis 360 stehen.") },
      { text: lineSaying(14, "0"), said: inLine(14, "Hier muss eine ganze Zahl von 1 bis 60 stehen.") },
      { text: surfaceFile(43, "Achsen = ja", "Achsen = nein"), said: inLine(26, "Diese Angabe steht schon weiter oben.") },
    ];
    for (const { bytes, text, said } of kFaults) {
      await shown.evaluate((bytes, text) => {
        const files = new DataTransfer();
        // A number of bytes, or the bytes themselves.
        const content = text ?? new Uint8Array(bytes);
        files.items.add(new File([content], "Fläche.txt"));
        document.getElementById("fileMessage").textContent = "";
        document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
      }, bytes ?? null, text ?? null);
      await shown.waitForFunction(() => document.getElementById("fileMessage").textContent !== "", { timeout: 3000 })
        .catch(() => {});
      const message = await shown.$eval("#fileMessage", (line) => line.textContent);
      check(message === said, `a file that is faulty so says „${said}“ (${message})`);
    }
    await shown.close();
  }

  // German unless the browser speaks English; the switch is kept.
  {
    const english = await openPage("#example=2&step=0", "en-US");
    const text = (id) => english.$eval(`#${id}`, (element) => element.textContent.trim());
    check((await text("M13")) === "Zoom in" && (await text("S4")) === "Single step" &&
            (await english.$eval("#lighting", (box) => box.parentElement.textContent.trim())) === "Lighting",
          "an English browser sees the window's English");
    const legends = await english.$$eval("legend", (all) => all.map((legend) => legend.textContent.trim()));
    check(String(legends) === "Surface,Parameters,View,Control,File,Sliders",
          `with the window's names for the groups (${legends})`);
    check((await english.$eval("#examples", (list) => list.selectedOptions[0].text)) === "Torus (02)" &&
            (await english.$eval("#v7", (list) => list.selectedOptions[0].text)) === "Central perspective",
          "with the lists in English");
    check((await value(english, "L9")) === "31.1", `and the size with a decimal point (${await value(english, "L9")})`);
    await english.type("#e3", "+*v");
    check((await text("formulaError")) === "Operand missing after '+' at character 9", "and the sentence in English");
    await english.click("#exportMesh");
    check((await text("fileMessage")) === "No surface is drawn that could be exported: the formulas are faulty.",
          "the file line speaks English too");
    const sliderTexts = () =>
      english.$eval("#sliders", (panel) => [
        ...[...panel.querySelectorAll("label")].map((label) => label.textContent.trim()).slice(0, 4),
        panel.querySelector("#sliderPlay_p").title,
        panel.querySelector("#sliderPlay_t").title,
        panel.querySelector("#sliderValue_t").value.replace(/\d+/g, "N"),
      ]);
    check(String(await sliderTexts()) === "Sliders,from,to,Steps,Run back and forth,Run back and forth,Step N of N",
          `the sliders speak English (${await sliderTexts()})`);
    await english.keyboard.down("Control");
    await english.keyboard.press("KeyR");
    await english.keyboard.up("Control");
    await english.keyboard.press("ArrowRight");
    check((await value(english, "e4")) === "0.1", `a step of p's slider writes 0.1 with a point (${await value(english, "e4")})`);
    await english.select("#language", "de");
    check(String(await sliderTexts()) ===
            "Regler,von,bis,Schritte,Hin und her laufen lassen,Hin und her laufen lassen,Schritt N von N",
          `and German after the switch (${await sliderTexts()})`);
    check((await text("M13")) === "Vergrößern" && (await text("formulaError")) === "Operand fehlt nach „+“ an Stelle 9" &&
            (await text("fileMessage")).startsWith("Es ist keine Fläche gezeichnet"),
          "the switch shows German, in every line said before");
    check((await value(english, "L9")) === "31,1", "with a decimal comma");
    await english.close();
    const kept = await openPage("#example=2&step=0", "en-US");
    check((await kept.$eval("#M13", (button) => button.textContent)) === "Vergrößern", "and the choice is kept");
    await kept.evaluate(() => localStorage.clear());
    await kept.close();
  }

  {
    // "Regler": Strg+R shows the sliders with the focus on p's; its range set
    // to 0..12, a step to the right writes "6,12" into p, which draws as the
    // CLI draws that p; typing into p moves the slider back.
    const sliding = await openPage("#example=2&step=0");
    const radii = ["--x", "(p+3*cos(u))*cos(v)", "--y", "(p+3*cos(u))*sin(v)"];
    await typeInto(sliding, "e1", radii[1]);
    await typeInto(sliding, "e2", radii[3]);
    await typeInto(sliding, "e4", "6");
    check(await sliding.$eval(".sliderRows", (rows) => rows.hidden), "the sliders start hidden");
    await sliding.keyboard.down("Control");
    await sliding.keyboard.press("KeyR");
    await sliding.keyboard.up("Control");
    check(!(await sliding.$eval(".sliderRows", (rows) => rows.hidden)) &&
            (await sliding.evaluate(() => document.activeElement.id)) === "slider_p",
          "Strg+R shows the sliders with the focus on p's");
    check((await sliding.$eval("#sliderFrom_p", (field) => field.value)) === "-5", "p's range starts from its 0 at -5");
    await typeInto(sliding, "sliderFrom_p", "0");
    await typeInto(sliding, "sliderTo_p", "12");
    check((await sliding.$eval("#slider_p", (slider) => slider.value)) === "50", "6 stands half-way on 0..12");
    await sliding.focus("#slider_p");
    await sliding.keyboard.press("ArrowRight");
    check((await sliding.$eval("#e4", (field) => field.value)) === "6,12", "a step to the right writes 6,12 into p");
    check(differing(await canvasPicture(sliding), cliPicture(["--example", "2", ...radii, "--p", "6,12"])) === 0,
          "p of 6,12 from the slider draws the CLI's picture of it");
    await sliding.keyboard.press("PageUp");
    check((await sliding.$eval("#e4", (field) => field.value)) === "7,32", "Bild↑ moves p by a tenth of its range");
    await typeInto(sliding, "e4", "3");
    check((await sliding.$eval("#slider_p", (slider) => slider.value)) === "25", "typing 3 into p moves its slider");
    await sliding.close();
  }

  {
    // The sliders' ranges go with the surface. A file of the window's that
    // sets p's range and r's end sets the page's sliders, r's start and steps
    // from r's field; a range set on the page is saved under the window's
    // keys, in a file morvanta-cli reads, and a link keeps it; an example
    // sets none.
    const windowFile = readFileSync(new URL("../export/surfaces/torus-sliders.txt", import.meta.url), "utf8");
    const ranged = await openPage(`#surface=${Buffer.from(windowFile).toString("base64url")}`);
    const range = (shown, name) =>
      Promise.all([`sliderFrom_${name}`, `sliderTo_${name}`, `sliderSteps_${name}`, `slider_${name}`].map((id) =>
        shown.$eval(`#${id}`, (field) => (field.type === "range" ? field.max : field.value))));
    check(String(await range(ranged, "p")) === "-1,2*pi,40,40" && String(await range(ranged, "r")) === "-5,7,100,100",
          `a file's ranges set the sliders (${await range(ranged, "p")}; ${await range(ranged, "r")})`);
    await ranged.click("#slidersShown");
    await typeInto(ranged, "sliderFrom_q", "1");
    await typeInto(ranged, "sliderTo_q", "3");
    await typeInto(ranged, "sliderSteps_q", "8");
    const download = await downloading(ranged);
    const saved = join(scratch, "ranged.txt");
    writeFileSync(saved, readFileSync(await download("#save")));
    const keys = (text) => text.split("\n").filter((line) => line.startsWith("Regler "));
    const expected = [...keys(windowFile).slice(0, 3), "Regler q von = 1", "Regler q bis = 3", "Regler q Schritte = 8",
                      "Regler r von = -5", "Regler r bis = 7", "Regler r Schritte = 100"];
    check(String(keys(readFileSync(saved, "utf8"))) === String(expected),
          `the saved file holds the ranges under the window's keys (${keys(readFileSync(saved, "utf8"))})`);
    check(differing(await canvasPicture(ranged), cliPicture(["--open", saved])) === 0,
          "and morvanta-cli opens it to the page's picture");
    await ranged.click("#copyLink");
    const link = await value(ranged, "link");
    const linked = await openPage(link.slice(link.indexOf("#")));
    check(String(await range(linked, "q")) === "1,3,8,8" && String(await range(linked, "p")) === "-1,2*pi,40,40",
          `the link keeps the ranges (${await range(linked, "q")})`);
    await linked.select("#examples", "2");
    check(String(await range(linked, "q")) === "-5,5,100,100", "an example's ranges start from its fields");
    await ranged.close();
    await linked.close();
  }
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failures === 0 ? 0 : 1);
