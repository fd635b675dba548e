// Checks the saves' export and import on a phone-sized page with touch, in headless Chromium:
// the buttons lie outside the picture upright and lying; the first save asks the browser to keep
// the page's storage, once, and the page says once that it declined; an export downloads the
// bytes the program wrote (one file, or a zip that unzip reads); an import stores desktop-made
// saved missions and zips of them, refuses what is no saved mission and stores nothing of it,
// and asks before replacing a save; a desktop-made mission imported on a fresh page opens
// through the game's own Load dialog, showing what the desktop shows, and typed by name with a
// composing keyboard.
//
//   node tests/browser/check-phone.mjs PROGRAM DATA_DIR SITE_DIR SCRIPT DESKTOP_SCRIPT LOAD_SCRIPT
//
// SCRIPT is played in the page up to its first `dialog` line, which saves; DESKTOP_SCRIPT makes
// the desktop's saved missions; LOAD_SCRIPT (tap, control and shot lines) opens the first saved
// mission from the title, played by the desktop program and by touch on the page.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { check, open, playUntilDialog, runChecks, save, servedBrowser, storedEntries, tapElement } from './chromium.mjs';
import { pngPixels } from './compare.mjs';
import { parseScript } from './script.mjs';

const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kLying = { ...kPhone, width: 844, height: 390 };
const kNarrow = { ...kPhone, width: 360, height: 740 };
const kWidth = 240;
const kHeight = 320;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The browser is asked to keep the storage through this stub, which counts and declines.
const stubPersist = (page) => page.evaluateOnNewDocument(() => {
  window.__persistAsked = 0;
  navigator.storage.persisted = async () => false;
  navigator.storage.persist = async () => {
    ++window.__persistAsked;
    return false;
  };
});

// Counts what the saves' status line and the storage note say, from now on.
const watchLines = (page) => page.evaluate(() => {
  window.__lines = { said: 0, note: 0, saidTexts: [] };
  for (const [id, key] of [['saves-said', 'said'], ['keep-note', 'note']]) {
    const line = document.getElementById(id);
    new MutationObserver(() => {
      ++window.__lines[key];
      if (key === 'said') window.__lines.saidTexts.push(line.textContent);
    }).observe(line, { childList: true, characterData: true, subtree: true });
  }
});
const statusText = (page) => page.$eval('#saves-said', (e) => e.textContent);

// Runs `act` and resolves with what the status line says after it has said `lines` lines.
async function said(page, act, lines = 1) {
  const before = await page.evaluate(() => window.__lines.said);
  await act();
  await page.waitForFunction((n) => window.__lines.said >= n, { timeout: 20000 }, before + lines);
  return statusText(page);
}

// Imports the files at `paths` through the Import button and the file chooser: the status line
// says at once what is being imported, then what came of it.
async function importFiles(page, paths) {
  const before = await page.evaluate(() => window.__lines.said);
  const result = await said(page, async () => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), tapElement(page, '#import')]);
    await chooser.accept(paths);
  }, 2);
  const first = await page.evaluate((n) => window.__lines.saidTexts[n], before);
  const chosen = paths.length === 1 ? `Importing ${path.basename(paths[0])}…` : `Importing ${paths.length} files…`;
  check(first === chosen, `choosing files to import says so at once: "${first}"`);
  return result;
}

const filesIn = (page) => page.evaluate(() => Module.FS.readdir('/saves').filter((n) => n !== '.' && n !== '..').sort());
const fileIn = (page, name) => page.evaluate((n) => [...Module.FS.readFile('/saves/' + n)], name).then((b) => Buffer.from(b));

// The files the browser's storage holds, by name.
const storedFiles = (page) => storedEntries(page).then((all) =>
  Object.fromEntries(Object.entries(all).filter(([, e]) => e.bytes).map(([name, e]) => [name, Buffer.from(e.bytes)])));

// Taps Export and resolves with the name and bytes of the file the browser downloaded.
async function exported(page, folder) {
  for (const f of fs.readdirSync(folder)) fs.rmSync(path.join(folder, f));
  const text = await said(page, () => tapElement(page, '#export'));
  for (let i = 0; i < 100; ++i) {
    const done = fs.readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
    if (done.length) {
      await sleep(100);
      return { text, name: done[0], bytes: fs.readFileSync(path.join(folder, done[0])) };
    }
    await sleep(100);
  }
  return { text, name: null, bytes: null };
}

// Whether the buttons are on the page, below or beside the picture, and named for a screen reader.
async function buttonsApart(page, where) {
  // After a resize, the page lays itself out before the next frame.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const rects = await page.evaluate(() => ['#screen', '#export', '#import'].map((s) => document.querySelector(s).getBoundingClientRect().toJSON()));
  const [pic, ...buttons] = rects;
  const { width, height } = page.viewport();
  const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= width + 0.01 && r.bottom <= height + 0.01;
  const apart = (r) => (where === 'below' ? r.top >= pic.bottom : r.left >= pic.right);
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const named = [];
  const walk = (n) => {
    if (n.role === 'button') named.push(n.name);
    (n.children || []).forEach(walk);
  };
  walk(tree);
  return buttons.every((r) => inside(r) && apart(r)) && ['Export saves', 'Import saves'].every((n) => named.includes(n));
}

// Plays LOAD_SCRIPT by touch on the page and answers, for each shot, whether the canvas shows the
// desktop's shot of that name.
async function playByTouch(page, lines, shots) {
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  const tap = async (x, y) => {
    await page.touchscreen.tap(box.left + ((x + 0.5) * box.width) / kWidth, box.top + ((y + 0.5) * box.height) / kHeight);
    await sleep(450);  // never a double tap
  };
  const results = [];
  for (const line of lines) {
    if (line.verb === 'tap') await tap(line.points[0].x, line.points[0].y);
    else if (line.verb === 'control') {
      const c = await page.evaluate((id) => Module._morvane_control_centre(id), line.id);
      if (c < 0) throw new Error(`line ${line.number}: no control ${line.id} is shown`);
      await tap(c >> 16, c & 0xffff);
    } else if (line.verb === 'shot') {
      const canvas = await page.evaluate(() => {
        const d = document.getElementById('screen').getContext('2d').getImageData(0, 0, 240, 320).data;
        const out = [];
        for (let i = 0; i < d.length; i += 4) out.push((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
        return out;
      });
      const want = pngPixels(fs.readFileSync(path.join(shots, line.file)));
      results.push({ file: line.file, same: want.width === kWidth && want.pixels.every((p, i) => p === canvas[i]) });
    } else {
      throw new Error(`line ${line.number}: ${line.verb} is not played by touch here`);
    }
  }
  return results;
}

// A keyboard the page cannot see, as a phone's takes part of the window: window.__keyboard CSS
// pixels off the bottom of the visual viewport, told by its resize event.
const stubKeyboard = (page) => page.evaluateOnNewDocument(() => {
  window.__keyboard = 0;
  const viewport = new EventTarget();
  Object.defineProperties(viewport, {
    width: { get: () => innerWidth }, height: { get: () => innerHeight - window.__keyboard },
    offsetLeft: { get: () => 0 }, offsetTop: { get: () => 0 }, scale: { get: () => 1 },
  });
  Object.defineProperty(window, 'visualViewport', { value: viewport });
});

// Types a name into the Load dialog as a phone player does: the keyboard comes only once the
// name field is tapped, and again on a tap after it was put away; a composing keyboard's steps
// reach the game once, as committed, its corrections and deletions too; the dialog stays above
// the keyboard; and the typed name opens the desktop's saved mission, as the desktop shows it.
async function composedName(browser, url, deskSave, lines, shots) {
  const context = await browser.createBrowserContext();
  const page = await open(context, url, kNarrow, stubKeyboard);
  await page.evaluate((bytes) => Module.FS.writeFile('/saves/Abcde.VQM', new Uint8Array(bytes)), [...fs.readFileSync(deskSave)]);
  await page.evaluate(() => {
    window.__focused = 0;
    document.getElementById('keys').addEventListener('focus', () => ++window.__focused);
  });
  const box = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  const tap = async (x, y) => {
    await page.touchscreen.tap(box.left + ((x + 0.5) * box.width) / kWidth, box.top + ((y + 0.5) * box.height) / kHeight);
    await sleep(450);
  };
  const tapControl = async (id) => {
    const c = await page.evaluate((n) => Module._morvane_control_centre(n), id);
    if (c < 0) throw new Error(`no control ${id} is shown`);
    await tap(c >> 16, c & 0xffff);
  };
  const focused = () => page.evaluate(() => window.__focused);
  await tap(120, 190);  // the title's Load band
  const byItself = await focused();
  await tapControl(100);  // the dialog's name field
  const onTap = await focused();
  check(byItself === 0 && onTap === 1, `the Load dialog brings up no keyboard (${byItself}); a tap on its name field does (${onTap})`);
  await tapControl(100);
  check(await focused() === 2, 'a tap on the name field brings the keyboard back after it was put away');

  await page.evaluate(() => {
    window.__sent = [];
    const ccall = Module.ccall;
    Module.ccall = (name, returns, types, args) => {
      if (name === 'morvane_text' || name === 'morvane_key') window.__sent.push(`${name.slice(8)} ${args[0]}`);
      return ccall(name, returns, types, args);
    };
  });
  const cdp = await page.createCDPSession();
  const compose = (text, replaced) => cdp.send('Input.imeSetComposition', {
    text, selectionStart: text.length, selectionEnd: text.length,
    ...(replaced ? { replacementStart: replaced[0], replacementEnd: replaced[1] } : {}),
  });
  await cdp.send('Input.insertText', { text: 'Ab' });
  for (const step of ['c', 'cd', 'cdx']) await compose(step);
  await cdp.send('Input.insertText', { text: 'cdx' });
  // The keyboard's correction of the word it wrote, then a letter deleted with its Backspace.
  await compose('cde', [2, 5]);
  await cdp.send('Input.insertText', { text: 'cde' });
  await cdp.send('Input.insertText', { text: 'x' });
  await page.keyboard.press('Backspace');
  const sent = await page.evaluate(() => window.__sent);
  const name = await page.$eval('#keys', (k) => k.value);
  check(JSON.stringify(sent) === JSON.stringify(['text Ab', 'text cdx', 'key Backspace', 'text e', 'text x', 'key Backspace']),
    `a composing keyboard's text reaches the game once, as committed, with its correction and deletion (${sent.join(' | ')}; the field: ${name})`);

  // The keyboard takes the bottom of the window: the dialog moves up above it, OK in sight.
  const room = kNarrow.height - 300;
  await page.evaluate(() => {
    window.__keyboard = 300;
    window.visualViewport.dispatchEvent(new Event('resize'));
  });
  const pic = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  const ok = await page.evaluate(() => Module._morvane_control_centre(1));
  const okY = pic.top + (((ok & 0xffff) + 0.5) * pic.height) / kHeight;
  check(ok >= 0 && pic.bottom <= room + 0.01 && okY < room, `with the keyboard up the dialog lies above it (picture to ${pic.bottom}, OK at ${Math.round(okY)} of ${room})`);
  await page.evaluate(() => {
    window.__keyboard = 0;
    window.visualViewport.dispatchEvent(new Event('resize'));
  });

  // Load by the typed name, with OK: the desktop's picture of that mission loaded.
  const after = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  Object.assign(box, after);
  await tapControl(1);
  const shot = lines.find((l) => l.verb === 'shot');
  const results = await playByTouch(page, [shot], shots);
  check(results[0].same && await page.evaluate(() => Module._morvane_control_centre(100)) < 0,
    `the typed name opens the saved mission: ${shot.file} is the desktop's`);
  await context.close();
}

async function main() {
  const [program, data, site, scriptFile, desktopScript, loadScript] = process.argv.slice(2).map((a) => path.resolve(a));
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-phone-'));
  const dir = (name) => {
    const d = path.join(scratch, name);
    fs.mkdirSync(d);
    return d;
  };
  const desk = dir('desk'), load = dir('load'), downloads = dir('downloads'), made = dir('made'), unzipped = dir('unzipped');
  const native = (script, saves) => execFileSync(program, ['--headless', path.resolve(script), '--data', data, '--save-dir', '.'], { cwd: saves });

  // The desktop's saved missions, and its shot of the first one loaded from the title.
  native(desktopScript, desk);
  const deskSaves = fs.readdirSync(desk).filter((n) => n.endsWith('.VQM')).sort();
  if (deskSaves.length < 2) throw new Error(`${desktopScript} saved ${deskSaves.length} missions, not two or more`);
  const deskFile = (n) => path.join(desk, n);
  fs.copyFileSync(deskFile(deskSaves[0]), path.join(load, deskSaves[0]));
  native(loadScript, load);
  // Chosen files the import must refuse: no saved mission by its name, or by its first line.
  fs.writeFileSync(path.join(made, 'notes.txt'), '12345\nnot a saved mission, by its name\n');
  fs.writeFileSync(path.join(made, 'fake.VQM'), '54321\n' + fs.readFileSync(deskFile(deskSaves[0]), 'latin1').slice(6), 'latin1');
  // One that begins as a saved mission does but is cut short: the game's own reader refuses it.
  fs.writeFileSync(path.join(made, 'cut.VQM'), fs.readFileSync(deskFile(deskSaves[0])).subarray(0, 40));
  // A zip a player makes of a folder, deflated: the mission is taken by its own name.
  fs.mkdirSync(path.join(made, 'sub'));
  fs.copyFileSync(deskFile(deskSaves[1]), path.join(made, 'sub', 'carried.VQM'));
  fs.writeFileSync(path.join(made, 'readme.txt'), 'hello\n');
  execFileSync('zip', ['-q', '-r', 'carried.zip', 'sub', 'readme.txt'], { cwd: made });

  const lines = parseScript(fs.readFileSync(scriptFile, 'utf8')).lines;
  const { url, browser, close } = await servedBrowser(site);
  try {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const page = await open(browser, url, kPhone, stubPersist);
    await watchLines(page);

    check(await buttonsApart(page, 'below'), 'upright: the buttons lie below the picture, named for a screen reader');
    await page.setViewport(kLying);
    check(await buttonsApart(page, 'beside'), 'lying: the buttons lie beside the picture');
    await page.setViewport(kPhone);
    // A button keeps the keys once focused; a press on the picture gives them back to the game.
    await page.focus('#export');
    const corner = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
    await page.touchscreen.tap(corner.left + 2, corner.top + 2);
    check(await page.evaluate(() => document.activeElement === document.body), 'a press on the picture gives the keys back to the game');

    // The first save asks the browser to keep the storage, without waiting for its answer.
    await playUntilDialog(page, lines, '/saves/phone.VQM');
    await page.waitForFunction(() => window.__stored > 0, { timeout: 40000 });
    await page.waitForFunction(() => window.__lines.note > 0, { timeout: 5000 }).catch(() => {});
    const note = await page.$eval('#keep-note', (e) => e.textContent);
    check(await page.evaluate(() => window.__persistAsked) === 1 && /home screen/.test(note),
      `the first save asks to keep the storage; declined, the page says so: "${note}"`);

    const phoneBytes = await fileIn(page, 'phone.VQM');

    const imported = await importFiles(page, [...deskSaves.map(deskFile), ...['notes.txt', 'fake.VQM', 'cut.VQM'].map((n) => path.join(made, n))]);
    const names = await filesIn(page);
    const stored = await storedFiles(page);
    check(imported === `${deskSaves.length} saved missions imported. ` +
      'notes.txt is not a saved mission: the game lists only files named *.VQM. ' +
      'fake.VQM is not a saved mission: it does not begin as one does. ' +
      'cut.VQM is not a saved mission: it is damaged or cut short. It ends after line 11.',
      `desktop saves imported, the others refused in the game's words: "${imported}"`);
    // The mission under way is kept beside them, in the resume slot.
    check(JSON.stringify(names) === JSON.stringify([...deskSaves, 'phone.VQM', 'resume.VQM'].sort()) &&
      JSON.stringify(Object.keys(stored).sort()) === JSON.stringify(names) &&
      deskSaves.every((n) => stored[n].equals(fs.readFileSync(deskFile(n)))) &&
      stored['resume.VQM'].equals(await fileIn(page, 'resume.VQM')),
      `the imported saves are in the folder and the storage, byte for byte; the refused nowhere (${names.join(' ')})`);

    // A second save asks nothing more and says nothing more.
    await save(page, 'again.VQM');
    check(await page.evaluate(() => window.__persistAsked === 1 && window.__lines.note === 1),
      'a later save asks the browser nothing more, and the page says it no more');

    // Several saves export as one zip of them all, which unzip reads: a mission made on the
    // desktop comes back as the desktop wrote it.
    const all = await exported(page, downloads);
    let unzipOk = false;
    if (all.name && all.name.endsWith('.zip')) {
      fs.writeFileSync(path.join(unzipped, all.name), all.bytes);
      execFileSync('unzip', ['-q', all.name], { cwd: unzipped });
      unzipOk = true;
    }
    const inZip = unzipOk ? fs.readdirSync(unzipped).filter((n) => n.endsWith('.VQM')).sort() : [];
    const folder = await filesIn(page);
    const sameBytes = await Promise.all(inZip.map(async (n) => fs.readFileSync(path.join(unzipped, n)).equals(await fileIn(page, n))));
    check(unzipOk && JSON.stringify(inZip) === JSON.stringify(folder) && sameBytes.every(Boolean) &&
      deskSaves.every((n) => fs.readFileSync(path.join(unzipped, n)).equals(fs.readFileSync(deskFile(n)))),
      `every save exports in one zip, byte for byte (${all.name}: ${inZip.join(' ')}; "${all.text}")`);

    // A save of a name already here: asked, declined, the old one stays.
    fs.copyFileSync(deskFile(deskSaves[1]), path.join(made, 'phone.VQM'));
    let asked = null;
    page.once('dialog', (d) => {
      asked = d.message();
      d.dismiss();
    });
    const declined = await importFiles(page, [path.join(made, 'phone.VQM')]);
    const kept = (await fileIn(page, 'phone.VQM')).equals(phoneBytes) && (await storedFiles(page))['phone.VQM'].equals(phoneBytes);
    check(asked !== null && /phone\.VQM/.test(asked) && kept && declined === 'phone.VQM is kept as it was.',
      `importing a name already here asks ("${asked}"); declined, the old save stays ("${declined}")`);

    // Storage that fails: a replacement the player agreed to, and a new save beside it, are
    // taken back out of the folder; the old save is still there.
    page.once('dialog', (d) => d.accept());
    await page.evaluate(() => {
      window.__realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => {
        throw new DOMException('NO_SPACE: no space left on the device', 'UnknownError');
      };
    });
    fs.copyFileSync(deskFile(deskSaves[1]), path.join(made, 'new.VQM'));
    const failed = await importFiles(page, [path.join(made, 'phone.VQM'), path.join(made, 'new.VQM')]);
    await page.evaluate(() => (IDBObjectStore.prototype.put = window.__realPut));
    check(failed === 'The saved missions could not be imported: the disk is full.' &&
      (await fileIn(page, 'phone.VQM')).equals(phoneBytes) && !(await filesIn(page)).includes('new.VQM'),
      `an import the storage fails leaves the folder as it was: "${failed}"`);

    // A player's deflated zip of a folder: the mission by its own name, the rest refused.
    const zipped = await importFiles(page, [path.join(made, 'carried.zip')]);
    const carried = (await filesIn(page)).includes('carried.VQM') && (await fileIn(page, 'carried.VQM')).equals(fs.readFileSync(deskFile(deskSaves[1])));
    check(carried && zipped === '1 saved mission imported. readme.txt in carried.zip is not a saved mission: the game lists only files named *.VQM.',
      `a deflated zip's saved mission is imported by its own name: "${zipped}"`);
    await page.close();

    // On a fresh page, a desktop save imported exports as itself, and opens through the game's
    // own Load dialog, the same picture as on the desktop.
    const fresh = await browser.createBrowserContext();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: fresh.id });
    const phone = await open(fresh, url, kPhone, stubPersist);
    await watchLines(phone);
    const got = await importFiles(phone, [deskFile(deskSaves[0])]);
    check(got === '1 saved mission imported.', `a fresh page imports the desktop's ${deskSaves[0]}: "${got}"`);
    const one = await exported(phone, downloads);
    check(one.name === deskSaves[0] && one.bytes && one.bytes.equals(fs.readFileSync(deskFile(deskSaves[0]))) &&
      one.text === `${deskSaves[0]} exported.`,
      `one saved mission exports as itself, the bytes it was written with (${one.name}, "${one.text}")`);
    const loadLines = parseScript(fs.readFileSync(loadScript, 'utf8')).lines;
    for (const r of await playByTouch(phone, loadLines, load))
      check(r.same, `loaded through the Load dialog by touch, ${r.file} is the desktop's`);
    await fresh.close();

    // Mission records made on the desktop join the page's, travel back out with an export, and
    // the card of the mission they name shows them as the desktop's does.
    const recs = dir('records');
    const recordsText = 'Morvane mission records 1\nmission 1 won day 12 plays 2\n';
    fs.writeFileSync(path.join(recs, 'records'), recordsText);
    const selectScript = path.join(recs, 'select.txt');
    fs.writeFileSync(selectScript, 'tap 120 170\nshot select.png\n');
    native(selectScript, recs);
    const third = await browser.createBrowserContext();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: third.id });
    const cards = await open(third, url, kPhone, stubPersist);
    await watchLines(cards);
    const joined = await importFiles(cards, [path.join(recs, 'records')]);
    let keptRecords = null;
    for (let i = 0; i < 100 && !keptRecords; ++i) {
      keptRecords = (await storedFiles(cards)).records || null;
      if (!keptRecords) await sleep(100);
    }
    check(joined === "The mission records were joined with this browser's." && keptRecords &&
      keptRecords.toString() === recordsText, `the desktop's mission records join the page's and its storage: "${joined}"`);
    const out = await exported(cards, downloads);
    check(out.name === 'records' && out.bytes && out.bytes.toString() === recordsText && out.text === 'The mission records exported.',
      `the records export as the desktop keeps them (${out.name}, "${out.text}")`);
    for (const r of await playByTouch(cards, parseScript(fs.readFileSync(selectScript, 'utf8')).lines, recs))
      check(r.same, `the mission files show the record as the desktop does (${r.file})`);
    await third.close();

    await composedName(browser, url, deskFile(deskSaves[0]), loadLines, load);
  } finally {
    await close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

runChecks(main);
