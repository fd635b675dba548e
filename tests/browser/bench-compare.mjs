// Prints the Google Benchmark results of the desktop build and of the browser build side by
// side: for each benchmark the best real time over its repetitions and over every file that
// holds it (rounds run one after the other), and browser / desktop, marked when it passes the
// limit the browser build is held to.
//
//   node tests/browser/bench-compare.mjs NATIVE.json BROWSER.json [NATIVE.json BROWSER.json]...
import fs from 'node:fs';

// The best real time in microseconds of each benchmark in one --benchmark_format=json output,
// kept in `best` where it beats what an earlier file held.
function keepBestTimes(file, best) {
  const units = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
  for (const run of JSON.parse(fs.readFileSync(file, 'utf8')).benchmarks) {
    if (run.run_type === 'aggregate' || run.error_occurred) continue;
    const us = run.real_time * units[run.time_unit];
    const name = run.run_name ?? run.name;
    if (!best.has(name) || us < best.get(name)) best.set(name, us);
  }
}

const args = process.argv.slice(2);
if (args.length === 0 || args.length % 2 !== 0) {
  console.error('usage: node tests/browser/bench-compare.mjs NATIVE.json BROWSER.json [...]');
  process.exit(2);
}
const native = new Map();
const browser = new Map();
for (let i = 0; i < args.length; i += 2) {
  keepBestTimes(args[i], native);
  keepBestTimes(args[i + 1], browser);
}
const limit = 1.5;
const rows = [...native].map(([name, us]) => [name, us, browser.get(name)]);
const width = Math.max(9, ...rows.map(([name]) => name.length));
const cell = (us) => (us === undefined ? 'missing' : `${us.toFixed(1)} us`).padStart(12);
console.log(`${'benchmark'.padEnd(width)}  ${'desktop'.padStart(12)}  ${'browser'.padStart(12)}  ratio`);
let over = 0;
for (const [name, desktopUs, browserUs] of rows) {
  const ratio = browserUs === undefined ? undefined : browserUs / desktopUs;
  if (ratio === undefined || ratio > limit) ++over;
  const note = ratio > limit ? `  over ${limit}×` : '';
  const mark = ratio === undefined ? '' : `${ratio.toFixed(2)}${note}`;
  console.log(`${name.padEnd(width)}  ${cell(desktopUs)}  ${cell(browserUs)}  ${mark}`);
}
console.log(over === 0 ? `every browser figure is within ${limit}× the desktop one`
                       : `${over} browser figure(s) missing or over ${limit}× the desktop one`);
