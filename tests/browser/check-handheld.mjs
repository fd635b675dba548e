// Checks the page as a phone player meets it, upright and lying on two phones, in headless
// Chromium with touch: a first visit fetches each icon once; a pinch zooms the page and the
// picture stays where it was laid out; the Reload button is a finger high.
//
//   node tests/browser/check-handheld.mjs SITE_DIR
import { check, open, runChecks, servedBrowser } from './chromium.mjs';

const kPhones = [
  { name: 'upright 390 × 844', viewport: { width: 390, height: 844 } },
  { name: 'lying 844 × 390', viewport: { width: 844, height: 390 } },
  { name: 'upright 360 × 740', viewport: { width: 360, height: 740 } },
  { name: 'lying 740 × 360', viewport: { width: 740, height: 360 } },
];
const kTouch = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

async function walk(browser, url, server, phone) {
  const context = await browser.createBrowserContext();
  const since = server.requests.length;
  const page = await open(context, url, { ...phone.viewport, ...kTouch });
  const name = phone.name;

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
  const { url, browser, server, close } = await servedBrowser(site);
  try {
    for (const phone of kPhones) await walk(browser, url, server, phone);
  } finally {
    await close();
  }
}

runChecks(main);
