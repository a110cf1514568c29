// The files that this browser keeps, in one cache for each build. The page and the service worker both fill it, so
// tools/pack.mjs copies this module into the worker.

/** `hash` is the beginning of a SHA-256, in hex. */
async function hasHash(bytes, hash) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return [...digest].map((byte) => byte.toString(16).padStart(2, '0')).join('').startsWith(hash);
}

export class Shelf {
  /** The name of this build's cache. */
  name;

  #scope;
  #build;
  #prefix;

  /** `scope` is the address of the site, from which the paths of its files start. */
  constructor(scope, build) {
    this.#scope = scope;
    this.#build = build;
    // Caches belong to the whole host, which may have the game under other paths too.
    this.#prefix = `vazhebaf ${scope} `;
    this.name = this.#prefix + build;
  }

  /** The names of every build's cache, oldest first. */
  async names() { return (await caches.keys()).filter((name) => name.startsWith(this.#prefix)); }

  /** Resolves to a Blob, or to null. A file that another build has unchanged is now kept for this one too. */
  async find(path, hash) {
    for (const cacheName of new Set([this.name, ...await this.names()])) {
      const address = this.#scope + path.replace(this.#build, cacheName.slice(this.#prefix.length));
      const response = await caches.match(address, {cacheName, ignoreVary: true});
      const bytes = await response?.arrayBuffer().catch(() => null);
      if (!bytes || !await hasHash(bytes, hash)) continue;
      const file = new Blob([bytes], {type: response.headers.get('Content-Type') ?? ''});
      if (cacheName !== this.name) await this.put(path, file);
      return file;
    }
    return null;
  }

  /** Rejects if the Blob is not the file that it should be. */
  async keep(path, hash, file) {
    if (!await hasHash(await file.arrayBuffer(), hash)) throw new Error(`${path} is not the file of this build`);
    await this.put(path, file);
  }

  async put(path, file) { await (await caches.open(this.name)).put(this.#scope + path, new Response(file)); }
}
