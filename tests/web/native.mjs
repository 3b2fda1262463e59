// The native program run headless from a key script: its screenshot's
// colour numbers are what the page must show after the same keys.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { readIndexedPng } from "./png.mjs";

export const nativeProgram = process.env.TESSAL_PROGRAM ?? "build/tessalvorkantion";

// { pixels, palette, status, stderr } of a headless run of `script`, its
// messages in English unless `locale` names another (LANG's value).
export function nativeRun(script, extraOptions = [], locale = "C.UTF-8") {
  const folder = mkdtempSync(join(tmpdir(), "tessal-native-"));
  try {
    const screenshot = join(folder, "screen.png");
    const run = spawnSync(
      nativeProgram,
      ["--headless", "--keys", "-", "--screenshot", screenshot, ...extraOptions],
      { input: script, encoding: "utf8", timeout: 60000,
        env: { ...process.env, LANGUAGE: "", LC_ALL: "", LC_MESSAGES: "", LANG: locale } });
    const picture = run.status === 2 ? null : readIndexedPng(readFileSync(screenshot));
    return {
      pixels: picture?.pixels,
      palette: picture?.palette,
      status: run.status,
      stderr: run.stderr,
    };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The body file the native program writes for `--body bodyPath` with
// --save-body, as text.
export function nativeSavedBody(bodyPath) {
  const folder = mkdtempSync(join(tmpdir(), "tessal-native-"));
  try {
    const saved = join(folder, "saved.obj");
    const run = spawnSync(nativeProgram, ["--headless", "--body", bodyPath, "--save-body", saved],
      { encoding: "utf8", timeout: 60000 });
    if (run.status !== 0) {
      throw new Error(run.stderr);
    }
    return readFileSync(saved, "utf8");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
