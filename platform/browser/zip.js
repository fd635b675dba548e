// Zip archives, as far as the saves' export and import need them: writing stored (uncompressed)
// entries, and reading stored or deflated ones. Names are UTF-8; archives larger than 4 GB
// (ZIP64) are neither written nor read.
const kLocalHeader = 0x04034b50;
const kCentralHeader = 0x02014b50;
const kEnd = 0x06054b50;
const kEndSize = 22;
const kUtf8Names = 0x0800;
const kEncrypted = 0x0001;
const kStored = 0;
const kDeflated = 8;

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A zip stores local time in the DOS layout, two seconds a step, from 1980 on.
function dosTime(ms) {
  const d = new Date(Math.max(ms, new Date(1980, 0, 1).getTime()));
  return {
    time: (d.getHours() << 11) | (d.getMinutes() << 5) | (d.getSeconds() >> 1),
    date: ((d.getFullYear() - 1980) << 9) | ((d.getMonth() + 1) << 5) | d.getDate(),
  };
}
function msOf(time, date) {
  return new Date(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63,
    (time & 31) * 2).getTime();
}

// The archive of `files` ({ name, bytes, time }: time in ms) as one array of bytes.
export function write(files) {
  const encoder = new TextEncoder();
  const locals = [];
  const centrals = [];
  let offset = 0;
  for (const f of files) {
    const name = encoder.encode(f.name);
    const crc = crc32(f.bytes);
    const { time, date } = dosTime(f.time);
    // The fields a local and a central header share, from "version needed" on.
    const shared = (view, at) => {
      view.setUint16(at, 20, true);
      view.setUint16(at + 2, kUtf8Names, true);
      view.setUint16(at + 4, kStored, true);
      view.setUint16(at + 6, time, true);
      view.setUint16(at + 8, date, true);
      view.setUint32(at + 10, crc, true);
      view.setUint32(at + 14, f.bytes.length, true);
      view.setUint32(at + 18, f.bytes.length, true);
      view.setUint16(at + 22, name.length, true);
    };
    const local = new Uint8Array(30 + name.length);
    const lv = new DataView(local.buffer);
    lv.setUint32(0, kLocalHeader, true);
    shared(lv, 4);
    local.set(name, 30);
    const central = new Uint8Array(46 + name.length);
    const cv = new DataView(central.buffer);
    cv.setUint32(0, kCentralHeader, true);
    cv.setUint16(4, 20, true);  // made by: version 2.0
    shared(cv, 6);
    cv.setUint32(42, offset, true);
    central.set(name, 46);
    locals.push(local, f.bytes);
    centrals.push(central);
    offset += local.length + f.bytes.length;
  }
  const centralSize = centrals.reduce((n, c) => n + c.length, 0);
  const end = new Uint8Array(kEndSize);
  const ev = new DataView(end.buffer);
  ev.setUint32(0, kEnd, true);
  ev.setUint16(8, files.length, true);
  ev.setUint16(10, files.length, true);
  ev.setUint32(12, centralSize, true);
  ev.setUint32(16, offset, true);
  const out = new Uint8Array(offset + centralSize + kEndSize);
  let at = 0;
  for (const part of [...locals, ...centrals, end]) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

async function bytesOf(blob, from, to) {
  return new Uint8Array(await blob.slice(from, to).arrayBuffer());
}

// The bytes deflated data stands for, or null when they would be more than `limit`; throws
// when the data is damaged.
async function inflate(data, limit) {
  const reader = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const parts = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      reader.cancel();
      return null;
    }
    parts.push(value);
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

// The files of the archive in `blob` (a File), read a part at a time so that a large archive
// is never held whole: resolves with { name, bytes, time } for each file, or { name, problem }
// for one that cannot be read ('too large': more than `limit` bytes; 'damaged'; 'unreadable':
// locked or compressed in a way this page does not know). Folders are left out. Rejects when
// `blob` is no zip archive.
export async function read(blob, limit) {
  const tailStart = Math.max(0, blob.size - (kEndSize + 0xffff));
  const tail = await bytesOf(blob, tailStart, blob.size);
  const tv = new DataView(tail.buffer);
  let endAt = -1;
  for (let i = tail.length - kEndSize; i >= 0 && endAt < 0; --i) {
    if (tv.getUint32(i, true) === kEnd) endAt = i;
  }
  if (endAt < 0) throw new Error('no zip archive');
  const count = tv.getUint16(endAt + 10, true);
  const centralSize = tv.getUint32(endAt + 12, true);
  const centralAt = tv.getUint32(endAt + 16, true);
  if (centralAt + centralSize > tailStart + endAt) throw new Error('no zip archive');
  const central = await bytesOf(blob, centralAt, centralAt + centralSize);
  const cv = new DataView(central.buffer);
  const files = [];
  for (let i = 0, at = 0; i < count; ++i) {
    if (at + 46 > central.length || cv.getUint32(at, true) !== kCentralHeader) throw new Error('no zip archive');
    const flags = cv.getUint16(at + 8, true);
    const method = cv.getUint16(at + 10, true);
    const time = cv.getUint16(at + 12, true);
    const date = cv.getUint16(at + 14, true);
    const crc = cv.getUint32(at + 16, true);
    const packed = cv.getUint32(at + 20, true);
    const size = cv.getUint32(at + 24, true);
    const nameLength = cv.getUint16(at + 28, true);
    const skip = cv.getUint16(at + 30, true) + cv.getUint16(at + 32, true);
    const localAt = cv.getUint32(at + 42, true);
    const name = new TextDecoder().decode(central.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + skip;
    if (name.endsWith('/')) continue;
    files.push(await entry(blob, { name, flags, method, crc, packed, size, localAt }, limit)
      .then((got) => ({ name, ...got, time: msOf(time, date) })));
  }
  return files;
}

async function entry(blob, e, limit) {
  if (e.flags & kEncrypted || (e.method !== kStored && e.method !== kDeflated)) return { problem: 'unreadable' };
  if (e.size > limit) return { problem: 'too large' };
  const local = await bytesOf(blob, e.localAt, e.localAt + 30);
  const lv = new DataView(local.buffer);
  if (local.length < 30 || lv.getUint32(0, true) !== kLocalHeader) return { problem: 'damaged' };
  const dataAt = e.localAt + 30 + lv.getUint16(26, true) + lv.getUint16(28, true);
  if (dataAt + e.packed > blob.size) return { problem: 'damaged' };
  const data = await bytesOf(blob, dataAt, dataAt + e.packed);
  let bytes = data;
  if (e.method === kDeflated) {
    if (typeof DecompressionStream === 'undefined') return { problem: 'unreadable' };
    try {
      bytes = await inflate(data, limit);
    } catch {
      return { problem: 'damaged' };
    }
    if (!bytes) return { problem: 'too large' };
  }
  if (bytes.length !== e.size || crc32(bytes) !== e.crc) return { problem: 'damaged' };
  return { bytes };
}

