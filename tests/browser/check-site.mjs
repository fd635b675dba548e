// Checks how the site reaches a player, in headless Chromium: a first visit downloads every
// file once; a returning player is offered a new version, keeps the old one whole until the
// offer is taken, and then runs the new one whole; a server holding half of a new version
// offers nothing. Each is played behind a plain host and one that sends Cache-Control:
// max-age=86400.
//
//   node tests/browser/check-site.mjs SITE_DIR CMAKE
//
// The versions are copies of SITE_DIR whose page (index.html), data.js and game.js each record
// the name of their version as they run, with the service worker written anew for each by the
// build's own script (CMAKE runs it).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, launch, open, runChecks } from './chromium.mjs';
import { serve } from './serve.mjs';

const kSources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../platform/browser');
const kMarked = ['index.html', 'data.js', 'game.js'];
const kViewport = { width: 240, height: 320, deviceScaleFactor: 1 };

// The files the site's worker caches, as the site names them.
function workerFiles(site) {
  const sw = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  return [...sw.matchAll(/\['([^']+)', '[0-9a-f]{64}'\]/g)].map((m) => (m[1] === './' ? 'index.html' : m[1]));
}

function writeWorker(site, cmake) {
  execFileSync(cmake, [`-DSITE=${site}`, `-DFILES=${workerFiles(site).join(',')}`,
    `-DTEMPLATE=${kSources}/sw.js`, '-P', `${kSources}/version_worker.cmake`]);
}

// A copy of `site` as version `name`.
function version(site, dir, name, cmake) {
  fs.cpSync(site, dir, { recursive: true });
  const mark = `(window.__versions = window.__versions || []).push('${name}');`;
  for (const file of kMarked) {
    fs.appendFileSync(path.join(dir, file), file.endsWith('.html') ? `\n<script>${mark}</script>\n` : `\n;${mark}\n`);
  }
  writeWorker(dir, cmake);
  return dir;
}

const running = (page) => page.evaluate(() => window.__versions.join(' '));
const offered = (page) => page.$eval('#update', (bar) => !bar.hidden);
const cacheNames = (page) => page.evaluate(() => caches.keys());

// How the worker's next install ends: 'installed' (waiting), or 'redundant' (it failed).
function nextInstall(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const settled = (w) => new Promise((resolve) => {
      const look = () => ['installed', 'activated', 'redundant'].includes(w.state) && resolve(w.state);
      w.addEventListener('statechange', look);
      look();
    });
    if (registration.waiting) return 'installed';
    if (registration.installing) return settled(registration.installing);
    const found = new Promise((resolve) => registration.addEventListener('updatefound', () => resolve(registration.installing), { once: true }));
    await registration.update().catch(() => {});
    const late = new Promise((resolve) => setTimeout(() => resolve(null), 30000));
    const worker = await Promise.race([found, late]);
    return worker ? settled(worker) : 'not found';
  });
}

async function reloaded(page) {
  await page.reload();
  await page.waitForFunction(() => window.__presents > 0, { timeout: 60000 });
}

async function host(name, sites, maxAge) {
  const server = await serve(sites.old, 0, { maxAge });
  const url = `http://localhost:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-chromium-'));
  const browser = await launch(profile);
  try {
    // A first visit: every file the page or the worker asked for was sent once.
    const page = await open(browser, url, kViewport);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const sent = new Map();
    for (const r of server.requests.filter((r) => r.status === 200)) sent.set(r.path, (sent.get(r.path) || 0) + 1);
    const twice = [...sent].filter(([, n]) => n > 1).map(([p]) => p);
    const missing = workerFiles(sites.old).filter((f) => !sent.has(f === 'index.html' ? '/' : '/' + f));
    check(twice.length === 0 && missing.length === 0,
      `${name}: a first visit sends each file once (twice: ${twice.join(' ') || 'none'}; never: ${missing.join(' ') || 'none'})`);

    // Half of a new version on the server (its worker, an old page): nothing is offered.
    server.site = sites.half;
    await reloaded(page);
    const half = await nextInstall(page);
    check(half === 'redundant' && (await running(page)) === 'old old old' && !(await offered(page)),
      `${name}: a half-uploaded version is not installed (${half}) and the old one runs`);

    // The new version: offered, the old one running whole until the player takes it, again
    // after a reload that did not take it.
    server.site = sites.new;
    const since = server.requests.length;
    await reloaded(page);
    const installed = await nextInstall(page);
    await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 10000 }).catch(() => {});
    check(installed === 'installed' && (await offered(page)) && (await running(page)) === 'old old old',
      `${name}: the new version is offered (${installed}) while the old one runs (${await running(page)})`);
    await reloaded(page);
    await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 10000 }).catch(() => {});
    check((await offered(page)) && (await running(page)) === 'old old old', `${name}: a plain reload keeps the old version and the offer`);

    await Promise.all([page.waitForNavigation(), page.click('#update-reload')]);
    await page.waitForFunction(() => window.__presents > 0, { timeout: 60000 });
    const caches = await cacheNames(page);
    check((await running(page)) === 'new new new' && !(await offered(page)) && caches.length === 1,
      `${name}: the button reloads into the new version (${await running(page)}), its cache alone kept (${caches.join(' ')})`);
    const fetched = server.requests.slice(since).filter((r) => r.status === 200).map((r) => r.path);
    check(!fetched.includes('/data.data') && !fetched.includes('/game.wasm'),
      `${name}: the new version fetched only what changed (${[...new Set(fetched)].join(' ')})`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  const [site, cmake] = process.argv.slice(2);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-site-'));
  try {
    const sites = {
      old: version(site, path.join(work, 'old'), 'old', cmake),
      new: version(site, path.join(work, 'new'), 'new', cmake),
    };
    sites.half = path.join(work, 'half');
    fs.cpSync(sites.new, sites.half, { recursive: true });
    for (const file of ['index.html', 'index.html.gz']) fs.copyFileSync(path.join(sites.old, file), path.join(sites.half, file));
    await host('plain host', sites, null);
    await host('max-age host', sites, 86400);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

runChecks(main);
