// Serves a folder as a static host would: serve.mjs FOLDER ADDRESS

import {realpathSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {extname, join, posix} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

const compressible = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};
const types = {...compressible, '.mp3': 'audio/mpeg', '.png': 'image/png', '.webp': 'image/webp', '.woff2': 'font/woff2'};

/** Answers a request for `path`, which begins with a slash, and returns the number of bytes sent. */
export async function sendFile(folder, path, request, response) {
  const file = join(folder, posix.normalize(path), path.endsWith('/') ? 'index.html' : '');
  let body = await readFile(file).catch(() => null);
  if (!body) {
    response.writeHead(404).end();
    return 0;
  }
  const headers = {'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache'};
  if (extname(file) in compressible && request.headers['accept-encoding']?.includes('gzip')) {
    body = gzipSync(body);
    headers['Content-Encoding'] = 'gzip';
  }
  // With no validator a browser would not keep the file, and the service worker would have to fetch it again.
  response.writeHead(200, {...headers, 'Content-Length': body.length, 'Last-Modified': new Date().toUTCString()});
  response.end(body);
  return body.length;
}

function announce({address, port}) {
  const own = Object.values(networkInterfaces()).flat().filter(({family}) => family === 'IPv4');
  for (const each of ['0.0.0.0', '::'].includes(address) ? own.map((found) => found.address) : [address]) {
    console.log(`The game is at http://${each.includes(':') ? `[${each}]` : each}:${port}/`);
  }
  console.log('Ctrl+C stops serving it.');
}

function serve(folder, address) {
  // Saves belong to an address with its port, so it is the same one whenever that is free.
  let port = 8080;
  const server = createServer((request, response) => {
    sendFile(folder, `/${request.url.split('?')[0]}`, request, response);
  });
  server.on('listening', () => announce(server.address()));
  server.on('error', (error) => {
    if (error.code === 'EADDRINUSE') return server.listen(++port, address);
    console.error(`cannot serve on ${address}: ${error.message}`);
    process.exit(1);
  });
  server.listen(port, address);
}

if (realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) serve(...process.argv.slice(2));
