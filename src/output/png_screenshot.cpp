#include "output/png_screenshot.h"

#include <png.h>

#include "base/palette.h"
#include "output/scaled_rows.h"

namespace tessal {

namespace {

// libpng's own handlers would print to standard error, which is kept for
// the program's own lines; the output file keeps the system's reason.
[[noreturn]] void stopWriting(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void writeBytes(png_structp png, png_bytep bytes, png_size_t count) {
    if (!static_cast<OutputFile*>(png_get_io_ptr(png))->write(bytes, count)) {
        png_error(png, "write");
    }
}

void flushBytes(png_structp /*png*/) {}

}  // namespace

bool writePngScreenshot(OutputFile& output, const IndexedPicture& picture, PixelBlock block,
                        const Rgb (&colours)[4]) {
    if (picture.width * block.wide > widestScaledRow) {
        return false;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stopWriting, ignoreWarning);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports write errors by longjmp; nothing with a destructor lives
    // between here and the end of the writing below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, writeBytes, flushBytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width * block.wide),
                 static_cast<png_uint_32>(picture.height * block.tall), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Indexed pictures compress best unfiltered. Where each row is repeated
    // for a block's height, the up filter turns the repeats into zeros: a
    // quarter smaller at --picture-scale 4, half at 16, in the same time
    // (letting libpng choose per row between the two saves a tenth more for
    // a fifth more time). zlib's middle level: the highest saves an eighth of
    // a 1.3 KB screenshot for six times the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, block.tall > 1 ? PNG_FILTER_UP : PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    png_color entries[4];
    for (int i = 0; i < 4; ++i) {
        entries[i] = {colours[i].red, colours[i].green, colours[i].blue};
    }
    png_set_PLTE(png, info, entries, 4);
    png_write_info(png, info);
    std::uint8_t scaledRow[widestScaledRow];  // read only before any longjmp
    for (int row = 0; row < picture.height; ++row) {
        widenRow(picture.row(row), picture.width, block.wide, scaledRow);
        for (int repeat = 0; repeat < block.tall; ++repeat) {
            png_write_row(png, scaledRow);
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return output.flush();
}

}  // namespace tessal
