// Opens store pages in a new tab.

import {onGesture} from './touches.js';

/** The game asks while the finger is still down, when a browser would block the tab. So it opens at the lift. */
export class Links {
  #touches;
  #waiting = null;

  constructor(touches) {
    this.#touches = touches;
    onGesture(() => this.#openWaiting());
    // A touch that the system took over gives no leave to open anything, and the next tap should not be surprised.
    addEventListener('pointercancel', () => { this.#waiting = null; });
  }

  open(address) {
    this.#waiting = address;
    if (!this.#touches.anyDown) this.#openWaiting();  // a tap that was over before the frame came
  }

  #openWaiting() {
    if (this.#waiting) window.open(this.#waiting, '_blank', 'noopener');
    this.#waiting = null;
  }
}
