// The game's files, in localStorage under their own names. A browser may refuse that storage or find it full; then
// the game plays on from memory and the player is not told.

/** The game keeps trying, and one line for each file says it all. */
const failing = new Set();

function complain(verb, name, error) {
  if (!failing.has(name)) console.warn(`vazhebaf: cannot ${verb} ${name}: ${error.name}: ${error.message}`);
  failing.add(name);
}

/** Null if there is no such file, and undefined if there is no telling. */
export function readFile(name) {
  try {
    return localStorage.getItem(name);
  } catch (error) {
    complain('read', name, error);
    return undefined;
  }
}

/** Replaces the file whole or, returning false, leaves the old one. */
export function writeFile(name, text) {
  try {
    localStorage.setItem(name, text);
    failing.delete(name);
    return true;
  } catch (error) {
    complain('write', name, error);
    return false;
  }
}
