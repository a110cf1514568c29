// Has the service worker keep the game for playing with no network, where the browser has one: not over plain http.

/** These modules lie in a folder named after their build. */
const build = new URL('.', import.meta.url).pathname.split('/').slice(-2)[0];

export async function keepForOffline() {
  try {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.controller?.postMessage({running: build});
    const registration = await navigator.serviceWorker.register('service-worker.js', {updateViaCache: 'none'});
    if (registration.active && navigator.onLine) await registration.update();
  } catch (error) {
    console.warn(`vazhebaf: cannot keep this build for playing offline: ${error.message}`);
  }
}
