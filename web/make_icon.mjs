// The page's icon at one size: the desktop icon (a graph drawn as text, '#'
// set and '.' clear) scaled up pixel for pixel, written as graphsheet writes
// its sheets: a two-colour palette PNG, white clear and black set.
//   node make_icon.mjs ICON.txt PIXELS OUT.png
import fs from 'node:fs';
import zlib from 'node:zlib';

const [input, pixelsText, output] = process.argv.slice(2);
const rows = fs.readFileSync(input, 'latin1').split('\n').filter((r) => r.length);
const size = rows.length;
const pixels = Number(pixelsText);
if (!rows.every((r) => /^[#.]+$/.test(r) && r.length === size) || pixels % size !== 0)
  throw new Error(`${input}: not a square picture of '#' and '.' that ${pixels} pixels is a multiple of`);
const scale = pixels / size;

const stride = Math.ceil(pixels / 8);
const raw = Buffer.alloc((stride + 1) * pixels);
for (let y = 0; y < pixels; ++y)
  for (let x = 0; x < pixels; ++x)
    if (rows[Math.floor(y / scale)][Math.floor(x / scale)] === '#')
      raw[y * (stride + 1) + 1 + (x >> 3)] |= 0x80 >> (x & 7);

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(pixels, 0);
header.writeUInt32BE(pixels, 4);
header[8] = 1;  // one bit a pixel
header[9] = 3;  // palette
fs.writeFileSync(output, Buffer.concat([
  Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
  chunk('IHDR', header),
  chunk('PLTE', Buffer.from([255, 255, 255, 0, 0, 0])),
  chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
  chunk('IEND', Buffer.alloc(0)),
]));
