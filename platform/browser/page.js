// The page around the wasm program: it scales the 240 × 320 picture to the window, turns mouse,
// touch, keys and a gamepad into the program's input, draws the focus ring over the picture,
// says the game's words, plays its sounds, keeps its saves in the browser's storage and makes
// the page work offline, offering a new version when one is ready. The program's side is
// described in contract.md.
'use strict';

const kWidth = 240;
const kHeight = 320;
const kSavesDir = '/saves';
// Two touches this close in time and place make a double tap, as a desktop double click.
const kDoubleTapMs = 400;
const kDoubleTapPixels = 6;

const canvas = document.getElementById('screen');
const keyField = document.getElementById('keys');
const statusLine = document.getElementById('status');
const context = canvas.getContext('2d', { alpha: false });
const image = context.createImageData(kWidth, kHeight);
const ring = document.getElementById('ring');
// Where the picture lies on the page (layout), and the focus ring on it in game pixels, or null.
let picture = null;
let ringAt = null;

// ---- Settings ---------------------------------------------------------------------------------

// The player's settings, which the program keeps in the browser's storage for the page
// (morvane-KEY). The page's address may give one, which is kept then: ?speech or ?no-speech,
// ?volume=50. Where the storage is refused, a setting lasts for the visit. Earlier visits kept
// the switches as on and off.
const query = new URLSearchParams(location.search);
const settings = {
  load(key) {
    const asked = query.has(key) ? query.get(key) || '1' : query.has('no-' + key) ? '0' : null;
    if (asked !== null) {
      settings.save(key, asked);
      return asked;
    }
    let kept = null;
    try {
      kept = localStorage.getItem('morvane-' + key);
    } catch {}
    return kept === 'on' ? '1' : kept === 'off' ? '0' : kept;
  },
  save(key, value) {
    try {
      localStorage.setItem('morvane-' + key, value);
      return true;
    } catch (e) {
      console.warn(`The setting ${key} is not remembered:`, e);
      return false;
    }
  },
};

// Tells anyone watching the page (the script driver) what the program did.
function announce(name, detail) {
  window.dispatchEvent(new CustomEvent('morvane-' + name, { detail }));
}

// What the player must know that the game picture does not show (the browser's storage failed)
// goes in a bar above the picture, read out by screen readers, until it is dismissed or mended;
// how a write-back goes is said to screen readers only.
const noticeBar = document.getElementById('notice');
const noticeText = document.getElementById('alert');
const progressLine = document.getElementById('progress');
const tell = {
  problem(text) {
    if (noticeText.textContent === text) return;
    noticeBar.hidden = !text;
    noticeText.textContent = text;
    layout();
  },
  progress(text) {
    progressLine.textContent = text;
  },
};
document.getElementById('notice-ok').addEventListener('click', () => tell.problem(''));

// ---- Layout -----------------------------------------------------------------------------------

// The largest whole number of device pixels per game pixel that fits, so that every game pixel
// is the same square of device pixels. A phone held upright gets the whole width instead (a
// whole factor would leave a wide border there); nearest-neighbour sampling keeps that crisp,
// with some columns one device pixel wider than others. A window smaller than the game shrinks
// the picture the same way.
//
// The saves' strip (#saves, of a fixed height below the picture or width beside it) goes where
// it leaves the picture larger: below it on an upright phone, beside it on a lying one. The
// picture fits in the rest, and the two are centred together.
const savesStrip = document.getElementById('saves');
function pictureSize(roomW, roomH, dpr, phoneUpright) {
  const whole = Math.floor(Math.min((roomW * dpr) / kWidth, (roomH * dpr) / kHeight));
  if (whole >= 1 && !phoneUpright) return { w: (kWidth * whole) / dpr, h: (kHeight * whole) / dpr };
  const s = Math.max(0, Math.min(roomW / kWidth, roomH / kHeight));
  return { w: kWidth * s, h: kHeight * s };
}
// The strip's size, below or beside, as the style sheet makes it.
function stripSize(arrangement) {
  savesStrip.className = arrangement;
  Object.assign(savesStrip.style, { width: '', height: '' });
  return savesStrip.getBoundingClientRect();
}
function layout() {
  const dpr = window.devicePixelRatio || 1;
  const vw = document.documentElement.clientWidth;
  // The bars above the picture, when shown, take their height off the top.
  const bar = document.getElementById('bars').getBoundingClientRect().height;
  const vh = document.documentElement.clientHeight - bar;
  const phoneUpright = window.matchMedia('(pointer: coarse)').matches && vh > vw;
  const belowH = stripSize('below').height;
  const besideW = stripSize('beside').width;
  const under = pictureSize(vw, vh - belowH, dpr, phoneUpright);
  const aside = pictureSize(vw - besideW, vh, dpr, phoneUpright);
  const beside = aside.w > under.w || (aside.w === under.w && vw > vh);
  const { w, h } = beside ? aside : under;
  stripSize(beside ? 'beside' : 'below');
  // Corners on device pixels, so that no game pixel straddles one.
  const left = Math.round(((vw - (beside ? w + besideW : w)) / 2) * dpr) / dpr;
  const top = Math.round((bar + (vh - (beside ? h : h + belowH)) / 2) * dpr) / dpr;
  Object.assign(canvas.style, { left: left + 'px', top: top + 'px', width: w + 'px', height: h + 'px' });
  // The strip starts on a whole CSS pixel: the browser finds what a touch hits by whole pixels,
  // and a strip starting inside the picture's last row would take that row's touches.
  Object.assign(savesStrip.style, beside
    ? { left: Math.ceil(left + w) + 'px', top: top + 'px', width: '', height: h + 'px' }
    : { left: '0px', top: Math.ceil(top + h) + 'px', width: vw + 'px', height: '' });
  picture = { left, top, w, h };
  placeRing();
}

// The focus ring lies over the picture, around the focused target, at the picture's scale; it is
// never drawn into the game's frame.
function placeRing() {
  ring.hidden = !ringAt;
  if (!ringAt) return;
  const sx = picture.w / kWidth, sy = picture.h / kHeight;
  Object.assign(ring.style, {
    left: picture.left + ringAt.x * sx + 'px', top: picture.top + ringAt.y * sy + 'px',
    width: ringAt.w * sx + 'px', height: ringAt.h * sy + 'px',
  });
  // Its light line grows with the picture, as wide as a game pixel and never below two.
  ring.style.setProperty('--ring-line', Math.max(2, Math.round(sx)) + 'px');
}
window.addEventListener('resize', layout);
if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
layout();

// The game pixel under a point of the page: the picture spans exactly kWidth × kHeight game
// pixels across its box, whatever the scale.
function gamePoint(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  const x = Math.floor(((clientX - r.left) * kWidth) / r.width);
  const y = Math.floor(((clientY - r.top) * kHeight) / r.height);
  return { x: Math.min(kWidth - 1, Math.max(0, x)), y: Math.min(kHeight - 1, Math.max(0, y)) };
}

// ---- Input ------------------------------------------------------------------------------------

const Kind = { down: 0, move: 1, up: 2, doubleTap: 3 };
let ready = false;

function send(kind, p) {
  if (ready) Module._morvane_input(kind, p.x, p.y);
}

// The mouse: the browser counts clicks as the desktop does, so the second press of a double
// click is a double tap. Moves matter only while the button is down, and only when they reach
// another game pixel.
let mouseHeld = null;
// A press on the picture gives the keys back to the game from a control of the page (the
// press itself is kept from moving the focus).
function keysToGame() {
  if (!gameHasKeys()) document.activeElement.blur();
}
canvas.addEventListener('mousedown', (e) => {
  if (e.button !== 0) return;
  e.preventDefault();
  keysToGame();
  unlockAudio();
  mouseHeld = gamePoint(e.clientX, e.clientY);
  send(e.detail >= 2 ? Kind.doubleTap : Kind.down, mouseHeld);
});
window.addEventListener('mousemove', (e) => {
  if (!mouseHeld) return;
  const p = gamePoint(e.clientX, e.clientY);
  if (p.x === mouseHeld.x && p.y === mouseHeld.y) return;
  mouseHeld = p;
  send(Kind.move, p);
});
window.addEventListener('mouseup', (e) => {
  if (!mouseHeld || e.button !== 0) return;
  mouseHeld = null;
  send(Kind.up, gamePoint(e.clientX, e.clientY));
});

// Touch and pen, one finger at a time; the browser's own gestures and the mouse events it
// would make up from the touches are turned off.
let touch = null;
let lastTouchDown = { time: -Infinity, x: 0, y: 0 };
canvas.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse' || touch) return;
  e.preventDefault();
  keysToGame();
  unlockAudio();
  canvas.setPointerCapture(e.pointerId);
  const p = gamePoint(e.clientX, e.clientY);
  const double =
    e.timeStamp - lastTouchDown.time <= kDoubleTapMs &&
    Math.abs(p.x - lastTouchDown.x) <= kDoubleTapPixels &&
    Math.abs(p.y - lastTouchDown.y) <= kDoubleTapPixels;
  lastTouchDown = double ? { time: -Infinity, x: 0, y: 0 } : { time: e.timeStamp, ...p };
  touch = { id: e.pointerId, ...p };
  send(double ? Kind.doubleTap : Kind.down, p);
});
canvas.addEventListener('pointermove', (e) => {
  if (!touch || e.pointerId !== touch.id) return;
  const p = gamePoint(e.clientX, e.clientY);
  if (p.x === touch.x && p.y === touch.y) return;
  Object.assign(touch, p);
  send(Kind.move, p);
});
function touchEnds(e) {
  if (!touch || e.pointerId !== touch.id) return;
  touch = null;
  send(Kind.up, gamePoint(e.clientX, e.clientY));
}
canvas.addEventListener('pointerup', touchEnds);
canvas.addEventListener('pointercancel', touchEnds);
canvas.addEventListener('contextmenu', (e) => e.preventDefault());

// The wheel scrolls what lies under it, a notch for each turn, down towards the end.
canvas.addEventListener('wheel', (e) => {
  e.preventDefault();
  const notches = Math.sign(e.deltaY);
  const p = gamePoint(e.clientX, e.clientY);
  if (ready && notches) Module._morvane_wheel(p.x, p.y, notches);
}, { passive: false });

// Keys: the arrows move the focus, Tab and Shift+Tab step it, Enter and Space act, Escape goes
// back, Page Up and Page Down step through the desk icons; F1, F2 and F3 ask for the settings,
// speech and the last words again; other characters are typed text. On a phone the text comes through
// the hidden field, which the program focuses while it wants a name typed; a space is text then.
// The game has the keys while the page's focus is on the picture (or nowhere): Tab never leaves
// it then. A control of the page the player moved to (the notice's button, the saves' buttons)
// keeps its own keys.
const kKeyNames = {
  Backspace: 'Backspace', Enter: 'Enter', Escape: 'Escape', ArrowUp: 'Up', ArrowDown: 'Down',
  ArrowLeft: 'Left', ArrowRight: 'Right', PageUp: 'PageUp', PageDown: 'PageDown', ' ': 'Space',
  F1: 'F1', F2: 'F2', F3: 'F3',
};
let textWanted = false;
function gameHasKeys() {
  const at = document.activeElement;
  return !at || at === document.body || at === document.documentElement || at === canvas || at === keyField;
}
function keyName(e) {
  if (e.key === 'Tab') return e.shiftKey ? 'ShiftTab' : 'Tab';
  if (e.key === ' ' && textWanted) return null;
  return kKeyNames[e.key] || null;
}
window.addEventListener('keydown', (e) => {
  if (e.ctrlKey || e.metaKey || e.altKey || !gameHasKeys()) return;
  if (/^F[123]$/.test(e.key) && e.repeat) {
    e.preventDefault();
    return;
  }
  if (!ready) return;
  unlockAudio();
  const name = keyName(e);
  if (name) {
    e.preventDefault();
    Module.ccall('morvane_key', null, ['string'], [name]);
  } else if (e.key.length === 1 && document.activeElement !== keyField) {
    e.preventDefault();
    Module.ccall('morvane_text', null, ['string'], [e.key]);
  }
});

// The gamepad, through the standard mapping's button numbers, each sent once as it goes down
// (held, it is not repeated). The pads are polled once a frame while one is connected. A pad the
// browser does not map to the standard layout is left alone: its numbers mean different buttons
// on every model.
const kPadButtons = new Map([
  [0, 'a'], [1, 'b'], [2, 'x'], [3, 'y'], [4, 'leftshoulder'], [5, 'rightshoulder'],
  [8, 'back'], [9, 'start'], [12, 'dpup'], [13, 'dpdown'], [14, 'dpleft'], [15, 'dpright'],
]);
// The buttons each pad (by its index) had down at the last poll.
const padsDown = new Map();
let polling = false;

// No pads where the browser offers none: not on a page served insecurely, nor where a
// permissions policy forbids them (getGamepads throws then).
function standardPads() {
  let all = [];
  try {
    all = navigator.getGamepads ? [...navigator.getGamepads()] : [];
  } catch {
    return [];
  }
  return all.filter((pad) => pad && pad.connected && pad.mapping === 'standard');
}
function pressPad(name) {
  unlockAudio();
  if (ready) Module.ccall('morvane_pad', null, ['string'], [name]);
}
function pollPads() {
  const pads = standardPads();
  for (const index of padsDown.keys()) {
    if (!pads.some((pad) => pad.index === index)) padsDown.delete(index);
  }
  for (const pad of pads) {
    const before = padsDown.get(pad.index) || [];
    const now = pad.buttons.map((b) => b.pressed);
    padsDown.set(pad.index, now);
    for (const [number, name] of kPadButtons) {
      if (now[number] && !before[number]) pressPad(name);
    }
  }
  polling = pads.length > 0;
  if (polling) requestAnimationFrame(pollPads);
}
function startPolling() {
  if (polling || !standardPads().length) return;
  polling = true;
  requestAnimationFrame(pollPads);
}
window.addEventListener('gamepadconnected', startPolling);
// A pad already connected (the page reloaded) is polled at once; gamepaddisconnected needs
// nothing more: the poll stops when it finds no pad.
startPolling();
// A page hidden or closed is the browser's way of closing the window: the mission under way is
// kept in the resume slot, and the saves folder written back to the browser's storage.
function leaving() {
  if (ready) Module._morvane_leave();
}
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') leaving();
});
window.addEventListener('pagehide', leaving);

// The Settings page, drawn by the program, for a player with neither F1 nor a pad's Back.
document.getElementById('settings').addEventListener('click', (e) => {
  e.currentTarget.blur();
  if (ready) Module.ccall('morvane_command', null, ['string'], ['settings']);
});

keyField.addEventListener('input', () => {
  if (ready && keyField.value) Module.ccall('morvane_text', null, ['string'], [keyField.value]);
  keyField.value = '';
});

// ---- Sound ------------------------------------------------------------------------------------

// Browsers start sound only after the player touched the page; the sounds asked for before
// that are not played (the game's sounds are short effects, never music). The touch that starts
// it asks for its own sound while the browser is still starting it: that sound plays once it
// runs.
const AudioContextClass = window.AudioContext || window.webkitAudioContext;
const audio = AudioContextClass ? new AudioContextClass() : null;
const decoded = new Map();
// The browser's answer to starting the sound, while it is pending.
let resuming = null;
function unlockAudio() {
  if (!audio || audio.state !== 'suspended' || resuming) return;
  resuming = audio.resume().catch(() => {}).finally(() => {
    resuming = null;
  });
}
function playSound(path, volume) {
  if (!audio || (audio.state !== 'running' && !resuming)) return;
  let buffer = decoded.get(path);
  if (!buffer) {
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      return;  // a missing sound is silence, as on the desktop
    }
    buffer = audio.decodeAudioData(bytes.slice().buffer).catch(() => null);
    decoded.set(path, buffer);
  }
  Promise.all([buffer, resuming]).then(([b]) => {
    if (!b || audio.state !== 'running') return;
    const source = audio.createBufferSource();
    source.buffer = b;
    const gain = audio.createGain();
    gain.gain.value = volume / 100;
    source.connect(gain).connect(audio.destination);
    source.start();
  });
}

// ---- Words ------------------------------------------------------------------------------------

// The game's words, for players who play by ear. They always go into a live region that the
// player's own screen reader reads (a phone's too), which costs nothing to anyone else; the
// browser speaks them only while the player's speech setting is on (F2, the Settings page, or
// ?speech): nothing is spoken unasked. The words of one input replace those of the one before.
const region = document.getElementById('words');
const voice = window.speechSynthesis || null;
let speechOn = false;

function line(text) {
  return Object.assign(document.createElement('p'), { textContent: text });
}
function utter(text) {
  const utterance = new SpeechSynthesisUtterance(text);
  utterance.lang = document.documentElement.lang;
  voice.speak(utterance);
}
const words = {
  hush() {
    region.replaceChildren();
    if (voice && speechOn) voice.cancel();
  },
  say(text) {
    region.append(line(text));
    if (voice && speechOn) utter(text);
    announce('say', { text });
  },
  // What is being said, "Speech off" last, is left to end by itself.
  speech(on) {
    speechOn = on;
    if (on && !voice) region.append(line('This browser cannot speak.'));
  },
};

// ---- Saves ------------------------------------------------------------------------------------

// The saves folder is read from the browser's storage before the program starts, and every file
// the program finishes or removes there is written back (storage.js). One write-back runs at a
// time; files finished meanwhile go with the next. A failed write-back is said on the page, and
// its files stay due, to go with the next save.
const kResumeSlot = kSavesDir + '/resume.VQM';
// The mission records live beside the saves, and travel with them.
const kRecordsFile = kSavesDir + '/records';
const due = new Set();
let storing = null;
let moreDue = false;
// Why the last write-back failed, while files it should have stored are still due.
let storeFailure = null;
// A browser whose storage failed may drop the whole database (Chromium does on a full disk):
// after a failure the next write-back stores every file of the folder again.
let storeAll = false;

function folderFiles(dir) {
  const FS = Module.FS;
  return FS.readdir(dir).filter((n) => n !== '.' && n !== '..').flatMap((n) => {
    const p = dir + '/' + n;
    return FS.isDir(FS.stat(p).mode) ? folderFiles(p) : [p];
  });
}

function storeSaves() {
  if (storing) {
    moreDue = true;
    return;
  }
  if (!due.size) return;
  storing = storeAll ? [...new Set([...due, ...folderFiles(kSavesDir)])] : [...due];
  due.clear();
  moreDue = false;
  tell.progress('Saving…');
  announce('storing', { paths: storing });
  SaveStorage.store(Module.FS, storing, (reason) => {
    const paths = storing;
    storing = null;
    if (reason) {
      for (const p of paths) due.add(p);
      storeFailure = reason;
      storeAll = true;
      tell.problem(paths.some((p) => p !== kResumeSlot && p !== kRecordsFile)
        ? `The mission could not be saved: ${reason}. Save again to try once more: every save of this visit is stored again then.`
        : paths.includes(kResumeSlot)
          ? `The mission could not be kept: ${reason}.`
          : `The record of the missions could not be kept: ${reason}.`);
      tell.progress('');
    } else {
      storeAll = false;
      if (!due.size) {
        storeFailure = null;
        tell.problem('');
      }
      tell.progress('Saved.');
    }
    announce('stored', { error: reason });
    // The program learns of each file it may wait for: failed, or stored unless written again
    // meanwhile (the next write-back answers for it then). Its input held meanwhile may save
    // again and start the next write-back.
    for (const p of paths) {
      if (ready && (reason || !due.has(p))) Module.ccall('morvane_kept', null, ['string', 'string'], [p, reason]);
    }
    if (moreDue) storeSaves();
  });
}

// On the first save of a visit the browser is asked to keep the page's storage; when it
// declines, a line beside the picture says so, once, and what keeps the saves all the same.
function keepStorage() {
  SaveStorage.keep().then((kept) => {
    if (kept !== false) return;
    document.getElementById('keep-note').textContent =
      'This browser may clear the saved missions after a while. Add Morvane to the home screen to keep them, and export them now and then.';
  });
}

function mountSaves() {
  const FS = Module.FS;
  FS.mkdir(kSavesDir);
  Module.addRunDependency('saves');
  SaveStorage.load(FS, kSavesDir).then((damaged) => {
    if (damaged.length)
      tell.problem(`Some saved missions in this browser could not be read and were left as they are: ${damaged.join(', ')}.`);
  }, (reason) => {
    tell.problem(`The saved missions in this browser could not be read: ${reason}.`);
  }).finally(() => Module.removeRunDependency('saves'));
}

// Leaving while a write-back has failed would lose what it should have stored: the page asks
// first, as far as the browser lets it (the browser's own question, with a way back to the page
// and a way to leave), and says why on the page. So does keeping the mission on the way out when
// that fails at once (the program then says why: programSaid).
let programSaid = null;
window.addEventListener('beforeunload', (e) => {
  programSaid = null;
  leaving();
  if (!storeFailure && !programSaid) return;
  const why = storeFailure ? `The mission could not be kept: ${storeFailure}.` : programSaid;
  tell.problem(`${why} Stay on this page to go on playing, or leave anyway.`);
  e.preventDefault();
  e.returnValue = '';
});

// ---- The program ------------------------------------------------------------------------------

var Module = {
  canvas,
  preRun: [mountSaves],
  print: (line) => console.log(line),
  // The program's own messages for the player ("morvane: …") are said on the page too.
  printErr(line) {
    console.warn(line);
    const own = /^morvane: (.+?)\.?$/.exec(line);
    if (own) {
      programSaid = own[1][0].toUpperCase() + own[1].slice(1) + '.';
      tell.problem(programSaid);
    }
  },
  onRuntimeInitialized() {
    ready = true;
    programLoaded = true;
    statusLine.textContent = '';
    for (const button of savesStrip.querySelectorAll('button')) button.disabled = false;
  },
  morvane: {
    present(pixels) {
      const from = new Uint32Array(Module.HEAPU8.buffer, pixels, kWidth * kHeight);
      const to = image.data;
      for (let i = 0, j = 0; i < from.length; ++i, j += 4) {
        const c = from[i];
        to[j] = (c >>> 16) & 0xff;
        to[j + 1] = (c >>> 8) & 0xff;
        to[j + 2] = c & 0xff;
        to[j + 3] = 0xff;
      }
      context.putImageData(image, 0, 0);
      announce('present');
    },
    sound(path, volume) {
      playSound(path, volume);
      announce('sound', { path });
    },
    saved(path) {
      if (path.startsWith(kSavesDir + '/')) {
        due.add(path);
        storeSaves();
        // The resume slot is the game's own, kept at each day and as the page goes away; the
        // records as a mission ends: neither is a save the player asked for.
        if (path !== kResumeSlot && path !== kRecordsFile) keepStorage();
      }
      announce('saved', { path });
    },
    quit(code) {
      ready = false;
      statusLine.textContent = 'The game has ended. Reload the page to play again.';
      announce('quit', { code });
    },
    textInput(on) {
      textWanted = on;
      if (on) keyField.focus({ preventScroll: true });
      else keyField.blur();
    },
    focus(x, y, w, h) {
      ringAt = w > 0 && h > 0 ? { x, y, w, h } : null;
      placeRing();
    },
    hush: words.hush,
    say: words.say,
    speech: words.speech,
    loadSetting: settings.load,
    saveSetting: settings.save,
  },
};

// ---- Versions ---------------------------------------------------------------------------------

// The service worker (sw.js) keeps the page for offline play. It is registered after the first
// frame, so that on a first visit it copies what the page has just downloaded instead of
// competing with it. A new version installs beside the one running and waits; the page offers
// it in a bar above the picture, and its button keeps the mission under way, lets the new
// version take over and reloads into it.
const updateBar = document.getElementById('update');
const updateButton = document.getElementById('update-reload');
let newVersion = null;
// Every file of the page has arrived once the program's runtime starts.
let programLoaded = false;

function offerVersion(worker) {
  newVersion = worker;
  updateBar.hidden = false;
  layout();
}
function watchVersions(registration) {
  // A worker installed while another is active waits behind it: a new version. The first
  // worker of a first visit is this page's own version.
  const watch = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed' && registration.active) offerVersion(worker);
  });
  if (registration.waiting && registration.active) offerVersion(registration.waiting);
  if (registration.installing) watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
}
// Resolves once no write-back of the saves runs.
function writeBacksEnded() {
  return new Promise((resolve) => {
    const check = () => {
      if (!storing) resolve();
      else window.addEventListener('morvane-stored', () => setTimeout(check), { once: true });
    };
    check();
  });
}
updateButton.addEventListener('click', async () => {
  if (!newVersion) return;
  updateButton.disabled = true;
  leaving();
  await writeBacksEnded();
  const worker = newVersion;
  if (worker.state === 'activated' || worker.state === 'redundant') {
    location.reload();
    return;
  }
  worker.addEventListener('statechange', () => {
    if (worker.state === 'activated') location.reload();
  });
  worker.postMessage('take-over');
});

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  const startedControlled = navigator.serviceWorker.controller !== null;
  // Another page let a new version take over while this one was still loading: its files may
  // come from both versions, so it loads again, all from the new one.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (startedControlled && !programLoaded) location.reload();
  });
  window.addEventListener('morvane-present', () => {
    navigator.serviceWorker.register('sw.js').then(watchVersions, (e) => console.warn('No offline play:', e));
  }, { once: true });
}
