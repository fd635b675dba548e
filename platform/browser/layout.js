// Where the 240 × 320 picture lies on the page, with the saves' strip beside it and the focus
// ring over it, and which game pixel a point of the page falls on.
//
// The scaling mode (the player's `scaling` setting) says how the picture fills its room.
// `whole`, the default: the largest whole number of device pixels per game pixel that fits, so
// that every game pixel is the same square of device pixels, where that gives at least
// kMostOfTheRoom of the fit; else, as with `fit`, the largest picture that fits, the same scale
// across and down, so that pixels still look square (nearest-neighbour sampling keeps it crisp,
// with some rows and columns one device pixel wider than others). A phone, upright or lying,
// gets its whole width or height that way. A window smaller than the game shrinks the picture
// the same way.
//
// The saves' strip (#saves, of a fixed height below the picture or width beside it) goes where
// it leaves the picture larger: below it on an upright phone, beside it on a lying one. The
// picture fits in the rest, and the two are centred together. The bars that tell of the
// browser's storage and of a new version lie in the strip: nothing moves the picture but a
// change of the window. Until the first layout the picture and the strip are not shown, so
// that nothing on the page moves after its first paint.
import { followSetting, loadSetting } from './settings.js';

export const kWidth = 240;
export const kHeight = 320;

const canvas = document.getElementById('screen');
const ring = document.getElementById('ring');
const savesStrip = document.getElementById('saves');
const keyField = document.getElementById('keys');
// Where the picture lies on the page, and the focus ring on it in game pixels, or null.
let picture = null;
let ringAt = null;

const kMostOfTheRoom = 0.9;

// CSS pixels per game pixel in a room of roomW × roomH CSS pixels.
function pictureScale(roomW, roomH, dpr) {
  const fit = Math.max(0, Math.min(roomW / kWidth, roomH / kHeight));
  const whole = Math.floor(fit * dpr + 1e-9) / dpr;
  const wholeWanted = loadSetting('scaling') !== 'fit';
  return wholeWanted && whole > 0 && whole >= kMostOfTheRoom * fit ? whole : fit;
}
function pictureSize(roomW, roomH, dpr) {
  const s = pictureScale(roomW, roomH, dpr);
  return { w: kWidth * s, h: kHeight * s };
}
// The strip's size, below or beside, as the style sheet makes it.
function stripSize(arrangement) {
  savesStrip.className = arrangement;
  Object.assign(savesStrip.style, { width: '', height: '' });
  return savesStrip.getBoundingClientRect();
}

export function layout() {
  const dpr = window.devicePixelRatio || 1;
  const vw = document.documentElement.clientWidth;
  // While the phone's keyboard is up (the hidden field has the focus), the page lies in what
  // the keyboard leaves of the window, so that the dialog being typed in stays above it.
  const viewport = window.visualViewport;
  const typing = viewport && document.activeElement === keyField;
  const vh = typing ? Math.min(document.documentElement.clientHeight, viewport.height) : document.documentElement.clientHeight;
  const above = typing ? viewport.offsetTop : 0;
  const belowH = stripSize('below').height;
  const besideW = stripSize('beside').width;
  const under = pictureSize(vw, vh - 1 - belowH, dpr);
  const aside = pictureSize(vw - 1 - besideW, vh, dpr);
  const beside = aside.w > under.w || (aside.w === under.w && vw > vh);
  const { w, h } = beside ? aside : under;
  stripSize(beside ? 'beside' : 'below');
  // Corners on device pixels, so that no game pixel straddles one; the strip's pixel apart
  // (below) is centred with the rest.
  const left = Math.round(((vw - (beside ? w + 1 + besideW : w)) / 2) * dpr) / dpr;
  const top = Math.round((above + (vh - (beside ? h : h + 1 + belowH)) / 2) * dpr) / dpr;
  Object.assign(canvas.style, { left: left + 'px', top: top + 'px', width: w + 'px', height: h + 'px' });
  // The strip starts a whole CSS pixel past the picture's edge, rounded: the browser finds what
  // a point hits by whole pixels, rounding, so a strip at the edge itself would take the touches
  // of the picture's last half pixel.
  Object.assign(savesStrip.style, beside
    ? { left: Math.round(left + w) + 1 + 'px', top: top + 'px', width: '', height: h + 'px' }
    : { left: '0px', top: Math.round(top + h) + 1 + 'px', width: vw + 'px', height: '' });
  picture = { left, top, w, h };
  document.body.classList.add('placed');
  placeRing();
}

// The focus ring lies over the picture, around the focused target, at the picture's scale; it is
// never drawn into the game's frame.
function placeRing() {
  ring.hidden = !ringAt || byTouch;
  if (ring.hidden) return;
  const sx = picture.w / kWidth, sy = picture.h / kHeight;
  Object.assign(ring.style, {
    left: picture.left + ringAt.x * sx + 'px', top: picture.top + ringAt.y * sy + 'px',
    width: ringAt.w * sx + 'px', height: ringAt.h * sy + 'px',
  });
  // Its light line grows with the picture, as wide as a game pixel and never below two.
  ring.style.setProperty('--ring-line', Math.max(2, Math.round(sx)) + 'px');
}

// Whether the player plays by touch now: the ring waits for the next key or pad button then.
let byTouch = false;
export function playedByTouch(touch) {
  if (touch === byTouch) return;
  byTouch = touch;
  placeRing();
}

// The ring around game pixels (x, y, w, h); a width of 0 hides it.
export function showRing(x, y, w, h) {
  ringAt = w > 0 && h > 0 ? { x, y, w, h } : null;
  placeRing();
}

// The game pixel under a point of the page: the picture spans exactly kWidth × kHeight game
// pixels across its box, whatever the scale.
export function gamePoint(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  const x = Math.floor(((clientX - r.left) * kWidth) / r.width);
  const y = Math.floor(((clientY - r.top) * kHeight) / r.height);
  return { x: Math.min(kWidth - 1, Math.max(0, x)), y: Math.min(kHeight - 1, Math.max(0, y)) };
}

followSetting('scaling', () => layout());
window.addEventListener('resize', layout);
if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
keyField.addEventListener('focus', layout);
keyField.addEventListener('blur', layout);
layout();
