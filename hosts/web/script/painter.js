// Keeps the display up to date with the game's draw list, repainting only what has changed.
// What each command means is in engine/canvas.h.

import {drawText, prepareForText} from './typesetter.js';

export class Painter {
  #canvas;
  #context;
  #display;
  #pictures;
  #game;
  #list;
  #layout;
  #veilsAround;

  constructor(canvas, display, pictures, game) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', {alpha: false});
    this.#display = display;
    this.#pictures = pictures;
    this.#game = game;
    canvas.addEventListener('contextrestored', () => this.forget());
  }

  /** For when the browser may have thrown away what was painted. */
  forget() { this.#layout = undefined; }

  upToDate(list) { return list === this.#list && this.#layout === this.#display.layout; }

  /** Takes the game's latest list, all of whose pictures must be decoded. */
  paint(list) {
    const afresh = this.#layout !== this.#display.layout;
    if (afresh) this.#fit();
    this.#list = list;
    this.#paintAround(list.filter(({kind}) => kind === 'veil'));
    for (const patch of this.#game.takePatches(this.#layout.scale, afresh)) this.#paintPatch(patch);
  }

  #fit() {
    this.#layout = this.#display.layout;
    this.#veilsAround = undefined;
    this.#canvas.width = this.#layout.width;
    this.#canvas.height = this.#layout.height;
    this.#context.lineCap = 'round';
    this.#context.lineJoin = 'round';
    prepareForText(this.#context);
  }

  /** A veil is the one thing that reaches beyond the screen. When one changes, all of the screen is a patch too. */
  #paintAround(veils) {
    const look = JSON.stringify(veils);
    if (look === this.#veilsAround) return;
    this.#veilsAround = look;
    this.#context.save();
    this.#paintGround();
    for (const veil of veils) this.#paintCommand(veil);
    this.#context.restore();
  }

  #paintPatch({x, y, width, height, commands}) {
    const context = this.#context;
    context.save();
    context.beginPath();
    context.rect(this.#layout.screen.x + x, this.#layout.screen.y + y, width, height);
    context.clip();
    commands.forEach((place) => this.#paintCommand(this.#list[place]));
    context.restore();
  }

  #paintCommand(command) {
    this.#context.globalAlpha = command.alpha ?? 1;
    if (command.kind === 'picture') this.#paintPicture(command);
    if (command.kind === 'text') this.#paintText(command);
    if (command.kind === 'stroke') this.#paintStroke(command);
    if (command.kind === 'veil') this.#paintVeil(command);
  }

  /** Makes the context measure in the game's units, from a place on the screen and turned counter-clockwise. */
  #place(x, y, angle) {
    const {screen, scale} = this.#layout;
    this.#context.setTransform(scale, 0, 0, scale, screen.x + x * scale, screen.y + y * scale);
    if (angle !== 0) this.#context.rotate(-angle * Math.PI / 180);
  }

  /** Every room's picture ends in this ground, so the room seems to go on to the edges of the display. */
  #paintGround() {
    const {width, height, screen, tile} = this.#layout;
    const picture = this.#pictures.frame(this.#game.screen.ground, 0);
    const start = (edge) => edge - Math.ceil(edge / tile) * tile;
    for (let y = start(screen.y); y < height; y += tile) {
      for (let x = start(screen.x); x < width; x += tile) {
        const covered =
            x >= screen.x && x + tile <= screen.x + screen.width && y >= screen.y && y + tile <= screen.y + screen.height;
        if (!covered) this.#context.drawImage(picture, x, y, tile, tile);
      }
    }
  }

  #paintPicture({name, frame, x, y, scaleX, scaleY, angle}) {
    const {width, height, originX, originY} = this.#game.sprites.get(name);
    const picture = this.#pictures.frame(name, frame);
    if (angle === 0 && scaleX === 1 && scaleY === 1) {
      // On whole pixels it stays sharp, and is merely copied.
      const {screen, scale} = this.#layout;
      const left = screen.x + Math.round((x - originX) * scale);
      const top = screen.y + Math.round((y - originY) * scale);
      this.#context.resetTransform();
      this.#context.drawImage(picture, left, top, Math.round(width * scale), Math.round(height * scale));
    } else {
      this.#place(x, y, angle);
      this.#context.scale(scaleX, scaleY);
      this.#context.drawImage(picture, -originX, -originY, width, height);
    }
  }

  #paintText(text) {
    this.#place(text.x, text.y, text.angle);
    this.#context.fillStyle = text.colour;
    drawText(this.#context, text, this.#game.screen.lineSpacing);
  }

  #paintStroke({coordinates, width, colour}) {
    const context = this.#context;
    this.#place(0, 0, 0);
    context.beginPath();
    context.moveTo(coordinates[0] - 0.01, coordinates[1]);  // a line of no length would not be drawn at all
    for (let i = 0; i < coordinates.length; i += 2) context.lineTo(coordinates[i], coordinates[i + 1]);
    context.lineWidth = width;
    context.strokeStyle = colour;
    context.stroke();
  }

  #paintVeil({colour}) {
    this.#context.resetTransform();
    this.#context.fillStyle = colour;
    this.#context.fillRect(0, 0, this.#layout.width, this.#layout.height);
  }
}
