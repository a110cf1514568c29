// Keeps the screen on, where the browser can: there is no wake lock over plain http.

export class WakeLock {
  #wanted = false;
  #active = false;
  #asking = false;
  #lock = null;

  hold() {
    this.#wanted = true;
    this.renew();
  }

  setActive(active) {
    this.#active = active;
    this.renew();
  }

  /** A browser takes the lock away when the page is hidden, and may refuse it until a gesture or to save its battery. */
  async renew() {
    if (this.#asking || !navigator.wakeLock) return;
    if (this.#wanted && this.#active && (!this.#lock || this.#lock.released)) {
      this.#asking = true;
      this.#lock = await navigator.wakeLock.request('screen').catch(() => null);
      this.#asking = false;
    }
    if (!this.#active) {
      this.#lock?.release();
      this.#lock = null;
    }
  }
}
