// Loads the game and joins it to the browser.

import {Cover} from './cover.js';
import {Display} from './display.js';
import {Downloads} from './downloads.js';
import {fetchOrder} from './fetch-order.js';
import {FrameLoop} from './frame-loop.js';
import {Game} from './game.js';
import {Links} from './links.js';
import {keepForOffline} from './offline.js';
import {Painter} from './painter.js';
import {pictureFile, Pictures} from './pictures.js';
import {Speaker} from './speaker.js';
import {onGesture, Touches} from './touches.js';
import {fontFile, installFont} from './typesetter.js';
import {WakeLock} from './wake-lock.js';

const programFile = 'vazhebaf.wasm';

export async function start() {
  const downloads = new Downloads();
  const cover = new Cover(document.getElementById('cover'), downloads);

  // Only the program knows which pictures come first, so until it is here its share of the bar is a guess.
  const programShare = 0.3;
  const [program, font] = await cover.download([programFile, fontFile], {to: programShare});
  const [game] = await Promise.all([Game.load(program), installFont(font)]);
  const opening = [game.screen.ground, ...game.openingPictures];
  await cover.download(opening.map(pictureFile), {from: programShare});

  const canvas = document.querySelector('canvas');
  const display = new Display(canvas, document.getElementById('safe-area'), game);
  const pictures = new Pictures(game.sprites, downloads, display);
  await pictures.decode(opening);

  const touches = new Touches(canvas, display, game);
  const speaker = new Speaker(game.sounds, downloads);
  const wakeLock = new WakeLock();
  game.start({links: new Links(touches), speaker, wakeLock});

  const loop = new FrameLoop(game, pictures, new Painter(canvas, display, pictures, game), cover);
  // The logo leaves time for about one picture, and a fast line is not to fetch everything before the menu.
  const duringLogo = pictures.missingFiles([...game.nextPictures]).slice(0, 1);
  downloads.fetchAhead(() => duringLogo);
  loop.addEventListener('opened', async () => {
    downloads.fetchAhead(fetchOrder(game, speaker, downloads));
    pictures.decodeAhead(game.nextPictures);
    await downloads.finished();
    keepForOffline();
  });

  const setActive = (active) => {
    if (active) {
      game.resume();
    } else {
      touches.liftAll();
      game.suspend();
    }
    for (const part of [loop, speaker, wakeLock]) part.setActive(active && !game.ended);
  };
  loop.addEventListener('ended', () => {
    setActive(false);
    cover.show('closed');
  });
  document.addEventListener('visibilitychange', () => setActive(!document.hidden));
  addEventListener('pagehide', () => setActive(false));
  addEventListener('pageshow', () => setActive(!document.hidden));
  addEventListener('focus', () => game.resume());  // of two windows side by side, neither is ever hidden
  onGesture(() => {
    speaker.wake();
    wakeLock.renew();
  });
  setActive(!document.hidden);

  // For tests, and for looking at the game from the browser's console.
  window.vazhebaf = game;
}
