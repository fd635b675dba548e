// What the browser checks share: the count of failed checks, headless Chromium started on a
// profile folder, the page opened and counting what it announces, and a script played up to
// its first save.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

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

export function launch(profile) {
  return puppeteer.launch({
    executablePath: execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(),
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens the page and waits for its first frame; the page counts its frames (__presents) and
// its write-backs (__stored, the last one's error in __storeError).
export async function open(browser, url, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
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
