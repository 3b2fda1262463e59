// Reads the PNG files the program writes (8-bit indexed colour, as native
// --screenshot and the page's "Bild speichern" make them) into their colour
// numbers and palette, with node's own zlib. Any of PNG's row filters is
// undone, so that the reader does not depend on how a writer chose them.
import { inflateSync } from "node:zlib";

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left);
  const toUp = Math.abs(estimate - up);
  const toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) {
    return left;
  }
  return toUp <= toUpLeft ? up : upLeft;
}

// { width, height, colourType, bitDepth, palette: Uint8Array (RGB triples),
//   pixels: Uint8Array (one colour number per pixel) }
export function readIndexedPng(bytes) {
  const data = Buffer.from(bytes);
  if (!data.subarray(0, 8).equals(signature)) {
    throw new Error("not a PNG file");
  }
  let offset = 8;
  let header = null;
  let palette = null;
  const compressed = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString("latin1", offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        bitDepth: body[8],
        colourType: body[9],
        interlace: body[12],
      };
    } else if (type === "PLTE") {
      palette = new Uint8Array(body);
    } else if (type === "IDAT") {
      compressed.push(body);
    }
    offset += 12 + length;
  }
  if (header === null || header.colourType !== 3 || header.bitDepth !== 8 || header.interlace) {
    throw new Error(`not an 8-bit indexed PNG: ${JSON.stringify(header)}`);
  }
  const raw = inflateSync(Buffer.concat(compressed));
  const { width, height } = header;
  const pixels = new Uint8Array(width * height);
  for (let row = 0; row < height; row++) {
    const filter = raw[row * (width + 1)];
    const line = raw.subarray(row * (width + 1) + 1, (row + 1) * (width + 1));
    for (let column = 0; column < width; column++) {
      const left = column > 0 ? pixels[row * width + column - 1] : 0;
      const up = row > 0 ? pixels[(row - 1) * width + column] : 0;
      const upLeft = row > 0 && column > 0 ? pixels[(row - 1) * width + column - 1] : 0;
      const predictions = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
      if (predictions[filter] === undefined) {
        throw new Error(`unknown PNG filter ${filter} in row ${row}`);
      }
      pixels[row * width + column] = (line[column] + predictions[filter]) & 0xff;
    }
  }
  return { ...header, palette, pixels };
}
