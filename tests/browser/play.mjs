// Plays a script of the headless driver's language against the browser build in headless
// Chromium, and behaves as `morvane --headless SCRIPT --save-dir .` does: sounds are printed as
// `sound NAME.wav`, `shot FILE.png` writes the page's 240 × 320 picture, the current folder's
// saved missions stand in the saves folder, and every file the program saved there, or through
// a `dialog PATH` answer elsewhere, is written back when the run ends. The words the page speaks
// are printed as `say TEXT`, as the desktop program prints them; --speech starts with speech on,
// as it does natively.
//
//   node tests/browser/play.mjs SCRIPT SITE_DIR [--speech]
//
// Taps, double taps and drags are real mouse input on the page; keys are real key presses;
// `pad` lines press a button of a gamepad the page polls (navigator.getGamepads, stubbed);
// `control`, `dialog` and `text` go through the program's exports (contract.md).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { pressPad, reachProgram, stubGamepad } from './chromium.mjs';
import { parseScript } from './script.mjs';
import { serve } from './serve.mjs';

const kWidth = 240;
const kHeight = 320;
const kStartMs = 60000;
const kSaves = '/saves/';
const kKeys = {
  Backspace: 'Backspace', Enter: 'Enter', Escape: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown',
  Left: 'ArrowLeft', Right: 'ArrowRight', Tab: 'Tab', Space: 'Space', PageUp: 'PageUp', PageDown: 'PageDown',
  F1: 'F1', F2: 'F2', F3: 'F3',
};

function fail(message) {
  process.stderr.write(message + '\n');
  process.exit(1);
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    fail('chromium is not installed (bash scripts/install-web-deps.sh installs it)');
  }
}

async function main() {
  const args = process.argv.slice(2);
  const speech = args.includes('--speech');
  const [scriptFile, siteArg] = args.filter((a) => a !== '--speech');
  if (!scriptFile || !siteArg) fail('usage: node tests/browser/play.mjs SCRIPT SITE_DIR [--speech]');
  let text;
  try {
    text = fs.readFileSync(scriptFile, 'utf8');
  } catch {
    fail(`${scriptFile}: cannot read the script`);
  }
  const parsed = parseScript(text);
  if (parsed.error) fail(`${scriptFile}:${parsed.error.line}: ${parsed.error.message}`);
  const site = path.resolve(siteArg);

  const server = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  let status = 0;
  try {
    status = await play(browser, `http://localhost:${server.address().port}/`, parsed.lines, scriptFile, speech);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  process.exit(status);
}

// A `dialog` line right after another line answers the file dialog that line may open, before
// the dialog shows, as the headless driver reads it ahead. An answer only waits for the next
// file dialog, so giving it before that line comes to the same in every case.
function answeredAhead(lines) {
  const out = [...lines];
  for (let i = 0; i + 1 < out.length; ++i) {
    if (out[i].verb !== 'dialog' && out[i + 1].verb === 'dialog') {
      [out[i], out[i + 1]] = [out[i + 1], out[i]];
      ++i;
    }
  }
  return out;
}

async function play(browser, url, lines, scriptFile, speech) {
  const page = await browser.newPage();
  if (lines.some((l) => l.verb === 'pad')) await stubGamepad(page);
  await reachProgram(page);
  // The picture at scale 1, and room below it for the page's saves strip.
  await page.setViewport({ width: kWidth, height: 2 * kHeight, deviceScaleFactor: 1 });
  let crashed = null;
  page.on('pageerror', (e) => (crashed = crashed || String(e)));
  // What the program reports, in order, collected on the page and taken after every line.
  await page.evaluateOnNewDocument(() => {
    window.__morvane = { events: [], presents: 0, storing: false };
    // The browser's voice, which speaks what the page gives it while speech is on.
    Object.defineProperty(window, 'speechSynthesis', {
      value: { speak: (u) => window.__morvane.events.push({ name: 'spoken', text: u.text }), cancel() {} },
    });
    for (const name of ['sound', 'saved', 'quit'])
      window.addEventListener('morvane-' + name, (e) => window.__morvane.events.push({ name, ...e.detail }));
    window.addEventListener('morvane-present', () => ++window.__morvane.presents);
    window.addEventListener('morvane-storing', () => (window.__morvane.storing = true));
    window.addEventListener('morvane-stored', () => (window.__morvane.storing = false));
  });
  await page.goto(url + (speech ? '?speech' : '?no-speech'));
  await page.waitForFunction(() => window.__morvane.presents > 0, { timeout: kStartMs }).catch(() => {
    throw new Error(crashed || 'the program did not show its first frame');
  });
  // The current folder stands for the saves folder, as `--save-dir .` does natively: its saved
  // missions are there for the program's file dialogs to list and open.
  const ours = fs.readdirSync('.').filter((n) => /\.vqm$/i.test(n) && fs.statSync(n).isFile());
  await page.evaluate((files, dir) => {
    for (const [name, bytes] of files) Module.FS.writeFile(dir + name, new Uint8Array(bytes));
  }, ours.map((n) => [n, [...fs.readFileSync(n)]]), kSaves);
  const box = await page.$eval('#screen', (c) => {
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  // The centre of a game pixel on the page.
  const at = (p) => ({ x: box.left + ((p.x + 0.5) * box.width) / kWidth, y: box.top + ((p.y + 0.5) * box.height) / kHeight });

  const dialogs = [];  // { answer: path on this machine, file: path in the program's file system }
  const saved = new Set();
  let quit = false;
  const collect = async () => {
    for (const e of await page.evaluate(() => window.__morvane.events.splice(0))) {
      if (e.name === 'sound') process.stdout.write(`sound ${path.posix.basename(e.path)}\n`);
      if (e.name === 'spoken') process.stdout.write(`say ${e.text}\n`);
      if (e.name === 'saved') saved.add(e.path);
      if (e.name === 'quit') quit = true;
    }
  };
  const error = (line, message) => {
    process.stderr.write(`${scriptFile}:${line.number}: ${message}\n`);
    return 1;
  };

  for (const line of answeredAhead(lines)) {
    const p = line.points;
    switch (line.verb) {
      case 'tap':
        await page.mouse.move(at(p[0]).x, at(p[0]).y);
        await page.mouse.down();
        await page.mouse.up();
        break;
      case 'dblclick':
        // The second press of a double click, as the desktop reports it.
        await page.mouse.move(at(p[0]).x, at(p[0]).y);
        await page.mouse.down({ clickCount: 2 });
        await page.mouse.up({ clickCount: 2 });
        break;
      case 'drag':
        await page.mouse.move(at(p[0]).x, at(p[0]).y);
        await page.mouse.down();
        for (const q of p.slice(1)) await page.mouse.move(at(q).x, at(q).y);
        await page.mouse.up();
        break;
      case 'wheel':
        // One turn of the wheel a notch.
        await page.mouse.move(at(p[0]).x, at(p[0]).y);
        for (let i = 0; i < Math.abs(line.notches); ++i)
          await page.mouse.wheel({ deltaY: Math.sign(line.notches) * 100 });
        break;
      case 'control': {
        const c = await page.evaluate((id) => Module._morvane_control_centre(id), line.id);
        if (c < 0) return error(line, `control: no shown control has id ${line.id}`);
        const q = at({ x: c >> 16, y: c & 0xffff });
        await page.mouse.click(q.x, q.y);
        break;
      }
      case 'dialog': {
        // A bare name is a file of the saves folder, as natively; any other path becomes a
        // file of the program's own file system holding this machine's file when there is one
        // (an open), copied back at the end when the program saves there.
        let file = line.answer;
        if (file !== null && path.isAbsolute(file)) {
          file = `/machine/${dialogs.length}/${path.basename(line.answer)}`;
          const bytes = fs.existsSync(line.answer) ? [...fs.readFileSync(line.answer)] : null;
          await page.evaluate((f, b) => {
            Module.FS.mkdirTree(f.slice(0, f.lastIndexOf('/')));
            if (b) Module.FS.writeFile(f, new Uint8Array(b));
          }, file, bytes);
          dialogs.push({ answer: line.answer, file });
        }
        await page.evaluate((f) => Module.ccall('morvane_dialog_answer', null, ['string'], [f]), file);
        break;
      }
      case 'text':
        await page.evaluate((t) => Module.ccall('morvane_text', null, ['string'], [t]), line.text);
        break;
      case 'key':
        if (line.key === 'ShiftTab') {
          await page.keyboard.down('Shift');
          await page.keyboard.press('Tab');
          await page.keyboard.up('Shift');
        } else {
          await page.keyboard.press(kKeys[line.key]);
        }
        break;
      case 'pad':
        await pressPad(page, line.button);
        break;
      case 'command':
        // The page's Settings button asks for one; the others come from the program's keys.
        if (line.command === 'settings') await page.click('#settings');
        else await page.evaluate((c) => Module.ccall('morvane_command', null, ['string'], [c]), line.command);
        break;
      case 'close':
        // Leaving is the page's close: the mission under way is kept, and the run ends as the
        // program's own does once its window is closed.
        await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
        quit = true;
        break;
      case 'shot':
        try {
          // A shot is the game's picture, as the desktop's is: the focus ring the page lays over
          // it is left out (made invisible, since the page may place it anew meanwhile).
          await page.evaluate(() => (document.getElementById('ring').style.visibility = 'hidden'));
          fs.writeFileSync(line.file, await page.screenshot({ clip: { x: box.left, y: box.top, width: kWidth, height: kHeight } }));
          await page.evaluate(() => (document.getElementById('ring').style.visibility = ''));
        } catch {
          return error(line, `shot: cannot write ${line.file}`);
        }
        break;
    }
    // A save holds the program's input until the browser has stored it: the line is done then.
    await page.waitForFunction(() => !window.__morvane.storing, { timeout: kStartMs });
    await collect();
    if (crashed) return error(line, `the program stopped: ${crashed}`);
    if (quit) break;
  }

  // The saves folder comes back to the current folder; other answers to their own paths.
  const copies = [...saved].filter((f) => f.startsWith(kSaves)).map((f) => ({ file: f, answer: f.slice(kSaves.length) }));
  copies.push(...dialogs.filter((d) => saved.has(d.file)));
  for (const d of copies) {
    // A file the program removed again (the resume slot at a mission's end) is gone here too.
    const bytes = await page.evaluate((f) => {
      try {
        return [...Module.FS.readFile(f)];
      } catch {
        return null;
      }
    }, d.file);
    if (bytes === null) {
      fs.rmSync(d.answer, { force: true });
      continue;
    }
    try {
      fs.writeFileSync(d.answer, Buffer.from(bytes));
    } catch {
      process.stderr.write(`${scriptFile}: cannot write ${d.answer}\n`);
      return 1;
    }
  }
  return 0;
}

main().catch((e) => fail(String(e && e.message ? e.message : e)));
