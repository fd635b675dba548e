// The game's words, for players who play by ear. They always go into a live region that the
// player's own screen reader reads (a phone's too), which costs nothing to anyone else; the
// browser speaks them only once the player turned speech on (F2, or ?speech): nothing is
// spoken unasked. The words of one input replace those of the one before.
import { announce } from './program.js';
import { remember, setting } from './settings.js';

const region = document.getElementById('words');
const voice = window.speechSynthesis || null;
let speechOn = setting('speech');
// The game's words of its last input, said again with F3.
let lastWords = [];

function line(text) {
  return Object.assign(document.createElement('p'), { textContent: text });
}
function utter(text) {
  const utterance = new SpeechSynthesisUtterance(text);
  utterance.lang = document.documentElement.lang;
  voice.speak(utterance);
}
// Shows the words in the live region in place of those before, and speaks them when asked to.
function wordsAnew(texts) {
  region.replaceChildren(...texts.map(line));
  if (!voice || !speechOn) return;
  voice.cancel();
  texts.forEach(utter);
}

export function hush() {
  lastWords = [];
  wordsAnew([]);
}

export function say(text) {
  lastWords.push(text);
  region.append(line(text));
  if (voice && speechOn) utter(text);
  announce('say', { text });
}

export function repeat() {
  wordsAnew(lastWords);
}

export function switchSpeech() {
  if (!voice) {
    wordsAnew(['This browser cannot speak.']);
    return;
  }
  if (speechOn) voice.cancel();
  speechOn = !speechOn;
  remember('speech', speechOn);
  wordsAnew([speechOn ? 'Speech on.' : 'Speech off.']);
}
