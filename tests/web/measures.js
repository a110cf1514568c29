// Counts that the tests hold to their limits and the benchmark prints.

/** Bytes that a first visit has fetched when the menu can be used, and when it is ready for playing offline. */
export async function measureDownloads(phone, host) {
  await phone.page.addInitScript(() => {
    const fetchNow = fetch;
    const counted = new Promise((resolve) => { window.fetchTheRest = resolve; });
    window.fetch = async (...request) => {
      if (window.vazhebaf?.room === 'rmMenu') await counted;
      return fetchNow(...request);
    };
  });
  await phone.open(host.address());
  await phone.frames(30);
  const beforeMenu = host.bytesSent();
  const first = host.sent.map(({path}) => path);
  await phone.page.evaluate(() => fetchTheRest());
  await phone.readyForOffline();
  return {beforeMenu, first, inAll: host.bytesSent()};
}

/** Game frames to a second on a display that refreshes `hertz` times in it, by a made-up clock with some jitter. */
export function measureFrameRate(phone, hertz) {
  return phone.page.evaluate(async (rate) => {
    const seconds = 5;
    const {requestAnimationFrame: realRequest} = window;
    let refresh;
    await new Promise((resolve) => {
      window.requestAnimationFrame = (callback) => {
        refresh = callback;
        resolve();
      };
    });
    window.madeUpMs = (window.madeUpMs ?? performance.now()) + 1000;
    refresh(madeUpMs);
    const first = vazhebaf.frame;
    for (let i = 0; i < rate * seconds; i++) refresh((madeUpMs += 1000 / rate) + Math.sin(i));
    const frames = vazhebaf.frame - first;
    // The game's clock is now ahead of the real one, so it stays on the made-up one.
    window.requestAnimationFrame = (callback) => realRequest(() => callback(madeUpMs += 1000 / 60));
    requestAnimationFrame(refresh);
    return frames / seconds;
  }, hertz);
}
