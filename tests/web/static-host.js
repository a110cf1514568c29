// A static host with the game under sub-paths, which counts what it sends and can be made to fail or to be slow.

import {once} from 'node:events';
import {createServer} from 'node:http';

import {sendFile} from '../../hosts/web/tools/serve.mjs';
import {built} from './drive.js';

export class StaticHost {
  /** Sub-path to folder. */
  folders = {'/games/words/': built('web')};
  /** Requests whose path matches are cut off. */
  failing = null;
  /** Given an answer's `path`, its `response` and its `body`, sends the body. */
  carry = (path, response, body) => response.end(body);
  /** `{path, bytes}` of every answer. */
  sent = [];

  #server = createServer(async (request, response) => {
    const path = request.url.split('?')[0];
    if (this.failing?.test(path)) return response.destroy();
    const prefix = Object.keys(this.folders).find((each) => path.startsWith(each));
    if (!prefix) return response.writeHead(404).end();
    const carried = {
      writeHead: (...head) => response.writeHead(...head),
      end: (body) => this.carry(path, response, body),
    };
    const bytes = await sendFile(this.folders[prefix], path.slice(prefix.length - 1), request, carried);
    this.sent.push({path, bytes});
  });

  static async start() {
    const host = new StaticHost();
    await once(host.#server.listen(0, '127.0.0.1'), 'listening');
    return host;
  }

  /** Under any other `name` than this machine's own, a browser treats it as it does plain http on a home network. */
  address({path = '/games/words/', name = '127.0.0.1'} = {}) {
    return `http://${name}:${this.#server.address().port}${path}`;
  }

  bytesSent() { return this.sent.reduce((total, {bytes}) => total + bytes, 0); }

  close() {
    this.#server.close();
    this.#server.closeAllConnections();
  }
}
