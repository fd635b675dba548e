// Checks the page as a phone player meets it, upright and lying on two phones, in headless
// Chromium with touch: loading shows how far it has come in the picture's place; a first visit
// fetches each icon once; a pinch zooms the page and the picture stays where it was laid out;
// the Reload button is a finger high.
//
//   node tests/browser/check-handheld.mjs SITE_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { check, launch, open, runChecks } from './chromium.mjs';
import { serve } from './serve.mjs';

const kPhones = [
  { name: 'upright 390 × 844', viewport: { width: 390, height: 844 } },
  { name: 'lying 844 × 390', viewport: { width: 844, height: 390 } },
  { name: 'upright 360 × 740', viewport: { width: 360, height: 740 } },
  { name: 'lying 740 × 360', viewport: { width: 740, height: 360 } },
];
const kTouch = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Samples, once a frame until the first game frame, the loading bar and where it lies against
// the picture; with the download slowed, so that loading takes a while.
async function watchLoading(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 6e6 / 8, uploadThroughput: 1e6 / 8,
  });
  await page.evaluateOnNewDocument(() => {
    window.__loading = [];
    const sample = () => {
      if (window.__presents) return;
      const bar = document.getElementById('loading');
      const instead = document.getElementById('instead');
      if (bar && document.body.classList.contains('placed')) {
        const box = (e) => JSON.stringify(e.getBoundingClientRect().toJSON());
        window.__loading.push({
          value: bar.value, max: bar.max, shown: getComputedStyle(instead).display !== 'none',
          inPlace: box(instead) === box(document.getElementById('screen')),
        });
      }
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
}

const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

async function walk(browser, url, server, phone, first) {
  const context = await browser.createBrowserContext();
  const since = server.requests.length;
  const page = await open(context, url, { ...phone.viewport, ...kTouch }, first ? watchLoading : null);
  const name = phone.name;

  if (first) {
    const samples = await page.evaluate(() => window.__loading);
    const values = samples.map((s) => s.value);
    const rising = values.every((v, i) => i === 0 || v >= values[i - 1]);
    const steps = new Set(values).size;
    const whole = await page.$eval('#loading', (b) => b.max);
    check(samples.length > 0 && samples.every((s) => s.shown && s.inPlace) && rising && steps >= 3,
      `${name}: loading shows in the picture's place, rising (${steps} steps, the last ${values.at(-1)} of ${whole})`);
    check(values.at(-1) === whole, `${name}: loading ends with every byte received (${values.at(-1)} of ${whole})`);
  }
  const shownAfter = await page.$eval('#instead', (e) => getComputedStyle(e).display !== 'none');
  check(!shownAfter, `${name}: the picture shows once its first frame is drawn`);

  // Each icon the page or the browser asks for, asked once on a first visit.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const icons = new Map();
  for (const r of server.requests.slice(since).filter((r) => r.path.endsWith('.png'))) icons.set(r.path, (icons.get(r.path) || 0) + 1);
  check([...icons.values()].every((n) => n === 1), `${name}: each icon fetched once (${[...icons].map(([p, n]) => `${p} ×${n}`).join(', ')})`);

  // A pinch beside the picture zooms the page; the picture keeps its place on it. (Headless
  // Chromium makes no pinch of fingers; one of the pointer, as a trackpad's, obeys the page's
  // viewport as a finger's does.)
  const before = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  const strip = await page.$eval('#saves', (s) => s.getBoundingClientRect().toJSON());
  const cdp = await page.createCDPSession();
  await cdp.send('Input.synthesizePinchGesture', {
    x: strip.left + strip.width / 2, y: strip.top + strip.height / 2, scaleFactor: 2, gestureSourceType: 'mouse',
  });
  await settle(page);
  const zoom = await page.evaluate(() => window.visualViewport.scale);
  const layoutBox = await page.$eval('#screen', (c) => ({ left: c.offsetLeft, top: c.offsetTop, width: c.offsetWidth, height: c.offsetHeight }));
  check(zoom > 1.2 && Math.abs(layoutBox.width - before.width) < 1 && Math.abs(layoutBox.left - before.left) < 1 && Math.abs(layoutBox.top - before.top) < 1,
    `${name}: a pinch zooms the page (×${zoom.toFixed(2)}) and the picture keeps its place on it`);
  await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 1 });
  await settle(page);

  // The offer of a new version: its Reload button is a finger high.
  await page.evaluate(() => (document.getElementById('update').hidden = false));
  const reload = await page.$eval('#update-reload', (b) => b.getBoundingClientRect().height);
  await page.evaluate(() => (document.getElementById('update').hidden = true));
  check(reload >= 44, `${name}: the Reload button is ${reload} CSS px high`);

  await context.close();
}

async function main() {
  const [site] = process.argv.slice(2);
  const server = await serve(site);
  const url = `http://localhost:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-chromium-'));
  const browser = await launch(profile);
  try {
    for (const [i, phone] of kPhones.entries()) await walk(browser, url, server, phone, i === 0);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

runChecks(main);
