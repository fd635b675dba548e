// Offline play and updates. Each version of the site gets a cache of its own, named by the
// version, holding exactly that version's files (each checked against its SHA-256 below), and a
// page load is answered from one cache alone, so a page never mixes two versions' files.
//
// A first visit installs this worker after the page's first frame, from the browser's HTTP cache
// that the page's own downloads left, so nothing is downloaded twice; a file that is missing
// there or holds other bytes comes from the network. A later version installs beside the one in
// use, taking the files that did not change from the older caches and the others from the
// network past the HTTP cache (a host's max-age cannot hand it old bytes), then waits: it takes
// over when the page asks for it (its "Reload" button) or when no page of the old version is
// open. The build writes the version and the list.
'use strict';

const kVersion = '@MORVANE_WEB_VERSION@';
const kCache = 'morvane-' + kVersion;
const kFiles = [@MORVANE_WEB_FILES@];
// The header a cached copy keeps its hash in, to be found again by a later version.
const kHashHeader = 'X-Morvane-Sha256';

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The copy of `name` with the hash `hash` that an older version cached, or null.
async function olderCopy(name, hash) {
  for (const cacheName of await caches.keys()) {
    if (!cacheName.startsWith('morvane-') || cacheName === kCache) continue;
    const hit = await (await caches.open(cacheName)).match(name);
    if (hit && hit.headers.get(kHashHeader) === hash) return hit;
  }
  return null;
}

// `name` fetched with the cache mode `mode`, as a response to cache when its bytes have the hash
// `hash`, or null when they do not.
async function fetched(name, hash, mode) {
  const response = await fetch(name, { cache: mode });
  if (!response.ok) return null;
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== hash) return null;
  const type = response.headers.get('Content-Type') || 'application/octet-stream';
  return new Response(bytes, { headers: { 'Content-Type': type, [kHashHeader]: hash } });
}

async function copyOf(name, hash, firstVisit) {
  const older = await olderCopy(name, hash);
  if (older) return older;
  const fromPage = firstVisit ? await fetched(name, hash, 'force-cache') : null;
  const copy = fromPage || (await fetched(name, hash, 'reload'));
  // The server holds other bytes than this version's (a new version being put up): the install
  // fails, and the browser tries again at a later visit.
  if (!copy) throw new Error(`${name} is not the file of version ${kVersion}`);
  return copy;
}

self.addEventListener('install', (event) => {
  const firstVisit = !self.registration.active;
  event.waitUntil((async () => {
    const copies = await Promise.all(kFiles.map(([name, hash]) => copyOf(name, hash, firstVisit)));
    const cache = await caches.open(kCache);
    await Promise.all(kFiles.map(([name], i) => cache.put(name, copies[i])));
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((n) => n.startsWith('morvane-') && n !== kCache).map((n) => caches.delete(n)))));
});

// The page itself is cached as ./, whether it was asked for by that name or as index.html.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  const asked = url.pathname.endsWith('/index.html') ? new URL('./', url) : event.request;
  event.respondWith(caches.open(kCache).then((cache) =>
    cache.match(asked, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
