// Fetches this build's files, each only once.

import {sizes} from './sizes.js';

/** A phone that has lost its signal often gives no error, only silence. */
const patienceMs = 20000;

/** The host no longer has this build, so asking again will not help. */
export class GoneError extends Error {}

export class Downloads {
  #requests = new Map();
  #received = new Map();
  #complete = new Set();

  /** Resolves to a Blob. After a failure, the next call tries again. */
  get(name) {
    if (!this.#requests.has(name)) {
      this.#requests.set(name, this.#fetch(name).catch((error) => {
        this.#requests.delete(name);
        this.#received.delete(name);
        throw error;
      }));
    }
    return this.#requests.get(name);
  }

  has(name) { return this.#complete.has(name); }
  size(name) { return sizes[name]; }

  /** How much of these files has arrived, from 0 to 1. */
  progress(names) {
    const sum = (bytes) => names.reduce((total, name) => total + bytes(name), 0);
    return sum((name) => this.#received.get(name) ?? 0) / sum((name) => sizes[name]);
  }

  async #fetch(name) {
    const abort = new AbortController();
    let timer;
    const keepWaiting = () => {
      clearTimeout(timer);
      timer = setTimeout(() => abort.abort(), patienceMs);
    };
    try {
      keepWaiting();
      const response = await fetch(new URL(name, import.meta.url), {signal: abort.signal});
      if (!response.ok) throw new (response.status === 404 ? GoneError : Error)(`${name}: ${response.status}`);
      const chunks = [];
      let received = 0;
      const reader = response.body.getReader();
      for (let next = await reader.read(); !next.done; next = await reader.read()) {
        keepWaiting();
        chunks.push(next.value);
        received += next.value.length;
        this.#received.set(name, received);
      }
      // Some hosts answer for a missing file with a page of their own.
      if (received !== sizes[name]) throw new GoneError(`${name} is not the file of this build`);
      this.#complete.add(name);
      return new Blob(chunks, {type: response.headers.get('Content-Type') ?? ''});
    } finally {
      clearTimeout(timer);
    }
  }
}
