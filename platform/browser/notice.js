// What the player must know that the game picture does not show (the browser's storage failed)
// goes in a bar at the top of the saves' strip, read out by screen readers, until it is
// dismissed or mended; how a write-back goes is said to screen readers only.

const noticeBar = document.getElementById('notice');
const noticeText = document.getElementById('alert');
const progressLine = document.getElementById('progress');

export function tellProblem(text) {
  if (noticeText.textContent === text) return;
  noticeBar.hidden = !text;
  noticeText.textContent = text;
}

export function tellProgress(text) {
  progressLine.textContent = text;
}

document.getElementById('notice-ok').addEventListener('click', () => tellProblem(''));
