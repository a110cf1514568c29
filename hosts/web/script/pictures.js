// Decodes pictures as they are needed, at the display's own size, and lets go of large ones that are not.

/** Pixels to a unit in the files. */
const fileDensity = 3;
/** In square units. A smaller picture is decoded as soon as it is fetched, and stays. */
const largeArea = 60000;
/** For all large pictures together, in square units: about four rooms, which at most is 54 MB. */
const largeAreaKept = 1500000;

export const pictureFile = (name) => `${name}.webp`;

const area = (sprite) => sprite.width * sprite.height * sprite.frames;

/** Each frame becomes a picture of its own, so that scaling never takes in a neighbour's edge. */
async function cutFrames(file, sprite, scale) {
  const width = sprite.width * fileDensity;
  const height = sprite.height * fileDensity;
  const size = {
    resizeWidth: Math.max(1, Math.round(sprite.width * scale)),
    resizeHeight: Math.max(1, Math.round(sprite.height * scale)),
    resizeQuality: 'medium',
  };
  if (sprite.frames === 1) return [await createImageBitmap(file, size)];

  const sheet = await createImageBitmap(file);
  const columns = Math.round(sheet.width / width);
  const frames = [];
  for (let i = 0; i < sprite.frames; i++) {
    const [x, y] = [i % columns * width, Math.floor(i / columns) * height];
    frames.push(await createImageBitmap(sheet, x, y, width, height, size));
  }
  sheet.close();
  return frames;
}

export class Pictures {
  #sprites;
  #downloads;
  #display;
  /** Name to `{frames, scale, lastUse}`. */
  #decoded = new Map();
  #decoding = new Map();
  #uses = 0;

  constructor(sprites, downloads, display) {
    this.#sprites = sprites;
    this.#downloads = downloads;
    this.#display = display;
  }

  frame(name, number) { return this.#decoded.get(name).frames[number]; }

  /** Notes that these are the pictures on the screen, and tells whether all can be drawn now. */
  use(names) {
    this.#uses++;
    for (const name of names) {
      const picture = this.#decoded.get(name);
      if (picture) picture.lastUse = this.#uses;
    }
    return names.every((name) => this.#ready(name));
  }

  /** The files of these pictures that have yet to arrive. */
  missingFiles(names) {
    return names.map(pictureFile).filter((file) => !this.#downloads.has(file));
  }

  decode(names) {
    return Promise.all(names.filter((name) => !this.#ready(name)).map((name) => {
      if (!this.#decoding.has(name)) {
        this.#decoding.set(name, this.#decodeOne(name).finally(() => this.#decoding.delete(name)));
      }
      return this.#decoding.get(name);
    }));
  }

  /** Decodes the small pictures one by one as they arrive: `first`, and then from the lightest. */
  async decodeAhead(first) {
    const size = (name) => this.#downloads.size(pictureFile(name));
    for (const name of [...first, ...[...this.#sprites.keys()].sort((a, b) => size(a) - size(b))]) {
      if (area(this.#sprites.get(name)) < largeArea) await this.decode([name]).catch(() => {});
    }
  }

  get #scale() { return Math.min(this.#display.layout.scale, fileDensity); }

  #ready(name) { return this.#decoded.get(name)?.scale === this.#scale; }

  async #decodeOne(name) {
    const file = await this.#downloads.get(pictureFile(name));
    const scale = this.#scale;
    const frames = await cutFrames(file, this.#sprites.get(name), scale);
    this.#drop(name);
    this.#decoded.set(name, {frames, scale, lastUse: this.#uses});
    this.#trim();
  }

  #trim() {
    const newestFirst = [...this.#decoded].sort(([, a], [, b]) => b.lastUse - a.lastUse);
    let total = 0;
    for (const [name, {lastUse}] of newestFirst) {
      const size = area(this.#sprites.get(name));
      if (size < largeArea) continue;
      total += size;
      if (total > largeAreaKept && lastUse < this.#uses) this.#drop(name);
    }
  }

  #drop(name) {
    for (const frame of this.#decoded.get(name)?.frames ?? []) frame.close();
    this.#decoded.delete(name);
  }
}
