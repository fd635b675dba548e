// The headless driver's script language, read the same way as the game's own reader does:
// one input per line, `#` comments, the same verbs, limits and error messages.
const kWidth = 240;
const kHeight = 320;
export const kKeyNames = ['Backspace', 'Enter', 'Escape', 'Up', 'Down', 'Left', 'Right', 'Tab', 'ShiftTab',
  'Space', 'PageUp', 'PageDown', 'F1', 'F2', 'F3'];
export const kPadNames = ['a', 'b', 'x', 'y', 'back', 'start', 'leftshoulder', 'rightshoulder', 'dpup', 'dpdown',
  'dpleft', 'dpright'];
export const kCommandNames = ['speech', 'say-again', 'swap-ab', 'volume', 'fullscreen', 'screenshot', 'settings'];
const kVerbs = ['tap', 'dblclick', 'drag', 'wheel', 'control', 'dialog', 'text', 'key', 'pad', 'shot', 'close',
  'command'];
const kMaxWheelNotches = 100;

function trim(s) {
  return s.replace(/^[ \t]+/, '').replace(/[ \t\r]+$/, '');
}

function integers(s) {
  const words = trim(s).split(/[ \t]+/).filter((w) => w !== '');
  if (!words.every((w) => /^-?[0-9]+$/.test(w))) return null;
  return words.map(Number);
}

function parseArguments(verb, rest) {
  switch (verb) {
    case 'tap':
    case 'dblclick':
    case 'drag':
    case 'wheel': {
      const n = integers(rest);
      let notches;
      if (verb === 'wheel') {
        if (!n || n.length !== 3) return { error: 'expects X Y NOTCHES (down > 0, up < 0)' };
        notches = n.pop();
        if (Math.abs(notches) > kMaxWheelNotches)
          return { error: `turns at most ${kMaxWheelNotches} notches either way` };
      }
      const countOk = verb === 'drag' ? n && n.length >= 4 && n.length % 2 === 0 : n && n.length === 2;
      if (!countOk) return { error: 'expects X Y coordinates' };
      const points = [];
      for (let i = 0; i < n.length; i += 2) {
        const [x, y] = [n[i], n[i + 1]];
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
          return { error: `point ${x},${y} lies outside the 240 x 320 screen` };
        points.push({ x, y });
      }
      return { points, notches };
    }
    case 'control': {
      const n = integers(rest);
      if (!n || n.length !== 1) return { error: 'expects one control id' };
      return { id: n[0] };
    }
    case 'dialog':
      if (trim(rest) === '') return { error: 'expects a file or cancel' };
      return { answer: trim(rest) === 'cancel' ? null : trim(rest) };
    case 'text':
      return { text: rest };
    case 'key':
      if (!kKeyNames.includes(trim(rest)))
        return { error: 'unknown key name (Backspace, Enter, Escape, Up, Down, Left, Right, Tab, ShiftTab, Space, PageUp, PageDown, F1, F2, F3)' };
      return { key: trim(rest) };
    case 'command':
      if (!kCommandNames.includes(trim(rest)))
        return { error: 'unknown command (speech, say-again, swap-ab, volume, fullscreen, screenshot, settings)' };
      return { command: trim(rest) };
    case 'pad':
      if (!kPadNames.includes(trim(rest)))
        return { error: 'unknown button name (a, b, x, y, back, start, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)' };
      return { button: trim(rest) };
    case 'shot':
      if (trim(rest) === '') return { error: 'expects a file name' };
      return { file: trim(rest) };
    case 'close':
      if (trim(rest) !== '') return { error: 'expects nothing after close' };
      return {};
  }
  return { error: 'unknown line' };
}

// Answers { lines } or { error: { line, message } } for the first malformed line.
export function parseScript(text) {
  const lines = [];
  const raws = text.split('\n');
  if (raws.length && raws[raws.length - 1] === '') raws.pop();
  for (let i = 0; i < raws.length; ++i) {
    const number = i + 1;
    const raw = raws[i].endsWith('\r') ? raws[i].slice(0, -1) : raws[i];
    const trimmed = trim(raw);
    if (trimmed === '' || trimmed.startsWith('#')) continue;
    const space = trimmed.search(/[ \t]/);
    const verb = space < 0 ? trimmed : trimmed.slice(0, space);
    // A text line keeps its string exactly, spaces included, after the one separating space.
    const rest = space < 0 ? '' : raw.slice(raw.indexOf(verb) + verb.length + 1);
    if (!kVerbs.includes(verb)) return { error: { line: number, message: `unknown line "${verb}"` } };
    const args = parseArguments(verb, rest);
    if (args.error) return { error: { line: number, message: `${verb}: ${args.error}` } };
    lines.push({ verb, number, ...args });
  }
  return { lines };
}
