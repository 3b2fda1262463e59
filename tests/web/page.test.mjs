// The program's one web page in a real browser, compared with the native
// program: typed through real keyboard events, read back from the canvas,
// equal to the native headless screenshot of the same keys at every stop.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import {
  canvasPixels,
  differences,
  launchBrowser,
  openPage,
  pagePath,
  pressAndWait,
  programState,
  untilTheProgramWaits,
} from "./browser.mjs";
import { idleBusyShare, loadToTitle, sweepDuration } from "./measure.mjs";
import { nativeProgram, nativeRun, nativeSavedBody } from "./native.mjs";
import { readIndexedPng } from "./png.mjs";

// Puppeteer's names of the keys a key script writes in angle brackets.
const keyNames = {
  "<Enter>": "Enter",
  "<Esc>": "Escape",
  "<Backspace>": "Backspace",
  "<Left>": "ArrowLeft",
  "<Right>": "ArrowRight",
  "<Del>": "Delete",
  "<End>": "End",
};

// The keys of a script without waits, one by one, each as the script
// writes it and as puppeteer presses it: "x1<Enter>" gives x, 1, Enter.
function keysOf(script) {
  return script.replace(/\n/g, "").match(/<[^>]+>|./gu)
    .map(written => ({ written, key: keyNames[written] ?? written }));
}

let session;
let palette;

before(async () => {
  session = await launchBrowser();
  palette = nativeRun("").palette;
});

after(async () => {
  await session?.close();
});

// The page shows what the native program shows after `script`.
async function expectNativePicture(page, script, what) {
  const native = nativeRun(script);
  const shown = await canvasPixels(page, palette);
  assert.equal(shown.width, 320, `${what}: canvas width`);
  assert.equal(shown.height, 200, `${what}: canvas height`);
  assert.equal(differences(shown.pixels, native.pixels), "", `${what}: after ${JSON.stringify(script)}`);
}

async function expectNativePictureWith(page, script, options, what) {
  const native = nativeRun(script, options);
  const shown = await canvasPixels(page, palette);
  assert.equal(differences(shown.pixels, native.pixels), "", `${what}: after ${JSON.stringify(script)}`);
}

// Types the script's keys one at a time, each stop checked against the
// native program; returns everything typed so far.
async function typeChecked(page, typedSoFar, script) {
  let typed = typedSoFar;
  for (const { written, key } of keysOf(script)) {
    await pressAndWait(page, key);
    typed += written;
    await expectNativePicture(page, typed, `after ${written}`);
  }
  return typed;
}

// The sweep runs in real time: halted by "h" while it runs, its picture is
// the native one of the frame it stopped at, found among the 61.
async function haltTheSweep(page, typedSoFar, afterMilliseconds) {
  await new Promise(done => setTimeout(done, afterMilliseconds));
  const { waits } = await programState(page);
  await page.keyboard.press("h");
  await untilTheProgramWaits(page, waits);
  const shown = (await canvasPixels(page, palette)).pixels;
  for (let frame = 0; frame <= 60; frame++) {
    const script = `${typedSoFar}<wait ${frame}>h`;
    if (differences(shown, nativeRun(script).pixels) === "") {
      return script;
    }
  }
  assert.fail("the halted sweep shows no frame the native program shows when halted");
}

// The side view's key "b" starts the sweep; "h" halts it after a while and
// "w" lets it run to its last frame, where it waits for "m". Returns what
// the native program must be typed to show the same: after "w", a script's
// next key would be taken by a frame's poll unless it waits.
async function sweepHaltedAndContinued(page, typedSoFar, haltAfterMilliseconds) {
  await page.keyboard.press("b");
  const halted = await haltTheSweep(page, typedSoFar + "b", haltAfterMilliseconds);
  await pressAndWait(page, "w", 10000);
  const typed = halted + "w<wait 61>";
  await expectNativePicture(page, typed, "the sweep continued to its end");
  return typed;
}

describe("the page typed through real keyboard events", () => {
  test("the typical road, a halt, a typed body and the end, equal to the native program at every stop",
    { timeout: 120000 }, async () => {
      const { page, problems } = await openPage(session.browser);
      await untilTheProgramWaits(page);
      await expectNativePicture(page, "", "the title screen");

      let typed = await typeChecked(page, "", "x1<Enter>1<Enter>a");
      typed = await sweepHaltedAndContinued(page, typed, 900);
      typed = await typeChecked(page, typed, "m");

      // A body of two points and one edge, typed with corrections.
      const body = readFileSync(
        new URL("../fixtures/typed_bodies/two_points_one_edge.keys", import.meta.url), "utf8")
        .replace(/\n/g, "").replace(/^x2<Enter>/, "");
      typed = await typeChecked(page, typed, "2<Enter>" + body + "20<Left><Backspace>3<End><Enter>");
      typed = await typeChecked(page, typed, "a");
      typed = await sweepHaltedAndContinued(page, typed, 300);
      typed = await typeChecked(page, typed, "m3<Enter>");
      assert.equal((await programState(page)).state, "ended");
      assert.match(await page.$eval("#ended", line => line.textContent), /^The program has ended\. Start again$/);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Ctrl+C in a line entry ends the program with *Break*, shown on the screen and below it",
    { timeout: 30000 }, async () => {
      const { page } = await openPage(session.browser);
      await untilTheProgramWaits(page);
      await pressAndWait(page, "x");
      const { waits } = await programState(page);
      await page.keyboard.down("Control");
      await page.keyboard.press("c");
      await page.keyboard.up("Control");
      await untilTheProgramWaits(page, waits);
      const native = nativeRun("x<Ctrl+C>");
      assert.equal(native.status, 1);
      await expectNativePicture(page, "x<Ctrl+C>", "after Ctrl+C");
      assert.equal(await page.$eval("#messages", box => box.textContent), native.stderr.trim());
      await pressAndWait(page, "Enter");
      assert.equal((await programState(page)).state, "ended");
      assert.match(await page.$eval("#ended", line => line.textContent), /ended with an error/);
      await page.close();
    });
});

describe("the keys the program takes are kept from the browser", () => {
  test("Backspace, Tab, Ctrl+C, F4 and the arrows are the program's; F5, F11 and Ctrl+R the browser's",
    { timeout: 30000 }, async () => {
      const { page } = await openPage(session.browser);
      await untilTheProgramWaits(page);
      await pressAndWait(page, "x");
      // Seen after the page's own listener, as the browser would act on it.
      await page.evaluate(() => {
        window.keptFromTheBrowser = [];
        window.addEventListener("keydown", event => {
          window.keptFromTheBrowser.push([event.key, event.defaultPrevented]);
        });
      });
      // Ctrl+C last: it ends the program, and then the keys are the browser's.
      // A key left to the browser does what it does on any page (F5
      // reloads), which headless chromium has no menu for: what counts is
      // that the page does not prevent it.
      const keys = [
        [["Backspace"], true], [["Tab"], true], [["F4"], true], [["F5"], false], [["ArrowLeft"], true],
        [["Home"], true], [["1"], true], [["F11"], false], [["Control", "r"], false],
        [["Shift"], false], [["Control", "c"], true],
      ];
      for (const [chord] of keys) {
        for (const key of chord) {
          await page.keyboard.down(key);
        }
        for (const key of [...chord].reverse()) {
          await page.keyboard.up(key);
        }
      }
      const seen = await page.evaluate(() => window.keptFromTheBrowser);
      const expected = keys.map(([chord, kept]) => [chord.at(-1), kept]);
      // Ctrl+C and Ctrl+R also report the Control key going down on its own.
      assert.deepEqual(seen.filter(([key]) => key !== "Control"),
        expected.map(([key, kept]) => [key === "c" ? "c" : key, kept]));
      await page.close();
    });

  test("the keypad's decimal key types a point on a German layout, where it gives a comma",
    { timeout: 30000 }, async () => {
      const { page } = await openPage(session.browser);
      await untilTheProgramWaits(page);
      await pressAndWait(page, "x");
      const cdp = await page.createCDPSession();
      // What chromium reports for the key on a German layout: "," at the
      // keypad's place; the main keyboard's comma stays a comma.
      const press = async (key, code, keyCode) => {
        const { waits } = await programState(page);
        for (const type of ["keyDown", "keyUp"]) {
          await cdp.send("Input.dispatchKeyEvent", {
            type, key, code, text: type === "keyDown" ? key : undefined,
            windowsVirtualKeyCode: keyCode, location: code.startsWith("Numpad") ? 3 : 0,
          });
        }
        await untilTheProgramWaits(page, waits);
      };
      await pressAndWait(page, "2");
      await press(",", "NumpadDecimal", 110);
      await pressAndWait(page, "5");
      await expectNativePicture(page, "x2.5", "2, the keypad's decimal key and 5");
      await press(",", "Comma", 188);
      await expectNativePicture(page, "x2.5,", "then the main keyboard's comma");
      await page.close();
    });

  test("the first key unlocks the sound, and a key the line entry refuses beeps",
    { timeout: 30000 }, async () => {
      const page = await session.browser.newPage();
      // Counts the page's audio contexts and the tones it starts.
      await page.evaluateOnNewDocument(() => {
        window.heard = { contexts: 0, tones: 0 };
        const Original = window.AudioContext;
        window.AudioContext = class extends Original {
          constructor(...options) {
            super(...options);
            window.heard.contexts += 1;
          }
          createOscillator() {
            const oscillator = super.createOscillator();
            const start = oscillator.start.bind(oscillator);
            oscillator.start = (...when) => {
              window.heard.tones += 1;
              return start(...when);
            };
            return oscillator;
          }
        };
      });
      const { pageAddress } = await import("./browser.mjs");
      await page.goto(pageAddress);
      await untilTheProgramWaits(page);
      assert.deepEqual(await page.evaluate(() => window.heard), { contexts: 0, tones: 0 });
      await pressAndWait(page, "x");
      await page.waitForFunction(() => window.heard.contexts === 1, { timeout: 5000 });
      // F1 means nothing to a line entry: it beeps and the line stays.
      await pressAndWait(page, "F1");
      await page.waitForFunction(() => window.heard.tones === 1, { timeout: 5000 });
      await expectNativePicture(page, "x<F1>", "after F1 in the line entry");
      await page.close();
    });

  test("Alt+Enter switches to full screen and back without reaching the program",
    { timeout: 30000 }, async () => {
      const { page } = await openPage(session.browser);
      await untilTheProgramWaits(page);
      const before = await programState(page);
      const fullScreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
      await page.keyboard.down("Alt");
      await page.keyboard.press("Enter");
      await page.keyboard.up("Alt");
      await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
      assert.equal(await fullScreen(), "frame");
      await page.keyboard.down("Alt");
      await page.keyboard.press("Enter");
      await page.keyboard.up("Alt");
      await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
      // Still the title screen's one wait: no key reached the program.
      assert.deepEqual(await programState(page), before);
      await expectNativePicture(page, "", "the title screen after full screen");
      await page.close();
    });

  test("the sweep keeps its pace against the clock (reported; judged only against a lost pace)",
    { timeout: 30000 }, async t => {
      const milliseconds = await sweepDuration(session.browser, "2");
      t.diagnostic(`the 61 frames of the sweep took ${milliseconds.toFixed(1)} ms (4000 ms intended)`);
      assert.ok(milliseconds > 3000 && milliseconds < 6000, `${milliseconds} ms`);
    });

  test("frame-ms= in the link and Tempo on the page set the sweep's pace", { timeout: 60000 }, async () => {
    // 61 frames of 20 ms, and "schnell", the whole sweep in one second.
    const linked = await sweepDuration(session.browser, "3", { link: "&frame-ms=20" });
    assert.ok(linked > 61 * 20 - 100 && linked < 2500, `frame-ms=20: ${linked} ms`);
    const fast = await sweepDuration(session.browser, "1", { tempo: "16393" });
    assert.ok(fast > 900 && fast < 2500, `Tempo schnell: ${fast} ms`);
    const { page } = await openPage(session.browser, "frame-ms=150");
    await untilTheProgramWaits(page);
    assert.equal(await page.$eval("#tempo", choice => choice.selectedOptions[0].textContent),
      "150 ms/Bild");
    await page.close();
  });
});

describe("a link with #keys= opens a prepared state", () => {
  const scripts = [
    ["the pyramid halted after frame 12", "x1<Enter>2<Enter>ab<wait 12>h"],
    ["the cuboid's sweep at its end", "x\n1<Enter>\n3<Enter>\nab"],
    ["a typed body at its magnification prompt",
      readFileSync(new URL("../fixtures/typed_bodies/two_points_one_edge.keys", import.meta.url), "utf8")],
    ["umlauts and a tab typed into a line entry", "x1<Enter>1ä<Tab>ü<Left>"],
  ];
  for (const [what, script] of scripts) {
    test(what, { timeout: 30000 }, async () => {
      const { page, problems } = await openPage(session.browser, "keys=" + encodeURIComponent(script));
      await untilTheProgramWaits(page);
      await expectNativePicture(page, script, what);
      assert.equal(await page.$eval("#messages", box => box.textContent), "");
      // Then the keyboard takes over.
      await pressAndWait(page, "Escape");
      await expectNativePicture(page, script + "<Esc>", `${what}, then Esc`);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test("the README's link opens what its script shows natively", { timeout: 30000 }, async () => {
    const readme = readFileSync(new URL("../../README.md", import.meta.url), "utf8");
    const link = readme.match(/tessalvorkantion\.html#(keys=\S+)/);
    assert.ok(link, "the README shows a link with #keys=");
    const script = decodeURIComponent(link[1].slice("keys=".length));
    const { page } = await openPage(session.browser, link[1]);
    await untilTheProgramWaits(page);
    await expectNativePicture(page, script, "the README's link");
    await page.close();
  });

  test("after the end, Neu starten starts the program again with the link's aspect, not its keys",
    { timeout: 30000 }, async () => {
      const { page } = await openPage(session.browser, "keys=" + encodeURIComponent("x3<Enter>") + "&aspect=4:3");
      await untilTheProgramWaits(page);
      assert.equal((await programState(page)).state, "ended");
      await expectNativePicture(page, "x3<Enter>", "the screen Ende cleared");
      await Promise.all([page.waitForNavigation(), page.click("#ended a")]);
      await untilTheProgramWaits(page);
      assert.deepEqual(await programState(page), { state: "waiting", waits: 1 });
      assert.equal(await page.evaluate(() => location.hash), "#aspect=4:3");
      await expectNativePicture(page, "", "the title screen again");
      await page.close();
    });

  test("a key script that does not parse shows its error line and the program starts without it",
    { timeout: 30000 }, async () => {
      const script = "x1<Enter>\n2<Entr>";
      const { page } = await openPage(session.browser, "keys=" + encodeURIComponent(script) + "&aspect=4:3",
        { width: 1400, height: 1100 });
      await untilTheProgramWaits(page);
      await expectNativePicture(page, "", "the title screen");
      const native = nativeRun(script);
      assert.equal(native.status, 2);
      const nativeLine = native.stderr.trim().replace("standard input:", "#keys:");
      assert.equal(await page.$eval("#messages", box => box.textContent), nativeLine);
      // The link's aspect still holds: 4:3, each row of pixels the nearest
      // whole number to 1.2 times their width tall, here 5 by 4.
      const size = await page.$eval("canvas", canvas => [canvas.clientWidth, canvas.clientHeight]);
      assert.deepEqual(size, [320 * 4, 200 * 5]);
      await page.close();
    });
});

describe("the page's messages in the browser's language", () => {
  for (const [language, locale] of [["de-DE", "de_DE.UTF-8"], ["de", "de_AT.UTF-8"], ["en-US", "C.UTF-8"],
    ["fr-FR", "fr_FR.UTF-8"]]) {
    test(`navigator.language ${language}: the lines the native program says under LANG=${locale}`,
      { timeout: 30000 }, async () => {
        const page = await session.browser.newPage();
        await page.evaluateOnNewDocument(tag => {
          Object.defineProperty(navigator, "language", { get: () => tag });
        }, language);
        const { pageAddress } = await import("./browser.mjs");
        const script = "x1<Enter>\n2<Entr>";
        await page.goto(pageAddress + "#keys=" + encodeURIComponent(script) + "&aspect=wide&frame-ms=fast");
        await untilTheProgramWaits(page);
        const shown = await page.$$eval("#messages p", lines => lines.map(line => line.textContent));
        const keysLine = nativeRun(script, [], locale).stderr.trim().replace(/^(tessalvorkantion: )[^:]*:/, "$1#keys:");
        const aspectLine = nativeRun("", ["--aspect", "wide"], locale).stderr.split("\n")[0]
          .replace("--aspect", "#aspect");
        assert.equal(shown[0], keysLine);
        assert.equal(shown[1], aspectLine);
        const german = language.startsWith("de");
        assert.match(shown[0], german ? /unbekannte Taste <Entr>$/ : /unknown key <Entr>$/);
        assert.match(shown[2], german ? /falscher Wert für #frame-ms: fast \(0 bis 60000\)$/
          : /bad value for #frame-ms: fast \(0 to 60000\)$/);
        // And the line at the end, after "Ende".
        for (const key of ["x", "3", "Enter"]) {
          await pressAndWait(page, key);
        }
        assert.equal(await page.$eval("#ended", line => line.textContent),
          german ? "Programm beendet. Neu starten" : "The program has ended. Start again");
        await page.close();
      });
  }
});

describe("a long link", () => {
  // The page's memory is fixed: a link fragment of 512 KiB is the most it
  // reads, as 16 MiB is the most a native key script may hold.
  test("a link longer than the page reads shows its one line and the program starts without it",
    { timeout: 60000 }, async () => {
      for (const length of [600 * 1024, 1536 * 1024]) {
        const { page, problems } = await openPage(session.browser, "keys=" + "x".repeat(length));
        await untilTheProgramWaits(page);
        await expectNativePicture(page, "", `the title screen after a link of ${length} bytes`);
        assert.equal(await page.$eval("#messages", box => box.textContent),
          "tessalvorkantion: the link is longer than 512 KiB, the most the page reads");
        assert.deepEqual(problems, []);
        await page.close();
      }
    });

  test("a link just within the limit is typed", { timeout: 60000 }, async () => {
    const script = "x" + "<wait 1>".repeat(37000);
    const fragment = "keys=" + encodeURIComponent(script);
    assert.ok(fragment.length <= 512 * 1024 && fragment.length > 500 * 1024);
    const { page, problems } = await openPage(session.browser, fragment);
    await untilTheProgramWaits(page);
    await expectNativePicture(page, script, "the menu after the waits");
    assert.equal(await page.$eval("#messages", box => box.textContent), "");
    assert.deepEqual(problems, []);
    await page.close();
  });

  // Keys that need no wait, typed for seconds: the browser still gets its
  // turn, so that the page answers within 100 ms all along (the first
  // answer, while the page loads and reads its link, aside).
  test("a long script typed from the link leaves the page responsive", { timeout: 120000 }, async () => {
    const script = "x" + "1<Enter>4<Enter>".repeat(20000);
    const { page, problems } = await openPage(session.browser, "keys=" + encodeURIComponent(script));
    const answers = [];
    for (let sample = 0; sample < 3000; sample++) {
      const asked = Date.now();
      const state = await page.evaluate(() => document.documentElement.dataset.program);
      answers.push(Date.now() - asked);
      if (state === "waiting" || state === "ended") {
        break;
      }
      await new Promise(resolve => setTimeout(resolve, 20));
    }
    assert.ok(answers.length > 10, `typed in ${answers.length} answers: too short to tell`);
    const slowest = Math.max(...answers.slice(1));
    assert.ok(slowest < 100, `the page took ${slowest} ms to answer while it typed`);
    await untilTheProgramWaits(page);
    await expectNativePicture(page, script, "the menu after the cycles");
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe("the page itself", () => {
  test("it is one file: no other file is loaded, and it holds the program", { timeout: 30000 }, async () => {
    const page = await session.browser.newPage();
    const requests = [];
    page.on("request", request => requests.push(request.url()));
    const { pageAddress } = await import("./browser.mjs");
    await page.goto(pageAddress);
    await untilTheProgramWaits(page);
    assert.deepEqual(requests.filter(url => !url.startsWith("data:")), [pageAddress]);
    // The program's screen, and the explanation panel's beside it.
    assert.deepEqual(await page.$$eval("canvas", canvases => canvases.map(canvas => canvas.id)),
      ["screen", "panel"]);
    assert.ok(statSync(pagePath).size <= 512 * 1024, "at most 512 KiB");
    await page.close();
  });

  test("the canvas is shown at the largest whole scale in device pixels, and re-fits",
    { timeout: 30000 }, async () => {
      const { page } = await openPage(session.browser, "", { width: 1000, height: 760, deviceScaleFactor: 2 });
      await untilTheProgramWaits(page);
      const shownSize = () => page.$eval("canvas", canvas => [
        canvas.getBoundingClientRect().width * devicePixelRatio,
        canvas.getBoundingClientRect().height * devicePixelRatio,
        getComputedStyle(canvas).imageRendering]);
      const [width, height, rendering] = await shownSize();
      assert.equal(rendering, "pixelated");
      const scale = width / 320;
      assert.ok(Number.isInteger(scale) && scale >= 1, `${width} device pixels wide`);
      assert.equal(height, 200 * scale);
      // One more and it would not fit the window above the line of buttons.
      const room = await page.evaluate(() =>
        [innerWidth * devicePixelRatio,
          (innerHeight - document.getElementById("bar").offsetHeight) * devicePixelRatio]);
      assert.ok(320 * (scale + 1) > room[0] || 200 * (scale + 1) > room[1], `scale ${scale} in ${room}`);
      // At 700 pixels the line of buttons takes three rows: 560 leaves room for scale 2.
      await page.setViewport({ width: 700, height: 560, deviceScaleFactor: 1 });
      await page.waitForFunction(() => document.querySelector("canvas").clientWidth === 640);
      await page.close();
    });

  test("full screen refits the picture also when the window keeps its size", { timeout: 30000 }, async () => {
    // 1300 x 820: scale 3 above the line of buttons, 4 in full screen.
    const { page } = await openPage(session.browser, "", { width: 1300, height: 820 });
    await untilTheProgramWaits(page);
    const width = () => page.$eval("canvas", canvas => canvas.clientWidth);
    assert.equal(await width(), 960);
    const innerSize = await page.evaluate(() => [innerWidth, innerHeight]);
    await page.click("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
    assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight]), innerSize);
    await page.waitForFunction(() => document.querySelector("canvas").clientWidth === 1280, { timeout: 5000 });
    await page.keyboard.down("Alt");
    await page.keyboard.press("Enter");
    await page.keyboard.up("Alt");
    await page.waitForFunction(() => document.querySelector("canvas").clientWidth === 960, { timeout: 5000 });
    await page.close();
  });

  test("in full screen the panel stands beside the picture, both at the scale that fits the screen",
    { timeout: 30000 }, async () => {
      // 1300 x 420: side by side at scale 1 above the line of buttons (fewer
      // than 400 rows left), 2 in full screen (420 rows, 1300 columns).
      const { page } = await openPage(session.browser, "", { width: 1300, height: 420 });
      await untilTheProgramWaits(page);
      await page.click("#explain");
      const widths = () => page.evaluate(() =>
        ["screen", "panel"].map(id => document.getElementById(id).clientWidth));
      await page.waitForFunction(() => document.getElementById("panel").clientWidth === 320);
      assert.deepEqual(await widths(), [320, 320]);
      await page.click("#fullscreen");
      await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
      await page.waitForFunction(() => document.getElementById("panel").clientWidth === 640 &&
        document.getElementById("screen").getBoundingClientRect().right ===
        document.getElementById("panel").getBoundingClientRect().left, { timeout: 5000 });
      const inFull = await page.evaluate(() => ["screen", "panel"].map(id => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [box.top, box.width, box.height];
      }));
      assert.deepEqual(inFull[0], inFull[1]);
      assert.deepEqual(inFull[0].slice(1), [640, 400]);
      await page.close();
    });

  for (const [viewport, scale] of [[{ width: 1280, height: 800 }, 2], [{ width: 1920, height: 1080 }, 3],
    [{ width: 600, height: 900 }, 1]]) {
    const beside = viewport.width >= 640;
    test(`at ${viewport.width} x ${viewport.height} the panel stands ${beside ? "beside" : "below"} ` +
      `the picture at scale ${scale}, the window's panel pixel for pixel`, { timeout: 30000 }, async () => {
      const script = "x1<Enter>2<Enter>ab<wait 12>h";
      const { page } = await openPage(session.browser, "keys=" + encodeURIComponent(script), viewport);
      await untilTheProgramWaits(page);
      await page.click("#explain");
      const boxes = () => page.evaluate(() => ["screen", "panel"].map(id => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [box.left, box.top, box.width, box.height];
      }));
      await page.waitForFunction(
        wanted => document.getElementById("panel").clientWidth === wanted, { timeout: 5000 }, 320 * scale);
      const [screen, panel] = await boxes();
      assert.deepEqual(screen.slice(2), [320 * scale, 200 * scale]);
      assert.deepEqual(panel.slice(2), [320 * scale, 200 * scale]);
      if (beside) {
        assert.deepEqual([panel[0], panel[1]], [screen[0] + screen[2], screen[1]]);
      } else {
        assert.deepEqual([panel[0], panel[1]], [screen[0], screen[1] + screen[3]]);
      }
      // The panel's picture is the right half of the native --explain screenshot.
      const native = nativeRun(script, ["--explain"]);
      const right = native.pixels.filter((_, index) => index % 640 >= 320);
      const shown = await page.evaluate(() => {
        const canvas = document.getElementById("panel");
        return Array.from(canvas.getContext("2d").getImageData(0, 0, 320, 200).data);
      });
      const colour = new Map(Array.from({ length: 4 }, (_, index) =>
        [`${palette[index * 3]},${palette[index * 3 + 1]},${palette[index * 3 + 2]}`, index]));
      const numbers = [];
      for (let pixel = 0; pixel < shown.length; pixel += 4) {
        numbers.push(colour.get(`${shown[pixel]},${shown[pixel + 1]},${shown[pixel + 2]}`) ?? 255);
      }
      assert.equal(differences(numbers, right), "");
      // Unticked, the panel goes and the picture takes the room again.
      await page.click("#explain");
      assert.equal(await page.$eval("#panel", canvas => canvas.hidden), true);
      await page.close();
    });
  }

  test("Erklärungen shows the explanation panel's text below the canvas; the canvas stays as it is",
    { timeout: 30000 }, async () => {
      const script = "x1<Enter>3<Enter>ab<wait 30>h";
      const { page, problems } = await openPage(session.browser, "keys=" + encodeURIComponent(script));
      await untilTheProgramWaits(page);
      const explanation = () => page.$eval("#explanation", box => ({
        shown: !box.hidden, lines: box.textContent.split("\n") }));
      assert.equal((await explanation()).shown, false);
      await page.click("#explain");
      const halted = await explanation();
      assert.equal(halted.shown, true);
      for (const line of [" Körper: Quader", " Unten rechts: Axonometrie",
        " Normale Axonometrie, Bild 30 (0 bis 60)", "   xz: 120°   yz: 120°   xy: 120°",
        "   x: 0,816   y: 0,816   z: 0,816", "   Summe der Quadrate: 2,000 (immer 2)",
        " isometrisch: alle drei gleich", " Angehalten. Weiter mit w."]) {
        assert.ok(halted.lines.includes(line), `${JSON.stringify(line)} in ${JSON.stringify(halted.lines)}`);
      }
      await expectNativePicture(page, script, "with Erklärungen ticked");
      // The keyboard stays the program's: "w" goes on to the end of the sweep.
      await pressAndWait(page, "w");
      assert.ok((await explanation()).lines.includes(" Normale Axonometrie, Bild 60 (0 bis 60)"));
      await expectNativePicture(page, script + "w<wait 30>", "after w, with Erklärungen ticked");
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Weitere Risse (more=1): the further pictures as --more-pictures draws them, the true lengths below",
    { timeout: 30000 }, async () => {
      const script = "x1<Enter>2<Enter>ab<wait 61>k";
      const { page, problems } = await openPage(session.browser,
        "keys=" + encodeURIComponent(script) + "&more=1");
      await untilTheProgramWaits(page);
      assert.equal(await page.$eval("#more", box => box.checked), true);
      const native = nativeRun(script, ["--more-pictures"]);
      const shown = await canvasPixels(page, palette);
      assert.equal(differences(shown.pixels, native.pixels), "", "the Kavalierriss");
      const table = await page.$eval("#lengths", box => ({
        shown: !box.hidden,
        rows: [...box.querySelectorAll("tr")].map(row => [...row.cells].map(cell => cell.textContent)),
      }));
      assert.equal(table.shown, true);
      assert.equal(table.rows.length, 9);
      assert.deepEqual(table.rows[0].slice(0, 3), ["Kante", "Anfangspunkt", "Endpunkt"]);
      // The edge to the apex: sqrt 2 in the Grundriss, sqrt 6 long, 54.74 degrees.
      assert.deepEqual(table.rows[5], ["5", "1", "5", "1.414", "2.236", "2.236", "2.449", "54.74", "24.09"]);
      // "d" goes on to the dimetric picture, as in the native run.
      await pressAndWait(page, "d");
      await expectNativePictureWith(page, script + "d", ["--more-pictures"], "the dimetric picture");
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Without more=1 no table and no further picture; ticking Weitere Risse starts anew with it",
    { timeout: 30000 }, async () => {
      const script = "x1<Enter>2<Enter>ab<wait 61>k";
      const { page, problems } = await openPage(session.browser, "keys=" + encodeURIComponent(script));
      await untilTheProgramWaits(page);
      assert.equal(await page.$eval("#lengths", box => box.hidden), true);
      await expectNativePicture(page, script, "k without more=1");
      await Promise.all([page.waitForNavigation(), page.click("#more")]);
      assert.match(await page.evaluate(() => location.hash), /^#more=1$/);
      assert.equal(await page.$eval("#more", box => box.checked), true);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Sichtbarkeit, ticked by the link's visibility=1, dashes hidden edges as --visibility does; unticked, the next frames are plain",
    { timeout: 30000 }, async () => {
      const script = "x1<Enter>1<Enter>ab<wait 30>h";
      const { page, problems } = await openPage(session.browser,
        "keys=" + encodeURIComponent(script) + "&visibility=1");
      await untilTheProgramWaits(page);
      assert.equal(await page.$eval("#visibility", box => box.checked), true);
      const native = nativeRun(script, ["--visibility"]);
      assert.equal(differences((await canvasPixels(page, palette)).pixels, native.pixels), "",
        "halted at the isometric frame, its three hidden edges dashed");
      assert.notEqual(differences(native.pixels, nativeRun(script).pixels), "",
        "the dashes show in the native picture");
      // Unticked, the link says so, and the sweep goes on without dashes:
      // the first frame erases the dashed one as it was drawn, so the last
      // frame is the native program's without the option.
      await page.click("#visibility");
      assert.equal(await page.evaluate(() => location.hash.includes("visibility")), false);
      await pressAndWait(page, "w", 10000);
      await expectNativePicture(page, script + "w<wait 30>", "after w, Sichtbarkeit unticked");
      await page.click("#visibility");
      assert.match(await page.evaluate(() => location.hash), /&visibility=1$/);
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Bild speichern downloads the indexed PNG the native --screenshot writes", { timeout: 30000 }, async () => {
    const folder = mkdtempSync(join(tmpdir(), "tessal-download-"));
    try {
      const script = "x1<Enter>1<Enter>ab<wait 20>h";
      const { page } = await openPage(session.browser, "keys=" + encodeURIComponent(script));
      const cdp = await page.createCDPSession();
      await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
      await untilTheProgramWaits(page);
      await page.click("#save");
      const file = join(folder, "tessalvorkantion.png");
      for (let tries = 0; tries < 100 && !readdirSync(folder).includes("tessalvorkantion.png"); tries++) {
        await new Promise(done => setTimeout(done, 50));
      }
      const saved = readIndexedPng(readFileSync(file));
      const native = nativeRun(script);
      assert.equal(saved.width, 320);
      assert.equal(saved.height, 200);
      assert.deepEqual(Array.from(saved.palette), Array.from(native.palette));
      assert.equal(differences(saved.pixels, native.pixels), "");
      // The button gives the keyboard back to the program.
      await pressAndWait(page, "w", 10000);
      await expectNativePicture(page, script + "w", "continued after saving");
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  // Waits for a download named `name` in `folder` and returns its bytes.
  async function downloaded(folder, name) {
    for (let tries = 0; tries < 100 && !readdirSync(folder).includes(name); tries++) {
      await new Promise(done => setTimeout(done, 50));
    }
    return readFileSync(join(folder, name));
  }

  test("Bild speichern at a picture scale and in print colours gives the native picture", { timeout: 30000 }, async () => {
    const folder = mkdtempSync(join(tmpdir(), "tessal-download-"));
    try {
      const script = "x1<Enter>3<Enter>ab<wait 20>h";
      for (const [fragment, options] of [["", ["--picture-scale", "2", "--print-colours"]],
                                         ["&aspect=4:3", ["--picture-scale", "4", "--aspect", "4:3"]]]) {
        const { page } = await openPage(session.browser, "keys=" + encodeURIComponent(script) + fragment);
        const cdp = await page.createCDPSession();
        await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
        await untilTheProgramWaits(page);
        await page.select("#save-scale", options[1]);
        if (options.includes("--print-colours")) {
          await page.click("#print-colours");
        }
        await page.click("#save");
        const saved = readIndexedPng(await downloaded(folder, "tessalvorkantion.png"));
        rmSync(join(folder, "tessalvorkantion.png"));
        const native = nativeRun(script, options);
        const scale = Number(options[1]);
        const tall = fragment ? Math.round(1.2 * scale) : scale;
        assert.equal(saved.width, 320 * scale, fragment);
        assert.equal(saved.height, 200 * tall, fragment);
        assert.deepEqual(Array.from(saved.palette), Array.from(native.palette), fragment);
        assert.equal(differences(saved.pixels, native.pixels, 320 * scale), "", fragment);
        await page.close();
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test("Arbeitsblatt downloads the sheet the native --worksheet writes", { timeout: 30000 }, async () => {
    const folder = mkdtempSync(join(tmpdir(), "tessal-download-"));
    try {
      const script = "x1<Enter>1<Enter>ab<wait 12>h";
      const { page, problems } = await openPage(session.browser, "keys=" + encodeURIComponent(script));
      const cdp = await page.createCDPSession();
      await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
      await untilTheProgramWaits(page);
      let solution = "";
      for (const [blank, value, options] of [
        ["", "-1", []],
        ["grundriss", "1", ["--worksheet-blank", "grundriss"]],
        ["with visibility", "-1", ["--visibility"]],
      ]) {
        if (blank === "with visibility") {
          await page.click("#visibility");
        }
        await page.select("#worksheet-blank", value);
        await page.click("#worksheet");
        const sheet = (await downloaded(folder, "arbeitsblatt.svg")).toString("utf8");
        rmSync(join(folder, "arbeitsblatt.svg"));
        const nativeSheet = join(folder, "native.svg");
        const run = spawnSync(nativeProgram,
          ["--headless", "--keys", "-", "--worksheet", nativeSheet, ...options],
          { input: script, encoding: "utf8", timeout: 60000 });
        assert.equal(run.status, 0, run.stderr);
        assert.equal(sheet, readFileSync(nativeSheet, "utf8"), blank || "the solution");
        if (blank === "") {
          solution = sheet;
        }
      }
      // The browser renders the sheet: A4 at 96 pixels an inch, with its lines.
      const viewer = await session.browser.newPage();
      const rendered = await viewer.evaluate(async text => {
        const image = new Image();
        image.src = "data:image/svg+xml;base64," + btoa(unescape(encodeURIComponent(text)));
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
        let dark = 0;
        for (let i = 0; i < data.length; i += 4) {
          dark += data[i + 3] > 0 && data[i] < 128 ? 1 : 0;
        }
        return { width: image.naturalWidth, height: image.naturalHeight, dark };
      }, solution);
      await viewer.close();
      assert.ok(Math.abs(rendered.width - 1123) <= 1 && Math.abs(rendered.height - 794) <= 1,
        JSON.stringify(rendered));
      assert.ok(rendered.dark > 5000, JSON.stringify(rendered));
      // The keyboard stays the program's.
      await pressAndWait(page, "w", 10000);
      assert.deepEqual(problems, []);
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test("Arbeitsblatt before any body says so and downloads nothing", { timeout: 30000 }, async () => {
    const { page } = await openPage(session.browser, "keys=x");
    await untilTheProgramWaits(page);
    await page.click("#worksheet");
    const lines = await page.$$eval("#messages p", paragraphs => paragraphs.map(p => p.textContent));
    assert.ok(lines.some(line => line.startsWith("Arbeitsblatt: noch kein Körper gezeigt")), lines.join("\n"));
    await page.close();
  });

  test("load time and idle busy share, reported (docs/performance.md has the targets)",
    { timeout: 30000 }, async t => {
      const load = await loadToTitle(session.browser);
      t.diagnostic(`from loading the page to the title screen: ${load.waiting.toFixed(1)} ms ` +
        `(painted at ${load.painted.toFixed(1)} ms)`);
      const share = await idleBusyShare(session.browser, 2000);
      t.diagnostic(`main thread busy while waiting for a key: ${(share * 100).toFixed(3)} % of wall time`);
    });
});

describe("bodies on the page: the form, a file dropped or chosen, the body saved, the link copied", () => {
  const housePath = new URL("../../docs/anleitung/haus.obj", import.meta.url).pathname;
  // The house in the short form of #body=: its points, its edges in runs
  // as they follow one another, its magnification.
  const houseShort = "0,0,0_4,0,0_4,3,0_0,3,0_0,0,3_4,0,3_4,3,3_0,3,3_0,1.5,5_4,1.5,5" +
    "~1-2-3-4-1_5-6-7-8-5_1-5_2-6_3-7_4-8_5-9_8-9_6-10_7-10_9-10~8";
  const housePoints = [[0, 0, 0], [4, 0, 0], [4, 3, 0], [0, 3, 0], [0, 0, 3], [4, 0, 3], [4, 3, 3],
    [0, 3, 3], [0, "1,5", 5], [4, "1.5", 5]];
  const houseEdges = [[1, 2], [2, 3], [3, 4], [4, 1], [5, 6], [6, 7], [7, 8], [8, 5], [1, 5], [2, 6],
    [3, 7], [4, 8], [5, 9], [8, 9], [6, 10], [7, 10], [9, 10]];

  async function expectNativeHouse(page, script, what) {
    const native = nativeRun(script, ["--body", housePath]);
    assert.equal(native.status, 0, native.stderr);
    const shown = await canvasPixels(page, palette);
    assert.equal(differences(shown.pixels, native.pixels), "", `${what}: the house, then ${JSON.stringify(script)}`);
  }

  async function typeInto(page, selector, text) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.type(selector, String(text));
  }

  test("the guide's house link is short and opens the house as --body does; keys go on from its views",
    { timeout: 30000 }, async () => {
      assert.equal(("#body=" + houseShort).length, 130, "the guide says how long the house's link is");
      const guide = readFileSync(new URL("../../docs/anleitung.md", import.meta.url), "utf8");
      assert.ok(guide.includes("#body=" + houseShort), "the guide shows the house's link");
      const { page, problems } = await openPage(session.browser,
        "body=" + houseShort + "&keys=" + encodeURIComponent("ab<wait 30>h"));
      await untilTheProgramWaits(page);
      await expectNativeHouse(page, "ab<wait 30>h", "the link");
      assert.equal(await page.$eval("#messages", box => box.textContent), "");
      // The form holds the body the link brought.
      await page.click("#body-button");
      assert.equal(await page.$$eval("#points tbody tr", rows => rows.length), 10);
      assert.equal(await page.$$eval("#edges tbody tr", rows => rows.length), 17);
      assert.equal(await page.$eval("#magnification", input => input.value), "8");
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Eigener Körper: wrong cells marked with the reason, the rule's magnification, Zeigen",
    { timeout: 60000 }, async () => {
      const { page, problems } = await openPage(session.browser, "", { width: 1400, height: 900 });
      await untilTheProgramWaits(page);
      const before = await programState(page);
      await page.click("#body-button");
      for (let point = 1; point <= housePoints.length; point++) {
        await page.click("#add-point");
        for (let axis = 0; axis < 3; axis++) {
          await page.type(`#points tbody tr:nth-child(${point}) td:nth-child(${axis + 2}) input`,
            String(housePoints[point - 1][axis]));
        }
      }
      for (let edge = 1; edge <= houseEdges.length; edge++) {
        await page.click("#add-edge");
        for (let end = 0; end < 2; end++) {
          await page.type(`#edges tbody tr:nth-child(${edge}) td:nth-child(${end + 2}) input`,
            String(houseEdges[edge - 1][end]));
        }
      }
      // The rule as the program applies it to a body file without the
      // magnification: the largest coordinate is 5, so 10.
      const withoutFactor = join(mkdtempSync(join(tmpdir(), "tessal-house-")), "haus.obj");
      writeFileSync(withoutFactor, readFileSync(housePath, "utf8").replace(/^# tessalvorkantion:.*\n/m, ""));
      assert.match(nativeSavedBody(withoutFactor), /^# tessalvorkantion: Vergroesserungsfaktor 10\n/);
      assert.equal(await page.$eval("#magnification", input => input.value), "10");
      // None of the typing reached the program, still at its title screen.
      assert.deepEqual(await programState(page), before);

      const cell = (table, row, column) => `#${table} tbody tr:nth-child(${row}) td:nth-child(${column + 1}) input`;
      const marked = selector => page.$eval(selector, input => [input.getAttribute("aria-invalid"), input.title]);
      await typeInto(page, cell("points", 3, 2), "3 Meter");
      assert.deepEqual(await marked(cell("points", 3, 2)), ["true", "keine Zahl"]);
      await typeInto(page, cell("edges", 17, 2), "11");
      assert.deepEqual(await marked(cell("edges", 17, 2)),
        ["true", "kein Punkt 11 (Punkte 1 bis 10, 0 ist der Ursprung)"]);
      assert.match(await page.$eval("#body-reasons", box => box.textContent),
        /Punkt 3, y: keine Zahl; Kante 17, bis: kein Punkt 11/);
      // Zeigen does nothing while a cell is wrong.
      await page.click("#show-body");
      assert.deepEqual(await programState(page), before);
      await typeInto(page, cell("points", 3, 2), "3");
      await typeInto(page, cell("edges", 17, 2), "10");
      assert.deepEqual(await marked(cell("points", 3, 2)), ["false", ""]);
      await typeInto(page, "#magnification", "8");
      await Promise.all([page.waitForNavigation(), page.click("#show-body")]);
      await untilTheProgramWaits(page);
      await expectNativeHouse(page, "", "after Zeigen");
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("a body file chosen, or a key script dropped on the page, runs as with --body or --keys",
    { timeout: 30000 }, async () => {
      const { page, problems } = await openPage(session.browser, "aspect=4:3");
      await untilTheProgramWaits(page);
      const input = await page.$("#open-file");
      await Promise.all([page.waitForNavigation(), input.uploadFile(housePath)]);
      await untilTheProgramWaits(page);
      await expectNativeHouse(page, "", "the chosen file");
      // The address now holds the short form, and still the aspect.
      assert.equal(await page.evaluate(() => location.hash), "#body=" + houseShort + "&aspect=4:3");

      const script = "x1<Enter>3<Enter>ab<wait 20>h";
      await Promise.all([page.waitForNavigation(), page.evaluate(text => {
        const files = new DataTransfer();
        files.items.add(new File([text], "quader.keys"));
        document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: files, bubbles: true, cancelable: true }));
      }, script)]);
      await untilTheProgramWaits(page);
      await expectNativePicture(page, script, "the dropped key script");
      assert.deepEqual(problems, []);
      await page.close();
    });

  test("Körper speichern downloads the body shown as --save-body writes it", { timeout: 30000 }, async () => {
    const folder = mkdtempSync(join(tmpdir(), "tessal-download-"));
    try {
      const { page } = await openPage(session.browser, "body=" + houseShort);
      const cdp = await page.createCDPSession();
      await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
      await untilTheProgramWaits(page);
      await page.click("#save-body");
      for (let tries = 0; tries < 100 && !readdirSync(folder).includes("koerper.obj"); tries++) {
        await new Promise(done => setTimeout(done, 50));
      }
      // The page's body has no name: the link carries none.
      const expected = nativeSavedBody(housePath).replace("o Haus\n", "");
      assert.equal(readFileSync(join(folder, "koerper.obj"), "utf8"), expected);
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test("Link kopieren: the link opened in a new page shows the same picture", { timeout: 60000 }, async () => {
    const cases = [
      ["the house halted in its sweep, hidden edges dashed", "body=" + houseShort + "&visibility=1", async page => {
        await pressAndWait(page, "a");
        await page.keyboard.press("b");
        await new Promise(done => setTimeout(done, 700));
        const { waits } = await programState(page);
        await page.keyboard.press("h");
        await untilTheProgramWaits(page, waits);
      }],
      ["the cuboid typed by hand after a link's keys", "keys=x1%3CEnter%3E", async page => {
        for (const key of ["3", "Enter", "a"]) {
          await pressAndWait(page, key);
        }
      }],
    ];
    for (const [what, fragment, typeKeys] of cases) {
      const { page, problems } = await openPage(session.browser, fragment);
      await untilTheProgramWaits(page);
      await typeKeys(page);
      await page.click("#copy-link");
      await page.waitForFunction(() => !document.getElementById("link-box").hidden);
      const link = await page.$eval("#link-field", field => field.value);
      assert.ok(link.startsWith("file://"), `${what}: ${link}`);
      // The link keeps the page's look as well as its body and keys.
      assert.equal(link.includes("visibility=1"), fragment.includes("visibility=1"), link);
      const shown = await canvasPixels(page, palette);
      const copy = await session.browser.newPage();
      await copy.setViewport({ width: 1000, height: 760 });
      await copy.goto(link);
      await untilTheProgramWaits(copy);
      const copied = await canvasPixels(copy, palette);
      assert.equal(differences(copied.pixels, shown.pixels), "", `${what}: ${link}`);
      assert.deepEqual(problems, []);
      await copy.close();
      await page.close();
    }
  });
});
