// What lies over the game when it cannot run: the progress bar, the failed download and the closed screen.

import {GoneError} from './downloads.js';

export class Cover {
  #element;
  #bar;
  #retry;
  #downloads;

  constructor(element, downloads) {
    this.#element = element;
    this.#bar = element.querySelector('progress');
    this.#retry = element.querySelector('#retry');
    this.#downloads = downloads;
  }

  /** `state` is one of those that index.html has a style for. */
  show(state) {
    if (this.#element.dataset.state !== state) this.#element.dataset.state = state;
  }

  /** Fills the bar `from` here `to` there as the files arrive, offering a retry until they have. Resolves to Blobs. */
  async download(names, {from = 0, to = 1, state = 'loading'}) {
    const showProgress = () => { this.#bar.value = from + (to - from) * this.#downloads.progress(names); };
    for (;;) {
      this.show(state);
      showProgress();
      const timer = setInterval(showProgress, 50);
      try {
        return await this.#downloads.need(names).finally(() => clearInterval(timer));
      } catch (error) {
        await this.offerRetry(error, {reload: error instanceof GoneError});
      }
    }
  }

  /** Resolves when the player asks for another try, unless that has to be made by loading the page again. */
  offerRetry(error, {reload}) {
    console.warn(`vazhebaf: cannot load: ${error.message}`);
    this.show('failed');
    return new Promise((resolve) => { this.#retry.onclick = reload ? () => location.reload() : resolve; });
  }
}
