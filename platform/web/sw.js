// The game's offline copy. Every file of one build is kept in one cache named by the build,
// filled all at once (a failed download keeps none of it), so a start finds all files of one
// build or none. A new build is installed beside the old one; once complete it takes over and
// the old cache goes. The page is asked for from the network first, so a start with the
// network on picks up a new deployment at once; without it, the kept page starts.
const BUILD = '@build@';
const FILES = @files@;
const CACHE = `tinker-anvil-${BUILD}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('tinker-anvil-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(async () => {
      const page = await (await caches.open(CACHE)).match('index.html');
      return page ?? Response.error();
    }));
    return;
  }
  // The game's files carry their hash in their names, so a kept copy is always the right one;
  // this build's own copy of the others (icons, manifest) comes first.
  event.respondWith((async () => {
    const kept = (await (await caches.open(CACHE)).match(request, { ignoreSearch: true }))
      ?? (await caches.match(request, { ignoreSearch: true }));
    return kept ?? fetch(request);
  })());
});
