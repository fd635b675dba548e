// Lighthouse's mobile audit of the page, as a phone player meets it on a first visit and on a
// return (the service worker serving it): Performance at least 95, Accessibility and Best
// Practices 100, and a cumulative layout shift of at most 0.02. Performance is timed on this
// machine's processor, which other work may share: each visit is audited three times and its
// median score taken, as Lighthouse advises; the other scores hold on every run.
//
//   node tests/browser/check-lighthouse.mjs SITE_DIR
import lighthouse from 'lighthouse';
import { check, runChecks, servedBrowser } from './chromium.mjs';

const kRuns = 3;
const kGoals = { performance: 0.95, accessibility: 1, 'best-practices': 1, cls: 0.02 };

async function audit(url, port, returning) {
  const flags = {
    port, output: 'json', logLevel: 'error', disableStorageReset: returning,
    onlyCategories: ['performance', 'accessibility', 'best-practices'],
  };
  const { lhr } = await lighthouse(url, flags);
  const failing = (id) => lhr.categories[id].auditRefs.map((a) => lhr.audits[a.id])
    .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary').map((a) => a.id);
  return {
    performance: lhr.categories.performance.score,
    accessibility: lhr.categories.accessibility.score,
    'best-practices': lhr.categories['best-practices'].score,
    cls: lhr.audits['cumulative-layout-shift'].numericValue,
    failing: [...failing('accessibility'), ...failing('best-practices')],
  };
}

async function visits(name, url, port, returning) {
  const runs = [];
  for (let i = 0; i < kRuns; ++i) runs.push(await audit(url, port, returning));
  const performance = runs.map((r) => r.performance).sort((a, b) => a - b)[Math.floor(kRuns / 2)];
  check(performance >= kGoals.performance,
    `${name}: Performance ${performance * 100} (runs ${runs.map((r) => r.performance * 100).join(', ')}; goal ${kGoals.performance * 100})`);
  for (const category of ['accessibility', 'best-practices']) {
    check(runs.every((r) => r[category] >= kGoals[category]),
      `${name}: ${category} ${runs.map((r) => r[category] * 100).join(', ')}${runs[0].failing.length ? ` (failing: ${runs[0].failing.join(' ')})` : ''}`);
  }
  check(runs.every((r) => r.cls <= kGoals.cls),
    `${name}: cumulative layout shift ${runs.map((r) => r.cls.toFixed(3)).join(', ')} (goal at most ${kGoals.cls})`);
}

async function main() {
  const [site] = process.argv.slice(2);
  const { url, browser, close } = await servedBrowser(site);
  try {
    const port = Number(new URL(browser.wsEndpoint()).port);
    await visits('first visit', url, port, false);
    // The worker installed and in charge of the page, as a player finds it on coming back.
    const page = await browser.newPage();
    await page.goto(url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the service worker serves the page on a return');
    await page.close();
    await visits('return visit', url, port, true);
  } finally {
    await close();
  }
}

runChecks(main);
