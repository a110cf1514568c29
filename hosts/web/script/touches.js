// Passes fingers and the mouse on to the game, which decides what they mean.

/** Browsers start sound and open tabs only for these events: a finger coming down does not count, its lift does. */
export function onGesture(action) {
  for (const type of ['touchend', 'mouseup']) addEventListener(type, action);
}

export class Touches {
  #game;
  #down = new Set();

  constructor(canvas, display, game) {
    this.#game = game;
    canvas.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      this.#down.add(event.pointerId);
      game.touchDown(event.pointerId, display.toScreen(event));
    });
    // On the window, because a drag goes on when it leaves the canvas or the cover comes over it.
    // A lift can lie beyond the last move; a cancelled touch has no place.
    for (const type of ['pointermove', 'pointerup']) {
      addEventListener(type, (event) => {
        if (this.#down.has(event.pointerId)) game.touchMove(event.pointerId, display.toScreen(event));
      });
    }
    for (const type of ['pointerup', 'pointercancel']) addEventListener(type, (event) => this.#lift(event.pointerId));
    addEventListener('blur', () => this.liftAll());

    // Safari zooms and shows its magnifier in spite of the page's styles.
    for (const type of ['touchstart', 'touchmove', 'gesturestart', 'contextmenu']) {
      canvas.addEventListener(type, (event) => event.cancelable && event.preventDefault(), {passive: false});
    }
  }

  get anyDown() { return this.#down.size > 0; }

  liftAll() {
    for (const id of this.#down) this.#lift(id);
  }

  #lift(id) {
    if (this.#down.delete(id)) this.#game.touchUp(id);
  }
}
