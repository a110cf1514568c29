// Plays what the game says. The game never waits for a sound, so one that is not here yet is simply not heard.

const framesPerSecond = 60;
/** In seconds. A tune's file has this much of its own end before it, and of its own start after it. */
const tunePadding = 0.5;

export const soundFile = (name) => `${name}.mp3`;

/** The way to the loudspeaker. It turns the mix down for a moment where sounds pile up and would clip. */
function limiter(context) {
  const threshold = -3, ratio = 20;
  const compressor = new DynamicsCompressorNode(context, {threshold, ratio, knee: 0, attack: 0, release: 0.1});
  // A compressor also makes everything louder, by this many decibels.
  const makeUp = -0.6 * threshold * (1 - 1 / ratio);
  compressor.connect(new GainNode(context, {gain: 10 ** (-makeUp / 20)})).connect(context.destination);
  return compressor;
}

export class Speaker {
  #sounds;
  #downloads;
  #context = new AudioContext();
  #output = limiter(this.#context);
  #active = false;
  #effects = new Map();
  /** `{name, source}` of all that sounds. */
  #voices = new Set();
  /** `{name, loop}` of a tune that the game has started and that does not sound yet. */
  #waitingTune = null;
  /** `{name, buffer}`. A decoded tune takes over 10 MB, so there is only ever one. */
  #decodedTune = null;
  #decoding = Promise.resolve();

  constructor(sounds, downloads) {
    this.#sounds = sounds;
    this.#downloads = downloads;
    for (const {name, tune} of sounds.values()) {
      if (!tune) this.#loadEffect(name);
    }
  }

  /** The file of the tune that ought to be sounding, if there is one. */
  get awaitedFiles() { return this.#waitingTune ? [soundFile(this.#waitingTune.name)] : []; }

  play(name, loop) {
    if (this.#sounds.get(name).tune) {
      this.#waitingTune = {name, loop};
      this.#loadTune();
    } else if (this.#effects.has(name) && this.#context.state === 'running') {  // or all would sound at the first tap
      this.#voice(name, this.#effects.get(name), loop).start();
    }
  }

  stop(name) {
    if (this.#waitingTune?.name === name) this.#waitingTune = null;
    for (const voice of this.#voices) {
      if (voice.name !== name) continue;
      voice.source.stop();
      this.#voices.delete(voice);
    }
  }

  /** While it is not active every sound stands still. */
  setActive(active) {
    this.#active = active;
    (active ? this.#context.resume() : this.#context.suspend()).catch(() => {});
  }

  /** For a gesture: the browser may allow sound now. */
  wake() {
    if (this.#active && this.#context.state !== 'running') this.setActive(true);
  }

  #file(name) { return this.#downloads.get(soundFile(name)); }

  async #decode(file) { return this.#context.decodeAudioData(await file.arrayBuffer()); }

  async #loadEffect(name) {
    try {
      this.#effects.set(name, await this.#decode(await this.#file(name)));
    } catch (error) {
      console.warn(`vazhebaf: cannot play ${name}: ${error?.message}`);
    }
  }

  async #loadTune() {
    const tune = this.#waitingTune;
    const file = await this.#file(tune.name);
    this.#decoding = this.#decoding.then(() => this.#startTune(tune, file)).catch((error) => {
      console.warn(`vazhebaf: cannot play ${tune.name}: ${error?.message}`);
      if (tune === this.#waitingTune) this.#waitingTune = null;
    });
  }

  async #startTune(tune, file) {
    const {name, loop} = tune;
    if (tune === this.#waitingTune && this.#decodedTune?.name !== name) {
      this.#decodedTune = null;
      this.#decodedTune = {name, buffer: await this.#decode(file)};
    }
    if (tune !== this.#waitingTune) return;
    this.#waitingTune = null;
    const length = this.#sounds.get(name).frames / framesPerSecond;
    const source = this.#voice(name, this.#decodedTune.buffer, loop);
    source.loopStart = tunePadding;
    source.loopEnd = tunePadding + length;
    source.start(0, tunePadding);
    if (!loop) source.stop(this.#context.currentTime + length);
  }

  #voice(name, buffer, loop) {
    const source = this.#context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(this.#output);
    const voice = {name, source};
    this.#voices.add(voice);
    source.onended = () => this.#voices.delete(voice);
    return source;
  }
}
