// The native game, which knows where everything is and what the phone should do.

import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

import {control, keys, Player, tilesOf} from './player.js';

export const built = (path) => fileURLToPath(new URL(`../../build/${path}`, import.meta.url));

export class Drive extends Player {
  /** `{command, answer}` of every command so far. */
  record = [];

  #folder = mkdtempSync(join(tmpdir(), 'vazhebaf-'));
  #process;
  #answers;

  constructor({seed = 1, files = {}} = {}) {
    super();
    for (const [name, text] of Object.entries(files)) writeFileSync(join(this.#folder, name), text);
    this.#process = spawn(built('drive'), ['--data', this.#folder, '--seed', seed], {stdio: ['pipe', 'pipe', 'inherit']});
    this.#answers = createInterface(this.#process.stdout)[Symbol.asyncIterator]();
  }

  async run(command) {
    this.#process.stdin.write(`${command}\n`);
    const answer = JSON.parse((await this.#answers.next()).value);
    if (answer.error) throw new Error(`${command}: ${answer.error}`);
    this.record.push({command, answer});
    return answer;
  }

  down({x, y}, finger = 0) { return this.run(`down ${x} ${y} ${finger}`); }
  move({x, y}, finger = 0) { return this.run(`move ${x} ${y} ${finger}`); }
  up(finger = 0) { return this.run(`up ${finger}`); }
  frames(count) { return this.run(`step ${count}`); }
  state() { return this.run('state'); }

  async press(key) { await this.tap(control(await this.state(), key)); }

  /** Resolves to the state on arrival. */
  async reach(room) {
    for (let tries = 0; tries < 200; tries++) {
      await this.frames(10);
      const state = await this.state();
      if (state.room === room) return state;
    }
    throw new Error(`the game never came to ${room}`);
  }

  /** The tiles of each of a level's words. The level must be on the screen. */
  async words(number) {
    const state = await this.state();
    return (await this.run('levels')).levels[number - 1].targets.map(({word}) => tilesOf(state, word));
  }

  /** Resolves to the game's files. */
  async close() {
    this.#process.stdin.end();
    await once(this.#process, 'close');
    const files = readdirSync(this.#folder).map((name) => [name, readFileSync(join(this.#folder, name), 'utf8')]);
    rmSync(this.#folder, {recursive: true});
    return Object.fromEntries(files);
  }
}

/** The files of a player who has won so many levels. */
export const filesAfter = (levels) => ({'MLock.ini': `[MLock]\nNumber=${levels}\n`});

/** The places of the `menu`'s and a `level`'s controls by their names in `keys`, and that level's `words`. */
export async function survey(number) {
  const placesIn = (state) => Object.fromEntries(Object.entries(keys)
      .filter(([, key]) => state.regions.some((region) => region.key === key))
      .map(([name, key]) => [name, control(state, key)]));
  const drive = new Drive({files: filesAfter(number - 1)});
  try {
    const menu = placesIn(await drive.reach('rmMenu'));
    await drive.press(keys.start);
    await drive.reach(`rmM${number}`);
    await drive.press(keys.pause);
    return {menu, level: placesIn(await drive.state()), words: await drive.words(number)};
  } finally {
    await drive.close();
  }
}
