// The saves' export and import, for players who carry their missions to another browser or
// between this page and the desktop game: the page's two buttons beside the picture, and the
// status line that says what they did. An export is the files as the program wrote them (one
// file, or a zip of them all), the mission records among them; an import stores every chosen
// saved mission in the saves folder and in the browser's storage, where the game's Load dialog
// finds it, and hands chosen mission records to the game, which joins them with its own.
import { call, program } from './program.js';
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
const kHeader = '12345';
const kRecordsHeader = 'Morvane mission records ';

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
  if (!files.length) return say(['There are no saved missions to export yet.']);
  if (files.length === 1) {
    offer(new Blob([files[0].bytes], { type: 'application/octet-stream' }), files[0].name);
    return say([files[0].path === kRecordsFile ? 'The mission records exported.' : `${files[0].name} exported.`]);
  }
  const name = `morvane-saves-${today()}.zip`;
  offer(new Blob([zip.write(files)], { type: 'application/zip' }), name);
  const missions = files.filter((f) => f.path !== kRecordsFile).length;
  const what = missions === 1 ? '1 saved mission' : `${missions} saved missions`;
  say([`${what}${missions < files.length ? ' and the mission records' : ''} exported in ${name}.`]);
});

// ---- Import ---------------------------------------------------------------------------------

// A name the saves folder can hold and the desktop game too: a file's own name, never a path,
// with no control characters, ending in .VQM as the game's file dialog lists them.
function savedMissionName(name) {
  return name !== '.' && name !== '..' && !/[/\\\u0000-\u001f\u007f]/.test(name) && /\.vqm$/i.test(name) &&
    new TextEncoder().encode(name).length <= 255;
}

// Whether the file begins with `header`, read as the game reads it: a byte-order mark skipped.
function beginsWith(bytes, header) {
  const at = bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3 : 0;
  for (let i = 0; i < header.length; ++i) {
    if (bytes[at + i] !== header.charCodeAt(i)) return false;
  }
  return at;
}

// Whether the first line is a saved mission's: the line ending at a line break or a NUL.
function hasHeader(bytes) {
  const at = beginsWith(bytes, kHeader);
  if (at === false) return false;
  const next = bytes[at + kHeader.length];
  return next === undefined || next === 0x0a || next === 0x0d || next === 0;
}

// Mission records, whatever the file is named (a browser may have renamed a download): the
// game reads them and says whether they are sound.
const isRecords = (f) => !f.problem && beginsWith(f.bytes, kRecordsHeader) !== false;

// Hands records from elsewhere to the game, which joins them with its own and keeps them;
// answers whether it took them (why not, it says on the page itself).
function joinRecords(f) {
  const FS = program.FS;
  const path = '/tmp/imported-records';
  try {
    FS.writeFile(path, f.bytes);
    return call('morvane_import_records', path) === 1;
  } catch (e) {
    console.warn('The mission records could not be handed to the game:', e);
    return false;
  } finally {
    try {
      FS.unlink(path);
    } catch {
      // not written
    }
  }
}

const kProblems = {
  'not a save': (n) => `${n} is not a saved mission.`,
  'too large': (n) => `${n} is too large to be a saved mission.`,
  damaged: (n) => `${n} is damaged.`,
  unreadable: (n) => `${n} is compressed in a way this browser cannot read.`,
  'no zip': (n) => `${n} is not a zip file that can be read.`,
  unread: (n) => `${n} could not be read.`,
};

// The files one chosen file brings: itself, or the files of a zip archive, each by its own
// name whatever folder the archive puts it in. Each is { name, bytes, time } or
// { name, problem }, `shown` naming it for the player.
async function filesOf(file, limit) {
  const time = Number.isFinite(file.lastModified) && file.lastModified > 0 ? file.lastModified : Date.now();
  if (/\.zip$/i.test(file.name)) {
    let entries;
    try {
      entries = await zip.read(file, limit);
    } catch {
      return [{ name: file.name, shown: file.name, problem: 'no zip' }];
    }
    return entries.map((e) => ({ ...e, name: e.name.split(/[/\\]/).pop(), shown: `${e.name} in ${file.name}` }));
  }
  if (file.size > limit) return [{ name: file.name, shown: file.name, problem: 'too large' }];
  try {
    return [{ name: file.name, shown: file.name, bytes: new Uint8Array(await file.arrayBuffer()), time }];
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
  const records = [];
  for (const file of chosen) {
    for (const f of await filesOf(file, limit)) {
      if (isRecords(f)) {
        records.push(f);
        continue;
      }
      const problem = f.problem || (savedMissionName(f.name) && hasHeader(f.bytes) ? null : 'not a save');
      if (problem) {
        told.push(kProblems[problem](f.shown));
        continue;
      }
      // One already here, or chosen twice, is replaced only when the player says so.
      const before = wanted.has(f.name) ? wanted.get(f.name).bytes : held(f.name);
      if (before && !same(before, f.bytes) &&
          !window.confirm(`A saved mission named ${f.name} is already here. Replace it with the imported one?`)) {
        told.push(`${f.name} is kept as it was.`);
        continue;
      }
      wanted.set(f.name, f);
    }
  }
  for (const f of records) {
    told.push(joinRecords(f) ? "The mission records were joined with this browser's." : `${f.shown} could not be taken in.`);
  }
  if (!wanted.size) return say(told.length ? told : ['No saved mission was imported.']);
  const files = [...wanted.values()];
  let putBack;
  try {
    putBack = writeAll(files);
  } catch (e) {
    console.warn('The import could not be written:', e);
    return say(['The saved missions could not be imported.', ...told]);
  }
  const reason = await new Promise((resolve) => storage.store(program.FS, files.map((f) => kSavesDir + '/' + f.name), resolve));
  if (reason) {
    putBack();
    return say([`The saved missions could not be imported: ${reason}.`, ...told]);
  }
  keepStorage();
  say([files.length === 1 ? '1 saved mission imported.' : `${files.length} saved missions imported.`, ...told]);
}

importButton.addEventListener('click', () => chooser.click());
chooser.addEventListener('change', () => {
  const chosen = [...chooser.files];
  chooser.value = '';
  if (!chosen.length) return;
  importButton.disabled = true;
  importFiles(chosen).catch((e) => {
    console.warn('The import failed:', e);
    say(['The saved missions could not be imported.']);
  }).finally(() => (importButton.disabled = false));
});
