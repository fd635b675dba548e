// Checks the page as Lighthouse measures it (the mobile preset: a mid-range phone on a slow
// link, simulated), run with the machine's Chromium: Performance at least 95, Accessibility and
// Best Practices 100, and a cumulative layout shift of at most 0.02. Performance depends on how
// fast this machine ran the page: a score under the goal is measured once more before it fails.
//
//   node tests/browser/check-lighthouse.mjs SITE_DIR
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { check, runChecks } from './chromium.mjs';
import { serve } from './serve.mjs';

const kLighthouse = path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules/.bin/lighthouse');
const kGoals = { performance: 0.95, accessibility: 1, 'best-practices': 1 };

async function measure(url, report) {
  const chromium = (await promisify(execFile)('sh', ['-c', 'command -v chromium'])).stdout.trim();
  await promisify(execFile)(kLighthouse, [url, '--quiet', '--output=json', `--output-path=${report}`,
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
    `--only-categories=${Object.keys(kGoals).join(',')}`], { env: { ...process.env, CHROME_PATH: chromium }, timeout: 240000 });
  return JSON.parse(fs.readFileSync(report, 'utf8'));
}

async function main() {
  const [site] = process.argv.slice(2);
  const server = await serve(site);
  const url = `http://localhost:${server.address().port}/`;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'morvane-lighthouse-'));
  try {
    let result = await measure(url, path.join(work, 'first.json'));
    if (result.categories.performance.score < kGoals.performance) result = await measure(url, path.join(work, 'again.json'));
    for (const [name, goal] of Object.entries(kGoals)) {
      const score = result.categories[name].score;
      const missed = Object.values(result.audits).filter((a) => a.score !== null && a.score < 1 &&
        result.categories[name].auditRefs.some((r) => r.id === a.id && r.weight > 0)).map((a) => `${a.id} ${a.displayValue || a.score}`);
      check(score >= goal, `Lighthouse ${name}: ${Math.round(score * 100)} (goal ${goal * 100}; short of full: ${missed.join(', ') || 'none'})`);
    }
    const shift = result.audits['cumulative-layout-shift'].numericValue;
    check(shift <= 0.02, `Lighthouse cumulative layout shift ${shift.toFixed(3)} (goal at most 0.02)`);
  } finally {
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

runChecks(main);
