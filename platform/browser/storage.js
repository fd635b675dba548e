// The saves folder in the browser's storage (IndexedDB). The records keep the layout emscripten's
// IDBFS gave them (database "/saves", store FILE_DATA, one record per file keyed by its path:
// timestamp, mode, contents), so that the saves of earlier visits load.
//
// Unlike a whole-folder sync, a write-back here only writes the files the program wrote or
// removed since the last one that was stored, all in one transaction: it is stored whole or not
// at all, and a record it does not name is never touched, so what was stored before a failed
// write-back, or what could not be read at the start, is still there afterwards. Every write-back
// ends exactly once, with success or a reason, even when the browser never answers; the files
// it did not store stay due and go with the next one.
const kDatabase = '/saves';
const kVersion = 21;
const kStore = 'FILE_DATA';
// A write-back the browser has not finished in this time counts as failed.
const kAnswerMs = 15000;

let database = null;

// The reason a storage error gives, as the end of a sentence.
// The browser's own words go to the console.
function reasonOf(error) {
  const name = error && error.name;
  const message = (error && error.message) || '';
  console.warn("The browser's storage failed:", name, message);
  if (/NO_SPACE|no space/i.test(message)) return 'the disk is full';
  if (name === 'QuotaExceededError') return "the browser's storage for this page is full";
  if (name === 'TimeoutError') return "the browser's storage did not answer";
  if (name === 'InvalidStateError') return "the browser's storage was closed";
  return 'the browser could not write its storage';
}

function failure(name, message) {
  const e = new Error(message);
  e.name = name;
  return e;
}

// The open database, made as IDBFS makes it when the browser has none yet.
function open() {
  if (database) return Promise.resolve(database);
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(kDatabase, kVersion);
    request.onupgradeneeded = () => {
      const db = request.result;
      const store = db.objectStoreNames.contains(kStore)
        ? request.transaction.objectStore(kStore)
        : db.createObjectStore(kStore);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = () => {
      database = request.result;
      // A connection the browser closes (its storage failed) is opened again next time.
      database.onclose = () => (database = null);
      database.onversionchange = () => {
        database.close();
        database = null;
      };
      resolve(database);
    };
    request.onerror = () => reject(request.error || failure('UnknownError', 'the database did not open'));
    request.onblocked = () => reject(failure('TimeoutError', 'the database is held by another page'));
  });
}

// The milliseconds a stored timestamp stands for; null when it is neither a date nor a number.
function timeOf(stamp) {
  const ms = stamp instanceof Date ? stamp.getTime() : typeof stamp === 'number' ? stamp : NaN;
  return Number.isFinite(ms) ? ms : null;
}

// Puts one stored record into the file system. False when its shape is not one a write-back
// makes: the record is then left alone, in the storage and out of the folder.
function restore(FS, folder, key, value) {
  if (typeof key !== 'string' || !key.startsWith(folder + '/') || key.split('/').includes('..')) return false;
  if (!value || typeof value !== 'object' || typeof value.mode !== 'number') return false;
  const time = timeOf(value.timestamp);
  if (time === null) return false;
  try {
    if (FS.isDir(value.mode)) {
      FS.mkdirTree(key);
    } else if (FS.isFile(value.mode)) {
      const c = value.contents;
      const bytes = c instanceof ArrayBuffer ? new Uint8Array(c) : ArrayBuffer.isView(c) ? new Uint8Array(c.buffer, c.byteOffset, c.byteLength) : null;
      if (!bytes) return false;
      FS.mkdirTree(key.slice(0, key.lastIndexOf('/')));
      FS.writeFile(key, bytes.slice());
    } else {
      return false;
    }
    FS.utime(key, time, time);
    return true;
  } catch (e) {
    return false;
  }
}

// Reads every stored file of `folder` into the program's file system. Resolves with the names
// of the records that could not be read; rejects with a reason when the storage cannot be
// read at all.
export function load(FS, folder) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(reasonOf(failure('TimeoutError', 'no answer'))), kAnswerMs);
  });
  return Promise.race([readAll(FS, folder), late]).finally(() => clearTimeout(timer));
}

async function readAll(FS, folder) {
  let db;
  try {
    db = await open();
  } catch (e) {
    throw reasonOf(e);
  }
  return new Promise((resolve, reject) => {
    const damaged = [];
    try {
      const cursor = db.transaction([kStore], 'readonly').objectStore(kStore).openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(damaged);
        if (!restore(FS, folder, at.key, at.value)) damaged.push(String(at.key).split('/').pop());
        at.continue();
      };
      cursor.onerror = () => reject(reasonOf(cursor.error));
    } catch (e) {
      reject(reasonOf(e));
    }
  });
}

// The record a write-back stores for `path`: the file as it is now, or null when it is gone.
function recordOf(FS, path) {
  let stat;
  try {
    stat = FS.stat(path);
  } catch (e) {
    return null;
  }
  const record = { timestamp: new Date(stat.mtime), mode: stat.mode };
  if (FS.isFile(stat.mode)) record.contents = FS.readFile(path);
  return record;
}

// Writes the files at `paths` back, in one transaction, and calls `done` exactly once with
// null when the browser has stored them all, or with the reason none was stored.
export function store(FS, paths, done) {
  let finished = false;
  let timer = null;
  const finish = (error) => {
    if (finished) return;
    finished = true;
    clearTimeout(timer);
    done(error ? reasonOf(error) : null);
  };
  timer = setTimeout(() => {
    database = null;  // the next write-back starts on a fresh connection
    finish(failure('TimeoutError', 'no answer'));
  }, kAnswerMs);
  open().then((db) => {
    let tx;
    try {
      tx = db.transaction([kStore], 'readwrite');
      // A failed request aborts the transaction, so that nothing of it is stored.
      tx.oncomplete = () => finish(null);
      tx.onabort = () => finish(tx.error || failure('UnknownError', 'the write was abandoned'));
      const files = tx.objectStore(kStore);
      for (const path of paths) {
        const record = recordOf(FS, path);
        if (record) files.put(record, path);
        else files.delete(path);
      }
    } catch (e) {
      try {
        if (tx) tx.abort();
      } catch (ignored) {
        // already ended
      }
      database = null;
      finish(e);
    }
  }, (e) => finish(e));
}

// Asks the browser to keep the page's storage rather than clear it when space runs short or
// the page goes unvisited for a while (Safari does after seven days, unless the page is on
// the home screen). Asked once per browser, never waited for: resolves with false when the
// browser declined just now, true when it keeps the storage, null when it was asked before
// or cannot be asked.
const kKeepAsked = 'morvane-storage-asked';
let keepAsked = false;
export function keep() {
  const storage = navigator.storage;
  if (keepAsked || !storage || !storage.persist) return Promise.resolve(null);
  keepAsked = true;
  try {
    if (localStorage.getItem(kKeepAsked)) return Promise.resolve(null);
    localStorage.setItem(kKeepAsked, 'yes');
  } catch {
    // Not remembered: asked once per visit, and not at all once the browser keeps it.
  }
  return Promise.resolve(storage.persisted ? storage.persisted() : false)
    .then((kept) => kept || storage.persist())
    .then((kept) => kept === true, () => null);
}

