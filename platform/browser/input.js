// Mouse, touch, the wheel, keys and gamepads, turned into the program's input.
import { gamePoint, playedByTouch } from './layout.js';
import { call, isRunning, program } from './program.js';
import { unlockAudio } from './sound.js';

const canvas = document.getElementById('screen');
const keyField = document.getElementById('keys');

const Kind = { down: 0, move: 1, up: 2, doubleTap: 3 };
// Two touches this close in time and place make a double tap, as a desktop double click.
const kDoubleTapMs = 400;
const kDoubleTapPixels = 6;

function send(kind, p) {
  if (isRunning()) program._morvane_input(kind, p.x, p.y);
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
  keyboardFor(mouseHeld);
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
  playedByTouch(true);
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
  const p = gamePoint(e.clientX, e.clientY);
  send(Kind.up, p);
  // The phone's keyboard comes only as a finger lifts: a browser raises it for a focus given
  // in answer to a tap, not to a press.
  if (e.type === 'pointerup') keyboardFor(p);
}
canvas.addEventListener('pointerup', touchEnds);
canvas.addEventListener('pointercancel', touchEnds);
canvas.addEventListener('contextmenu', (e) => e.preventDefault());

// The wheel scrolls what lies under it, a notch for each turn, down towards the end.
canvas.addEventListener('wheel', (e) => {
  e.preventDefault();
  const notches = Math.sign(e.deltaY);
  const p = gamePoint(e.clientX, e.clientY);
  if (isRunning() && notches) program._morvane_wheel(p.x, p.y, notches);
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
  // A composing keyboard's keys belong to the word it composes (keyCode 229 on phones).
  if (e.isComposing || e.keyCode === 229) return;
  if (e.ctrlKey || e.metaKey || e.altKey || !gameHasKeys()) return;
  if (/^F[123]$/.test(e.key) && e.repeat) {
    e.preventDefault();
    return;
  }
  if (!isRunning()) return;
  unlockAudio();
  playedByTouch(false);
  const name = keyName(e);
  // Backspace in the hidden field deletes there first, and so reaches the game as a change of
  // the field's text; in an empty field it goes to the game at once.
  if (name === 'Backspace' && document.activeElement === keyField && keyField.value) return;
  if (name) {
    e.preventDefault();
    call('morvane_key', name);
  } else if (e.key.length === 1 && document.activeElement !== keyField) {
    e.preventDefault();
    call('morvane_text', e.key);
  }
});

// The hidden field: while a file dialog takes text, a tap on its name field focuses this field,
// which brings up a phone's keyboard (again, after the player closed it: a focus anew), and
// what the keyboard writes in it reaches the game. A composing keyboard (one with suggestions)
// writes a word in steps ("c", "cd", "cde") and then commits it: the game gets the word once,
// as committed. What the field holds is what the game was given since the field took the
// focus, so that a keyboard's corrections and deletions reach the game as Backspaces and text.
let textField = null;
let given = '';
let composing = false;

function fieldChanged() {
  const now = keyField.value;
  let kept = 0;
  while (kept < given.length && kept < now.length && given[kept] === now[kept]) ++kept;
  for (let i = given.length; i > kept; --i) call('morvane_key', 'Backspace');
  if (now.length > kept) call('morvane_text', now.slice(kept));
  given = now;
}
keyField.addEventListener('compositionstart', () => (composing = true));
keyField.addEventListener('compositionend', () => {
  composing = false;
  fieldChanged();
});
keyField.addEventListener('input', (e) => {
  if (!composing && !e.isComposing) fieldChanged();
});

function emptyField() {
  keyField.value = '';
  given = '';
}

// A tap at game point `p`: on the name field of a dialog taking text, the keyboard comes up.
// Elsewhere it goes, the field emptied: the game's field may change by that tap (a file chosen
// from the list).
function keyboardFor(p) {
  const f = textField;
  const typing = document.activeElement === keyField;
  if (typing) keyField.blur();
  emptyField();
  if (f && p.x >= f.x && p.y >= f.y && p.x < f.x + f.w && p.y < f.y + f.h) keyField.focus({ preventScroll: true });
}

// The program wants typed text (a file dialog is open, its name field at game pixels x, y, w,
// h) or no longer does. The keyboard is not brought up by itself: only a tap on the field does.
export function wantText(on, x, y, w, h) {
  textWanted = on;
  textField = on ? { x, y, w, h } : null;
  if (on) return;
  keyField.blur();
  emptyField();
}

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
  playedByTouch(false);
  call('morvane_pad', name);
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

// The Settings page, drawn by the program, for a player with neither F1 nor a pad's Back.
document.getElementById('settings').addEventListener('click', (e) => {
  e.currentTarget.blur();
  call('morvane_command', 'settings');
});
