// Has the service worker keep the game for playing with no network, where the browser has one: not over plain http.

import {build, rest} from './downloads.js';

/** An install that fails so often has more against it than the line, and each try may cost the player a file. */
const mostFailures = 20;

/** Asks the host for its worker. Resolves to that worker if it is a new one, when its install has ended either way. */
async function update() {
  const registration = await navigator.serviceWorker.register('service-worker.js', {updateViaCache: 'none'});
  if (registration.active && !registration.installing) await registration.update();
  const worker = registration.installing;
  while (worker?.state === 'installing') {
    await new Promise((resolve) => worker.addEventListener('statechange', resolve, {once: true}));
  }
  return worker;
}

/**
 * For when the page has all its files, so that the worker never takes the line from the game. On a first visit the
 * worker finds nearly everything on the shelf; later it fetches what a new build has changed.
 */
export async function keepForOffline() {
  for (let tries = 1, failures = 0; failures < mostFailures; await rest(tries++)) {
    try {
      if (!navigator.serviceWorker) return;
      if (tries === 1) navigator.serviceWorker.controller?.postMessage({running: build});
      if (!navigator.onLine) continue;
      if ((await update())?.state !== 'redundant') return;
      throw new Error('the copy broke off');
    } catch (error) {
      if (error instanceof TypeError) continue;  // the host cannot be reached
      failures++;
      console.warn(`vazhebaf: cannot keep the game for playing offline yet: ${error.message}`);
    }
  }
}
