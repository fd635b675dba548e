// The saves folder in the program's file system, kept in the browser's storage (storage.js).
//
// It is read from the storage before the program starts, and every file the program finishes
// or removes there is written back. One write-back runs at a time; files finished meanwhile go
// with the next. A failed write-back is said on the page, and its files stay due, to go with the
// next save.
import { tellProblem, tellProgress } from './notice.js';
import { announce, call, isRunning, program, wordsOf } from './program.js';
import * as storage from './storage.js';

export const kSavesDir = '/saves';
const kResumeSlot = kSavesDir + '/resume.VQM';
// The mission records live beside the saves, and travel with them.
export const kRecordsFile = kSavesDir + '/records';

const due = new Set();
let storing = null;
let moreDue = false;
// Why the last write-back failed, while files it should have stored are still due.
let storeFailure = null;
// A browser whose storage failed may drop the whole database (Chromium does on a full disk):
// after a failure the next write-back stores every file of the folder again.
let storeAll = false;

// Every file under `dir`, by its path.
export function folderFiles(dir) {
  const FS = program.FS;
  return FS.readdir(dir).filter((n) => n !== '.' && n !== '..').flatMap((n) => {
    const p = dir + '/' + n;
    return FS.isDir(FS.stat(p).mode) ? folderFiles(p) : [p];
  });
}

function storeSaves() {
  if (storing) {
    moreDue = true;
    return;
  }
  if (!due.size) return;
  storing = storeAll ? [...new Set([...due, ...folderFiles(kSavesDir)])] : [...due];
  due.clear();
  moreDue = false;
  tellProgress(wordsOf('saving'));
  announce('storing', { paths: storing });
  storage.store(program.FS, storing, (reason) => {
    const paths = storing;
    storing = null;
    if (reason) {
      for (const p of paths) due.add(p);
      storeFailure = reason;
      storeAll = true;
      tellProblem(wordsOf(paths.some((p) => p !== kResumeSlot && p !== kRecordsFile)
        ? 'save-failed'
        : paths.includes(kResumeSlot) ? 'keep-failed' : 'records-keep-failed', reason));
      tellProgress('');
    } else {
      storeAll = false;
      if (!due.size) {
        storeFailure = null;
        tellProblem('');
      }
      tellProgress(wordsOf('saved'));
    }
    announce('stored', { error: reason });
    // The program learns of each file it may wait for: failed, or stored unless written again
    // meanwhile (the next write-back answers for it then). Its input held meanwhile may save
    // again and start the next write-back.
    for (const p of paths) {
      if (reason || !due.has(p)) call('morvane_kept', p, reason);
    }
    if (moreDue) storeSaves();
  });
}

// The program finished writing or removing the file at `path`.
export function saved(path) {
  if (path.startsWith(kSavesDir + '/')) {
    due.add(path);
    storeSaves();
    // The resume slot is the game's own, kept at each day and as the page goes away; the
    // records as a mission ends: neither is a save the player asked for.
    if (path !== kResumeSlot && path !== kRecordsFile) keepStorage();
  }
  announce('saved', { path });
}

// Resolves once no write-back of the saves runs.
export function writeBacksEnded() {
  return new Promise((resolve) => {
    const check = () => {
      if (!storing) resolve();
      else window.addEventListener('morvane-stored', () => setTimeout(check), { once: true });
    };
    check();
  });
}

// On the first save of a visit the browser is asked to keep the page's storage; when it
// declines, a line beside the picture says so, once, and what keeps the saves all the same.
export function keepStorage() {
  storage.keep().then((kept) => {
    if (kept !== false) return;
    document.getElementById('keep-note').textContent = wordsOf('keep-note');
  });
}

// Makes the saves folder and reads it back from the storage, once `turn` (the game's turn in
// this tab) has come, before the program's main runs: what goes wrong here is said in the
// page's own words, as the program cannot say it yet.
export function mountSaves(turn) {
  const FS = program.FS;
  FS.mkdir(kSavesDir);
  program.addRunDependency('saves');
  turn.then(() => storage.load(FS, kSavesDir)).then((damaged) => {
    if (damaged.length)
      tellProblem(`Some saved missions in this browser could not be read and were left as they are: ${damaged.join(', ')}.`);
  }, (reason) => {
    tellProblem(`The saved missions in this browser could not be read: ${reason}.`);
  }).finally(() => program.removeRunDependency('saves'));
}

// A page hidden or closed is the browser's way of closing the window: the mission under way is
// kept in the resume slot, and the saves folder written back to the browser's storage.
export function leaving() {
  if (isRunning()) program._morvane_leave();
}
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'hidden') leaving();
});
window.addEventListener('pagehide', leaving);

// Leaving while a write-back has failed would lose what it should have stored: the page asks
// first, as far as the browser lets it (the browser's own question, with a way back to the page
// and a way to leave), and says why on the page. So does keeping the mission on the way out when
// that fails at once (the program then tells the page why: programTells).
let programTold = null;
export function programTells(text) {
  programTold = text;
  tellProblem(text);
}
window.addEventListener('beforeunload', (e) => {
  programTold = null;
  leaving();
  if (!storeFailure && !programTold) return;
  const why = storeFailure ? wordsOf('keep-failed', storeFailure) : programTold;
  tellProblem(wordsOf('leave-anyway', why));
  e.preventDefault();
  e.returnValue = '';
});
