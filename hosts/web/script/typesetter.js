// Persian text in the game's own font.

export const fontFile = 'Vazirmatn-FD-Bold.woff2';

/** All text is set at this size and then scaled, so that a letter that springs up needs no new font. */
const setSize = 64;

export async function installFont(file) {
  document.fonts.add(await new FontFace('Vazirmatn', await file.arrayBuffer(), {weight: 'bold'}).load());
}

/** A canvas forgets these whenever its size is set. */
export function prepareForText(context) {
  context.font = `bold ${setSize}px Vazirmatn`;
  context.direction = 'rtl';
}

function wrap(context, text, width) {
  const [first, ...words] = text.split(' ');
  const lines = [first];
  for (const word of words) {
    const longer = `${lines[lines.length - 1]} ${word}`;
    if (context.measureText(longer.trimEnd()).width <= width) {
      lines[lines.length - 1] = longer;
    } else {
      lines.push(word);
    }
  }
  return lines.map((line) => line.trimEnd());
}

/** Draws with the context's origin as the text's place. */
export function drawText(context, {text, size, centred, wrapWidth}, lineSpacing) {
  const lines = wrapWidth > 0 ? wrap(context, text, wrapWidth * setSize / size) : [text];
  context.scale(size / setSize, size / setSize);
  context.textAlign = centred ? 'center' : 'left';
  lines.forEach((line, i) => context.fillText(line, 0, (i - (lines.length - 1) / 2) * lineSpacing * setSize));
}
