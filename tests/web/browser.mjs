// Debian's chromium, headless, driven by puppeteer-core (which downloads no
// browser of its own), and what the tests ask of the program's page: open
// it from file://, wait until the program waits for a key, read the
// canvas back as colour numbers.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

import puppeteer from "puppeteer-core";

export const pagePath = resolve(process.env.TESSAL_PAGE ?? "build-web/tessalvorkantion.html");
export const pageAddress = pathToFileURL(pagePath).href;
const chromium = process.env.TESSAL_CHROMIUM ?? "/usr/bin/chromium";

// A fresh profile each time, nothing the browser would fetch or sync on its
// own, and chromium's sandbox only where it can work: not as root.
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "tessal-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page; `fragment` is what follows "#" in its address.
export async function openPage(browser, fragment = "", viewport = { width: 1000, height: 760 }) {
  const page = await browser.newPage();
  const problems = [];
  page.on("pageerror", error => problems.push(error.message));
  await page.setViewport(viewport);
  await page.goto(pageAddress + (fragment ? "#" + fragment : ""));
  return { page, problems };
}

export function programState(page) {
  return page.evaluate(() => ({
    state: document.documentElement.dataset.program,
    waits: Number(document.documentElement.dataset.waits ?? 0),
  }));
}

// Waits until the program sleeps for its next key (more waits than
// `waitsBefore`) or has ended.
export async function untilTheProgramWaits(page, waitsBefore = 0, timeout = 15000) {
  await page.waitForFunction(
    before => {
      const root = document.documentElement;
      return root.dataset.program === "ended" ||
        (root.dataset.program === "waiting" && Number(root.dataset.waits) > before);
    },
    { timeout, polling: 10 },
    waitsBefore);
}

// Presses one key and waits until the program waits for the next one.
export async function pressAndWait(page, key, timeout) {
  const { waits } = await programState(page);
  await page.keyboard.press(key);
  await untilTheProgramWaits(page, waits, timeout);
}

// The canvas read back: its size and one colour number per pixel, found
// by the palette's exact RGB (255 for a colour that is none of the four).
export function canvasPixels(page, palette) {
  return page.evaluate(rgb => {
    const canvas = document.querySelector("canvas");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const colours = new Map();
    for (let index = 0; index < 4; index++) {
      colours.set((rgb[index * 3] << 16) | (rgb[index * 3 + 1] << 8) | rgb[index * 3 + 2], index);
    }
    const numbers = [];
    for (let pixel = 0; pixel < data.length; pixel += 4) {
      const value = (data[pixel] << 16) | (data[pixel + 1] << 8) | data[pixel + 2];
      numbers.push(data[pixel + 3] === 255 && colours.has(value) ? colours.get(value) : 255);
    }
    return { width: canvas.width, height: canvas.height, pixels: numbers.join(",") };
  }, Array.from(palette)).then(read => ({
    width: read.width,
    height: read.height,
    pixels: Uint8Array.from(read.pixels.split(",").map(Number)),
  }));
}

// Where two pictures differ: the count and the first few places.
export function differences(shown, expected, width = 320) {
  const places = [];
  let count = 0;
  for (let index = 0; index < expected.length; index++) {
    if (shown[index] !== expected[index]) {
      if (count < 5) {
        places.push(`(${index % width}, ${Math.floor(index / width)}): ` +
          `${shown[index]} instead of ${expected[index]}`);
      }
      count++;
    }
  }
  return count === 0 ? "" : `${count} pixels differ, ${places.join("; ")}`;
}
