// The saves' export and import, for players who carry their missions to another browser or
// between this page and the desktop game: the page's two buttons beside the picture, and the
// status line that says what they did. An export is the files as the program wrote them (one
// file, or a zip of them all), the mission records among them; an import stores every chosen
// saved mission in the saves folder and in the browser's storage, where the game's Load dialog
// finds it, and hands chosen mission records to the game, which joins them with its own.
import { call, program, wordsOf } from './program.js';
import { folderFiles, keepStorage, kRecordsFile, kSavesDir } from './saves.js';
import * as storage from './storage.js';
import * as zip from './zip.js';

// Every file the page keeps in the browser's storage, with the name it has in an export.
function keptFiles() {
  return folderFiles(kSavesDir).map((path) => ({ path, name: path.slice(kSavesDir.length + 1) }));
}

const exportButton = document.getElementById('export');
const importButton = document.getElementById('import');
const chooser = document.getElementById('import-files');
const saidLine = document.getElementById('saves-said');

function say(texts) {
  saidLine.replaceChildren(document.createTextNode(texts.join(' ')));
}

// ---- Export ---------------------------------------------------------------------------------

function offer(blob, name) {
  const url = URL.createObjectURL(blob);
  const link = Object.assign(document.createElement('a'), { href: url, download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function today() {
  const d = new Date();
  return [d.getFullYear(), d.getMonth() + 1, d.getDate()].map((n) => String(n).padStart(2, '0')).join('-');
}

exportButton.addEventListener('click', () => {
  const FS = program.FS;
  const files = keptFiles().map((f) => ({ ...f, bytes: FS.readFile(f.path), time: new Date(FS.stat(f.path).mtime).getTime() }));
  if (!files.length) return say([wordsOf('nothing-to-export')]);
  if (files.length === 1) {
    offer(new Blob([files[0].bytes], { type: 'application/octet-stream' }), files[0].name);
    return say([files[0].path === kRecordsFile ? wordsOf('exported-records') : wordsOf('exported-file', files[0].name)]);
  }
  const name = `morvane-saves-${today()}.zip`;
  offer(new Blob([zip.write(files)], { type: 'application/zip' }), name);
  const missions = files.filter((f) => f.path !== kRecordsFile).length;
  const records = missions < files.length;
  const words = missions === 1
    ? (records ? 'exported-one-and-records-in' : 'exported-one-in')
    : (records ? 'exported-many-and-records-in' : 'exported-many-in');
  say([wordsOf(words, missions, name)]);
});

// ---- Import ---------------------------------------------------------------------------------

// What the game makes of a file from elsewhere (its own name `name`, shown as `shown`): mission
// records, whatever the file is named (a browser may have renamed a download), are joined with
// its own; anything else is checked as a saved mission its Load dialog would load. Answers what
// the player is told of it, or '' for a saved mission to keep in the saves folder.
function judged(f) {
  const FS = program.FS;
  const path = '/tmp/imported';
  try {
    FS.writeFile(path, f.bytes);
    return call('morvane_import_file', path, f.name, f.shown);
  } finally {
    try {
      FS.unlink(path);
    } catch {
      // not written
    }
  }
}

// The words of what the page's zip reader found wrong with a chosen file.
const kProblems = {
  'too large': 'import-too-large', damaged: 'import-damaged', unreadable: 'import-unreadable',
  'no zip': 'import-no-zip', unread: 'import-unread',
};

// The files one chosen file brings: itself, or the files of a zip archive, each by its own
// name whatever folder the archive puts it in. Each is { name, bytes, time } or
// { name, problem }, `shown` naming it for the player. Of a file larger than a saved mission
// can be, no more is read than shows that it is.
async function filesOf(file, limit) {
  const time = Number.isFinite(file.lastModified) && file.lastModified > 0 ? file.lastModified : Date.now();
  if (/\.zip$/i.test(file.name)) {
    let entries;
    try {
      entries = await zip.read(file, limit);
    } catch {
      return [{ name: file.name, shown: file.name, problem: 'no zip' }];
    }
    return entries.map((e) => ({ ...e, name: e.name.split(/[/\\]/).pop(), shown: wordsOf('in-zip', e.name, file.name) }));
  }
  try {
    return [{ name: file.name, shown: file.name, bytes: new Uint8Array(await file.slice(0, limit + 1).arrayBuffer()), time }];
  } catch {
    return [{ name: file.name, shown: file.name, problem: 'unread' }];
  }
}

// The bytes of the saves folder's file `name`, or null when there is none.
function held(name) {
  try {
    return program.FS.readFile(kSavesDir + '/' + name);
  } catch {
    return null;
  }
}
const same = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

// Puts `files` into the saves folder, and answers with how to put back what was there: the
// earlier file where one was replaced, none where there was none, each only while the folder
// still holds the imported bytes (the game may have saved there meanwhile).
function writeAll(files) {
  const FS = program.FS;
  const undo = [];
  const putBack = () => {
    for (const u of undo.reverse()) {
      const now = held(u.name);
      if (!now || !same(now, u.bytes)) continue;
      try {
        if (u.old) {
          FS.writeFile(u.path, u.old.bytes);
          FS.utime(u.path, u.old.time, u.old.time);
        } else {
          FS.unlink(u.path);
        }
      } catch (e) {
        console.warn(`${u.path} could not be put back:`, e);
      }
    }
  };
  try {
    for (const f of files) {
      const path = kSavesDir + '/' + f.name;
      const bytes = held(f.name);
      const old = bytes && { bytes, time: new Date(FS.stat(path).mtime).getTime() };
      FS.writeFile(path, f.bytes);
      undo.push({ name: f.name, path, bytes: f.bytes, old });
      FS.utime(path, f.time, f.time);
    }
  } catch (e) {
    putBack();
    throw e;
  }
  return putBack;
}

async function importFiles(chosen) {
  const limit = program._morvane_largest_saved_file();
  const told = [];
  const wanted = new Map();
  for (const file of chosen) {
    for (const f of await filesOf(file, limit)) {
      const words = f.problem ? wordsOf(kProblems[f.problem], f.shown) : judged(f);
      if (words) {
        told.push(words);
        continue;
      }
      // One already here, or chosen twice, is replaced only when the player says so.
      const before = wanted.has(f.name) ? wanted.get(f.name).bytes : held(f.name);
      if (before && !same(before, f.bytes) && !window.confirm(wordsOf('import-replace', f.name))) {
        told.push(wordsOf('import-kept', f.name));
        continue;
      }
      wanted.set(f.name, f);
    }
  }
  if (!wanted.size) return say(told.length ? told : [wordsOf('imported-none')]);
  const files = [...wanted.values()];
  let putBack;
  try {
    putBack = writeAll(files);
  } catch (e) {
    console.warn('The import could not be written:', e);
    return say([wordsOf('import-failed'), ...told]);
  }
  const reason = await new Promise((resolve) => storage.store(program.FS, files.map((f) => kSavesDir + '/' + f.name), resolve));
  if (reason) {
    putBack();
    return say([wordsOf('import-failed-because', reason), ...told]);
  }
  keepStorage();
  say([files.length === 1 ? wordsOf('imported-one') : wordsOf('imported-many', files.length), ...told]);
}

importButton.addEventListener('click', () => chooser.click());
chooser.addEventListener('change', () => {
  const chosen = [...chooser.files];
  chooser.value = '';
  if (!chosen.length) return;
  // Said at once: reading a large zip takes a while on a phone.
  say([chosen.length === 1 ? wordsOf('importing-one', chosen[0].name) : wordsOf('importing-many', chosen.length)]);
  importButton.disabled = true;
  importFiles(chosen).catch((e) => {
    console.warn('The import failed:', e);
    say([wordsOf('import-failed')]);
  }).finally(() => (importButton.disabled = false));
});
