// Checks two tabs of one browser, as a phone player opens the game twice, in headless Chromium:
// the second tab starts nothing and says that the game is open in another tab; playing there
// instead stops the first, whose mission the second then goes on with (the resume slot) beside
// its saves; the first takes no more input and writes nothing more.
//
//   node tests/browser/check-tabs.mjs SITE_DIR SCRIPT
//
// SCRIPT is played in the first tab up to its first `dialog` line, which saves and leaves a
// mission under way.
import fs from 'node:fs';
import { check, open, playUntilDialog, reachProgram, runChecks, servedBrowser, tapElement } from './chromium.mjs';
import { parseScript } from './script.mjs';

const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const filesIn = (page) => page.evaluate(() => Module.FS.readdir('/saves').filter((n) => n !== '.' && n !== '..').sort());
const fileIn = (page, name) => page.evaluate((n) => {
  try {
    return [...Module.FS.readFile('/saves/' + n)].join(',');
  } catch {
    return null;
  }
}, name);

async function main() {
  const [site, scriptFile] = process.argv.slice(2);
  const lines = parseScript(fs.readFileSync(scriptFile, 'utf8')).lines;
  const { url, browser, close } = await servedBrowser(site);
  try {
    const first = await open(browser, url, kPhone);
    await playUntilDialog(first, lines, '/saves/first.VQM');
    await first.waitForFunction(() => window.__stored > 0, { timeout: 40000 });
    await first.evaluate(() => {
      window.__saved = [];
      window.addEventListener('morvane-saved', (e) => window.__saved.push(e.detail.path));
    });

    // The second tab: no program, the page saying where the game is.
    const second = await browser.newPage();
    await second.setViewport(kPhone);
    await reachProgram(second);
    await second.evaluateOnNewDocument(() => {
      window.__presents = 0;
      window.addEventListener('morvane-present', () => ++window.__presents);
    });
    await second.goto(url);
    await second.waitForFunction(() => !document.getElementById('elsewhere').hidden, { timeout: 20000 });
    await sleep(1500);
    const waitingTab = await second.evaluate(() => ({
      presents: window.__presents, program: typeof window.Module,
      said: document.getElementById('elsewhere-title').textContent,
    }));
    check(waitingTab.presents === 0 && waitingTab.program === 'undefined' && waitingTab.said === 'The game is open in another tab.',
      `a second tab starts nothing and says so: "${waitingTab.said}" (${waitingTab.presents} frames)`);

    // Played here instead: the first keeps its mission in the resume slot and stops.
    const stopped = first.evaluate(() => new Promise((r) => window.addEventListener('morvane-stopped', r, { once: true })));
    await tapElement(second, '#elsewhere-here');
    await stopped;
    await second.waitForFunction(() => window.__presents > 0, { timeout: 40000 });
    const kept = await fileIn(first, 'resume.VQM');
    const here = await filesIn(second);
    check(kept !== null && (await fileIn(second, 'resume.VQM')) === kept && here.includes('first.VQM') &&
      (await fileIn(second, 'first.VQM')) === (await fileIn(first, 'first.VQM')),
      `the second tab goes on with the first's mission and saves (${here.join(' ')})`);
    const told = await first.evaluate(() => ({ shown: !document.getElementById('again').hidden, text: document.getElementById('again').textContent }));
    await first.evaluate(() => window.__saved.splice(0));
    // The first tab, played on, is deaf to the game: a tap and leaving save nothing.
    await first.evaluate(() => {
      Module._morvane_input(0, 120, 210);
      Module._morvane_input(2, 120, 210);
      window.dispatchEvent(new Event('pagehide'));
    });
    check(told.shown && told.text === 'The game went on in another tab. Tap to play here again.' &&
      (await first.evaluate(() => window.__saved.length)) === 0,
      `the first tab stops, says so ("${told.text}") and writes nothing more`);
  } finally {
    await close();
  }
}

runChecks(main);
