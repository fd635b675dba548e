/*
 * Turns a bitmap into PNG bytes and back. Writing packs the pixels to three bytes each, builds a
 * table of row pointers, lets libpng append the encoded stream to a string, and hands that string
 * to WriteFileAtomically only when encoding succeeded. Reading uses libpng's simplified interface,
 * where the format must be set between the begin and finish calls, and drops the alpha byte.
 */
#include "platform/gfx/png_file.h"

#include <png.h>

#include <string>
#include <vector>

#include "platform/services/services.h"

namespace morvane::gfx {
namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; this function holds no C++ object that needs unwinding
// between setjmp and the calls that may jump.
bool EncodePng(const Bitmap& bitmap, const std::vector<png_bytep>& rows, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a libpng call below jumps back here with a non-zero value, so this branch frees
  // the structs both for a null info and for a failure halfway through encoding.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngFile(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (bitmap.Empty()) return false;
  std::vector<png_byte> pixels;
  pixels.reserve(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      Color c = bitmap.At(x, y);
      // Red goes first, as PNG expects; each cast keeps the low eight bits, so 0x112233 becomes
      // the bytes 0x11, 0x22, 0x33.
      pixels.insert(pixels.end(), {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                                   static_cast<png_byte>(c)});
    }
  }
  // The row pointers are taken only once pixels is full, because growing it could move its buffer.
  std::vector<png_bytep> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    rows.push_back(pixels.data() + static_cast<std::size_t>(y) * bitmap.Width() * 3);
  }
  std::string encoded;
  return EncodePng(bitmap, rows, encoded) &&
         services::WriteFileAtomically(path, encoded).has_value();
}

std::optional<Bitmap> ReadPngFile(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
  constexpr png_uint_32 kMaxSide = 1u << 14;
  // Checked before the allocation below: sides of at most 16384 cap the buffer at 1 GiB and fit in
  // an int.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
  // The row stride of 0 asks for rows without padding, which the index y * width + x below relies
  // on.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.Set(x, y, pixels[static_cast<std::size_t>(y) * bitmap.Width() + x] & 0xFFFFFF);
    }
  }
  return bitmap;
}

}  // namespace morvane::gfx
