// Offline play: the first visit keeps every file of this build in a cache named after the
// build (build-version.js, written by the build, names it and lists the files), and later
// visits are served from it with or without a network. A new build changes build-version.js,
// so the browser installs this worker again, which fills the new build's cache and drops the
// old one. The soundfont is large and the same from build to build: it is kept, once the game
// has fetched it, in a cache of its own that outlives the builds.
'use strict';
importScripts('build-version.js');  // self.swishlineBuild = { version, files }

const kPrefix = 'swishline-';
const kCache = `${kPrefix}${self.swishlineBuild.version}`;
const kSoundfonts = `${kPrefix}soundfonts`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Every file as the server has it now, not as the browser's HTTP cache may still hold it, or
    // a new build could be kept with an old file; a file the page has just downloaded is only
    // confirmed (a 304), not downloaded again.
    await cache.addAll(self.swishlineBuild.files.map((name) => new Request(name, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(kPrefix) && name !== kCache && name !== kSoundfonts) await caches.delete(name);
    await self.clients.claim();
  })());
});

function isSoundfont(url) {
  return url.pathname.endsWith('.sf2');
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    // The page's address carries the game's options ("?seed=42"): any of them is the page.
    const cached = request.mode === 'navigate'
      ? await caches.match(new URL('./', self.registration.scope).href, { cacheName: kCache, ignoreSearch: true }) ??
        await caches.match('index.html', { cacheName: kCache })
      : await caches.match(request, { cacheName: isSoundfont(url) ? kSoundfonts : kCache });
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && isSoundfont(url)) {
      const cache = await caches.open(kSoundfonts);
      await cache.put(request, response.clone());
    }
    return response;
  })());
});
