// Checks how the page keeps the saves folder in the browser's storage when that storage is
// damaged or full, in headless Chromium:
// - records of unexpected shapes placed in the storage before the page loads: the good ones
//   load, the page names the others and leaves them, and saves are stored and reloaded;
// - a folder where the resume slot goes: the program's words why it cannot keep the mission
//   reach the page's notice, and leaving asks first;
// - a browser killed mid-mission (SIGKILL): the mission of its last new day is in the storage
//   and the next visit continues it;
// - the disk of a profile on a small file system filled up: a save that cannot be stored is said
//   on the page and in the game, leaving asks first, a later save once there is room stores it
//   and the one that failed, and after a reload every save is there, the earlier ones too.
//
//   node tests/browser/check-storage.mjs SITE_DIR SCRIPT
//
// SCRIPT is played up to its first `dialog` line, which leaves a mission under way on a screen
// where the title's Save band saves it again. The full disk needs a tmpfs mounted, which needs
// root; without it that case is skipped, said as such.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { check, launch, open, playUntilDialog, runChecks, save, storedEntries } from './chromium.mjs';
import { parseScript } from './script.mjs';
import { serve } from './serve.mjs';

const kViewport = { width: 480, height: 720, deviceScaleFactor: 1 };
const kFileMode = 0o100666;

// The centre of the game's message box's OK button, or -1 when no box is open.
const gameNotice = (page) => page.evaluate(() => Module._morvane_control_centre(1));
const filesIn = (page) => page.evaluate(() => Module.FS.readdir('/saves').filter((n) => n !== '.' && n !== '..').sort());
const notice = (page) => page.$eval('#notice', (n) => (n.hidden ? '' : document.getElementById('alert').textContent));

// The records as the browser holds them, by name, each as a short description.
const storedRecords = (page) => storedEntries(page).then((all) =>
  Object.fromEntries(Object.entries(all).map(([name, e]) => [name, e.fields])));

// Damaged records: each row a record put into the storage before the first visit (a timestamp,
// a mode for a file, contents as bytes or text, or a plain value instead of a record), and
// whether the page should load it.
const kRecords = [
  { name: 'good.VQM', stamp: 'now', mode: true, contents: [1, 2, 3], loads: true },
  { name: 'number-stamp.VQM', stamp: 1700000000000, mode: true, contents: [4, 5], loads: true },
  { name: 'no-contents.VQM', stamp: 'now', mode: true, loads: false },
  { name: 'text-contents.VQM', stamp: 'now', mode: true, contents: 'text', loads: false },
  { name: 'no-mode.VQM', stamp: 'now', contents: [0, 0], loads: false },
  { name: 'string-stamp.VQM', stamp: 'yesterday', mode: true, contents: [0], loads: false },
  { name: 'a-string.VQM', plain: 'not a record', loads: false },
];

async function damagedRecords(browser, url, lines) {
  // Any document of the page's origin reaches its storage; the page itself must not run yet.
  const setup = await browser.newPage();
  await setup.goto(url + 'manifest.webmanifest');
  await setup.evaluate((records, mode) => new Promise((resolve, reject) => {
    const value = (r) => {
      if (r.plain) return r.plain;
      const v = { timestamp: r.stamp === 'now' ? new Date() : r.stamp };
      if (r.mode) v.mode = mode;
      if (r.contents) v.contents = typeof r.contents === 'string' ? r.contents : new Uint8Array(r.contents);
      return v;
    };
    const request = indexedDB.open('/saves', 21);
    request.onupgradeneeded = () => {
      request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onerror = () => reject(String(request.error));
    request.onsuccess = () => {
      const tx = request.result.transaction(['FILE_DATA'], 'readwrite');
      for (const r of records) tx.objectStore('FILE_DATA').put(value(r), '/saves/' + r.name);
      tx.oncomplete = () => {
        request.result.close();
        resolve();
      };
      tx.onabort = () => reject(String(tx.error));
    };
  }), kRecords, kFileMode);
  await setup.close();

  const page = await open(browser, url, kViewport);
  const loaded = await filesIn(page);
  const want = kRecords.filter((r) => r.loads).map((r) => r.name).sort();
  check(JSON.stringify(loaded) === JSON.stringify(want), `damaged records: the readable ones load (${loaded.join(' ')})`);
  const told = await notice(page);
  check(kRecords.filter((r) => !r.loads).every((r) => told.includes(r.name)) && !want.some((n) => told.includes(n)),
    `damaged records: the page names the unreadable ones: "${told}"`);

  await playUntilDialog(page, lines, '/saves/first.VQM');
  await page.waitForFunction(() => window.__stored > 0, { timeout: 40000 });
  const first = await page.evaluate(() => window.__storeError);
  const second = await save(page, 'second.VQM');
  check(first === null && second === null && (await gameNotice(page)) < 0,
    `damaged records: two saves in a row are stored, the game saying nothing (${first}, ${second})`);

  await page.reload();
  await page.waitForFunction(() => window.__presents > 0, { timeout: 60000 });
  // Leaving kept the mission under way in the resume slot on the way out, as it may.
  const after = (await filesIn(page)).filter((n) => n !== 'resume.VQM');
  const stored = await storedRecords(page);
  check(JSON.stringify(after) === JSON.stringify([...want, 'first.VQM', 'second.VQM'].sort()),
    `damaged records: after a reload the saves are there (${after.join(' ')})`);
  check(kRecords.every((r) => r.name in stored), 'damaged records: every record is left in the storage');
  await page.close();
}

// A folder standing where the resume slot goes: as the page goes away the program cannot keep
// the mission, and tells the page so through its hook, which the notice says, and leaving asks.
async function slotInTheWay(browser, url, lines) {
  const page = await open(browser, url, kViewport);
  await playUntilDialog(page, lines, '/saves/slot.VQM');
  await page.waitForFunction(() => window.__stored > 0, { timeout: 40000 });
  await page.evaluate(() => {
    try {
      Module.FS.unlink('/saves/resume.VQM');
    } catch {
      // none kept from before
    }
    Module.FS.mkdir('/saves/resume.VQM');
  });
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  const told = await notice(page);
  await page.mouse.click(2, 2);
  const asked = new Promise((resolve) => page.once('dialog', (d) => d.dismiss().then(() => resolve(d.type()))));
  await page.close({ runBeforeUnload: true });
  const type = await Promise.race([asked, new Promise((r) => setTimeout(() => r('none'), 10000))]);
  check(told === 'The mission could not be kept: a folder named resume.VQM stands in its place.' && type === 'beforeunload',
    `a slot the program cannot write: the page says the program's words ("${told}") and leaving asks (${type})`);
  if (!page.isClosed()) await page.close();
}

// A browser killed in the middle of a mission, as a phone kills a tab in the background, never
// hears the page leave: the mission kept at the last new day is in the storage all the same,
// and the next visit opens on the continue page with it.
async function killedBrowser(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-killed-'));
  try {
    let browser = await launch(profile);
    let page = await open(browser, url, kViewport);
    await page.evaluate(() => {
      const press = (x, y) => {
        Module._morvane_input(0, x, y);
        Module._morvane_input(2, x, y);
      };
      press(120, 170);  // a new mission
      press(120, 150);  // started
      for (let day = 0; day < 3; ++day) press(160, 280);
    });
    const kept = Buffer.from(await page.evaluate(() => [...Module.FS.readFile('/saves/resume.VQM')]));
    let stored = null;
    for (let i = 0; i < 200 && !(stored && Buffer.from(stored).equals(kept)); ++i) {
      stored = (await storedEntries(page))['resume.VQM']?.bytes;
      if (!(stored && Buffer.from(stored).equals(kept))) await new Promise((r) => setTimeout(r, 50));
    }
    browser.process().kill('SIGKILL');
    await new Promise((r) => browser.process().once('exit', r));

    browser = await launch(profile);
    try {
      page = await open(browser, url, kViewport);
      const loaded = Buffer.from(await page.evaluate(() => [...Module.FS.readFile('/saves/resume.VQM')]));
      // Continue shows the map, with a click, only from the continue page.
      const sounds = await page.evaluate(() => {
        const heard = [];
        window.addEventListener('morvane-sound', (e) => heard.push(e.detail.path.split('/').pop()));
        Module._morvane_input(0, 120, 230);
        Module._morvane_input(2, 120, 230);
        return heard;
      });
      // The slot's sixth line is its day: day 4 after three new days.
      check(kept.toString('latin1').split('\n')[5] === '4' && loaded.equals(kept) && sounds.includes('click.wav'),
        `a browser killed mid-mission keeps the mission of its last new day, and the next visit continues it (${sounds.join(' ')})`);
    } finally {
      await browser.close();
    }
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Fills the file system at `dir` (the profile's) up to the last byte; `free` undoes it. (Chromium's
// quota override through the DevTools protocol leaves IndexedDB writes alone: no stand-in.)
function diskFiller(dir) {
  const file = path.join(dir, 'filler');
  return {
    what: 'full disk',
    async fill() {
      const fd = fs.openSync(file, 'w');
      const block = Buffer.alloc(64 * 1024);
      try {
        for (let size = block.length; size >= 1; size = Math.floor(size / 2)) {
          try {
            for (;;) fs.writeSync(fd, block, 0, size);
          } catch (e) {
            if (e.code !== 'ENOSPC') throw e;
          }
        }
      } finally {
        fs.closeSync(fd);
      }
    },
    async free() {
      fs.rmSync(file, { force: true });
    },
  };
}

// Saves into a storage that fills up: the profile is on a small tmpfs, whose mount needs root.
async function fullStorage(url, lines) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-full-'));
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=96m', 'tmpfs', dir], { stdio: 'ignore' });
  } catch {
    console.log('skip the full disk: no tmpfs can be mounted here (it needs root)');
    fs.rmdirSync(dir);
    return;
  }
  const browser = await launch(dir);
  try {
    const page = await open(browser, url, kViewport);
    const room = diskFiller(dir);
    const name = room.what;
    await playUntilDialog(page, lines, '/saves/first.VQM');
    await page.waitForFunction(() => window.__stored > 0, { timeout: 40000 });
    check(await page.evaluate(() => window.__storeError) === null, `${name}: a save with room is stored`);

    await room.fill();
    const error = await save(page, 'second.VQM');
    const told = await notice(page);
    check(error !== null && told.startsWith('The mission could not be saved:'),
      `${name}: a save that cannot be stored is said on the page: "${told}"`);
    const ok = await gameNotice(page);
    const heard = await page.$eval('#words', (w) => w.textContent);
    check(ok >= 0 && /could not be saved: the disk is full/.test(heard),
      `${name}: the game says so too, in its message box, which the live region reads ("${heard}")`);
    await page.evaluate((c) => {
      Module._morvane_input(0, c >> 16, c & 0xffff);
      Module._morvane_input(2, c >> 16, c & 0xffff);
    }, ok);

    // Leaving now would lose the save: the page asks, and staying keeps the game going. (The
    // browser asks only on a page the player has touched: a click beside the picture.)
    await page.mouse.click(2, 2);
    const leaveStores = await page.evaluate(() => {
      // Every text the notice bar shows from here on.
      window.__said = [];
      const alert = document.getElementById('alert');
      new MutationObserver(() => window.__said.push(alert.textContent)).observe(alert, { childList: true });
      return window.__stored;
    });
    const asked = new Promise((resolve) => page.once('dialog', (d) => d.dismiss().then(() => resolve(d.type()))));
    await page.close({ runBeforeUnload: true });
    const type = await Promise.race([asked, new Promise((r) => setTimeout(() => r('none'), 10000))]);
    const said = page.isClosed() ? [] : await page.evaluate(() => window.__said);
    const why = said.find((t) => t.startsWith('The mission could not be kept:'));
    check(type === 'beforeunload' && why !== undefined, `${name}: leaving asks first (${type}) and says why on the page: "${why}"`);
    // The mission under way went to the resume slot on the way, which could not be stored either.
    await page.waitForFunction((n) => window.__stored > n, { timeout: 40000 }, leaveStores);

    // From here on, a reload leaves without asking again.
    page.on('dialog', (d) => d.accept());
    await room.free();
    const third = await save(page, 'third.VQM');
    check(third === null && (await notice(page)) === '', `${name}: a later save with room is stored (${third}) and the notice goes`);

    // The failed one went with it. A reload with the disk full again loses nothing: what
    // cannot be read is said, and everything is there once there is room.
    await room.fill();
    await page.reload();
    await page.waitForFunction(() => window.__presents > 0, { timeout: 60000 });
    const kAll = ['first.VQM', 'second.VQM', 'third.VQM'];
    const full = await filesIn(page);
    const fullNotice = await notice(page);
    check(kAll.every((n) => full.includes(n)) || fullNotice !== '',
      `${name}: a reload while full shows every save (${full.join(' ')}) or says why not ("${fullNotice}")`);
    await room.free();
    await page.reload();
    await page.waitForFunction(() => window.__presents > 0, { timeout: 60000 });
    const files = await filesIn(page);
    check(kAll.every((n) => files.includes(n)), `${name}: after a reload with room every save is there (${files.join(' ')})`);
  } finally {
    await browser.close();
    execFileSync('umount', [dir]);
    fs.rmdirSync(dir);
  }
}

async function main() {
  const [site, scriptFile] = process.argv.slice(2);
  const lines = parseScript(fs.readFileSync(scriptFile, 'utf8')).lines;
  const server = await serve(site);
  const url = `http://localhost:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-chromium-'));
  try {
    const browser = await launch(profile);
    try {
      await damagedRecords(browser, url, lines);
      await slotInTheWay(browser, url, lines);
    } finally {
      await browser.close();
    }
    await killedBrowser(url);
    await fullStorage(url, lines);
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

runChecks(main);
