// Checks the page's keys, gamepad, focus ring and words in headless Chromium: the keys and pad
// buttons reach the program by the names it knows, a held button counts once, the A/B swap is
// a setting the page's address gives and the program keeps, the ring follows the picture's
// scale, and the game's words always reach the live region but are spoken only while the
// player's speech setting is on (F2).
//
//   node tests/browser/check-keys.mjs SITE_DIR
import { check, open, pressPad, runChecks, servedBrowser, stubGamepad } from './chromium.mjs';

const kViewport = { width: 240, height: 320, deviceScaleFactor: 1 };

// The page's calls of the program's export `exported` are only recorded from now on
// (window.__sent, the names it was given), so that the game is left as it was.
async function recorder(page, exported) {
  await page.evaluate((name) => {
    window.__sent = [];
    const ccall = Module.ccall;
    Module.ccall = (called, returns, types, args) =>
      called === name ? window.__sent.push(args[0]) : ccall(called, returns, types, args);
  }, exported);
}
const sent = (page) => page.evaluate(() => window.__sent.splice(0));

async function checkKeys(browser, url) {
  const page = await open(browser, url, kViewport);
  await recorder(page, 'morvane_key');
  await page.evaluate(() => {
    window.__tabKept = [];
    window.addEventListener('keydown', (e) => e.key === 'Tab' && window.__tabKept.push(e.defaultPrevented));
  });
  for (const key of ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Tab', 'Space', 'Enter', 'Escape', 'PageUp', 'PageDown', 'F1', 'F2', 'F3'])
    await page.keyboard.press(key);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  const names = (await sent(page)).join(' ');
  check(names === 'Left Right Up Down Tab Space Enter Escape PageUp PageDown F1 F2 F3 ShiftTab',
    `keys reach the program by their names, the commands' F1, F2 and F3 too (${names})`);
  const kept = await page.evaluate(() => ({ prevented: window.__tabKept, at: document.activeElement.tagName }));
  check(kept.prevented.length === 2 && kept.prevented.every(Boolean) && kept.at === 'BODY',
    `Tab and Shift+Tab stay with the game (focus on ${kept.at})`);
  await page.close();
}

async function checkPad(browser, url) {
  // The pad connects after the page has loaded, as a real one shows itself at its first press.
  const page = await open(browser, url, kViewport, (p) => stubGamepad(p, false));
  await recorder(page, 'morvane_pad');
  await page.evaluate(() => {
    window.__pad.connected = true;
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  await pressPad(page, 'a', 6);
  check((await sent(page)).join(' ') === 'a', 'a button held for several frames is sent once');
  const all = ['a', 'b', 'x', 'y', 'leftshoulder', 'rightshoulder', 'back', 'start', 'dpup', 'dpdown', 'dpleft', 'dpright'];
  for (const name of all) await pressPad(page, name);
  // The triggers, the sticks' buttons and the home button mean nothing to the game.
  for (const number of [6, 7, 10, 11, 16]) {
    await page.evaluate((n) => (window.__pad.buttons[n].pressed = true), number);
    await pressPad(page, 'x', 1);
    await page.evaluate((n) => (window.__pad.buttons[n].pressed = false), number);
  }
  const names = (await sent(page)).join(' ');
  check(names === all.join(' ') + ' x x x x x', `every mapped button is sent by its name, others not (${names})`);
  await page.evaluate(() => {
    window.__pad.connected = false;
    window.dispatchEvent(new Event('gamepaddisconnected'));
  });
  await pressPad(page, 'a');
  check((await sent(page)).length === 0, 'a disconnected pad sends nothing');
  await page.close();

  // The swap: set by the query and kept by the program for the next visit, undone by the query;
  // the page sends the buttons as the pad has them, and the program swaps them.
  const swapped = [];
  for (const query of ['?swap-ab', '', '?no-swap-ab', '']) {
    const p = await open(browser, url + query, kViewport, stubGamepad);
    await recorder(p, 'morvane_pad');
    await pressPad(p, 'a');
    await pressPad(p, 'b');
    const kept = await p.evaluate(() => localStorage.getItem('morvane-swap-ab'));
    swapped.push((await sent(p)).join('') + kept);
    await p.close();
  }
  check(swapped.join(' ') === 'ab1 ab1 ab0 ab0', `?swap-ab is kept, ?no-swap-ab undoes it (${swapped.join(' ')})`);
}

// The ring sits over the picture around the focused target, at the picture's scale.
async function checkRing(browser, url) {
  const page = await open(browser, url, { width: 1280, height: 1024, deviceScaleFactor: 1 });
  const ring = () => page.evaluate(() => {
    const r = document.getElementById('ring');
    const c = document.getElementById('screen').getBoundingClientRect();
    const b = r.getBoundingClientRect();
    return r.hidden ? null : [b.left - c.left, b.top - c.top, b.width, b.height].map(Math.round).join(',');
  });
  await page.evaluate(() => Module.morvane.focus(10, 20, 30, 40));
  const at3 = await ring();
  await page.setViewport({ width: 700, height: 700, deviceScaleFactor: 1 });
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().width === 480);
  const at2 = await ring();
  await page.evaluate(() => Module.morvane.focus(0, 0, 0, 0));
  const none = await ring();
  check(at3 === '30,60,90,120' && at2 === '20,40,60,80' && none === null,
    `the ring follows the picture's scale and hides (${at3} / ${at2} / ${none})`);
  await page.close();

  // Played by touch, the ring goes; a key brings it back.
  const phone = await open(browser, url, { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const shown = () => phone.$eval('#ring', (r) => !r.hidden);
  await phone.keyboard.press('Tab');
  const byKeys = await shown();
  const pic = await phone.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
  await phone.touchscreen.tap(pic.left + 2, pic.bottom - 2);
  const byTouch = await shown();
  await phone.keyboard.press('Tab');
  check(byKeys && !byTouch && (await shown()), `a touch hides the focus ring, a key shows it again (${byKeys} ${byTouch})`);
  await phone.close();
}

// The game's words: in the live region always, spoken only after F2, remembered across visits;
// F3 says the game's last words again.
async function checkWords(browser, url) {
  const stubVoice = (page) => page.evaluateOnNewDocument(() => {
    window.__voice = [];
    Object.defineProperty(window, 'speechSynthesis', {
      value: {
        speak: (u) => window.__voice.push(u.text),
        cancel: () => window.__voice.push('(cancel)'),
      },
    });
  });
  // The keys' check switched speech on in this profile: ?no-speech starts from off.
  const page = await open(browser, url + '?no-speech', kViewport, async (p) => {
    await stubVoice(p);
    await p.evaluateOnNewDocument(() => {
      window.__said = [];
      window.addEventListener('morvane-say', (e) => window.__said.push(e.detail.text));
    });
  });
  const state = () => page.evaluate(() => ({
    region: [...document.getElementById('words').children].map((p) => p.textContent).join(' | '),
    voice: window.__voice.splice(0).join(' | '),
    said: window.__said.splice(0),
  }));

  // What the program says after a Tab (the words of the focused target, where the screens
  // offer any) is in the live region as it was said, and nothing is spoken.
  await state();
  await page.keyboard.press('Tab');
  const afterTab = await state();
  check(afterTab.region === afterTab.said.join(' | ') && afterTab.voice === '',
    `after Tab the live region holds the game's words, unspoken ("${afterTab.region}")`);

  const game = (...texts) => page.evaluate((t) => {
    Module.morvane.hush();
    for (const text of t) Module.morvane.say(text);
  }, texts);
  await game('Title.', 'New mission.');
  let s = await state();
  check(s.region === 'Title. | New mission.' && s.voice === '', 'without F2 the words reach the live region only');

  await page.keyboard.press('F2');
  s = await state();
  check(s.voice === '(cancel) | Speech on' && s.region === 'Speech on', `F2 turns speech on and says so (${s.voice})`);
  await game('Map.');
  s = await state();
  check(s.voice === '(cancel) | Map.' && s.region === 'Map.', `with speech on, each input's words replace the last ones (${s.voice})`);
  await page.keyboard.press('F3');
  s = await state();
  const again = afterTab.said.join(' | ');
  check(again !== '' && s.voice === '(cancel) | ' + again && s.region === again,
    `F3 says the game's last words again (${s.voice})`);

  await page.goto(url);
  await page.waitForFunction(() => window.__presents > 0);
  await state();
  await game('Again.');
  s = await state();
  check(s.voice === '(cancel) | Again.', `speech stays on for the next visit (${s.voice})`);
  await page.keyboard.press('F2');
  await game('Quiet.');
  s = await state();
  check(s.voice === '(cancel) | Speech off' && s.region === 'Quiet.',
    `F2 again says speech is off and turns it off; the live region still gets the words (${s.voice})`);
  await page.close();
}

async function main() {
  const [site] = process.argv.slice(2);
  const { url, browser, close } = await servedBrowser(site);
  try {
    await checkKeys(browser, url);
    await checkPad(browser, url);
    await checkRing(browser, url);
    await checkWords(browser, url);
  } finally {
    await close();
  }
}

runChecks(main);
