/* Writes a large sprite sheet as a one-bit grey PNG, plain or interlaced
 * (Adam7), a row at a time: COLUMNS x ROWS cells of SIZE x SIZE graphs drawn
 * at SCALE, the first GRAPHS cells holding a pattern of their own (never
 * empty), the rest blank. What graphsheet import is timed and measured on.
 * Usage: make-sheet OUT.png SIZE COLUMNS ROWS SCALE GRAPHS INTERLACED(0|1) */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>

static int set_at(unsigned g, unsigned x, unsigned y, unsigned size) {
  if (x == 0 && y == 0) return 1; /* never an empty graph */
  unsigned h = (g * 2654435761u) ^ (x * 40503u) ^ (y * 9973u) ^ (x * y);
  return (h >> 7) % 3 == 0 || x == (g % size);
}

int main(int argc, char **argv) {
  if (argc != 8) return 2;
  unsigned size = (unsigned)atoi(argv[2]), columns = (unsigned)atoi(argv[3]);
  unsigned rows = (unsigned)atoi(argv[4]), scale = (unsigned)atoi(argv[5]);
  unsigned graphs = (unsigned)atoi(argv[6]);
  int interlaced = atoi(argv[7]);
  png_uint_32 width = columns * size * scale, height = rows * size * scale;
  FILE *out = fopen(argv[1], "wb");
  if (!out) return 2;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) return 1;
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_GRAY,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  int passes = png_set_interlace_handling(png);
  png_bytep row = malloc((width + 7) / 8);
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) {
      unsigned cy = y / (size * scale), gy = y / scale % size;
      for (png_uint_32 i = 0; i < (width + 7) / 8; ++i) row[i] = 0xFF; /* white */
      for (png_uint_32 x = 0; x < width; ++x) {
        unsigned cell = cy * columns + x / (size * scale);
        if (cell < graphs && set_at(cell, x / scale % size, gy, size))
          row[x / 8] &= (png_byte) ~(0x80 >> (x % 8)); /* black */
      }
      png_write_row(png, row);
    }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  free(row);
  return fclose(out) == 0 ? 0 : 1;
}
