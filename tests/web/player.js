// Gestures, for whatever has `down`, `move`, `up` and `frames`: the native driver or a phone.

/** The key codes of the controls that the tests press. */
export const keys = {
  start: 50, online: 51, list: 52, exit: 54, store: 55, resume: 117, wheel: 71, spin: 65, hint: 49, pause: 114, menu: 113,
  backToBoard: 39,
};

const centre = ([x, y, width, height]) => ({x: x + width / 2, y: y + height / 2});

/** Where a control is, in one of the driver's states. */
export const control = (state, key) => centre(state.regions.find((region) => region.key === key).box);

/** The tiles that spell a word, in one of the driver's states. */
export function tilesOf(state, word) {
  const free = [...state.instances];
  return [...word].map((code) => {
    const index = free.findIndex(({object}) => object === `obj${code}`);
    return centre(free.splice(index, 1)[0].box);
  });
}

export class Player {
  async tap(at, finger = 0) {
    await this.down(at, finger);
    await this.frames(2);
    await this.up(finger);
    await this.frames(2);
  }

  /** Leaves the finger down on the last tile. */
  async trace(tiles) {
    await this.down(tiles[0]);
    for (const tile of tiles) {
      await this.move(tile);
      await this.frames(3);
    }
  }

  async spell(tiles) {
    await this.trace(tiles);
    await this.up();
    await this.frames(30);  // the next word counts only when this one's sound is over
  }
}
