// The functions of browser.h, linked into the WebAssembly module's loader. They only turn pointers into values and
// pass them on to `Module.page`, which script/game.js provides.

mergeInto(LibraryManager.library, {
  // Names are constants of the program, so each is decoded once and not in every frame.
  $names: {},
  $nameAt__deps: ['$names'],
  $nameAt: function (address) {
    return names[address] || (names[address] = UTF8ToString(address));
  },
  $cssColour: function (colour) {
    return '#' + colour.toString(16).padStart(6, '0');
  },

  describeScreen: function (width, height, lineSpacing, ground) {
    Module.page.describeScreen({width, height, lineSpacing, ground: UTF8ToString(ground)});
  },
  describeSprite: function (name, width, height, originX, originY, frames) {
    Module.page.describeSprite({name: UTF8ToString(name), width, height, originX, originY, frames});
  },
  describeSound: function (name, frames, tune) {
    Module.page.describeSound({name: UTF8ToString(name), frames, tune: Boolean(tune)});
  },
  foreseePicture: function (name, soon) {
    Module.page.foreseePicture(UTF8ToString(name), Boolean(soon));
  },

  beginDrawList: function () {
    Module.page.beginDrawList();
  },
  addAsBefore: function () {
    Module.page.addAsBefore();
  },
  addPicture__deps: ['$nameAt'],
  addPicture: function (name, frame, x, y, scaleX, scaleY, angle, alpha) {
    Module.page.add({kind: 'picture', name: nameAt(name), frame, x, y, scaleX, scaleY, angle, alpha});
  },
  addText__deps: ['$cssColour'],
  addText: function (text, x, y, size, colour, centred, angle, wrapWidth) {
    Module.page.add(
        {kind: 'text', text: UTF8ToString(text), x, y, size, colour: cssColour(colour), centred, angle, wrapWidth});
  },
  addStroke__deps: ['$cssColour'],
  addStroke: function (points, count, width, colour, alpha) {
    const coordinates = HEAPF64.slice(points / 8, points / 8 + 2 * count);
    Module.page.add({kind: 'stroke', coordinates, width, colour: cssColour(colour), alpha});
  },
  addVeil__deps: ['$cssColour'],
  addVeil: function (colour, alpha) {
    Module.page.add({kind: 'veil', colour: cssColour(colour), alpha});
  },
  addPatch: function (x, y, width, height, commands, count) {
    Module.page.addPatch({x, y, width, height, commands: HEAPU32.slice(commands / 4, commands / 4 + count)});
  },

  playSound: function (name, loop) {
    Module.page.play(UTF8ToString(name), Boolean(loop));
  },
  stopSound: function (name) {
    Module.page.stop(UTF8ToString(name));
  },
  openTab: function (address) {
    Module.page.openLink(UTF8ToString(address));
  },
  holdWakeLock: function () {
    Module.page.keepScreenOn();
  },

  readFile: function (name, buffer, room) {
    const fileMissing = -1;
    const fileUnreadable = -2;
    const text = Module.page.read(UTF8ToString(name));
    if (text === null) return fileMissing;
    if (text === undefined) return fileUnreadable;
    const bytes = new TextEncoder().encode(text);
    if (bytes.length <= room) HEAPU8.set(bytes, buffer);
    return bytes.length;
  },
  writeFile: function (name, text, size) {
    return Module.page.write(UTF8ToString(name), new TextDecoder().decode(HEAPU8.subarray(text, text + size)));
  },
});
