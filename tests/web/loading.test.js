import assert from 'node:assert/strict';
import {appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync, statSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {basename, join} from 'node:path';
import {after} from 'node:test';
import {fileURLToPath} from 'node:url';

import {pack} from '../../hosts/web/tools/pack.mjs';
import {built, filesAfter, survey} from './drive.js';
import {measureDownloads} from './measures.js';
import {phoneTest} from './phone-case.js';

const {menu} = await survey(1);
const builtName = readdirSync(built('web')).find((name) => !name.includes('.'));

async function retry(phone, host) {
  await phone.page.getByText('بارگیری بازی انجام نشد').waitFor();
  host.failing = null;
  await phone.page.getByText('تلاش دوباره').tap();
}

phoneTest('fetches 1.5 MB at most before the menu and 7 MB in all, and can be installed', {}, async (phone, host) => {
  const {beforeMenu, first, inAll} = await measureDownloads(phone, host);
  assert.ok(beforeMenu <= 1.5e6, `${beforeMenu} bytes before the menu`);
  assert.deepEqual(first.filter((path) => path.endsWith('.mp3')), []);
  assert.ok(inAll <= 7e6, `${inAll} bytes in all`);

  const {errors, data} = await phone.devtools.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  for (const {src} of JSON.parse(data).icons) assert.ok((await fetch(host.address() + src)).ok, src);
});

for (const file of ['painter.js', 'vazhebaf.wasm', 'sprRoomMenu.webp']) {
  phoneTest(`offers a retry when ${file} does not arrive`, {}, async (phone, host) => {
    host.failing = new RegExp(file);
    await phone.page.goto(host.address());
    await retry(phone, host);
    await phone.reach('rmMenu');
  });
}

phoneTest('the game stands still for a later picture that fails, and goes on after a retry', {}, async (phone, host) => {
  host.failing = /sprWheelFrame/;
  await phone.open(host.address());
  await phone.poke(menu.wheel);
  await phone.page.getByText('تلاش دوباره').waitFor();
  const progress = () => phone.page.evaluate(() => [vazhebaf.frame, seen.paints]);
  const before = await progress();
  await phone.refreshes(20);
  assert.deepEqual(await progress(), before);

  await retry(phone, host);
  await phone.page.locator('#cover').waitFor({state: 'hidden'});
  assert.equal(await phone.page.evaluate(() => vazhebaf.room), 'rmChance');
});

/** Waits for something that is seen at the host. */
async function until(phone, condition) {
  for (const deadline = Date.now() + 90000; !condition(); await phone.refreshes(1)) {
    assert.ok(Date.now() < deadline, `never true: ${condition}`);
  }
}

/** The names of the files that the host has sent, from the `first`th answer on. */
const namesSent = (host, first = 0) => host.sent.slice(first).map(({path}) => basename(path));
const sizeOf = (name) => statSync(built(`web/${builtName}/${name}`)).size;
const isMedia = (name) => /^spr.*\.webp$|\.mp3$|\.wasm$|\.woff2$/.test(name);

/**
 * Files that match trickle in for as long as `slow.pattern` is set. `slow.open` names those that the browser is still
 * listening to.
 */
function trickle(host, pattern) {
  const slow = {pattern, open: new Set()};
  host.carry = (path, response, body) => {
    if (!slow.pattern?.test(path)) return response.end(body);
    let at = 0;
    const timer = setInterval(() => {
      if (slow.pattern) return response.write(body.subarray(at, ++at));
      clearInterval(timer);
      response.end(body.subarray(at));
    }, 200);
    slow.open.add(basename(path));
    response.on('close', () => {
      clearInterval(timer);
      slow.open.delete(basename(path));
    });
  };
  return slow;
}

/** Runs in the page, and notes in `asked` the files that it fetches. The host may see them in another order. */
function noteFetches() {
  const fetchNow = fetch;
  window.asked = [];
  window.fetch = (address, options) => {
    asked.push(String(address).split('/').pop());
    return fetchNow(address, options);
  };
}

// Level 12 leads on to the other board.
for (const level of [1, 12]) {
  phoneTest(`what winning level ${level} shows is fetched first`, {files: filesAfter(level - 1)}, async (phone, host) => {
    await phone.page.addInitScript(noteFetches);
    await phone.page.addInitScript(() => {
      window.drawn = new Set(['sprGround.webp']);
      (function look() {
        for (const {name} of window.vazhebaf?.drawList ?? []) drawn.add(`${name}.webp`);
        requestAnimationFrame(look);
      })();
    });
    await phone.open(host.address());
    await phone.readyForOffline();
    await phone.tap(menu.start);
    await phone.reach(`rmM${level}`);
    for (const word of (await survey(level)).words) await phone.spell(word);
    await phone.reach(`rmM${level + 1}`);

    const [asked, drawn] = await phone.page.evaluate(() => [asked, [...drawn]]);
    const ahead = asked.slice(0, asked.findLastIndex((name) => drawn.includes(name)));
    const others = ahead.filter((name) => !drawn.includes(name) && !/\.(wasm|woff2)$/.test(name));
    // A few of the lightest files set off together with the last of the pictures.
    assert.ok(others.reduce((total, name) => total + sizeOf(name), 0) < 30000, `${others} come before`);
  });
}

phoneTest('a picture that the frame waits for has the line to itself', {}, async (phone, host) => {
  const slow = trickle(host, /snMmenu|sprRoomChance/);
  await phone.page.addInitScript(noteFetches);
  await phone.open(host.address());
  await until(phone, () => slow.open.has('snMmenu.mp3'));
  const before = await phone.page.evaluate(() => asked.length);
  await phone.poke(menu.wheel);
  await until(phone, () => slow.open.has('sprRoomChance.webp') && !slow.open.has('snMmenu.mp3'));
  await phone.refreshes(60);
  const since = await phone.page.evaluate((first) => asked.slice(first).sort(), before);
  assert.deepEqual(since, ['sprRoomChance.webp', 'sprWheel.webp', 'sprWheelFrame.webp']);
  assert.ok(!namesSent(host).includes('service-worker.js'));

  slow.pattern = null;
  await phone.reach('rmChance');
  await phone.readyForOffline();
});

const scratch = mkdtempSync(join(tmpdir(), 'vazhebaf-'));
after(() => rmSync(scratch, {recursive: true}));

/** Replaces the host's build with one in which these files differ from the built ones. Returns its name. */
function publish(host, changed) {
  const filesIn = (path) => readdirSync(path).map((name) => join(path, name));
  const folder = mkdtempSync(join(scratch, 'build-'));
  const parts = join(folder, 'parts');
  cpSync(built(`web/${builtName}`), parts, {recursive: true});
  // To WebAssembly this is an empty section, and pictures and tunes ignore what follows their end.
  for (const name of changed) appendFileSync(join(parts, name), name.endsWith('.js') ? '// new' : '\0\x02\x01x');
  const page = filesIn(fileURLToPath(new URL('../../hosts/web/page', import.meta.url)));
  const icons = filesIn(built('web')).filter((path) => path.endsWith('.png'));
  host.folders['/games/words/'] = join(folder, 'site');
  return pack(join(folder, 'site'), [...page, ...icons], filesIn(parts));
}

const running = ({page}) => page.evaluate(() => document.querySelector('[rel=modulepreload]').href.split('/').at(-2));
const emptyHttpCache = (phone) => phone.devtools.send('Network.clearBrowserCache');

/** Starts the game, and waits until the worker of the build `name` has taken over. `meanwhile` runs from the menu on. */
async function takeUpdate(phone, host, name, meanwhile) {
  await phone.page.addInitScript(() => navigator.serviceWorker?.addEventListener('controllerchange', () => {
    window.updated = true;
  }));
  await phone.open(host.address());
  await meanwhile?.();
  // The browser looks for a new worker by itself too, and may have been quicker.
  if (await running(phone) !== name) await phone.until(() => window.updated);
}

async function startWithNoLine(phone, host) {
  host.failing = /./;
  await emptyHttpCache(phone);
  await phone.open(host.address());
}

phoneTest('a new build costs about as much as the file that it changed', {}, async (phone, host) => {
  await phone.open(host.address());
  await phone.readyForOffline();
  await phone.page.goto('about:blank');
  await emptyHttpCache(phone);
  const changed = [];
  for (const file of ['sprRoomMenu.webp', 'snM2.mp3', 'painter.js', 'vazhebaf.wasm']) {
    changed.push(file);
    const name = publish(host, changed);
    const before = host.bytesSent();
    await takeUpdate(phone, host, name);
    const extra = host.bytesSent() - before - sizeOf(file);
    assert.ok(extra < 30000, `${extra} bytes besides ${file}`);
    await startWithNoLine(phone, host);
    assert.equal(await running(phone), name);
    await phone.page.goto('about:blank');
    host.failing = null;
  }
});

/** Opens the game and waits until all but one tune is kept. Returns the number of answers so far. */
async function copyAllBut(phone, host, tune) {
  host.failing = new RegExp(tune);
  await phone.open(host.address());
  const others = readdirSync(built(`web/${builtName}`)).filter((name) => isMedia(name) && name !== tune);
  await phone.until(async (paths) => (await Promise.all(paths.map((path) => caches.match(path)))).every(Boolean),
      others.map((name) => `${builtName}/${name}`));
  await emptyHttpCache(phone);
  return host.sent.length;
}

const sequels = {
  'in the same visit': {},
  'at the next start': {restart: true},
  'at the next start, in a new build': {restart: true, changed: ['sprBtnStart.webp']},
};
for (const [when, {restart, changed = []}] of Object.entries(sequels)) {
  phoneTest(`a first copy that lacks one file goes on ${when}`, {}, async (phone, host) => {
    const before = await copyAllBut(phone, host, 'snM3.mp3');
    if (restart) await phone.page.goto('about:blank');
    if (changed.length > 0) publish(host, changed);
    host.failing = null;
    if (restart) await phone.open(host.address());
    await phone.readyForOffline();
    // The page's own style asks for the ground.
    const again = namesSent(host, before).filter((name) => isMedia(name) && name !== 'sprGround.webp');
    assert.deepEqual(again, [...changed, 'snM3.mp3']);
    await startWithNoLine(phone, host);
  });
}

phoneTest('an update outlasts a failed file and a killed worker; saves and neighbours stay', {}, async (phone, host) => {
  const {page, devtools} = phone;
  const cached = async () => (await page.evaluate(() => caches.keys())).map((name) => name.split('/').at(-2) + name.slice(-13));

  host.folders['/games/other/'] = built('web');
  for (const path of ['/games/other/', '/games/words/']) {
    await phone.open(host.address({path}));
    await phone.readyForOffline();
  }
  await page.evaluate((files) => Object.assign(localStorage, files) && null, filesAfter(4));

  const before = host.sent.length;
  const newName = publish(host, ['snM1.mp3', 'snM2.mp3']);
  host.failing = /snM2/;
  await phone.open(host.address());
  await phone.until((path) => caches.match(path).then(Boolean), `${newName}/snM1.mp3`);
  await emptyHttpCache(phone);

  await takeUpdate(phone, host, newName, async () => {
    assert.equal(await running(phone), builtName, 'half a build is not run');
    const slow = trickle(host, /snM2/);
    host.failing = null;
    await until(phone, () => slow.open.size > 0);
    trickle(host, null);  // only the answer that has begun stays slow
    await devtools.send('ServiceWorker.enable');
    await devtools.send('ServiceWorker.stopAllWorkers');
  });
  assert.deepEqual(namesSent(host, before).filter((name) => isMedia(name) && name !== 'snM2.mp3'), ['snM1.mp3']);

  host.failing = /./;
  await emptyHttpCache(phone);
  const oldTune = await page.evaluate(async (path) => (await fetch(path)).ok, `${builtName}/snM1.mp3`);
  assert.ok(oldTune, 'the open page still gets the files of its own build');

  await phone.open(host.address());
  assert.equal(await running(phone), newName);
  await phone.tap(menu.start);
  await phone.reach('rmM5');
  await phone.until(async () => (await caches.keys()).length < 3);
  assert.deepEqual(await cached(), [`other ${builtName}`, `words ${newName}`]);
});
