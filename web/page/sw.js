// The game's offline copy: every file of the site, kept in a cache named after the build's
// content hash, so a game added to the home screen starts without a network after one visit.
// pack.py fills in the build and its files (each with its SHA-256) when it lays out the site.
//
// A new build is fetched in the background and waits; the page takes it at its next start,
// before the game runs, and never while a game is on the screen. Caches of other builds are
// dropped as the new one takes over.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'tessera-' + BUILD;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of this build: what the browser already holds when it matches the build's hash (the
// page has just loaded most of it), otherwise a fresh copy from the network.
async function fetchChecked(file) {
  for (const mode of ['force-cache', 'reload']) {
    const response = await fetch(file.url, { cache: mode });
    if (!response.ok) continue;
    const body = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) === file.sha256) return response;
  }
  throw new Error('tessera: ' + file.url + ' does not match build ' + BUILD);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const file of FILES) {
      if (await cache.match(file.url)) continue;
      await cache.put(file.url, await fetchChecked(file));
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // The page waiting for this build to take over hears it before the old copy is dropped.
    await self.clients.claim();
    for (const name of await caches.keys()) {
      if (name.startsWith('tessera-') && name !== CACHE) await caches.delete(name);
    }
  })());
});

// The page asks a waiting build to take over at its next start.
self.addEventListener('message', (event) => {
  if (event.data === 'take') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, { ignoreSearch: true });
    return hit || fetch(request);
  })());
});
