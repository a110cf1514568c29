// Lays out the site: pack.mjs SITE TOP_FILE... --build BUILD_FILE...
//
// A build's files go into a folder named after a hash of everything, so no cache on the way to a phone can mix two
// builds. Only the files that need a lasting address stand at the top. Each file's own hash tells a phone whether it
// has that file already, from another build.

import {createHash} from 'node:crypto';
import {mkdirSync, readFileSync, realpathSync, rmSync, writeFileSync} from 'node:fs';
import {basename, dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const worker = 'service-worker.js';

const read = (paths) => new Map(paths.map((path) => [basename(path), readFileSync(path)]));
const hash = (content) => createHash('sha256').update(content).digest('hex').slice(0, 12);

function fillIn(files, name, values) {
  files.set(name, String(files.get(name)).replace(/@([A-Z]+)@/g, (_, key) => values[key]));
}

/** Replaces the folder `site`, and returns the build's name. */
export function pack(site, topPaths, buildPaths) {
  const files = read(topPaths);
  const parts = read(buildPaths);
  const contents = [...parts].filter(([name]) => !name.endsWith('.js'))
      .map(([name, content]) => [name, {size: content.length, hash: hash(content)}]);
  parts.set('contents.js', `export const contents = ${JSON.stringify(Object.fromEntries(contents))};\n`);

  const build = hash([...files, ...parts].map(([name, content]) => name + hash(content)).join());
  for (const [name, content] of parts) files.set(`${build}/${name}`, content);

  // Otherwise the browser would find the modules one round trip after another.
  const preloads = [...parts.keys()].filter((name) => name.endsWith('.js'))
      .map((name) => `<link rel="modulepreload" href="${build}/${name}">`);
  fillIn(files, 'index.html', {BUILD: build, PRELOADS: preloads.join('\n')});

  // The large icon is only for putting the game on the home screen, which takes a network anyway.
  const offline = [...files].filter(([name]) => ![worker, 'index.html', 'icon-512.png'].includes(name))
      .map(([name, content]) => [name, hash(content)]);
  // Not every browser lets a worker import a module.
  const shelf = String(parts.get('shelf.js')).replace(/^export /gm, '');
  fillIn(files, worker, {BUILD: build, FILES: JSON.stringify(offline, null, 1), SHELF: shelf});

  rmSync(site, {recursive: true, force: true});
  for (const [name, content] of files) {
    mkdirSync(dirname(join(site, name)), {recursive: true});
    writeFileSync(join(site, name), content);
  }
  return build;
}

if (realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [site, ...paths] = process.argv.slice(2);
  const divide = paths.indexOf('--build');
  pack(site, paths.slice(0, divide), paths.slice(divide + 1));
}
