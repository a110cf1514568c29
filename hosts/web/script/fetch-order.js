// The order in which a player needs the files that the menu does not.

import {pictureFile} from './pictures.js';
import {soundFile} from './speaker.js';

/** A second of a poor line. The effects are lighter, and so is most of what a level may show at any moment. */
const lightBytes = 50000;

/** Returns a function that names every picture and sound, for the order changes with the tune that is playing. */
export function fetchOrder(game, speaker, downloads) {
  const sounds = [...game.sounds.values()];
  const soundFiles = (ofTunes) => sounds.filter(({tune}) => tune === ofTunes).map(({name}) => soundFile(name));
  const lightestFirst = [...[...game.sprites.keys()].map(pictureFile), ...soundFiles(false)]
      .sort((a, b) => downloads.size(a) - downloads.size(b));
  const light = lightestFirst.filter((file) => downloads.size(file) < lightBytes);
  const foreseen = [...game.nextPictures].map(pictureFile);
  return () => [...foreseen, ...light, ...speaker.awaitedFiles, ...lightestFirst, ...soundFiles(true)];
}
