// The page in headless Chromium against morvanta-cli: a share link draws the
// CLI's picture pixel for pixel, a typed formula redraws as the CLI draws it,
// and a broken one is marked with the CLI's German sentence while the last
// picture stays.
// node page_test.mjs PAGE CLI
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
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

const drawings = (page) => page.$eval("#picture", (canvas) => Number(canvas.dataset.drawings ?? 0));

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
async function openPage(link) {
  const page = await browser.newPage();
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
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}
process.exit(failures === 0 ? 0 : 1);
