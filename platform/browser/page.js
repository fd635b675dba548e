// The page around the wasm program: it scales the 240 × 320 picture to the window, turns mouse,
// touch and keys into the program's input, plays its sounds, keeps its saves in the browser's
// storage and makes the page work offline. The program's side is described in contract.md.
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
function layout() {
  const dpr = window.devicePixelRatio || 1;
  const vw = document.documentElement.clientWidth;
  // The notice bar, when shown, takes its height off the top.
  const bar = noticeBar.hidden ? 0 : noticeBar.getBoundingClientRect().height;
  const vh = document.documentElement.clientHeight - bar;
  const whole = Math.floor(Math.min((vw * dpr) / kWidth, (vh * dpr) / kHeight));
  const phoneUpright = window.matchMedia('(pointer: coarse)').matches && vh > vw;
  let w, h;
  if (whole >= 1 && !phoneUpright) {
    w = (kWidth * whole) / dpr;
    h = (kHeight * whole) / dpr;
  } else {
    const s = Math.min(vw / kWidth, vh / kHeight);
    w = kWidth * s;
    h = kHeight * s;
  }
  // Corners on device pixels, so that no game pixel straddles one.
  const left = Math.round(((vw - w) / 2) * dpr) / dpr;
  const top = Math.round((bar + (vh - h) / 2) * dpr) / dpr;
  Object.assign(canvas.style, { left: left + 'px', top: top + 'px', width: w + 'px', height: h + 'px' });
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
canvas.addEventListener('mousedown', (e) => {
  if (e.button !== 0) return;
  e.preventDefault();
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

// Keys: the five named keys the file dialogs use, and typed text. On a phone the text comes
// through the hidden field, which the program focuses while it wants a name typed.
const kKeyNames = {
  Backspace: 'Backspace', Enter: 'Enter', Escape: 'Escape', ArrowUp: 'Up', ArrowDown: 'Down',
  PageUp: 'PageUp', PageDown: 'PageDown',
};
window.addEventListener('keydown', (e) => {
  if (!ready || e.ctrlKey || e.metaKey || e.altKey) return;
  unlockAudio();
  const name = kKeyNames[e.key];
  if (name) {
    e.preventDefault();
    Module.ccall('morvane_key', null, ['string'], [name]);
  } else if (e.key.length === 1 && document.activeElement !== keyField) {
    e.preventDefault();
    Module.ccall('morvane_text', null, ['string'], [e.key]);
  }
});
// A page hidden or closed is the browser's way of closing the window: the mission under way is
// kept in the resume slot, and the saves folder written back to the browser's storage.
function leaving() {
  if (ready) Module._morvane_leave();
}
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') leaving();
});
window.addEventListener('pagehide', leaving);

keyField.addEventListener('input', () => {
  if (ready && keyField.value) Module.ccall('morvane_text', null, ['string'], [keyField.value]);
  keyField.value = '';
});

// ---- Sound ------------------------------------------------------------------------------------

// Browsers start sound only after the player touched the page; the sounds asked for before
// that are not played (the game's sounds are short effects, never music).
const AudioContextClass = window.AudioContext || window.webkitAudioContext;
const audio = AudioContextClass ? new AudioContextClass() : null;
const decoded = new Map();
function unlockAudio() {
  if (audio && audio.state === 'suspended') audio.resume();
}
function playSound(path) {
  if (!audio || audio.state !== 'running') return;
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
  buffer.then((b) => {
    if (!b) return;
    const source = audio.createBufferSource();
    source.buffer = b;
    source.connect(audio.destination);
    source.start();
  });
}

// ---- Saves ------------------------------------------------------------------------------------

// The saves folder is read from the browser's storage before the program starts, and every file
// the program finishes or removes there is written back (storage.js). One write-back runs at a
// time; files finished meanwhile go with the next. A failed write-back is said on the page, and
// its files stay due, to go with the next save.
const kResumeSlot = kSavesDir + '/resume.VQM';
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
      tell.problem(paths.some((p) => p !== kResumeSlot)
        ? `The mission could not be saved: ${reason}. Save again to try once more: every save of this visit is stored again then.`
        : `The mission could not be kept: ${reason}.`);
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
    statusLine.textContent = '';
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
    sound(path) {
      playSound(path);
      announce('sound', { path });
    },
    saved(path) {
      if (path.startsWith(kSavesDir + '/')) {
        due.add(path);
        storeSaves();
      }
      announce('saved', { path });
    },
    quit(code) {
      ready = false;
      statusLine.textContent = 'The game has ended. Reload the page to play again.';
      announce('quit', { code });
    },
    textInput(on) {
      if (on) keyField.focus({ preventScroll: true });
      else keyField.blur();
    },
  },
};

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('No offline play:', e));
}
