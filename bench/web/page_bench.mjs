// The browser edition's figures in one run, in headless Chromium beside the
// native build: the pictures of all examples against morvanta-cli, a
// keystroke in a formula of the 60 x 60 torus against the native read and
// draw of the same change, the slowest keystrokes (which tell whether the
// drawing must leave the page's event loop), the first picture of example 43
// after the page starts loading, the sizes of the wasm and the page, and the
// time steps per display frame of example 01's animation. Prints a table;
// run by hand:
// node bench/web/page_bench.mjs build-web/morvanta.html build/bin/morvanta-cli build/bin/window_bench
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { readPng } from "../../tests/web/png.mjs";

// puppeteer-core as tools/web.sh installs it for the page test.
const puppeteer = createRequire(new URL("../../tests/web/package.json", import.meta.url))("puppeteer-core");

const [pagePath, cli, windowBench] = process.argv.slice(2);
if (!windowBench) {
  console.error("usage: node page_bench.mjs PAGE MORVANTA_CLI WINDOW_BENCH");
  process.exit(2);
}
const kExamples = 119;
const kKeystrokes = 50;  // a round
const kRounds = 3;  // keystrokes and native timings take turns, so both see the same load
const kLoads = 10;
const kAnimationMs = 2000;
const scratch = mkdtempSync(join(tmpdir(), "morvanta-bench-"));
const offscreen = { ...process.env, QT_QPA_PLATFORM: "offscreen" };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function cliPicture(n) {
  const out = join(scratch, "cli.png");
  execFileSync(cli, ["render", "--example", String(n), "--time-index", "0", "--out", out], { env: offscreen });
  return readPng(readFileSync(out));
}

// The canvas as a PNG, read by the same reader as the CLI's pictures.
async function canvasPicture(page) {
  const url = await page.$eval("#picture", (canvas) => canvas.toDataURL("image/png"));
  return readPng(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
}

// Differing pixels and the largest difference of a channel; null for another size.
function compare(canvas, picture) {
  if (canvas.width !== picture.width || canvas.height !== picture.height) return null;
  let pixels = 0, channel = 0;
  for (let k = 0; k < picture.rgba.length; k += 4) {
    if (picture.rgba.readUInt32BE(k) === canvas.rgba.readUInt32BE(k)) continue;
    ++pixels;
    for (let c = 0; c < 3; ++c) channel = Math.max(channel, Math.abs(picture.rgba[k + c] - canvas.rgba[k + c]));
  }
  return { pixels, share: pixels / (picture.width * picture.height), channel };
}

const browser = await puppeteer.launch({
  executablePath: process.env.MORVANTA_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  userDataDir: join(scratch, "profile"),
  args: [
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
  ],
});

async function openPage(link, beforeScripts) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1200, height: 900 });
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  await page.goto(`${pathToFileURL(pagePath).href}${link}`);
  await page.waitForSelector("body[data-ready]");
  return page;
}

async function comparePictures() {
  const differing = [];
  let identical = 0, worst = 0;
  for (let n = 1; n <= kExamples; ++n) {
    const page = await openPage(`#example=${n}&step=0`);
    const result = compare(await canvasPicture(page), cliPicture(n));
    await page.close();
    if (result === null) {
      differing.push(`${n}: another size`);
      worst = 1;
    } else if (result.pixels === 0) {
      ++identical;
    } else {
      const share = `${(100 * result.share).toFixed(3)}%`;
      differing.push(`${n}: ${share} (${result.pixels} pixels, up to ${result.channel} a channel)`);
      worst = Math.max(worst, result.share);
    }
  }
  return { identical, worst, differing };
}

// Milliseconds from each key's keydown to the end of the drawing it caused,
// typing "2" after the z formula and taking it back in turn, so that every
// key compiles and draws.
function timeKeystrokes(page) {
  return page.evaluate(() => {
    globalThis.keyTimes = [];
    let start = null;
    document.addEventListener("keydown", () => (start = performance.now()), true);
    new MutationObserver(() => {
      if (start === null) return;
      globalThis.keyTimes.push(performance.now() - start);
      start = null;
    }).observe(document.getElementById("picture"), { attributes: true, attributeFilter: ["data-drawings"] });
  });
}

async function keystrokes(page, count) {
  await page.evaluate(() => (globalThis.keyTimes = []));
  await page.focus("#e3");
  await page.keyboard.press("End");
  for (let k = 0; k < count; ++k) {
    await page.keyboard.press(k % 2 === 0 ? "2" : "Backspace");
    await page.waitForFunction((n) => globalThis.keyTimes.length >= n, {}, k + 1);
  }
  return page.evaluate(() => globalThis.keyTimes);
}

async function setField(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(`#${id}`, text);
}

// window_bench's real times in ms by benchmark, for those the filter picks.
function nativeTimes(filter) {
  const out = join(scratch, "native.json");
  execFileSync(windowBench, [`--benchmark_filter=${filter}`, `--benchmark_out=${out}`],
               { env: offscreen, stdio: "ignore" });
  const { benchmarks } = JSON.parse(readFileSync(out, "utf8"));
  return Object.fromEntries(benchmarks.map((run) => [run.name.split("/min_time")[0], run.real_time]));
}

// The torus at 60 x 60, beside window_bench's read and draw of the same
// keystroke without a window, on every core and on one.
async function typing() {
  const page = await openPage("#example=2&step=0");
  await setField(page, "r1", "60");
  await setField(page, "r2", "60");
  await timeKeystrokes(page);
  const web = [], native = [], oneCore = [];
  for (let round = 0; round < kRounds; ++round) {
    const times = nativeTimes("^HeadlessReadAndDraw60");
    native.push(times.HeadlessReadAndDraw60);
    oneCore.push(times.HeadlessReadAndDraw60OneCore);
    web.push(...(await keystrokes(page, kKeystrokes)));
  }
  await page.close();
  return { web: median(web), native: median(native), oneCore: median(oneCore) };
}

// The slowest keystrokes, which decide whether drawing must leave the
// page's event loop: the Klein bottle (43) with "Exakte Verdeckung", and a
// sum of 30,000 characters in the z formula over x = u, y = v, as
// window_bench types it.
async function slowKeystrokes() {
  const klein = await openPage("#example=43&step=0");
  await klein.click("#exactOcclusion");
  await timeKeystrokes(klein);
  const exact = median(await keystrokes(klein, 20));
  await klein.close();
  const page = await openPage("");
  await page.evaluate((sum) => {
    for (const [id, text] of [["e1", "u"], ["e2", "v"], ["e3", sum]]) {
      const field = document.getElementById(id);
      field.value = text;
      field.dispatchEvent(new Event("input"));
    }
  }, `u${"+u".repeat(14999)}`);
  await timeKeystrokes(page);
  const sum = median(await keystrokes(page, 20));
  await page.close();
  return { exact, sum, nativeSum: nativeTimes("^HeadlessReadAndDrawLong/u\\+u/")["HeadlessReadAndDrawLong/u+u"] };
}

// From the start of the navigation (performance.now() counts from there) to
// the first drawing in the canvas, which must not be blank.
async function firstPicture() {
  const times = [];
  for (let k = 0; k < kLoads; ++k) {
    const page = await openPage("#example=43", () => {
      new MutationObserver((_, observer) => {
        globalThis.firstPicture = performance.now();
        observer.disconnect();
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-drawings"] });
    });
    const blank = await page.$eval("#picture", (canvas) => {
      const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      const pixels = new Uint32Array(image.data.buffer);
      return pixels.every((pixel) => pixel === pixels[0]);
    });
    times.push(blank ? Infinity : await page.evaluate(() => globalThis.firstPicture));
    await page.close();
  }
  return { median: median(times), worst: Math.max(...times) };
}

// The drawings of each display frame while example 01 runs its animation.
async function animation() {
  const page = await openPage("#example=1");
  const perFrame = await page.evaluate(
    (duration) =>
      new Promise((done) => {
        const canvas = document.getElementById("picture");
        const counts = [];
        let last = Number(canvas.dataset.drawings);
        const end = performance.now() + duration;
        const frame = (now) => {
          const drawings = Number(canvas.dataset.drawings);
          counts.push(drawings - last);
          last = drawings;
          if (now < end) requestAnimationFrame(frame);
          else done(counts);
        };
        requestAnimationFrame(frame);
      }),
    kAnimationMs);
  await page.close();
  // The first callback comes in the frame the page's own loop starts in.
  const frames = perFrame.slice(1);
  return { frames: frames.length, steps: frames.reduce((a, b) => a + b, 0), most: Math.max(...frames) };
}

function sizes() {
  const page = readFileSync(pagePath);
  const inlined = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(page.toString());
  const wasm = Buffer.from(inlined[1], "base64");
  const kb = (bytes) => bytes.length / 1024;
  const gzipped = (bytes) => kb(gzipSync(bytes, { level: 9 }));
  return { wasm: kb(wasm), wasmGz: gzipped(wasm), html: kb(page), htmlGz: gzipped(page) };
}

try {
  const pictures = await comparePictures();
  const typed = await typing();
  const slow = await slowKeystrokes();
  const first = await firstPicture();
  const steps = await animation();
  const size = sizes();
  const rows = [
    ["examples pixel-identical to morvanta-cli", `${pictures.identical} of ${kExamples}`, ">= 115",
     pictures.identical >= 115],
    ["most pixels differing in one example", `${(100 * pictures.worst).toFixed(3)}%`, "<= 0.5%",
     pictures.worst <= 0.005],
    ["keystroke to canvas, 60 x 60 torus (median)", `${typed.web.toFixed(2)} ms`, "< 16 ms", typed.web < 16],
    ["native read and draw of the keystroke (median)", `${typed.native.toFixed(2)} ms`, "", true],
    ["keystroke in the page / native", `${(typed.web / typed.native).toFixed(2)}`, "<= 2",
     typed.web <= 2 * typed.native],
    ["native read and draw on one core (median)", `${typed.oneCore.toFixed(2)} ms`, "", true],
    ["keystroke in the page / native on one core", `${(typed.web / typed.oneCore).toFixed(2)}`, "", true],
    ["keystroke, 43 with Exakte Verdeckung (median)", `${slow.exact.toFixed(1)} ms`, "", true],
    ["keystroke, z formula of 30,000 characters (median)", `${slow.sum.toFixed(1)} ms`, "", true],
    ["native read and draw of that formula", `${slow.nativeSum.toFixed(1)} ms`, "", true],
    [`first picture of #example=43 (median of ${kLoads})`, `${first.median.toFixed(0)} ms`, "< 300 ms",
     first.median < 300],
    ["first picture of #example=43 (slowest)", `${first.worst.toFixed(0)} ms`, "", true],
    ["wasm, raw / gzipped", `${size.wasm.toFixed(0)} / ${size.wasmGz.toFixed(0)} KB`, "< 250 KB gzipped",
     size.wasmGz < 250],
    ["morvanta.html, raw / gzipped", `${size.html.toFixed(0)} / ${size.htmlGz.toFixed(0)} KB`, "", true],
    [`example 01: steps in ${steps.frames} frames`, `${steps.steps}, at most ${steps.most} a frame`, "<= 1 a frame",
     steps.most <= 1 && steps.steps > 0],
  ];
  const width = Math.max(...rows.map((row) => row[0].length));
  for (const [what, figure, target, met] of rows) {
    const verdict = target ? (met ? "met" : "MISSED") : "";
    console.log(`${what.padEnd(width)}  ${figure.padStart(22)}  ${target.padEnd(17)}  ${verdict}`);
  }
  for (const line of pictures.differing) console.log(`  differs: example ${line}`);
} finally {
  await browser.close();
  rmSync(scratch, { recursive: true, force: true });
}
