// Serves one whole build with no network. tools/pack.mjs fills in its name, its files and script/shelf.js.

const build = '@BUILD@';
/** Pairs of a path and the hash of its content. */
const files = @FILES@;

@SHELF@
const {scope} = self.registration;
const shelf = new Shelf(scope, build);

async function download(path, cache) {
  const response = await fetch(path, {cache});
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response.blob();
}

/** Hosts like to add to a page or redirect it, so it is known by the build that it names, and kept as a plain copy. */
async function downloadPage() {
  const page = await (await download('index.html', 'no-cache')).text();
  if (!page.includes(build)) throw new Error('index.html is of another build');
  return new Blob([page], {type: 'text/html; charset=utf-8'});
}

/**
 * Fetches what the shelf lacks. If this fails, or takes longer than the browser allows, the browser keeps the worker
 * that it had, and the next try finds all that has arrived.
 */
async function install() {
  await shelf.put('index.html', await downloadPage());
  for (const [path, hash] of files) {
    if (await shelf.find(path, hash)) continue;
    const keep = async (cache) => shelf.keep(path, hash, await download(path, cache));
    // The page's scripts are still in the browser's own cache, and the hash tells whether they will do.
    await keep('force-cache').catch(() => keep('reload'));
  }
  await self.skipWaiting();
}

/** Older builds stay for as long as a page may be running one, or one that has come back may be installing. */
async function dropOlderBuilds() {
  const oldestFirst = await shelf.names();
  if ((await self.clients.matchAll()).length > 1 || self.registration.installing || self.registration.waiting) return;
  const older = oldestFirst.slice(0, Math.max(0, oldestFirst.indexOf(shelf.name)));
  await Promise.all(older.map((name) => caches.delete(name)));
}

async function answer(request) {
  const address = request.url.split(/[?#]/)[0];
  const cacheName = shelf.name;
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
