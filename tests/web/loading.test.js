import assert from 'node:assert/strict';
import {mkdtempSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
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

/** Packs the built site again with one more file, which makes it another build. Returns that build's name. */
function packNewBuild(folder) {
  const filesIn = (path) => readdirSync(path).map((name) => join(path, name));
  writeFileSync(join(folder, 'news.txt'), 'new');
  const page = filesIn(fileURLToPath(new URL('../../hosts/web/page', import.meta.url)));
  const icons = filesIn(built('web')).filter((path) => path.endsWith('.png'));
  return pack(join(folder, 'site'), [...page, ...icons], [...filesIn(built(`web/${builtName}`)), join(folder, 'news.txt')]);
}

phoneTest('a new build replaces the cached one whole, and keeps saves and neighbours', {}, async (phone, host) => {
  const {page} = phone;
  const running = () => page.evaluate(() => document.querySelector('[rel=modulepreload]').href.split('/').at(-2));
  const cached = async () => (await page.evaluate(() => caches.keys())).map((name) => name.split('/').at(-2) + name.slice(-13));
  const tryUpdate = () => page.evaluate(async () => {
    const registration = await (await navigator.serviceWorker.ready).update();
    const worker = registration.installing ?? registration.waiting;
    while (worker && !['activated', 'redundant'].includes(worker.state)) {
      await new Promise((resolve) => worker.addEventListener('statechange', resolve));
    }
  });

  host.folders['/games/other/'] = built('web');
  for (const path of ['/games/other/', '/games/words/']) {
    await phone.open(host.address({path}));
    await phone.readyForOffline();
  }
  await page.evaluate((files) => Object.assign(localStorage, files) && null, filesAfter(4));

  const folder = mkdtempSync(join(tmpdir(), 'vazhebaf-'));
  try {
    const newName = packNewBuild(folder);
    host.folders['/games/words/'] = join(folder, 'site');

    host.failing = /news\.txt/;
    await tryUpdate();
    assert.deepEqual(await cached(), [`other ${builtName}`, `words ${builtName}`]);
    await phone.open(host.address());
    assert.equal(await running(), builtName);

    host.failing = null;
    await tryUpdate();
    await tryUpdate();  // the first may have joined one that had failed already
    host.failing = /./;
    await phone.devtools.send('Network.clearBrowserCache');
    const oldTune = await page.evaluate(async (path) => (await fetch(path)).ok, `${builtName}/snM1.mp3`);
    assert.ok(oldTune, 'the open page still gets the files of its own build');

    await phone.open(host.address());
    assert.equal(await running(), newName);
    await phone.tap(menu.start);
    await phone.reach('rmM5');
    await phone.until(async () => (await caches.keys()).length < 3);
    assert.deepEqual(await cached(), [`other ${builtName}`, `words ${newName}`]);
  } finally {
    rmSync(folder, {recursive: true});
  }
});
