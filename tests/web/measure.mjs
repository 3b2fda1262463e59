// The web page's size and speed in headless chromium: the file and its
// gzipped size, the time from loading the page to the title screen, the
// main thread's busy share while the program waits for a key, and the
// sweep's 61 frames against the clock. The browser tests report these; run
// directly (scripts/measure-web), this prints the report for
// docs/performance.md from several runs.
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import {
  launchBrowser,
  openPage,
  pagePath,
  pressAndWait,
  programState,
  untilTheProgramWaits,
} from "./browser.mjs";

export function fileSizes() {
  const page = readFileSync(pagePath);
  return { bytes: page.length, gzippedBytes: gzipSync(page, { level: 9 }).length };
}

// Milliseconds from the start of the page's navigation to the first wait
// for a key, the title screen drawn; and to the next frame painted after it.
export async function loadToTitle(browser) {
  const { page } = await openPage(browser);
  await untilTheProgramWaits(page);
  const times = await page.evaluate(() => new Promise(resolve => {
    const waiting = performance.getEntriesByName("tessal-first-wait")[0].startTime;
    requestAnimationFrame(() => resolve({ waiting, painted: performance.now() }));
  }));
  await page.close();
  return times;
}

// The share of wall time the page's main thread is busy while the program
// waits for a key at the title screen, over `milliseconds`.
export async function idleBusyShare(browser, milliseconds = 3000) {
  const { page } = await openPage(browser);
  await untilTheProgramWaits(page);
  // The wait as it stands, after the start-up's last tasks (the first
  // paint, the help's fonts, the compiled code's collection).
  await new Promise(done => setTimeout(done, 500));
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const taskSeconds = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return metrics.find(metric => metric.name === "TaskDuration").value;
  };
  const busyBefore = await taskSeconds();
  const start = process.hrtime.bigint();
  await new Promise(done => setTimeout(done, milliseconds));
  const busyAfter = await taskSeconds();
  const wall = Number(process.hrtime.bigint() - start) / 1e9;
  const { state } = await programState(page);
  await page.close();
  if (state !== "waiting") {
    throw new Error(`the program was ${state}, not waiting, while measured`);
  }
  return (busyAfter - busyBefore) / wall;
}

// Milliseconds from the key that starts the sweep (after the side view) to
// the wait for "m" after its last frame, timed inside the page; `link` is
// joined to the link's keys, `tempo` chosen in "Tempo" before the sweep.
export async function sweepDuration(browser, body = "1", { link = "", tempo = null } = {}) {
  const { page } = await openPage(browser,
    "keys=" + encodeURIComponent(`x1<Enter>${body}<Enter>a`) + link);
  await untilTheProgramWaits(page);
  if (tempo !== null) {
    await page.select("#tempo", tempo);
  }
  await page.evaluate(() => {
    window.measuredWaits = [];
    const sleepUntilKey = tessalPage.sleepUntilKey;
    tessalPage.sleepUntilKey = () => {
      window.measuredWaits.push(performance.now());
      return sleepUntilKey();
    };
    window.addEventListener("keydown", () => {
      window.measuredKey = performance.now();
    }, true);
  });
  await pressAndWait(page, "b", 15000);
  const milliseconds = await page.evaluate(() => window.measuredWaits[0] - window.measuredKey);
  await page.close();
  return milliseconds;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function report(runs) {
  const session = await launchBrowser();
  try {
    const sizes = fileSizes();
    const loads = [];
    const paints = [];
    const idle = [];
    const sweeps = [];
    for (let run = 0; run < runs; run++) {
      const load = await loadToTitle(session.browser);
      loads.push(load.waiting);
      paints.push(load.painted);
      idle.push(await idleBusyShare(session.browser));
      sweeps.push(await sweepDuration(session.browser, ["1", "2", "3"][run % 3]));
    }
    const format = (values, digits) => values.map(value => value.toFixed(digits)).join(", ");
    console.log(`page: ${sizes.bytes} bytes (${(sizes.bytes / 1024).toFixed(1)} KiB), ` +
      `gzipped ${sizes.gzippedBytes} bytes (${(sizes.gzippedBytes / 1024).toFixed(1)} KiB)`);
    console.log(`load to title (ms, median of ${runs}): ${median(loads).toFixed(1)}; ` +
      `painted ${median(paints).toFixed(1)}; each: ${format(loads, 1)}`);
    console.log(`idle main-thread busy share (%, median): ${(median(idle) * 100).toFixed(3)}; ` +
      `each: ${format(idle.map(share => share * 100), 3)}`);
    console.log(`sweep of 61 frames (ms, median): ${median(sweeps).toFixed(1)}; ` +
      `each: ${format(sweeps, 1)}; off 4 s by at most ` +
      `${(Math.max(...sweeps.map(ms => Math.abs(ms - 4000))) / 40).toFixed(2)} %`);
  } finally {
    await session.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  await report(Number(process.argv[2] ?? 5));
}
