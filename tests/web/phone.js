// Chromium as a phone, touched as a finger would touch it.

import {existsSync} from 'node:fs';
import {delimiter, join} from 'node:path';
import {chromium} from 'playwright-core';

import {Player} from './player.js';

/** Only something that has gone wrong takes this long, on a busy machine too. */
const patienceMs = 90000;
const screen = {width: 412, height: 824};

export function launchBrowser() {
  const executablePath = process.env.PATH.split(delimiter).map((folder) => join(folder, 'chromium')).find(existsSync);
  if (!executablePath) throw new Error('chromium is not on PATH');
  return chromium.launch({
    executablePath,
    args: ['--host-resolver-rules=MAP *.test 127.0.0.1', '--no-proxy-server'],
    ignoreDefaultArgs: ['--disable-popup-blocking'],
  });
}

/** Runs in the page before the game, and notes in `window.seen` what the game has the browser do. */
function watchPlatform() {
  const seen = window.seen = {sounds: [], locks: [], paints: 0};
  const after = (prototype, method, note) => {
    const original = prototype[method];
    prototype[method] = function(...values) {
      const result = original.apply(this, values);
      note(this, values);
      return result;
    };
  };
  after(AudioBufferSourceNode.prototype, 'start', (source) => seen.sounds.push(source));
  after(CanvasRenderingContext2D.prototype, 'clip', () => seen.paints++);
  after(CanvasRenderingContext2D.prototype, 'rect', (_, box) => { seen.screen ??= box; });  // the first paint is of all
  if (navigator.wakeLock) {
    // A browser with no screen grants no lock.
    navigator.wakeLock.request = async () => {
      const lock = {released: false, release: async () => { lock.released = true; }};
      seen.locks.push(lock);
      return lock;
    };
  }
}

export class Phone extends Player {
  page;
  /** The browser's own protocol, for what Playwright has no word for. */
  devtools;
  /** Console errors and uncaught exceptions. */
  errors = [];
  warnings = [];

  #size;
  #insets;
  #fingers = new Map();

  static async start(browser, {width = 390, height = 844, density = 2, insets = {}, files = {}} = {}) {
    const context = await browser.newContext(
        {viewport: {width, height}, deviceScaleFactor: density, isMobile: true, hasTouch: true});
    context.setDefaultTimeout(patienceMs);
    const phone = new Phone();
    const page = phone.page = await context.newPage();
    phone.#size = {width, height};
    phone.#insets = {top: 0, right: 0, bottom: 0, left: 0, ...insets};
    phone.devtools = await context.newCDPSession(page);
    await phone.devtools.send('Emulation.setSafeAreaInsetsOverride', {insets: phone.#insets});
    await page.addInitScript(watchPlatform);
    await page.addInitScript((given) => {
      for (const name in given) localStorage[name] ??= given[name];
    }, files);
    page.on('pageerror', (error) => phone.errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') phone.errors.push(message.text());
      if (message.text().startsWith('vazhebaf:')) phone.warnings.push(message.text());
    });
    return phone;
  }

  async open(address) {
    await this.page.goto(address);
    await this.reach('rmMenu');
  }

  /** Waits until a function that runs in the page, and may be async, gives something true. */
  async until(condition, value) {
    for (const deadline = Date.now() + patienceMs; !await this.page.evaluate(condition, value);) {
      if (Date.now() > deadline) throw new Error(`never true: ${condition} (${value})`);
      await new Promise((resolve) => setTimeout(resolve, 10));
    }
  }

  async reach(room) {
    await this.page.waitForFunction((name) => window.vazhebaf?.room === name, room);
    await this.frames(2);
  }

  frame() { return this.page.evaluate(() => vazhebaf.frame); }

  async frames(count) {
    await this.page.waitForFunction((last) => vazhebaf.frame >= last, await this.frame() + count);
  }

  /** Lets the display refresh so many times, whether or not the game runs. */
  refreshes(count) {
    return this.page.evaluate(async (left) => {
      while (left-- > 0) await new Promise(requestAnimationFrame);
    }, count);
  }

  shows(picture) {
    return this.page.waitForFunction((name) => vazhebaf.drawList.some((command) => command.name === name), picture);
  }

  readyForOffline() { return this.page.waitForFunction(() => navigator.serviceWorker.controller); }

  files() { return this.page.evaluate(() => ({...localStorage})); }

  /** A browser under remote control counts as always visible, so this only tells the page otherwise. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** Where a place of the game ought to be: the screen is as large as the safe area allows, and in its middle. */
  onDisplay({x, y}) {
    const {top, right, bottom, left} = this.#insets;
    const width = this.#size.width - left - right;
    const height = this.#size.height - top - bottom;
    const scale = Math.min(width / screen.width, height / screen.height);
    return {x: left + width / 2 + (x - screen.width / 2) * scale, y: top + height / 2 + (y - screen.height / 2) * scale};
  }

  down(at, finger = 0) { return this.#touch('touchStart', at, finger); }
  move(at, finger = 0) { return this.#touch('touchMove', at, finger); }

  up(finger = 0) {
    const touchPoints = [this.#fingers.get(finger)];
    this.#fingers.delete(finger);
    return this.devtools.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints});
  }

  cancel() {
    this.#fingers.clear();
    return this.devtools.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
  }

  /** A tap that does not wait for frames, which may be about to stop. */
  async poke(at) {
    await this.down(at);
    await this.up();
  }

  close() { return this.page.context().close(); }

  #touch(type, at, finger) {
    this.#fingers.set(finger, {id: finger, ...this.onDisplay(at)});
    return this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints: [...this.#fingers.values()]});
  }
}
