// What the browser checks share: the count of failed checks, headless Chromium started on a
// profile folder, the page opened and counting what it announces, a script played up to its
// first save, and what the page's storage holds.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

let failures = 0;

export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
}

// Runs a check program's `main` and ends the process: 1 when a check failed or `main` threw.
export function runChecks(main) {
  main().then(
    () => process.exit(failures ? 1 : 0),
    (e) => {
      console.error(String(e && e.stack ? e.stack : e));
      process.exit(1);
    });
}

// Serves the site and starts Chromium on a fresh profile: { url, browser, server, close() }.
export async function servedBrowser(site) {
  const server = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-chromium-'));
  const browser = await launch(profile);
  return {
    url: `http://localhost:${server.address().port}/`,
    browser,
    server,
    async close() {
      await browser.close();
      server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Taps the middle of the page's element `selector` by touch.
export async function tapElement(page, selector) {
  const r = await page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
  await page.touchscreen.tap(r.left + r.width / 2, r.top + r.height / 2);
}

export function launch(profile) {
  return puppeteer.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Makes the program the page runs reachable as window.Module in every document `page` opens,
// for the checks to call its exports and read its file system: the page shares no global of
// its own, but hands its program to whoever listens for it as the program starts.
export function reachProgram(page) {
  return page.evaluateOnNewDocument(() => {
    window.addEventListener('morvane-program', (e) => (window.Module = e.detail.program));
  });
}

// Opens the page and waits for its first frame; the page counts its frames (__presents) and
// its write-backs (__stored, the last one's error in __storeError). `before` prepares the page
// (a stub) before its scripts run.
export async function open(browser, url, viewport, before) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (before) await before(page);
  await reachProgram(page);
  await page.evaluateOnNewDocument(() => {
    window.__presents = 0;
    window.__stored = 0;
    window.addEventListener('morvane-present', () => {
      if (++window.__presents === 1) window.__firstFrameMs = performance.now();
    });
    window.addEventListener('morvane-stored', (e) => {
      ++window.__stored;
      window.__storeError = e.detail.error;
    });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.__presents > 0, { timeout: 60000 });
  return page;
}

// Plays `lines` through the program's exports until the first `dialog` line, which is
// answered ahead of the line before it (as the headless driver reads it) with `answer`.
export async function playUntilDialog(page, lines, answer) {
  const at = lines.findIndex((l) => l.verb === 'dialog');
  if (at < 1) throw new Error('the script saves nothing through a dialog');
  for (const [i, line] of lines.slice(0, at).entries()) {
    if (i === at - 1) await page.evaluate((f) => Module.ccall('morvane_dialog_answer', null, ['string'], [f]), answer);
    await page.evaluate((l) => {
      const press = (x, y) => {
        Module._morvane_input(0, x, y);
        Module._morvane_input(2, x, y);
      };
      if (l.verb === 'tap') press(l.points[0].x, l.points[0].y);
      if (l.verb === 'control') {
        const c = Module._morvane_control_centre(l.id);
        if (c >= 0) press(c >> 16, c & 0xffff);
      }
    }, line);
  }
}

// The standard mapping's button numbers of the pad buttons' names.
export const kPadNumbers = {
  a: 0, b: 1, x: 2, y: 3, leftshoulder: 4, rightshoulder: 5, back: 8, start: 9,
  dpup: 12, dpdown: 13, dpleft: 14, dpright: 15,
};

// Gives the page one gamepad of the standard mapping, window.__pad, which the checks press by
// changing its buttons; `connected` false hides it from navigator.getGamepads until set.
export function stubGamepad(page, connected = true) {
  return page.evaluateOnNewDocument((on) => {
    const pad = {
      index: 0, id: 'Check pad (STANDARD GAMEPAD)', mapping: 'standard', connected: on, timestamp: 0,
      axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    window.__pad = pad;
    Object.defineProperty(navigator, 'getGamepads', { value: () => [pad.connected ? pad : null, null, null, null] });
  }, connected);
}

// Holds the stubbed pad's button down for `frames` frames, then lets it go; the page polls the
// pad once a frame, so it has seen both by the time this returns.
export function pressPad(page, name, frames = 2) {
  return page.evaluate(async (number, held) => {
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const button = window.__pad.buttons[number];
    Object.assign(button, { pressed: true, value: 1 });
    for (let i = 0; i < held; ++i) await frame();
    Object.assign(button, { pressed: false, value: 0 });
    await frame();
    await frame();
  }, kPadNumbers[name], frames);
}

// What the browser's storage for the page holds: each record by its file's name, with the names
// of its fields ("contents,mode,timestamp", or the type of a plain value) and, where its
// contents are bytes, the bytes.
export function storedEntries(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/saves');
    request.onerror = () => reject(String(request.error));
    request.onsuccess = () => {
      const all = {};
      const cursor = request.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) {
          request.result.close();
          return resolve(all);
        }
        const v = at.value;
        const record = typeof v === 'object' && v !== null;
        all[at.key.split('/').pop()] = {
          fields: record ? Object.keys(v).sort().join(',') : typeof v,
          bytes: record && ArrayBuffer.isView(v.contents) ? [...v.contents] : null,
        };
        at.continue();
      };
    };
  }));
}

// Saves the mission under way as /saves/NAME through the title's Save band and resolves with
// the error of the write-back that follows (null when it was stored).
export async function save(page, name) {
  const before = await page.evaluate(() => window.__stored);
  await page.evaluate((f) => {
    Module.ccall('morvane_dialog_answer', null, ['string'], [f]);
    Module._morvane_input(0, 120, 210);
    Module._morvane_input(2, 120, 210);
  }, '/saves/' + name);
  await page.waitForFunction((n) => window.__stored > n, { timeout: 40000 }, before);
  return page.evaluate(() => window.__storeError);
}
