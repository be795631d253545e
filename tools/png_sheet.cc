#include "tools/png_sheet.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace ostrovan::tools {
namespace {

// libpng reports failures by longjmp. Each function that calls into libpng
// and may be jumped out of (the ones with setjmp below) holds no object with
// a destructor, and nor do the callbacks libpng jumps through; every C++
// object lives in the callers, which the jump never crosses.

struct ReadState {
  const PngInput* input;
  int read_error;
  bool ended;
  char message[160];
};

void OnError(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  if (state) std::snprintf(state->message, sizeof state->message, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep data, std::size_t length) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  std::size_t done = 0;
  while (done < length) {
    std::size_t got = 0;
    if (int error = (*state->input)(data + done, length - done, got)) {
      state->read_error = error;
      png_error(png, "read failed");
    }
    if (got == 0) {
      state->ended = true;
      png_error(png, "the file ends early");
    }
    done += got;
  }
}

bool ReadHeader(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_sig_bytes(png, 8);
  png_read_info(png, info);
  return true;
}

// Every colour type becomes 16-bit red, green, blue and alpha, alpha from a
// transparent colour where the file gives one and opaque where it gives none.
// An interlaced picture's passes come as they are stored, each row of a pass
// only the pixels it holds: libpng's own interlace handling would merge them
// into whole rows of the picture, which means holding all of it.
bool AskForRgba16(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_expand(png);
  png_set_expand_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return true;
}

bool ReadOneRow(png_structp png, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_row(png, row, nullptr);
  return true;
}

// The rest of the file too, so that a file cut short after the pixels is
// found out.
bool ReadEnd(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

struct ReadStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Luminance with the sRGB (Rec. 709) weights, compared with half of full
// scale: 2 x (0.2126 R + 0.7152 G + 0.0722 B) < 65535, in whole numbers.
bool Dark(unsigned r, unsigned g, unsigned b) {
  return 2 * (2126ull * r + 7152ull * g + 722ull * b) < 65535ull * 10000;
}
bool Opaque(unsigned a) {
  return 2ull * a >= 65535;
}

PngReadResult Fail(PngReadResult::Outcome outcome, std::string reason = {}) {
  PngReadResult result;
  result.outcome = outcome;
  result.reason = std::move(reason);
  return result;
}

PngReadResult Failure(const ReadState& state) {
  if (state.read_error) {
    PngReadResult result = Fail(PngReadResult::ReadFailed);
    result.read_error = state.read_error;
    return result;
  }
  if (state.ended) return Fail(PngReadResult::Truncated);
  return Fail(PngReadResult::Corrupt, state.message);
}

struct WriteState {
  const PngOutput* output;
  char message[160];
};

void WriteBytes(png_structp png, png_bytep data, std::size_t length) {
  auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
  (*state->output)(std::span<const std::uint8_t>(data, length));
}

void FlushBytes(png_structp) {}

void OnWriteError(png_structp png, png_const_charp message) {
  auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", message);
  png_longjmp(png, 1);
}

// Writes the rows one at a time, each made as it is needed, so a large scale
// costs no memory.
bool WriteImage(png_structp png, png_infop info, const Sheet* sheet, int scale, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  const png_uint_32 width = png_uint_32(sheet->Width) * png_uint_32(scale);
  const png_uint_32 height = png_uint_32(sheet->Height) * png_uint_32(scale);
  png_set_IHDR(png, info, width, height, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[2] = {{255, 255, 255}, {0, 0, 0}};
  png_set_PLTE(png, info, palette, 2);
  png_write_info(png, info);
  const std::size_t row_bytes = (std::size_t(width) + 7) / 8;
  for (int y = 0; y < sheet->Height; ++y) {
    for (std::size_t i = 0; i < row_bytes; ++i) row[i] = 0;
    for (png_uint_32 x = 0; x < width; ++x)
      if (sheet->At(int(x / png_uint_32(scale)), y)) row[x / 8] |= png_byte(0x80 >> (x % 8));
    for (int k = 0; k < scale; ++k) png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

struct WriteStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteStructs() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Where the rows of one pass of the picture lie: every `row_step`-th row
// from `first_row`, every `step`-th pixel of it from `first`. A plain picture
// is one pass of every pixel.
struct Pass {
  png_uint_32 first_row, row_step, rows;
  png_uint_32 first, step, columns;
};

Pass WholePicture(png_uint_32 width, png_uint_32 height) {
  return {0, 1, height, 0, 1, width};
}

Pass Adam7Pass(int pass, png_uint_32 width, png_uint_32 height) {
  return {png_uint_32(PNG_PASS_START_ROW(pass)),      png_uint_32(1) << PNG_PASS_ROW_SHIFT(pass),
          png_uint_32(PNG_PASS_ROWS(height, pass)),   png_uint_32(PNG_PASS_START_COL(pass)),
          png_uint_32(1) << PNG_PASS_COL_SHIFT(pass), png_uint_32(PNG_PASS_COLS(width, pass))};
}

}  // namespace

PngReadResult ReadPngSheet(const PngInput& input, const PngSizeCheck& check_size,
                           const PngPixels& pixels) {
  ReadState state{&input, 0, false, ""};

  png_byte signature[8];
  std::size_t have = 0;
  while (have < sizeof signature) {
    std::size_t got = 0;
    if (int error = input(signature + have, sizeof signature - have, got)) {
      state.read_error = error;
      return Failure(state);
    }
    if (got == 0) break;
    have += got;
  }
  if (have == 0 || png_sig_cmp(signature, 0, have) != 0) return Fail(PngReadResult::NotPng);
  if (have < sizeof signature) return Fail(PngReadResult::Truncated);

  ReadStructs s;
  s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (!s.png) return Fail(PngReadResult::Corrupt, "out of memory");
  s.info = png_create_info_struct(s.png);
  if (!s.info) return Fail(PngReadResult::Corrupt, "out of memory");
  png_set_read_fn(s.png, &state, ReadBytes);

  if (!ReadHeader(s.png, s.info)) return Failure(state);
  const png_uint_32 width = png_get_image_width(s.png, s.info);
  const png_uint_32 height = png_get_image_height(s.png, s.info);
  if (std::string reason = check_size(width, height); !reason.empty())
    return Fail(PngReadResult::SizeRefused, reason);

  if (!AskForRgba16(s.png, s.info)) return Failure(state);
  const std::size_t row_bytes = png_get_rowbytes(s.png, s.info);
  if (row_bytes != std::size_t(width) * 8)
    return Fail(PngReadResult::Corrupt, "unexpected row layout");
  // One row of 16-bit samples as libpng gives it, and the same row as set
  // and clear pixels.
  std::vector<png_byte> row(row_bytes);
  std::vector<std::uint8_t> set(width);
  std::vector<Pass> passes;
  if (png_get_interlace_type(s.png, s.info) == PNG_INTERLACE_NONE)
    passes.push_back(WholePicture(width, height));
  else
    for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass)
      passes.push_back(Adam7Pass(pass, width, height));
  for (const Pass& pass : passes) {
    // libpng skips a pass that holds no pixel (of a picture narrower or
    // lower than 5 pixels).
    if (pass.rows == 0 || pass.columns == 0) continue;
    for (png_uint_32 r = 0; r < pass.rows; ++r) {
      if (!ReadOneRow(s.png, row.data())) return Failure(state);
      const png_byte* p = row.data();
      for (png_uint_32 i = 0; i < pass.columns; ++i, p += 8) {
        auto sample = [&](int k) { return unsigned(p[2 * k] << 8 | p[2 * k + 1]); };
        set[i] = Dark(sample(0), sample(1), sample(2)) && Opaque(sample(3));
      }
      pixels(pass.first_row + r * pass.row_step, pass.first, pass.step,
             std::span<const std::uint8_t>(set.data(), pass.columns));
    }
  }
  if (!ReadEnd(s.png)) return Failure(state);
  return {};
}

std::string WritePngSheet(const Sheet& sheet, int scale, const PngOutput& output) {
  WriteState state{&output, ""};
  WriteStructs s;
  s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnWriteError, OnWarning);
  if (!s.png) return "out of memory";
  s.info = png_create_info_struct(s.png);
  if (!s.info) return "out of memory";
  png_set_write_fn(s.png, &state, WriteBytes, FlushBytes);
  std::vector<png_byte> row((std::size_t(sheet.Width) * std::size_t(scale) + 7) / 8);
  if (!WriteImage(s.png, s.info, &sheet, scale, row.data())) return state.message;
  return {};
}

}  // namespace ostrovan::tools
