// Plays scripts natively (`morvane --headless SCRIPT --save-dir .`) and in the browser
// (tests/browser/play.mjs), each in a folder of its own, and checks that both printed the same sounds,
// saved byte-identical files and took pixel-identical shots, and spoke the same words (natively
// printed, in the browser spoken by the page). With --speech, both start with speech on.
//
//   node tests/browser/compare.mjs PROGRAM DATA_DIR SITE_DIR [--speech] SCRIPT...
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const here = path.dirname(new URL(import.meta.url).pathname);

// The pixels of an 8-bit, non-interlaced RGB or RGBA PNG file as 0xRRGGBB numbers (what both
// the game's and Chromium's PNG writers produce), or null for anything else.
export function pngPixels(bytes) {
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at + 8 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) return null;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = [];
  let prior = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0, b = prior[i], c = i >= channels ? prior[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (row[i] + predicted) & 0xff;
    }
    rows.push(row);
    prior = row;
  }
  const pixels = [];
  for (const row of rows)
    for (let x = 0; x < width; ++x) pixels.push((row[x * channels] << 16) | (row[x * channels + 1] << 8) | row[x * channels + 2]);
  return { width, height, pixels };
}

function sameShot(a, b) {
  const pa = pngPixels(a), pb = pngPixels(b);
  return pa && pb && pa.width === pb.width && pa.height === pb.height && pa.pixels.every((p, i) => p === pb.pixels[i]);
}

function run(command, args, cwd) {
  const r = spawnSync(command, args, { cwd, encoding: 'utf8' });
  return { status: r.status, out: r.stdout, err: r.stderr };
}

// Shots of the tour's open file dialogs: a file dialog shows the host's own saves folder and the
// time each file was saved, which differ between the two runs by design. They are taken in both
// runs but not compared.
const kHostShots = new Set(['not_found.png', 'open_dialog.png', 'open_list.png', 'save_dialog.png', 'save_list.png']);

function main() {
  const args = process.argv.slice(2);
  const speech = args.includes('--speech') ? ['--speech'] : [];
  const [program, data, site, ...scripts] = args.filter((a) => a !== '--speech');
  let failures = 0;
  for (const script of scripts.map((s) => path.resolve(s))) {
    const name = path.basename(script);
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-compare-'));
    const native = path.join(scratch, 'native'), web = path.join(scratch, 'web');
    fs.mkdirSync(native);
    fs.mkdirSync(web);
    const a = run(program, ['--headless', script, '--data', data, '--save-dir', '.', ...speech], native);
    const b = run(process.execPath, [path.join(here, 'play.mjs'), script, path.resolve(site), ...speech], web);
    const problems = [];
    if (a.status !== 0) problems.push(`natively: status ${a.status} ${a.err}`);
    if (b.status !== 0) problems.push(`in the browser: status ${b.status} ${b.err}`);
    if (a.out !== b.out) problems.push(`the sounds or words differ:\n${a.out}---\n${b.out}`);
    const files = fs.readdirSync(native).sort();
    const webFiles = fs.readdirSync(web).sort();
    if (files.join() !== webFiles.join()) problems.push(`the files differ: ${files.join(' ')} / ${webFiles.join(' ')}`);
    let saves = 0, shots = 0;
    for (const f of files.filter((f) => webFiles.includes(f))) {
      const x = fs.readFileSync(path.join(native, f)), y = fs.readFileSync(path.join(web, f));
      const isShot = f.toLowerCase().endsWith('.png');
      if (isShot && kHostShots.has(f)) continue;
      if (isShot ? !sameShot(x, y) : !x.equals(y)) problems.push(`${f} differs`);
      isShot ? ++shots : ++saves;
    }
    if (!saves) problems.push('the script saved nothing');
    console.log(`${problems.length ? 'FAIL' : 'ok  '} ${name}: ${saves} saved files, ${shots} shots`);
    for (const p of problems) console.log('     ' + p);
    if (problems.length) ++failures;
    else fs.rmSync(scratch, { recursive: true, force: true });
  }
  process.exit(failures ? 1 : 0);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main();
