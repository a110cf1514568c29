import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {test} from 'node:test';

import {built, Drive} from './drive.js';
import {control, keys} from './player.js';

const seed = 7;

/** Spins the wheel, wins level 1, leaves level 2 after a hint, continues it and wins it. */
async function play(drive) {
  await drive.reach('rmMenu');
  await drive.press(keys.wheel);
  await drive.down(control(await drive.reach('rmChance'), keys.spin));
  await drive.frames(5);  // few enough that the speed is still a matter of chance
  await drive.up();
  await drive.reach('rmMenu');

  await drive.press(keys.start);
  await drive.reach('rmM1');
  for (const word of await drive.words(1)) await drive.spell(word);
  const {globals: {Coin: coins}} = await drive.reach('rmM2');
  await drive.press(keys.hint);
  assert.ok((await drive.state()).globals.Coin < coins, 'the hint is bought');
  await drive.frames(120);
  await drive.press(keys.pause);
  await drive.press(keys.menu);
  await drive.reach('rmMenu');

  await drive.press(keys.resume);
  await drive.reach('rmM2');
  await drive.frames(120);
  for (const word of (await drive.words(2)).slice(1)) await drive.spell(word);
  await drive.reach('rmM3');
  await drive.frames(60);
  await drive.state();
}

test('a recorded play gives the same states and files natively and in WebAssembly', async (t) => {
  const drive = new Drive({seed});
  let files;
  await play(drive).finally(async () => { files = await drive.close(); });
  assert.equal(Object.keys(files).length, 4);

  const folder = mkdtempSync(join(tmpdir(), 'vazhebaf-'));
  t.after(() => rmSync(folder, {recursive: true}));
  const script = join(folder, 'play');
  writeFileSync(script, drive.record.map(({command}) => command).join('\n'));
  // Where there is a fetch, this emscripten tries it on a file's path.
  const node = ['--no-experimental-fetch', built('wasm/wasm_drive.js'), seed, script];
  const answers = execFileSync(process.execPath, node, {maxBuffer: 1 << 26}).toString().trim().split('\n');

  drive.record.forEach(({command, answer}, i) => {
    assert.deepEqual(JSON.parse(answers[i]), answer, `the answers to command ${i + 1}, "${command}", differ`);
  });
  assert.deepEqual(JSON.parse(answers.at(-1)), files);
});
