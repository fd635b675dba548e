#pragma once

// What the reader's and the arrest screen's end-to-end tests share: a mission built with the
// model, handed to the program as a saved file, and the reader's pictures as they should look.

#include <fstream>
#include <string>
#include <vector>

#include "base/utf.h"
#include "platform/gfx/bmp_file.h"
#include "platform/gfx/surface.h"
#include "platform/gfx/text.h"
#include "save/saved_mission.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/shipped_fonts.h"
#include "tests/support/shipped_game.h"
#include "tests/support/taps.h"
#include "ui/layout/reader_layout.h"
#include "ui/reader/reader_layouts.h"

namespace morvane::testing {

inline constexpr gfx::Rect kScreen = layout::kReaderScreen;

// Where the reader's table puts a layout's sheet and its text.
inline gfx::Point SheetAt(ui::ReaderLayout layout) {
  return ui::LookOf(layout).sheetAt;
}
inline gfx::Rect TextIn(ui::ReaderLayout layout) {
  return ui::LookOf(layout).textRect;
}

// A picture placed on the reader, as the player sees it.
struct Placed {
  std::u16string_view name;
  gfx::Point at;
};

// Mission 0 as it starts, in the model, to be changed by a test and loaded by the program.
class ModelMissionTest : public E2eTest {
 protected:
  ModelMissionTest() : data_(MORVANE_TEST_DATA_DIR), game_(ShippedGame(data_)) {
    EXPECT_TRUE(game_ && StartMission(*game_, 0));
  }

  GameState& Game() { return *game_; }

  void MarkEverythingRead() {
    for (Event& event : Game().log.events) event.read = 1;
  }

  // The mission in hand as a saved file, and the script lines that load it from the title or
  // the continue screen.
  std::string SaveAndLoadScript(const std::string& name) {
    std::ofstream(Saves() / name, std::ios::binary) << SavedMissionText(Game());
    return LoadFromTitle(name);
  }

  gfx::Bitmap Picture(std::u16string_view name) const {
    auto path = DataPath(data_, name);
    std::optional<gfx::Bitmap> picture = path ? gfx::LoadBmpFile(*path) : std::nullopt;
    EXPECT_TRUE(picture) << Utf16ToUtf8(name);
    return picture.value_or(gfx::Bitmap(1, 1));
  }

  // The reader as it should look: the background, the pictures in order, then the text on white
  // in its rectangle.
  gfx::Bitmap Expected(const std::vector<Placed>& pictures, std::u16string_view text = {},
                       gfx::Rect textRect = {}) const {
    gfx::Bitmap frame(kScreen.Width(), kScreen.Height());
    gfx::Surface surface(frame);
    surface.Blit(Picture(u"background.bmp"), kScreen, {0, 0});
    for (const Placed& p : pictures) {
      gfx::Bitmap picture = Picture(p.name);
      surface.Blit(picture, picture.Bounds(), p.at);
    }
    gfx::DrawTextInBox(surface, testing::ShippedFonts(), gfx::FontSpec{"Arial", -10, 0}, textRect,
                       text);
    return frame;
  }

  // A memo of the desk: its date, then its text two lines lower.
  gfx::Bitmap ExpectedMemo(const Event& memo) const {
    return Expected({{u"memo2.bmp", SheetAt(ui::ReaderLayout::kMemo)}},
                    Date(memo.day).append(u",\r\n\r\n").append(memo.text),
                    TextIn(ui::ReaderLayout::kMemo));
  }

  // Whether the shot shows `expected`, drawn with its top-left corner at `at`, wherever it
  // covers `area`.
  static bool Shows(const gfx::Bitmap& shot, const gfx::Bitmap& expected, gfx::Rect area,
                    gfx::Point at = {0, 0}) {
    area = area.Intersect(expected.Bounds().Offset(at.x, at.y));
    if (area.Empty()) return false;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (shot.At(x, y) != expected.At(x - at.x, y - at.y)) return false;
      }
    }
    return true;
  }

  std::u16string Date(std::int32_t day) const {
    return std::u16string(DateText(game_->missionIndex, day).View());
  }

  DataFolder data_;
  std::unique_ptr<GameState> game_;
};

}  // namespace morvane::testing
