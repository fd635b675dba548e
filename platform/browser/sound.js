// The game's sounds, played with WebAudio from the wave files in the program's file system.
//
// Browsers start sound only after the player touched the page; the sounds asked for before
// that are not played (the game's sounds are short effects, never music). The touch that starts
// it asks for its own sound while the browser is still starting it: that sound plays once it
// runs.
import { program } from './program.js';

const AudioContextClass = window.AudioContext || window.webkitAudioContext;
// Made at the first touch, as the browser would not start it before: making it costs the
// loading page a good part of a phone's frame.
let audio = null;
const decoded = new Map();
// The browser's answer to starting the sound, while it is pending.
let resuming = null;

export function unlockAudio() {
  if (!audio && AudioContextClass) audio = new AudioContextClass();
  if (!audio || audio.state !== 'suspended' || resuming) return;
  resuming = audio.resume().catch(() => {}).finally(() => {
    resuming = null;
  });
}

// Plays the wave file at `path` at `volume` percent.
export function playSound(path, volume) {
  if (!audio || (audio.state !== 'running' && !resuming)) return;
  let buffer = decoded.get(path);
  if (!buffer) {
    let bytes;
    try {
      bytes = program.FS.readFile(path);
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
