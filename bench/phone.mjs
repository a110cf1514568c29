// Prints the phone build's figures, measured in Chromium as a phone. Needs build/web, build/drive and the packages of
// tests/web.

import {setTimeout} from 'node:timers/promises';

import {filesAfter, survey} from '../tests/web/drive.js';
import {measureDownloads, measureFrameRate} from '../tests/web/measures.js';
import {launchBrowser, Phone} from '../tests/web/phone.js';
import {StaticHost} from '../tests/web/static-host.js';

const level = 39;  // the fullest board
const shape = {width: 412, height: 915, density: 2.625};

const print = (what, figure) => console.log(`phone, ${what}`.padEnd(82), figure);

/** Times the game's work at each refresh of the display: its frames, its saving and its painting. */
function timeFrames() {
  const request = requestAnimationFrame;
  window.workMs = [];
  window.requestAnimationFrame = (callback) => request((nowMs) => {
    const frame = vazhebaf.frame;
    const start = performance.now();
    callback(nowMs);
    if (vazhebaf.frame !== frame) workMs.push(performance.now() - start);
  });
}

/** From the menu through a whole level and its celebration into the next. */
async function timePlay(phone, {menu, words}) {
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await phone.page.evaluate(timeFrames);
  const [firstFrame, startMs] = [await phone.frame(), performance.now()];
  await phone.frames(120);
  await phone.tap(menu.start);
  await phone.reach(`rmM${level}`);
  for (const word of words) await phone.spell(word);
  await phone.reach(`rmM${level + 1}`);
  const rate = (await phone.frame() - firstFrame) / (performance.now() - startMs) * 1000;
  const times = (await phone.page.evaluate(() => workMs)).sort((a, b) => a - b);
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 1});
  const percentile = (share) => `${times[Math.floor(share * times.length)].toFixed(1)} ms`;
  print('CPU slowed four times, our work in a frame, median', percentile(0.5));
  print('CPU slowed four times, our work in a frame, 99th percentile (at most 6 ms)', percentile(0.99));
  print('CPU slowed four times, game frames a second, with no GPU', rate.toFixed(1));
}

/** Drags round a level's ring for a second, again and again, and counts the frames that the browser itself draws. */
async function timeDragging(phone) {
  const gestures = 6;
  const onRing = (turns) => ({x: 206 + 112 * Math.sin(2 * Math.PI * turns), y: 662 - 112 * Math.cos(2 * Math.PI * turns)});
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 4});
  let displayed = 0;
  for (let i = 0; i < gestures; i++) {
    await phone.down(onRing(0));
    await browser.startTracing(phone.page, {categories: ['-*', 'disabled-by-default-devtools.timeline.frame']});
    for (const startMs = performance.now(); performance.now() - startMs < 1200; await setTimeout(8)) {
      phone.move(onRing((performance.now() - startMs) / 1200));  // a finger does not wait for the page
    }
    const drawnUs = JSON.parse(await browser.stopTracing()).traceEvents
        .filter(({name}) => name === 'DrawFrame').map(({ts}) => ts);
    displayed += (drawnUs.length - 1) / (Math.max(...drawnUs) - Math.min(...drawnUs)) * 1e6 / gestures;
    await phone.up();
    await phone.frames(10);
  }
  await phone.devtools.send('Emulation.setCPUThrottlingRate', {rate: 1});
  print('CPU slowed four times, frames displayed a second while dragging, with no GPU', displayed.toFixed(1));
}

const browser = await launchBrowser();
const host = await StaticHost.start();
try {
  const places = await survey(level);
  const phone = await Phone.start(browser, {...shape, files: filesAfter(level - 1)});
  const {beforeMenu, inAll} = await measureDownloads(phone, host);
  print('fetched before the menu (at most 1.5 MB)', `${(beforeMenu / 1e6).toFixed(2)} MB`);
  print('fetched in all (at most 7 MB)', `${(inAll / 1e6).toFixed(2)} MB`);

  await timePlay(phone, places);
  await timeDragging(phone);

  await phone.open(host.address());
  await phone.tap(places.menu.wheel);
  await phone.reach('rmChance');
  for (const hertz of [60, 90, 120]) {
    print(`game frames a second on a simulated ${hertz} Hz display`, (await measureFrameRate(phone, hertz)).toFixed(1));
  }
} finally {
  await browser.close();
  host.close();
}
