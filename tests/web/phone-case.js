import {test} from 'node:test';

import {launchBrowser, Phone} from './phone.js';
import {StaticHost} from './static-host.js';

/** A test whose `body` gets a fresh phone, made with `options`, and a host to fetch the game from. */
export function phoneTest(name, options, body) {
  test(name, async () => {
    const browser = await launchBrowser();
    const host = await StaticHost.start();
    try {
      await body(await Phone.start(browser, options), host);
    } finally {
      await browser.close();  // first, for it may still be fetching
      host.close();
    }
  });
}
