// Keeps one whole build for playing with no network. tools/pack.mjs fills in its name and its files.

const build = '@BUILD@';
/** Pairs of an address and the hash of its content. */
const files = @FILES@;

const {scope} = self.registration;
// Caches belong to the whole host, which may have the game under other paths too.
const cachePrefix = `vazhebaf ${scope} `;
const cacheName = cachePrefix + build;

async function download(address, options) {
  const response = await fetch(address, options);
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  return response;
}

/** Hosts like to add to a page or redirect it, so it is known by the build that it names, and kept as a plain copy. */
async function downloadPage() {
  const page = await (await download('index.html', {cache: 'no-cache'})).text();
  if (!page.includes(build)) throw new Error('index.html is of another build');
  return new Response(page, {headers: {'Content-Type': 'text/html; charset=utf-8'}});
}

/** If this fails the browser keeps the worker that it had, and tries again at the next start. */
async function install() {
  await caches.delete(cacheName);
  const cache = await caches.open(cacheName);
  try {
    await cache.put('index.html', await downloadPage());
    // One at a time, which leaves the line to whatever the running game waits for.
    for (const [address, integrity] of files) {
      // What the page has fetched is still in the browser's own cache, and the hash tells whether it will do.
      const response = await download(address, {integrity, cache: 'force-cache'})
          .catch(() => download(address, {integrity, cache: 'reload'}));
      await cache.put(address, response);
    }
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
  await self.skipWaiting();
}

/** Older builds stay for as long as a page may be running one. A newer one may be half installed. */
async function dropOlderBuilds() {
  if ((await self.clients.matchAll()).length > 1) return;
  const oldestFirst = (await caches.keys()).filter((name) => name.startsWith(cachePrefix));
  const older = oldestFirst.slice(0, Math.max(0, oldestFirst.indexOf(cacheName)));
  await Promise.all(older.map((name) => caches.delete(name)));
}

async function answer(request) {
  const address = request.url.split(/[?#]/)[0];
  const kept = await caches.match(address === scope ? 'index.html' : address, {cacheName, ignoreVary: true});
  if (kept) return kept;
  // A page that was opened before this build came asks for the files of its own, which have other addresses.
  return await caches.match(address, {ignoreVary: true}) ?? fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(install()));
self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
self.addEventListener('message', (event) => {
  if (event.data.running === build) event.waitUntil(dropOlderBuilds());
});
self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET' && event.request.url.startsWith(scope)) event.respondWith(answer(event.request));
});
