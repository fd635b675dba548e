#include "platform/gfx/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/platform/bmp_bytes.h"

namespace morvane::gfx {
namespace {

using testing::Bmp24;
using testing::PutLe;
using testing::WriteBytes;

const std::filesystem::path kTmp = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "bmp_file";

Bitmap Sample() {
  Bitmap b(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) b.Set(x, y, Rgb(40 * x, 100 * y, 7));
  }
  return b;
}

TEST(BmpFile, ReadsWhatWasWrittenTopRowFirst) {
  WriteBytes(kTmp / "plain.bmp", Bmp24(Sample()));
  std::optional<Bitmap> loaded = LoadBmpFile(kTmp / "plain.bmp");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, Sample());
}

TEST(BmpFile, MissingFileYieldsNothing) {
  EXPECT_FALSE(LoadBmpFile(kTmp / "no_such.bmp"));
}

// ImageMagick writes the variants a paint program would: palettes of 1, 4 and 8 bits, RLE,
// 16-bit bit fields, 24 bits, 32 bits with an alpha mask, and the old OS/2-style header.
TEST(BmpFile, ReadsTheVariantsImageMagickWrites) {
  std::filesystem::create_directories(kTmp);
  const std::filesystem::path source = kTmp / "source.bmp";
  WriteBytes(source, Bmp24(Sample()));
  struct Variant {
    const char* options;
    bool exactColours;
  };
  const Variant variants[] = {
      {"-type bilevel BMP3:", false},
      {"-colors 16 -type palette BMP3:", false},
      {"-type palette BMP3:", true},
      {"-type palette -compress RLE BMP3:", true},
      {"-define bmp:subtype=RGB565 BMP:", false},
      {"-type truecolor BMP3:", true},
      {"-type truecolormatte BMP:", true},
      {"BMP2:", true},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.options);
    const std::filesystem::path out = kTmp / "variant.bmp";
    std::filesystem::remove(out);
    std::string command =
        "convert " + source.string() + " " + v.options + out.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::optional<Bitmap> loaded = LoadBmpFile(out);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 5);
    EXPECT_EQ(loaded->Height(), 3);
    if (v.exactColours) {
      EXPECT_EQ(*loaded, Sample());
    }
  }
}

// Damaged files are refused, and the sanitizers see nothing read out of bounds.
TEST(BmpFile, RefusesTruncatedAndLyingFiles) {
  const std::string good = Bmp24(Sample());
  struct Damage {
    const char* what;
    std::string bytes;
  };
  auto patched = [&good](std::size_t at, std::uint32_t value, int bytes) {
    std::string b = good;
    PutLe(b, at, value, bytes);
    return b;
  };
  const Damage damages[] = {
      {"empty", ""},
      {"signature only", good.substr(0, 2)},
      {"file header only", good.substr(0, 14)},
      {"half the info header", good.substr(0, 30)},
      {"headers without pixels", good.substr(0, 54)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"wrong signature", "XY" + good.substr(2)},
      {"pixels offset past the end", patched(10, 100000, 4)},
      {"huge width", patched(18, 0x7FFFFFFF, 4)},
      {"huge height", patched(22, 0x7FFFFFFF, 4)},
      {"negative width", patched(18, 0xFFFFFFFB, 4)},
      {"most negative height", patched(22, 0x80000000, 4)},
      {"zero bits per pixel", patched(28, 0, 2)},
      {"seven bits per pixel", patched(28, 7, 2)},
      {"64 bits per pixel", patched(28, 64, 2)},
      {"info header size past the end", patched(14, 0xFFFFFFF0, 4)},
      {"unknown compression", patched(30, 99, 4)},
      {"palette of 8 bits without palette", patched(28, 8, 2)},
      {"huge palette count", patched(46, 0xFFFFFFFF, 4)},
      {"RLE8 on 24 bits", patched(30, 1, 4)},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    WriteBytes(kTmp / "damaged.bmp", d.bytes);
    EXPECT_FALSE(LoadBmpFile(kTmp / "damaged.bmp"));
  }
}

// RLE runs that point past the picture's rows and columns: whatever the loader makes of them,
// it writes nothing outside the picture.
TEST(BmpFile, RleRunsPastThePictureStayInside) {
  std::string b = Bmp24(Bitmap(4, 2)).substr(0, 54);
  PutLe(b, 28, 8, 2);
  PutLe(b, 30, 1, 4);  // RLE8
  PutLe(b, 46, 2, 4);  // two palette entries
  b += std::string(8, '\0');
  b += std::string("\xFF\x01", 2);          // a run of 255 pixels in a 4-pixel row
  b += std::string("\x00\x02\xFF\xFF", 4);  // a move far past the picture
  b += std::string("\x00\xFF", 2) + std::string(255, '\x01');  // an absolute run too long
  b += std::string("\x00\x01", 2);                             // end of bitmap
  PutLe(b, 10, 54 + 8, 4);
  PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  WriteBytes(kTmp / "rle.bmp", b);
  std::optional<Bitmap> loaded = LoadBmpFile(kTmp / "rle.bmp");
  if (loaded) {
    EXPECT_EQ(loaded->Width(), 4);
  }
}

// A 2-10-10-10 bit-field picture, one row of `width` pixels whose red is the column's low byte.
std::string TenBitRow(int width) {
  constexpr std::size_t kPixelsAt = 14 + 56;
  std::string b(kPixelsAt + 4 * static_cast<std::size_t>(width), '\0');
  b[0] = 'B';
  b[1] = 'M';
  PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  PutLe(b, 10, kPixelsAt, 4);
  PutLe(b, 14, 56, 4);
  PutLe(b, 18, static_cast<std::uint32_t>(width), 4);
  PutLe(b, 22, 1, 4);
  PutLe(b, 26, 1, 2);
  PutLe(b, 28, 32, 2);
  PutLe(b, 30, 3, 4);  // bit fields
  const std::uint32_t masks[] = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
  for (int i = 0; i < 4; ++i) PutLe(b, 54 + 4 * i, masks[i], 4);
  for (int x = 0; x < width; ++x) {
    PutLe(b, kPixelsAt + 4 * static_cast<std::size_t>(x),
          static_cast<std::uint32_t>(x & 0xFF) << 22, 4);
  }
  return b;
}

// SDL's conversion of such a picture reads outside it once a side reaches 32768 pixels: the
// longest side accepted is one pixel shorter, and that one keeps its colours to the last column.
TEST(BmpFile, APictureOf32768PixelsOnASideIsRefused) {
  std::optional<Bitmap> longest = LoadBmpBytes(TenBitRow(32767));
  ASSERT_TRUE(longest);
  for (int x : {0, 1, 255, 32766}) EXPECT_EQ(longest->At(x, 0), Rgb(x & 0xFF, 0, 0)) << x;
  EXPECT_FALSE(LoadBmpBytes(TenBitRow(32768)));
}

// A compressed file of a few bytes may claim any size; beyond what any screen shows it is
// refused before memory is taken for it.
TEST(BmpFile, RefusesHugeCompressedPictures) {
  std::string b = Bmp24(Bitmap(1, 1)).substr(0, 54);
  PutLe(b, 28, 8, 2);
  PutLe(b, 30, 1, 4);  // RLE8
  PutLe(b, 46, 2, 4);
  b += std::string(8, '\0') + std::string("\x00\x01", 2);  // palette, end of bitmap
  PutLe(b, 10, 54 + 8, 4);
  PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  for (std::uint32_t side : {64u, 4096u, 30000u}) {
    PutLe(b, 18, side, 4);
    PutLe(b, 22, side, 4);
    WriteBytes(kTmp / "huge.bmp", b);
    EXPECT_EQ(LoadBmpFile(kTmp / "huge.bmp").has_value(), side * side <= (1u << 24)) << side;
  }
}

}  // namespace
}  // namespace morvane::gfx
