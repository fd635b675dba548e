// What one paint costs: a full-screen picture read from its file and copied, plainly or with
// white left out, and a paragraph wrapped into the reader's text rectangle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "tests/platform/bmp_bytes.h"
#include "ui/draw/draw.h"

namespace morvane::ui {
namespace {

const std::filesystem::path kDir = std::filesystem::path(MORVANE_BENCH_TMP_DIR) / "draw";

// A 240 × 240 picture with a white border, as the map icons and sheets have.
const DataFolder& Data() {
  static const DataFolder data = [] {
    gfx::Bitmap picture(240, 240, gfx::kWhite);
    for (int y = 20; y < 220; ++y) {
      for (int x = 20; x < 220; ++x) picture.Set(x, y, gfx::Rgb(x, y, (x * y) & 0xFF));
    }
    const std::filesystem::path file = kDir / "map.bmp";
    gfx::testing::WriteBytes(file, gfx::testing::Bmp24(picture));
    // Dated back as an installed picture is: a file written moments ago is decoded at each draw.
    std::filesystem::last_write_time(
        file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    return DataFolder(kDir);
  }();
  return data;
}

void PlainCopyInMemory(benchmark::State& state) {
  gfx::Bitmap picture(240, 240, gfx::kBlack);
  gfx::Bitmap frame(gfx::kScreenWidth, gfx::kScreenHeight);
  gfx::Surface surface(frame);
  for (auto _ : state) {
    surface.Blit(picture, picture.Bounds(), {0, 0});
    benchmark::DoNotOptimize(frame.Row(0));
  }
}
BENCHMARK(PlainCopyInMemory);

template <int (*Draw)(DrawContext&, std::u16string_view, int, int)>
void CopyFromFile(benchmark::State& state) {
  gfx::Bitmap frame(gfx::kScreenWidth, gfx::kScreenHeight);
  gfx::Surface surface(frame);
  DrawContext dc{surface, Data()};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Draw(dc, u"map.bmp", 0, 0));
  }
}
BENCHMARK(CopyFromFile<DrawBitmap>)->Name("PlainCopyFromFile");
BENCHMARK(CopyFromFile<DrawKeyedBitmap>)->Name("KeyedCopyFromFile");

void WrappedParagraphInReader(benchmark::State& state) {
  const std::u16string text =
      u"Re: Dispatch from the field\r\n\r\nThe subject left the flat on the Rue de la Paix at "
      u"nine, took the metro to the station and met a man in a grey coat at the newspaper "
      u"stand. They spoke for ten minutes. The man left a parcel under the bench and walked "
      u"away towards the river. Our watcher could not follow both; the subject went home.";
  gfx::Bitmap frame(gfx::kScreenWidth, gfx::kScreenHeight);
  gfx::Surface surface(frame);
  // The shipped fonts: the picture's scratch folder has none, and text drawn there draws nothing.
  const DataFolder data(MORVANE_BENCH_DATA_DIR);
  DrawContext dc{surface, data};
  DrawWrappedText(dc, text, {40, 60, 195, 220}, false);
  if (frame == gfx::Bitmap(gfx::kScreenWidth, gfx::kScreenHeight)) {
    state.SkipWithError("no text drawn: the data folder has no fonts");
  }
  for (auto _ : state) {
    DrawWrappedText(dc, text, {40, 60, 195, 220}, false);
    benchmark::DoNotOptimize(frame.Row(60));
  }
}
BENCHMARK(WrappedParagraphInReader);

}  // namespace
}  // namespace morvane::ui
