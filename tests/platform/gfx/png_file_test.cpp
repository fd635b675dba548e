/*
 * Writes a drawn frame as a PNG and has ImageMagick's `convert` report single pixels of it, so a
 * mistake shared by our own writer and reader cannot hide. A second test covers a path that cannot
 * be written.
 */
#include "platform/gfx/png_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/gfx/surface.h"
#include "platform/gfx/text.h"
#include "tests/support/shipped_fonts.h"

namespace morvane::gfx {
namespace {

const std::filesystem::path kTmp = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "png_file";

// ImageMagick reads the file back, so the check does not trust our own encoder.
std::string PixelAsSeenByImageMagick(const std::filesystem::path& png, int x, int y) {
  // The single quotes keep the shell from interpreting the braces and the percent sign.
  std::string command = "convert " + png.string() + " -format '%[pixel:p{" + std::to_string(x) +
                        "," + std::to_string(y) + "}]' info:";
  // If the pipe cannot be opened the answer is an empty string, which fails the caller's
  // comparison.
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buf[128];
  while (pipe != nullptr && std::fgets(buf, sizeof buf, pipe) != nullptr) out += buf;
  if (pipe != nullptr) pclose(pipe);
  return out;
}

TEST(PngFile, WritesAFrameOtherToolsRead) {
  // WritePngFile needs its folder to exist, as the next test shows.
  std::filesystem::create_directories(kTmp);
  Bitmap frame(kScreenWidth, kScreenHeight);
  Surface s(frame);
  s.FillRect({10, 20, 30, 40}, Rgb(255, 0, 0));
  DrawTextLine(s, testing::ShippedFonts(), FontSpec{"Arial", -10, 0}, {40, 40}, u"Screenshot");
  ASSERT_TRUE(WritePngFile(frame, kTmp / "frame.png"));
  // (15, 25) lies inside the red rectangle; (0, 0) is untouched and keeps the white a new Bitmap
  // starts with.
  EXPECT_EQ(PixelAsSeenByImageMagick(kTmp / "frame.png", 15, 25), "srgb(255,0,0)");
  EXPECT_EQ(PixelAsSeenByImageMagick(kTmp / "frame.png", 0, 0), "srgb(255,255,255)");
}

TEST(PngFile, UnwritableFolderFails) {
  EXPECT_FALSE(WritePngFile(Bitmap(2, 2), kTmp / "no_such_folder" / "x.png"));
}

}  // namespace
}  // namespace morvane::gfx
