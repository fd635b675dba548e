// The page around the wasm program: it scales the 240 × 320 picture to the window, turns mouse,
// touch, keys and a gamepad into the program's input, draws the focus ring over the picture,
// says the game's words, plays its sounds, keeps its saves in the browser's storage and makes
// the page work offline, offering a new version when one is ready. Each of those is a module
// of its own; this one hands the program the page's side of their calls (hooks.js) and starts
// it. The program's side is described in contract.md.
import { kHeight, kWidth, showRing } from './layout.js';
import { wantText } from './input.js';
import { announce, program, setRunning, wordsOf } from './program.js';
import { leaving, mountSaves, programTells, saved, writeBacksEnded } from './saves.js';
import { fetchData, fetchProgram, fromCache } from './loading.js';
import { loadSetting, saveSetting } from './settings.js';
import { playSound } from './sound.js';
import { ourTurn } from './tabs.js';
import './transfer.js';
import { keepOffline } from './versions.js';
import * as words from './words.js';

const canvas = document.getElementById('screen');
const statusLine = document.getElementById('status');
const context = canvas.getContext('2d', { alpha: false });
const image = context.createImageData(kWidth, kHeight);
// The page the game's own Exit leaves, or another tab's taking the game over: it says so, and a
// tap plays again. The tap on Exit itself ends in a click on this page, which it shows under
// the finger: only a press that began on it counts (or its keys, which click with no press).
const again = document.getElementById('again');
let againPressed = false;
again.addEventListener('pointerdown', () => (againPressed = true));
again.addEventListener('click', (e) => {
  if (againPressed || e.detail === 0) location.reload();
});
function playAgain(words) {
  again.textContent = words;
  again.hidden = false;
  again.focus();
}

// Another tab takes the game over: the mission under way goes to the resume slot, the saves
// are stored, and this tab stops.
async function stopHere() {
  leaving();
  await writeBacksEnded();
  setRunning(false);
  playAgain(wordsOf('went-elsewhere'));
  announce('stopped');
}
const turn = ourTurn(stopHere);
// Every file of the page has arrived once the program's runtime starts.
let programLoaded = false;

Object.assign(program, {
  canvas,
  preRun: [() => mountSaves(turn)],
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  onRuntimeInitialized() {
    setRunning(true);
    programLoaded = true;
    statusLine.textContent = '';
    for (const button of document.querySelectorAll('#saves button')) button.disabled = false;
    // For the script driver and the browser checks, which call the program's exports.
    announce('program', { program });
  },
  morvane: {
    present(pixels) {
      const from = new Uint32Array(program.HEAPU8.buffer, pixels, kWidth * kHeight);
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
    saved,
    quit(code) {
      setRunning(false);
      playAgain(wordsOf('ended'));
      announce('quit', { code });
    },
    textInput: wantText,
    focus: showRing,
    hush: words.hush,
    say: words.say,
    tell: programTells,
    speech: words.speech,
    loadSetting,
    saveSetting,
  },
});

// The program's code and its data package are fetched by the page, which shows how much has
// arrived. The program's module (game.js) and the data package's (data.js) are imported once the
// page has laid itself out, so that nothing waits for them to show the page. The data package
// joins the program once it is here: the program waits for it (a run dependency) before its main
// runs, with its files in place. Over the network the code and the data are asked for once the
// page has shown: on a slow link the page's own files and its first paint come first, and
// loading is shown at once; from the offline copy they are asked for at once.
const shown = fromCache ? Promise.resolve() : new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
const code = shown.then(() => fetchProgram('game.wasm'));
const data = shown.then(() => fetchData('data.data'));
program.instantiateWasm = (imports, receive) => {
  code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
    .catch((e) => console.error('The game could not start:', e));
  return {};
};
keepOffline(() => programLoaded);
Promise.all([import('./data.js'), import('./game.js')]).then(([{ default: joinData }, { default: startProgram }]) => {
  program.preRun.push(() => {
    program.addRunDependency('data');
    data.then((bytes) => {
      program.getPreloadedPackage = () => bytes;
      joinData(program);
    }, (e) => console.error('The game could not start:', e)).finally(() => program.removeRunDependency('data'));
  });
  startProgram(program);
}, (e) => console.error('The game could not start:', e));
