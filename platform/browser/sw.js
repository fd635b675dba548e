// Offline play: every file of the page is cached when the service worker installs and served
// from the cache from then on. The build writes a new version string whenever a file changes,
// which installs a new worker with fresh copies and drops the old cache.
'use strict';

const kVersion = '@MORVANE_WEB_VERSION@';
const kCache = 'morvane-' + kVersion;
const kFiles = ['./', 'index.html', 'page.css', 'storage.js', 'zip.js', 'page.js', 'transfer.js', 'manifest.webmanifest', 'icon.svg',
  'game.js', 'game.wasm', 'data.js', 'data.data'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('morvane-') && n !== kCache).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
