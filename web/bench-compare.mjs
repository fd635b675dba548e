// Prints the Google Benchmark results of the desktop build and of the browser build side by
// side: for each benchmark the best real time over its repetitions, and browser / desktop.
//
//   node web/bench-compare.mjs NATIVE.json BROWSER.json [NATIVE.json BROWSER.json]...
import fs from 'node:fs';

// The best real time in microseconds of each benchmark of one --benchmark_format=json output.
function bestTimes(file) {
  const units = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
  const best = new Map();
  for (const run of JSON.parse(fs.readFileSync(file, 'utf8')).benchmarks) {
    if (run.run_type === 'aggregate' || run.error_occurred) continue;
    const us = run.real_time * units[run.time_unit];
    const name = run.run_name ?? run.name;
    if (!best.has(name) || us < best.get(name)) best.set(name, us);
  }
  return best;
}

const args = process.argv.slice(2);
if (args.length === 0 || args.length % 2 !== 0) {
  console.error('usage: node web/bench-compare.mjs NATIVE.json BROWSER.json [...]');
  process.exit(2);
}
const rows = [];
for (let i = 0; i < args.length; i += 2) {
  const native = bestTimes(args[i]);
  const browser = bestTimes(args[i + 1]);
  for (const [name, us] of native) rows.push([name, us, browser.get(name)]);
}
const width = Math.max(9, ...rows.map(([name]) => name.length));
const cell = (us) => (us === undefined ? 'missing' : `${us.toFixed(1)} us`).padStart(12);
console.log(`${'benchmark'.padEnd(width)}  ${'desktop'.padStart(12)}  ${'browser'.padStart(12)}  ratio`);
let over = 0;
for (const [name, native, browser] of rows) {
  const ratio = browser === undefined ? undefined : browser / native;
  if (ratio === undefined || ratio > 2) ++over;
  const mark = ratio === undefined ? '' : `${ratio.toFixed(2)}${ratio > 2 ? '  over twice' : ''}`;
  console.log(`${name.padEnd(width)}  ${cell(native)}  ${cell(browser)}  ${mark}`);
}
console.log(over === 0 ? 'every browser figure is within twice the desktop one'
                       : `${over} browser figure(s) missing or over twice the desktop one`);
