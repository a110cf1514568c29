// Where the game's screen lies on the display.

export class Display {
  /**
   * In device pixels: the display's `width` and `height`, the `screen` within it, the side of a ground `tile`, and the
   * `scale` from the game's units. It is a new object whenever it may have changed.
   */
  layout;

  #canvas;
  #safeArea;
  #game;

  constructor(canvas, safeArea, game) {
    this.#canvas = canvas;
    this.#safeArea = safeArea;
    this.#game = game;
    this.#measure();
    new ResizeObserver(() => this.#measure()).observe(safeArea);
    addEventListener('resize', () => this.#measure());
  }

  /** From a pointer event's place to the game's units. */
  toScreen({clientX, clientY}) {
    const {screen, scale, density} = this.layout;
    return {x: (clientX * density - screen.x) / scale, y: (clientY * density - screen.y) / scale};
  }

  #measure() {
    const density = devicePixelRatio;
    const whole = this.#canvas.getBoundingClientRect();
    const safe = this.#safeArea.getBoundingClientRect();
    const {screen, sprites} = this.#game;

    // A tile is a whole number of pixels, or the ground around the screen would have seams.
    const tileUnits = sprites.get(screen.ground).width;
    const fit = Math.min(safe.width / screen.width, safe.height / screen.height) * density;
    const tile = Math.max(1, Math.floor(fit * tileUnits + 0.01));
    const scale = tile / tileUnits;
    const width = Math.round(screen.width * scale);
    const height = Math.round(screen.height * scale);
    const x = Math.round((safe.left + safe.width / 2) * density - width / 2);
    const y = Math.round((safe.top + safe.height / 2) * density - height / 2);
    this.layout = {
      width: Math.round(whole.width * density),
      height: Math.round(whole.height * density),
      screen: {x, y, width, height},
      tile,
      scale,
      density,
    };
  }
}
