// Gets this build's files, each only once: from the shelf, or else over the line, which goes to what is needed first.

import {contents} from './contents.js';
import {Shelf} from './shelf.js';

/** These modules lie in a folder named after their build. */
export const build = new URL('.', import.meta.url).pathname.split('/').slice(-2)[0];

/** A phone that has lost its signal often gives no error, only silence. */
const patienceMs = 20000;
/** The next file is asked for when no more than this is still on its way, so the line is neither idle nor divided. */
const overlapBytes = 20000;

/** A browser refuses it over plain http or with a full disk. The game then plays from the line alone. */
const shelf = new Shelf(new URL('..', import.meta.url).href, build);

/** The host no longer has this build, so asking again will not help. */
export class GoneError extends Error {}

/** Waits before another try: the longer, the more have failed. */
export function rest(failures) {
  return new Promise((resolve) => setTimeout(resolve, Math.min(1000 * 2 ** failures, 30000)));
}

/** One file, through as many tries as it takes. */
class Download {
  size;
  received = 0;
  arrived = false;
  /** Resolves to a Blob. */
  arrival;
  /** Called with the error of a try that has failed. */
  onFailure;

  #name;
  #hash;
  #onChange;
  #resolve;
  #lookup;
  /** The AbortController of the try that is running. */
  #try = null;
  #failures = 0;
  #resting = false;

  constructor(name, {size, hash}, onChange) {
    this.size = size;
    this.arrival = new Promise((resolve) => { this.#resolve = resolve; });
    this.#name = name;
    this.#hash = hash;
    this.#onChange = onChange;
  }

  get due() { return !this.arrived && !this.#try && !this.#resting; }
  get bytesOnTheWay() { return this.#try ? this.size - this.received : 0; }

  /** If the file is on the shelf, it has arrived when this resolves. */
  lookUp() {
    return this.#lookup ??= shelf.find(this.#path, this.#hash).then((file) => file && this.#arrive(file), () => {});
  }

  async start() {
    if (this.arrived || this.#try) return;
    const thisTry = this.#try = new AbortController();
    try {
      await this.lookUp();
      if (this.arrived) return;
      const file = await this.#fetch(thisTry);
      await shelf.keep(this.#path, this.#hash, file).catch(() => {});
      this.#arrive(file);
    } catch (error) {
      if (this.#try === thisTry) this.#fail(error);  // else it was stopped
    }
  }

  /** Leaves the line to other files. */
  stop() {
    if (this.bytesOnTheWay === 0) return;
    this.#try.abort();
    this.#try = null;
    this.received = 0;
  }

  get #path() { return `${build}/${this.#name}`; }

  #arrive(file) {
    this.#try = null;
    this.received = this.size;
    this.arrived = true;
    this.#resolve(file);
    this.#onChange();
  }

  async #fail(error) {
    this.#try = null;
    this.received = 0;
    this.#resting = true;
    this.onFailure?.(error);
    this.#onChange();
    await rest(++this.#failures);
    this.#resting = false;
    this.#onChange();
  }

  async #fetch(abort) {
    let timer;
    const keepWaiting = () => {
      clearTimeout(timer);
      timer = setTimeout(() => abort.abort(), patienceMs);
    };
    try {
      keepWaiting();
      const response = await fetch(new URL(this.#name, import.meta.url), {signal: abort.signal});
      if (!response.ok) throw new (response.status === 404 ? GoneError : Error)(`${this.#name}: ${response.status}`);
      const chunks = [];
      const reader = response.body.getReader();
      for (let next = await reader.read(); !next.done; next = await reader.read()) {
        if (abort.signal.aborted) throw new Error(`${this.#name} was given up`);
        keepWaiting();
        chunks.push(next.value);
        this.received += next.value.length;
        this.#onChange();
      }
      // Some hosts answer for a missing file with a page of their own.
      if (this.received !== this.size) throw new GoneError(`${this.#name} is not the file of this build`);
      return new Blob(chunks, {type: response.headers.get('Content-Type') ?? ''});
    } finally {
      clearTimeout(timer);
    }
  }
}

export class Downloads {
  #files = new Map(
      Object.entries(contents).map(([name, about]) => [name, new Download(name, about, () => this.#goOn())]));
  #needed = [];
  #order = () => [];

  /** For files that the game stands still for: nothing else is fetched until all are here. Rejects if one fails. */
  async need(names) {
    const files = this.#needed = names.map((name) => this.#files.get(name));
    await Promise.all(files.map((file) => file.lookUp()));
    if (files.some(({arrived}) => !arrived)) {
      for (const file of this.#files.values()) {
        if (!files.includes(file)) file.stop();
      }
    }
    return Promise.all(files.map((file) => new Promise((resolve, reject) => {
      file.arrival.then(resolve);
      file.onFailure = reject;
      file.start();
    })));
  }

  /** Whenever the line is free it takes the first file that `order()` names and that is still missing. */
  fetchAhead(order) {
    this.#order = order;
    this.#goOn();
  }

  /** Resolves to a Blob: at once from the shelf, or else when the file's turn has come. */
  get(name) {
    const file = this.#files.get(name);
    file.lookUp();
    return file.arrival;
  }

  /** Resolves when every file of the order is here. */
  finished() { return Promise.all(this.#order().map((name) => this.#files.get(name).arrival)); }

  has(name) { return this.#files.get(name).arrived; }
  size(name) { return this.#files.get(name).size; }

  /** How much of these files has arrived, from 0 to 1. */
  progress(names) {
    const sum = (bytes) => names.reduce((total, name) => total + this.#files.get(name)[bytes], 0);
    return sum('received') / sum('size');
  }

  #goOn() {
    const onTheWay = () => [...this.#files.values()].reduce((total, file) => total + file.bytesOnTheWay, 0);
    while (this.#needed.every(({arrived}) => arrived) && onTheWay() <= overlapBytes) {
      const next = this.#order().map((name) => this.#files.get(name)).find(({due}) => due);
      if (!next) return;
      next.start();
    }
  }
}
