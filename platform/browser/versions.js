// The service worker (sw.js) keeps the page for offline play. It is registered after the first
// frame, so that on a first visit it copies what the page has just downloaded instead of
// competing with it. A new version installs beside the one running and waits; the page offers
// it in a bar in the saves' strip, and its button keeps the mission under way, lets the new
// version take over and reloads into it.
import { wordsOf } from './program.js';
import { leaving, writeBacksEnded } from './saves.js';

const updateBar = document.getElementById('update');
const updateButton = document.getElementById('update-reload');
let newVersion = null;

function offerVersion(worker) {
  newVersion = worker;
  updateBar.querySelector('p').textContent = wordsOf('new-version');
  updateButton.textContent = wordsOf('reload');
  updateBar.hidden = false;
}

function watchVersions(registration) {
  // A worker installed while another is active waits behind it: a new version. The first
  // worker of a first visit is this page's own version.
  const watch = (worker) => worker.addEventListener('statechange', () => {
    if (worker.state === 'installed' && registration.active) offerVersion(worker);
  });
  if (registration.waiting && registration.active) offerVersion(registration.waiting);
  if (registration.installing) watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
}

updateButton.addEventListener('click', async () => {
  if (!newVersion) return;
  updateButton.disabled = true;
  leaving();
  await writeBacksEnded();
  const worker = newVersion;
  if (worker.state === 'activated' || worker.state === 'redundant') {
    location.reload();
    return;
  }
  worker.addEventListener('statechange', () => {
    if (worker.state === 'activated') location.reload();
  });
  worker.postMessage('take-over');
});

// Watches for versions; `loaded` answers whether every file of the page has arrived (the
// program's runtime has started).
export function keepOffline(loaded) {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  const startedControlled = navigator.serviceWorker.controller !== null;
  // Another page let a new version take over while this one was still loading: its files may
  // come from both versions, so it loads again, all from the new one.
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (startedControlled && !loaded()) location.reload();
  });
  window.addEventListener('morvane-present', () => {
    navigator.serviceWorker.register('sw.js').then(watchVersions, (e) => console.warn('No offline play:', e));
  }, { once: true });
}
