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
  context.measureText('واژه');  // the first Persian word takes long to shape, which would hold up a level's first frame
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

function drawLines(context, lines, lineSpacing) {
  lines.forEach((line, i) => context.fillText(line, 0, (i - (lines.length - 1) / 2) * lineSpacing * setSize));
}

/** Draws with the context's origin as the text's place. */
export function drawText(context, {text, size, centred, wrapWidth}, lineSpacing) {
  context.scale(size / setSize, size / setSize);
  context.textAlign = centred ? 'center' : 'left';
  if (wrapWidth > 0) {
    drawLines(context, wrap(context, text, wrapWidth * setSize / size), lineSpacing);
  } else {
    context.fillText(text, 0, 0);
  }
}
