// The wasm program as the page holds it: the object handed to the program's factory (game.js),
// which becomes the program's module once it runs, with its exports (`_morvane_input`, …), its
// file system (`FS`) and `ccall` on it. Every part of the page reaches the program through it.

export const program = {};

let running = false;

// Whether the program takes calls: from its runtime's start until it ends through its own Exit.
export function isRunning() {
  return running;
}
export function setRunning(on) {
  running = on;
}

// Calls the program's export `name` with string arguments (null for none), while it runs; the
// answer is a number, or a string for the exports that answer one.
const kAnswersString = new Set(['morvane_import_file']);
export function call(name, ...strings) {
  if (!running) return undefined;
  const answer = kAnswersString.has(name) ? 'string' : 'number';
  return program.ccall(name, answer, strings.map(() => 'string'), strings);
}

// Tells anyone watching the page (the script driver, the browser checks) what the program did.
export function announce(name, detail) {
  window.dispatchEvent(new CustomEvent('morvane-' + name, { detail }));
}

// The page's sentence `name` in the program's words, with its details (numbers or strings): every
// sentence the page shows once the program runs is the program's.
export function wordsOf(name, first = '', second = '') {
  return program.ccall('morvane_words', 'string', ['string', 'string', 'string'], [name, String(first), String(second)]);
}
