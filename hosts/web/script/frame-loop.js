// Runs the game's frames at the display's beat, and holds them while a picture is not there to be shown.

/** Tells of `opened`, once the first room after the logo is on the display, and of `ended`. */
export class FrameLoop extends EventTarget {
  #game;
  #pictures;
  #painter;
  #cover;
  #active = false;
  #holding = false;
  #request;
  #firstRoom;
  #opened = false;

  constructor(game, pictures, painter, cover) {
    super();
    this.#game = game;
    this.#pictures = pictures;
    this.#painter = painter;
    this.#cover = cover;
  }

  setActive(active) {
    this.#active = active;
    this.#painter.forget();
    this.#schedule();
  }

  #schedule() {
    cancelAnimationFrame(this.#request);
    if (this.#active && !this.#holding) this.#request = requestAnimationFrame((nowMs) => this.#beat(nowMs));
  }

  #beat(nowMs) {
    const game = this.#game;
    for (let due = game.framesDue(nowMs); due > 0 && this.#canShow(); due--) game.tick();
    if (game.ended) {
      this.dispatchEvent(new Event('ended'));
    } else if (this.#canShow()) {
      this.#show();
    } else {
      this.#hold();
    }
    this.#schedule();
  }

  #picturesNeeded() {
    const names = new Set([this.#game.screen.ground]);
    this.#game.drawList.forEach(({kind, name}) => kind === 'picture' && names.add(name));
    return [...names];
  }

  #canShow() { return this.#painter.upToDate(this.#game.drawList) || this.#pictures.use(this.#picturesNeeded()); }

  #show() {
    const game = this.#game;
    if (this.#painter.upToDate(game.drawList)) return;
    this.#painter.paint(game.drawList);
    this.#cover.show('none');
    if (this.#opened) return;
    this.#firstRoom ??= game.room;
    this.#opened = game.room !== this.#firstRoom;
    if (this.#opened) this.dispatchEvent(new Event('opened'));
  }

  async #hold() {
    this.#holding = true;
    const names = this.#picturesNeeded();
    const missing = this.#pictures.missingFiles(names);
    if (missing.length > 0) await this.#cover.download(missing, {state: 'waiting'});
    await this.#pictures.decode(names).catch((error) => this.#cover.offerRetry(error, {reload: true}));
    this.#holding = false;
    this.#schedule();
  }
}
