// Where the 240 × 320 picture lies on the page, with the saves' strip beside it and the focus
// ring over it, and which game pixel a point of the page falls on.
//
// The largest whole number of device pixels per game pixel that fits, so that every game pixel
// is the same square of device pixels. A phone held upright gets the whole width instead (a
// whole factor would leave a wide border there); nearest-neighbour sampling keeps that crisp,
// with some columns one device pixel wider than others. A window smaller than the game shrinks
// the picture the same way.
//
// The saves' strip (#saves, of a fixed height below the picture or width beside it) goes where
// it leaves the picture larger: below it on an upright phone, beside it on a lying one. The
// picture fits in the rest, and the two are centred together.

export const kWidth = 240;
export const kHeight = 320;

const canvas = document.getElementById('screen');
const ring = document.getElementById('ring');
const savesStrip = document.getElementById('saves');
// Where the picture lies on the page, and the focus ring on it in game pixels, or null.
let picture = null;
let ringAt = null;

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

export function layout() {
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

window.addEventListener('resize', layout);
if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);
layout();
