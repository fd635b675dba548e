// Prints what loading the site costs a player, against its goals: the gzip -9 size of every
// file the site serves, the bytes a first visit fetches (and any file fetched twice), and the
// time to the first game frame on a simulated phone (1.6 Mbit/s down, 750 kbit/s up, 150 ms
// latency, a processor 4 times slower) on a first and on a return visit. The server sends the
// build's gzip copies, as a static host should. Figures only: nothing here fails on a goal.
//
//   node tests/browser/load.mjs SITE_DIR
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, open } from './chromium.mjs';
import { serve } from './serve.mjs';

const kGoals = { sizeBytes: 1.0e6, firstVisitMs: 8000, returnVisitMs: 2000 };
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const seconds = (ms) => `${(ms / 1000).toFixed(1)} s`;
const verdict = (ok) => (ok ? 'met' : 'not met');

function sizes(site) {
  const files = fs.readdirSync(site).filter((f) => !f.endsWith('.gz') && fs.statSync(path.join(site, f)).isFile()).sort();
  let total = 0;
  console.log('gzip -9 size of each file the site serves:');
  for (const f of files) {
    const gz = path.join(site, f + '.gz');
    const bytes = fs.existsSync(gz) ? fs.statSync(gz).size : fs.statSync(path.join(site, f)).size;
    total += bytes;
    console.log(`  ${f.padEnd(24)} ${String(bytes).padStart(9)} bytes`);
  }
  console.log(`  ${'total'.padEnd(24)} ${String(total).padStart(9)} bytes = ${mb(total)} (goal at most ${mb(kGoals.sizeBytes)}: ${verdict(total <= kGoals.sizeBytes)})`);
}

async function slowPhone(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function visits(site) {
  const server = await serve(site);
  const url = `http://localhost:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-chromium-'));
  const browser = await launch(profile);
  try {
    const page = await open(browser, url, kPhone, slowPhone);
    const first = await page.evaluate(() => window.__firstFrameMs);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const sent = server.requests.filter((r) => r.status === 200);
    const bytes = sent.reduce((sum, r) => sum + r.bytes, 0);
    const counts = new Map();
    for (const r of sent) counts.set(r.path, (counts.get(r.path) || 0) + 1);
    const twice = [...counts].filter(([, n]) => n > 1).map(([p, n]) => `${p} ×${n}`);
    console.log(`first visit: ${mb(bytes)} fetched in ${sent.length} answers; fetched twice: ${twice.join(', ') || 'none'} (goal: none: ${verdict(!twice.length)})`);

    await page.reload();
    await page.waitForFunction(() => window.__presents > 0, { timeout: 120000 });
    const again = await page.evaluate(() => window.__firstFrameMs);
    console.log('time to the first frame on the simulated phone:');
    console.log(`  first visit  ${seconds(first)} (goal ${seconds(kGoals.firstVisitMs)}: ${verdict(first <= kGoals.firstVisitMs)})`);
    console.log(`  return visit ${seconds(again)} (goal ${seconds(kGoals.returnVisitMs)}: ${verdict(again <= kGoals.returnVisitMs)})`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const [site] = process.argv.slice(2);
sizes(site);
visits(site).catch((e) => {
  console.error(String(e && e.stack ? e.stack : e));
  process.exit(1);
});
