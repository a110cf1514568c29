// The C++ game, as an object. Its other side is exports.cpp and browser.js.

import {readFile, writeFile} from './files.js';
import instantiate from './vazhebaf.js';

export class Game {
  /** `{width, height, lineSpacing, ground}`, in the game's units; `ground` names the tile that lies around it. */
  screen;
  sprites = new Map();
  sounds = new Map();
  /** Names of the pictures that are drawn by the time the menu can be used, and of those that start leads to. */
  openingPictures = new Set();
  nextPictures = new Set();
  /** The screen, back to front. It stays the same array for as long as the screen stays the same. */
  drawList = [];

  #module;
  #address;
  #platform;
  #listBefore;
  #patches;

  static async load(program) {
    const game = new Game();
    game.#module = await instantiate({wasmBinary: await program.arrayBuffer(), page: game.#page()});
    game.#module._describe();
    return game;
  }

  /** `platform` is `{speaker, links, wakeLock}`. */
  start(platform) {
    this.#platform = platform;
    const [seed] = crypto.getRandomValues(new Uint32Array(1));
    this.#address = this.#module._start(seed);
  }

  framesDue(nowMs) { return this.#module._framesDue(this.#address, nowMs); }
  tick() { this.#module._tick(this.#address); }
  suspend() { this.#module._suspend(this.#address); }
  resume() { this.#module._resume(this.#address); }

  /** What must be painted since the last call or, `afresh`, on an empty display. See engine/patches.h. */
  takePatches(scale, afresh) {
    this.#patches = [];
    this.#module._takePatches(this.#address, scale, afresh);
    return this.#patches;
  }

  touchDown(id, {x, y}) { this.#module._touchDown(this.#address, id, x, y); }
  touchMove(id, {x, y}) { this.#module._touchMove(this.#address, id, x, y); }
  touchUp(id) { this.#module._touchUp(this.#address, id); }

  get ended() { return Boolean(this.#module._ended(this.#address)); }
  get frame() { return this.#module._frame(this.#address); }
  /** The name of the room that the draw list shows. */
  get room() { return this.#module.UTF8ToString(this.#module._roomDrawn(this.#address)); }

  #page() {
    return {
      describeScreen: (screen) => { this.screen = screen; },
      describeSprite: (sprite) => this.sprites.set(sprite.name, sprite),
      describeSound: (sound) => this.sounds.set(sound.name, sound),
      foreseePicture: (name, soon) => (soon ? this.nextPictures : this.openingPictures).add(name),
      beginDrawList: () => { [this.#listBefore, this.drawList] = [this.drawList, []]; },
      addAsBefore: () => this.drawList.push(this.#listBefore[this.drawList.length]),
      add: (command) => this.drawList.push(command),
      addPatch: (patch) => this.#patches.push(patch),
      play: (name, loop) => this.#platform.speaker.play(name, loop),
      stop: (name) => this.#platform.speaker.stop(name),
      openLink: (address) => this.#platform.links.open(address),
      keepScreenOn: () => this.#platform.wakeLock.hold(),
      read: readFile,
      write: writeFile,
    };
  }
}
