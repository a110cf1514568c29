import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {Drive, filesAfter, survey} from './drive.js';
import {measureFrameRate} from './measures.js';
import {phoneTest} from './phone-case.js';
import {keys} from './player.js';

const {menu, level, words} = await survey(1);

async function startLevel(phone, address) {
  await phone.open(address);
  await phone.tap(menu.start);
  await phone.reach('rmM1');
}

const audioIs = (phone, state) => phone.until((value) => seen.sounds.at(-1)?.context.state === value, state);
const locksHeld = (phone) => phone.page.evaluate(() => seen.locks.filter(({released}) => !released).length);

phoneTest('wins level 1, continues in level 2 after a reload, and starts offline', {}, async (phone, host) => {
  const requests = [];
  phone.page.context().on('request', (request) => requests.push(request.url()));
  await startLevel(phone, host.address());
  for (const word of words) await phone.spell(word);
  await phone.reach('rmM2');
  await phone.frames(20);
  assert.deepEqual(Object.keys(await phone.files()).sort(), ['Ftime.ini', 'Gcoin.ini', 'MLock.ini', 'save.ini']);
  await phone.readyForOffline();

  for (const offline of [false, true]) {
    if (offline) {
      host.failing = /./;
      await phone.devtools.send('Network.clearBrowserCache');
      await phone.page.context().setOffline(true);
    }
    await phone.page.reload();
    await phone.reach('rmMenu');
    await phone.until(() => seen.sounds.some(({loop}) => loop));
    await phone.tap(menu.resume);
    await phone.reach('rmM2');
    await phone.until(() => seen.sounds.filter(({loop}) => loop).length > 1);
  }
  assert.deepEqual([...phone.errors, ...phone.warnings], []);
  assert.deepEqual(requests.filter((address) => !address.startsWith(host.address())), []);
});

phoneTest('a cancelled touch is a lift, and a second finger presses controls', {}, async (phone, host) => {
  await startLevel(phone, host.address());
  await phone.trace(words[0]);
  await phone.tap(level.hint, 1);
  await phone.shows('sprNoCoins');
  await phone.cancel();
  await phone.frames(30);
  for (const word of words.slice(1)) await phone.spell(word);
  await phone.reach('rmM2');
  assert.deepEqual(await phone.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
});

phoneTest('a swipe that lifts beyond its last move takes the tile there', {}, async (phone, host) => {
  await startLevel(phone, host.address());
  await phone.trace(words[0].slice(0, -1));
  // Chromium's emulation always tells of a move first; a phone need not.
  await phone.page.evaluate(({x: clientX, y: clientY}) => {
    addEventListener('pointerup', (event) => {
      Object.defineProperties(event, {clientX: {value: clientX}, clientY: {value: clientY}});
    }, {capture: true, once: true});
  }, phone.onDisplay(words[0].at(-1)));
  await phone.up();
  await phone.reach('rmM2');
});

phoneTest('plays with a mouse over plain http, with no worker or wake lock', {}, async (phone, host) => {
  await phone.open(host.address({name: 'home.test'}));
  assert.equal(await phone.page.evaluate(() => isSecureContext), false);
  const {mouse} = phone.page;
  phone.move = (at) => mouse.move(phone.onDisplay(at).x, phone.onDisplay(at).y);
  phone.down = (at) => phone.move(at).then(() => mouse.down());
  phone.up = () => mouse.up();
  await phone.tap(menu.start);
  await phone.reach('rmM1');
  for (const word of words) await phone.spell(word);
  await phone.reach('rmM2');
  assert.deepEqual([...phone.errors, ...phone.warnings], []);
});

phoneTest('hidden, it stops its frames and its sound, and comes back where it was', {}, async (phone, host) => {
  await startLevel(phone, host.address());
  await audioIs(phone, 'running');
  assert.equal(await locksHeld(phone), 1);
  await phone.trace(words[0]);  // the browser may never tell of this finger's lift

  await phone.setHidden(true);
  const frame = await phone.frame();
  await audioIs(phone, 'suspended');
  await phone.refreshes(20);
  assert.equal(await phone.frame(), frame);
  assert.equal(await locksHeld(phone), 0);

  const coinsShown = await phone.page.evaluate(async () => {
    localStorage['Gcoin.ini'] = '[Gcoin]\nNumber=900\n';  // as another tab would
    Object.defineProperty(document, 'hidden', {value: false});
    document.dispatchEvent(new Event('visibilitychange'));
    vazhebaf.tick();
    return vazhebaf.drawList.some(({text}) => text === '900');
  });
  assert.ok(coinsShown, 'the first frame has the coins of the file');
  await audioIs(phone, 'running');
  assert.equal(await locksHeld(phone), 1);
  await phone.frames(30);
  assert.equal(await phone.page.evaluate(() => vazhebaf.drawList.some(({kind}) => kind === 'stroke')), false);
  await phone.up();
  for (const word of words.slice(1)) await phone.spell(word);
  await phone.reach('rmM2');
});

phoneTest('the store opens at the lift, and exit leaves a quiet closed screen', {}, async (phone, host) => {
  const context = phone.page.context();
  await context.route((address) => !address.href.startsWith(host.address()), (route) => route.fulfill({body: ''}));
  // Remote control counts as a gesture in itself, so the moment of opening is what shows that a phone would allow it.
  await phone.page.addInitScript(() => {
    const openNow = open;
    window.open = (...request) => {
      seen.openedBy = window.event?.type;
      return openNow(...request);
    };
  });
  await phone.open(host.address());
  await Promise.all([context.waitForEvent('page').then((tab) => tab.close()), phone.tap(menu.store)]);
  assert.equal(await phone.page.evaluate(() => seen.openedBy), 'touchend');

  await audioIs(phone, 'running');
  // The second press counts only for a second, which a busy machine may miss.
  while (!await phone.page.evaluate(() => vazhebaf.ended)) {
    await phone.poke(menu.exit);
    await phone.refreshes(15);
  }
  await phone.page.getByText('بازی بسته شد').waitFor();
  await audioIs(phone, 'suspended');
  assert.equal(await locksHeld(phone), 0);
});

phoneTest('runs 60 frames a second on any display, and leaves a still screen alone', {}, async (phone, host) => {
  await phone.open(host.address());
  await phone.tap(menu.wheel);
  await phone.reach('rmChance');
  const paints = await phone.page.evaluate(() => seen.paints);
  for (const hertz of [30, 60, 90, 120]) assert.equal(Math.round(await measureFrameRate(phone, hertz)), 60, hertz);
  assert.equal(await phone.page.evaluate(() => seen.paints), paints);
});

/** Runs in the page. Counts the pixels that change plainly when the display is painted afresh. */
async function pixelsLeftStale() {
  const canvas = document.querySelector('canvas');
  const pixels = () => canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  vazhebaf.framesDue = () => 0;
  await new Promise(requestAnimationFrame);
  const patched = pixels();
  canvas.dispatchEvent(new Event('contextrestored'));
  await new Promise(requestAnimationFrame);
  delete vazhebaf.framesDue;
  return pixels().filter((value, i) => Math.abs(value - patched[i]) > 60).length;
}

phoneTest('repainting what changed gives the same as painting all', {height: 900}, async (phone, host) => {
  const check = async (moment) => assert.ok(await phone.page.evaluate(pixelsLeftStale) < 30, moment);
  await phone.open(host.address());
  await phone.readyForOffline();
  await check('in the menu');
  await phone.tap(menu.start);
  await phone.reach('rmM1');
  await phone.tap(level.pause);
  await phone.frames(20);
  await check('under a veil');
  await phone.tap(level.backToBoard);
  await phone.trace(words[0]);
  await check('while dragging');
  await phone.up();
  await phone.frames(70);
  await check('under confetti');
});

const storages = {
  refused: () => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('Access is denied', 'SecurityError'); },
  }),
  full: () => { Storage.prototype.setItem = () => { throw new DOMException('No room', 'QuotaExceededError'); }; },
};
for (const [kind, breakStorage] of Object.entries(storages)) {
  phoneTest(`with storage ${kind} it plays on, and logs one line a file`, {files: filesAfter(0)}, async (phone, host) => {
    await phone.page.addInitScript(() => { window.realStorage = localStorage; });
    await phone.page.addInitScript(breakStorage);
    await startLevel(phone, host.address());
    for (const word of words) await phone.spell(word);
    await phone.reach('rmM2');
    await phone.tap(level.pause);
    await phone.tap(level.menu);
    await phone.reach('rmMenu');
    await phone.frames(20);  // or the next tap would be the second half of a double one
    await phone.tap(menu.start);
    await phone.reach('rmM2');

    assert.deepEqual(await phone.page.evaluate(() => ({...realStorage})), filesAfter(0));
    const files = phone.warnings.map((line) => line.match(/\w+\.ini/)[0]);
    assert.ok(files.includes('MLock.ini'));
    assert.deepEqual(files, [...new Set(files)]);
    assert.deepEqual(phone.errors, []);
  });
}

/** The wheel's room stands still, and has upright and turned text and pictures. */
async function desktopShot() {
  const folder = mkdtempSync(join(tmpdir(), 'vazhebaf-'));
  const drive = new Drive();
  try {
    await drive.reach('rmMenu');
    await drive.press(keys.wheel);
    await drive.reach('rmChance');
    await drive.run(`shot ${join(folder, 'shot.png')}`);
    return readFileSync(join(folder, 'shot.png'), 'base64');
  } finally {
    await drive.close();
    rmSync(folder, {recursive: true});
  }
}

/** Runs in the page. Counts the cells of four units by four in which the canvas is plainly unlike the shot. */
async function cellsUnlike(shot) {
  const [columns, rows] = [103, 206];
  // Averaged by hand: the browser's own shrinking skips pixels, and so makes up differences.
  const meanGreens = ({data, width, height}) => {
    const cells = Array.from({length: columns * rows}, () => ({sum: 0, count: 0}));
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const cell = cells[Math.floor((y + 0.5) * rows / height) * columns + Math.floor((x + 0.5) * columns / width)];
        cell.sum += data[4 * (y * width + x) + 1];
        cell.count++;
      }
    }
    return cells.map(({sum, count}) => sum / count);
  };
  const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${shot}`)).blob());
  const context = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
  context.drawImage(picture, 0, 0);
  const theirs = meanGreens(context.getImageData(0, 0, picture.width, picture.height));
  const ours = meanGreens(document.querySelector('canvas').getContext('2d').getImageData(...seen.screen));
  return ours.filter((green, i) => Math.abs(green - theirs[i]) > 60).length;
}

const shapes = {
  notched: {width: 393, height: 852, density: 3, insets: {top: 59, bottom: 34}},
  squat: {width: 360, height: 560, density: 2},
  tall: {width: 360, height: 880, density: 2.625},
};
for (const [name, shape] of Object.entries(shapes)) {
  phoneTest(`a ${name} phone shows what the desktop shows, within its safe area`, shape, async (phone, host) => {
    await phone.open(host.address());
    await phone.tap(menu.wheel);
    await phone.reach('rmChance');
    // The screen gives up a few pixels so that the tiles around it are whole.
    const [x, y, width, height] = (await phone.page.evaluate(() => seen.screen)).map((pixels) => pixels / shape.density);
    const [from, to] = [phone.onDisplay({x: 0, y: 0}), phone.onDisplay({x: 412, y: 824})];
    const margins = [x - from.x, y - from.y, to.x - x - width, to.y - y - height];
    assert.ok(margins.every((margin) => margin > -0.5 && margin < 2.5), `margins of ${margins}`);

    const unlike = await phone.page.evaluate(cellsUnlike, await desktopShot());
    assert.ok(unlike < 10, `${unlike} cells differ`);
    const canvas = await phone.page.evaluate(() => {
      const element = document.querySelector('canvas');
      return [element.width, element.height, element.getContext('2d').getImageData(0, 0, 1, 1).data[2] > 0];
    });
    assert.deepEqual(canvas, [shape.width * shape.density, shape.height * shape.density, true], 'ground to the edge');
  });
}
