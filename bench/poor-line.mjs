// Prints how a first visit goes on a poor line: poor-line.mjs [SITE]. Needs what phone.mjs needs.

import {built, survey} from '../tests/web/drive.js';
import {launchBrowser, Phone} from '../tests/web/phone.js';
import {StaticHost} from '../tests/web/static-host.js';

const bytesPerMs = 400 / 8;
const latencyMs = 150;
const headerBytes = 200;
const packetBytes = 1400;

const print = (what, ms) => console.log(`phone, 400 kbit/s, ${what}`.padEnd(82), `${(ms / 1000).toFixed(1)} s`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * One line for all of a host's answers, which take turns packet by packet. It is here and not in the browser, whose own
 * throttle leaves out the service worker.
 */
function poorLine() {
  let freeAt = 0;
  const pass = (bytes) => {
    const now = performance.now();
    // A timer that was a little late has not left the line idle.
    freeAt = (now - freeAt < 20 ? freeAt : now) + bytes / bytesPerMs;
    return sleep(Math.max(0, freeAt - now));
  };
  return async (path, response, body) => {
    await sleep(latencyMs);
    await pass(headerBytes);
    for (let at = 0; at < body.length && !response.destroyed; at += packetBytes) {
      const packet = body.subarray(at, at + packetBytes);
      await pass(packet.length);
      response.write(packet);
    }
    response.end();
  };
}

/** Runs in the page. Notes when the menu is first shown, and from then on adds up the gaps between frames. */
function watchFrames() {
  const noticeableMs = 100;
  const times = window.times = {menuMs: null, stillMs: 0};
  let last = {};
  setInterval(() => {
    const now = {frame: window.vazhebaf?.frame, ms: performance.now()};
    if (now.frame === last.frame) return;
    if (times.menuMs && now.ms - last.ms > noticeableMs) times.stillMs += now.ms - last.ms;
    if (vazhebaf.room === 'rmMenu') times.menuMs ??= now.ms;
    last = now;
  }, 5);
}

const browser = await launchBrowser();
const host = await StaticHost.start();
try {
  const {menu, words} = await survey(1);
  host.folders['/games/words/'] = process.argv[2] ?? built('web');
  host.carry = poorLine();
  const phone = await Phone.start(browser);
  await phone.page.addInitScript(watchFrames);
  await phone.open(host.address());
  await phone.frames(2 * 60);
  await phone.tap(menu.start);
  await phone.reach('rmM1');
  await phone.frames(3 * 60);
  for (const word of words) await phone.spell(word);
  await phone.reach('rmM2');
  const {menuMs, stillMs} = await phone.page.evaluate(() => times);
  print('first visit, until the menu (at most 22 s)', menuMs);
  print('standing still from there to level 2 (at most 6 s)', stillMs);
} finally {
  await browser.close();
  host.close();
}
