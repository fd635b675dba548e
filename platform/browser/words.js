// The game's words, for players who play by ear. They always go into a live region that the
// player's own screen reader reads (a phone's too), which costs nothing to anyone else; the
// browser speaks them only while the player's speech setting is on (F2, the Settings page, or
// ?speech): nothing is spoken unasked. The words of one input replace those of the one before.
import { announce, wordsOf } from './program.js';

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

export function hush() {
  region.replaceChildren();
  if (voice && speechOn) voice.cancel();
}

export function say(text) {
  region.append(line(text));
  if (voice && speechOn) utter(text);
  announce('say', { text });
}

// The player's speech setting, as the game starts and whenever it changes. What is being
// said, "Speech off" last, is left to end by itself.
export function speech(on) {
  speechOn = on;
  if (on && !voice) region.append(line(wordsOf('cannot-speak')));
}
