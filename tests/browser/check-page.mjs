// Checks the page around the program in headless Chromium: its modules share no global; taps
// land on the right game pixel at every scale, with the mouse and with touch, upright and
// lying, in each scaling mode; nothing on the page moves once shown; loading shows its
// progress; after Exit a tap plays again; the first tap's own sound plays; a mission saved into the browser's storage survives a reload; the page plays
// offline once visited.
//
//   node tests/browser/check-page.mjs SITE_DIR SCRIPT
//
// SCRIPT is played up to its first `dialog` line, whose answer becomes a save in /saves.
import fs from 'node:fs';
import { check, open, playUntilDialog, runChecks, servedBrowser } from './chromium.mjs';
import { parseScript } from './script.mjs';

const kWidth = 240;
const kHeight = 320;

// The game pixels each page point reached, as the page sent them to the program (the presses
// are only recorded, so that the game itself is left as it was).
async function tapsSeen(page, points, touch) {
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  await page.evaluate(() => {
    window.__pressed = [];
    Module._morvane_input = (kind, x, y) => kind === 0 && window.__pressed.push([x, y]);
  });
  for (const p of points) {
    const x = box.left + ((p.x + 0.5) * box.width) / kWidth;
    const y = box.top + ((p.y + 0.5) * box.height) / kHeight;
    if (touch) {
      // Far enough apart in time that no two make a double tap.
      await page.touchscreen.tap(x, y);
      await new Promise((r) => setTimeout(r, 450));
    } else {
      await page.mouse.click(x, y);
    }
  }
  return { box, pressed: await page.evaluate(() => window.__pressed) };
}

const kPoints = [{ x: 0, y: 0 }, { x: 239, y: 319 }, { x: 17, y: 203 }, { x: 151, y: 42 }, { x: 238, y: 1 }];
const kViewports = [
  { name: 'desktop 1280 × 1024, whole factor 3', viewport: { width: 1280, height: 1024, deviceScaleFactor: 1 }, scale: 3 },
  { name: 'desktop 1000 × 700 at device scale 2, whole factor 4 device pixels', viewport: { width: 1000, height: 700, deviceScaleFactor: 2 }, scale: 2 },
  { name: 'window smaller than the game', viewport: { width: 200, height: 300, deviceScaleFactor: 1 }, scale: null },
  { name: 'phone upright 390 × 844, fills the width', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, scale: 390 / 240, touch: true },
  // Lying, whole device pixels would leave a fifth of the height unused: the picture fills it.
  { name: 'phone lying 844 × 390, fills the height', viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, scale: 390 / 320, touch: true },
  { name: 'phone lying 740 × 360, fills the height', viewport: { width: 740, height: 360, deviceScaleFactor: 3, isMobile: true, hasTouch: true }, scale: 360 / 320, touch: true },
  { name: 'tablet 1024 × 768 at device scale 2, fills the height', viewport: { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, scale: 768 / 320, touch: true },
  // The player's scaling setting, set by the query and remembered: the fit, and back.
  { name: 'desktop 1280 × 1024 with ?scaling=fit', query: '?scaling=fit', viewport: { width: 1280, height: 1024, deviceScaleFactor: 1 }, scale: 1024 / 320 },
  { name: 'desktop 1280 × 1024, the fit remembered', viewport: { width: 1280, height: 1024, deviceScaleFactor: 1 }, scale: 1024 / 320 },
  { name: 'desktop 1280 × 1024 with ?scaling=whole', query: '?scaling=whole', viewport: { width: 1280, height: 1024, deviceScaleFactor: 1 }, scale: 3 },
];

// The layout shifts the page made since it opened, summed: every entry, as the page gets no
// input meanwhile (an emulated phone marks load-time shifts as following input).
const shifts = (page) => page.evaluate(() => window.__shifts);
const watchShifts = (page) => page.evaluateOnNewDocument(() => {
  window.__shifts = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.__shifts += e.value;
  }).observe({ type: 'layout-shift', buffered: true });
});

async function main() {
  const [site, scriptFile] = process.argv.slice(2);
  const { url, browser, server, close } = await servedBrowser(site);
  try {
    // The page's scripts are modules that share nothing through the window: once it runs, the
    // window holds no name a plain document of the site lacks, but those the checks set.
    {
      const blank = await browser.newPage();
      await blank.goto(url + 'manifest.webmanifest');
      const plain = await blank.evaluate(() => Object.getOwnPropertyNames(window));
      await blank.close();
      const page = await open(browser, url, kViewports[0].viewport);
      const added = await page.evaluate((known) => Object.getOwnPropertyNames(window)
        .filter((n) => !known.includes(n) && n !== 'Module' && !/^(__|puppeteer_)/.test(n)), plain);
      check(added.length === 0, `the page's scripts add no global to the window (${added.join(' ') || 'none'})`);
      await page.close();
    }

    for (const v of kViewports) {
      const page = await open(browser, url + (v.query || ''), v.viewport);
      const { box, pressed } = await tapsSeen(page, kPoints, v.touch);
      // Below scale 1 not every game pixel has a page pixel of its own (mouse positions are
      // whole page pixels), so only the picture's place is checked there.
      if (v.scale) {
        const want = kPoints.map((p) => `${p.x},${p.y}`).sort();
        const got = pressed.map(([x, y]) => `${x},${y}`).sort();
        check(JSON.stringify(got) === JSON.stringify(want), `${v.name}: taps land on ${want.join(' ')} (got ${got.join(' ')})`);
        check(Math.abs(box.width - kWidth * v.scale) < 0.01, `${v.name}: picture ${box.width} CSS pixels wide`);
      }
      // The saves' strip lies below the picture or beside it, and the two together are centred.
      const vw = v.viewport.width, vh = v.viewport.height;
      const strip = await page.$eval('#saves', (s) => s.getBoundingClientRect().toJSON());
      const beside = strip.left >= box.right - 0.01;
      const group = beside
        ? { left: box.left, top: box.top, right: strip.right, bottom: box.bottom }
        : { left: box.left, top: box.top, right: box.right, bottom: strip.bottom };
      const apart = beside || strip.top >= box.bottom - 0.01;
      check(box.left >= 0 && box.top >= 0 && group.right <= vw + 0.01 && group.bottom <= vh + 0.01 && apart &&
        Math.abs(group.left - (vw - group.right)) <= 1 && Math.abs(group.top - (vh - group.bottom)) <= 1,
        `${v.name}: picture and the saves' buttons ${beside ? 'beside' : 'below'} it inside the window, apart, centred together`);
      await page.close();
    }

    // Nothing on the page moves once shown: not on a first visit, nor on a return, nor when a
    // notice appears (the program tells of a failure) or the offer of a new version.
    {
      const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
      const fresh = await browser.createBrowserContext();
      const page = await open(fresh, url, kPhone, watchShifts);
      await page.evaluate(() => new Promise((r) => setTimeout(r, 500)));
      const first = await shifts(page);
      await page.reload();
      await page.waitForFunction(() => window.__presents > 0);
      await page.evaluate(() => new Promise((r) => setTimeout(r, 500)));
      const back = await shifts(page);
      const before = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
      await page.evaluate(() => {
        Module.morvane.tell('The mission could not be kept: a folder named resume.VQM stands in its place.');
        document.getElementById('update').hidden = false;
      });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const after = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
      const bars = await shifts(page) - back;
      check(first <= 0.02 && back <= 0.02 && bars <= 0.02 && JSON.stringify(before) === JSON.stringify(after),
        `no layout shift on a first visit (${first.toFixed(3)}), a return (${back.toFixed(3)}), nor as bars appear (${bars.toFixed(3)}), the picture where it was`);
      await fresh.close();
    }

    // On a slow link the page shows, where the picture will be, how much of the program and its
    // data has arrived, from nothing to the whole.
    {
      const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
      const fresh = await browser.createBrowserContext();
      const slow = async (p) => {
        const cdp = await p.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 4e6 / 8, uploadThroughput: 750e3 / 8 });
        await p.evaluateOnNewDocument(() => {
          window.__loading = [];
          const look = () => {
            const bar = document.getElementById('loading');
            if (!bar || !bar.isConnected) return;
            const r = bar.getBoundingClientRect();
            window.__loading.push({ value: bar.value, max: bar.max, x: r.left + r.width / 2, y: r.top + r.height / 2 });
            setTimeout(look, 50);
          };
          document.addEventListener('DOMContentLoaded', look);
        });
      };
      const page = await open(fresh, url, kPhone, slow);
      const seen = await page.evaluate(() => window.__loading);
      const pic = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
      const values = seen.map((l) => l.value);
      const rising = values.every((v, i) => i === 0 || v >= values[i - 1]);
      const steps = new Set(values).size;
      const last = seen[seen.length - 1] || { value: 0, max: 1, x: -1, y: -1 };
      const inPlace = seen.every((l) => l.x >= pic.left && l.x <= pic.right && l.y >= pic.top && l.y <= pic.bottom);
      check(rising && steps >= 5 && values[0] < last.max / 4 && last.value >= last.max * 0.95 && inPlace,
        `loading shows the bytes received of the whole where the picture comes (${steps} steps to ${last.value} of ${last.max})`);
      await fresh.close();
    }

    // After the game's own Exit the page says the game has ended, and a tap plays again.
    {
      const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
      const page = await open(browser, url, kPhone);
      const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
      const quit = page.evaluate(() => new Promise((r) => window.addEventListener('morvane-quit', r, { once: true })));
      await page.touchscreen.tap(box.left + (120.5 * box.width) / kWidth, box.top + (250.5 * box.height) / kHeight);  // Exit
      await quit;
      const ended = await page.evaluate(() => {
        const a = document.getElementById('again');
        const r = a.getBoundingClientRect();
        return { shown: !a.hidden, text: a.textContent, whole: r.width >= innerWidth && r.height >= innerHeight, top: document.elementFromPoint(innerWidth / 2, innerHeight / 2) === a };
      });
      const reloaded = page.waitForNavigation();
      // The tap's own end may meet the page going away.
      await page.touchscreen.tap(195, 422).catch(() => {});
      await reloaded;
      const again = await page.waitForFunction(() => window.__presents > 0, { timeout: 20000 }).then(() => true, () => false);
      check(ended.shown && ended.whole && ended.top && ended.text === 'The game has ended. Tap to play again.' && again,
        `after Exit the page says so over the whole page ("${ended.text}"), and a tap plays again (${again})`);
      await page.close();
    }

    // The first tap starts the browser's sound and asks for its own sound at once; on a phone
    // starting the sound takes a while (here 300 ms), and that sound still plays once it runs.
    {
      const slowStart = (p) => p.evaluateOnNewDocument(() => {
        window.__played = 0;
        window.__sounds = [];
        window.addEventListener('morvane-sound', (e) => window.__sounds.push(e.detail.path));
        const resume = AudioContext.prototype.resume;
        AudioContext.prototype.resume = function () {
          return new Promise((r) => setTimeout(r, 300)).then(() => resume.call(this));
        };
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
          ++window.__played;
          return start.apply(this, args);
        };
      });
      const page = await open(browser, url, { width: 480, height: 720, deviceScaleFactor: 1 }, slowStart);
      // The title's new mission, which plays a sound, wherever the picture lies.
      const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
      await page.mouse.click(box.left + (120.5 * box.width) / kWidth, box.top + (170.5 * box.height) / kHeight);
      const played = await page.waitForFunction(() => window.__played > 0, { timeout: 5000 }).then(() => true, () => false);
      const sounds = await page.evaluate(() => window.__sounds);
      check(sounds.length === 1 && played, `the first tap's own sound (${sounds.join(' ')}) plays once the browser's sound runs`);
      await page.close();
    }

    // A mission saved into the saves folder is there again, byte for byte, after a reload.
    const lines = parseScript(fs.readFileSync(scriptFile, 'utf8')).lines;
    const page = await open(browser, url, { width: 240, height: 320, deviceScaleFactor: 1 });
    const saved = () => page.evaluate(() => {
      try {
        return [...Module.FS.readFile('/saves/reload.VQM')].join(',');
      } catch {
        return null;
      }
    });
    await playUntilDialog(page, lines, '/saves/reload.VQM');
    const before = await saved();
    await page.waitForFunction(() => window.__stored > 0);
    await page.reload();
    await page.waitForFunction(() => window.__presents > 0);
    const after = await saved();
    check(before !== null && after === before, `a saved mission survives a reload (${before ? before.split(',').length : 0} bytes)`);

    // Offline: once the worker controls the page, the page comes back without the server.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForFunction(() => window.__presents > 0);
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    server.close();
    await page.reload();
    const offline = await page.waitForFunction(() => window.__presents > 0, { timeout: 20000 }).then(() => true, () => false);
    check(controlled && offline, 'the page plays offline after the first visit');
    if (offline) console.log(`     first frame from the cache after ${Math.round(await page.evaluate(() => window.__firstFrameMs))} ms`);
  } finally {
    await close();
  }
}

runChecks(main);
