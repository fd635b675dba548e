// Every text the reader can be handed, at its widest (the widest date, person name, landmark
// and country of the shipped data), fits its box in whole lines: nothing is cut at the foot of
// the sheet or at the portraits' edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/utf.h"
#include "game/names.h"
#include "platform/gfx/shared_font.h"
#include "tests/support/shipped_fonts.h"
#include "tests/support/shipped_game.h"
#include "ui/draw/draw.h"
#include "ui/reader/reader_text.h"

namespace morvane::ui {
namespace {

class ReaderTextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_);
    ASSERT_TRUE(font_);
    NameList names;
    ASSERT_TRUE(LoadNames(names, data_));
    for (std::int32_t i = 0; i < names.count; ++i) KeepWidest(widestName_, names.names[i]);
    for (std::int32_t country = 0; country < kCountryCount; ++country) {
      Locations places;
      ASSERT_TRUE(LoadLocations(places, country, data_));
      for (const Location& place : places) {
        KeepWidest(widestPlace_, place.name);
        for (const Text40& landmark : place.landmarks) KeepWidest(widestLandmark_, landmark);
      }
    }
    // The actor of every item is a person whose name is the widest.
    ASSERT_TRUE(testing::StartMission(*game_, 0));
    for (auto& person : game_->persons) person->name.Assign(widestName_);
    int widestDate = 0;
    for (std::int32_t mission = 0; mission < kMissionCount; ++mission) {
      for (std::int32_t day = 0; day <= kLastDay; ++day) {
        const int width = font_->TextWidth(DateText(mission, day));
        if (width <= widestDate) continue;
        widestDate = width;
        game_->missionIndex = mission;
        dateDay_ = day;
      }
    }
  }

  void KeepWidest(std::u16string& widest, std::u16string_view candidate) const {
    if (font_->TextWidth(candidate) > font_->TextWidth(widest)) widest = candidate;
  }

  // The widest expansion of a template over many draws of its years and countries.
  Text300 WidestExpansion(const LeadTemplate& lead, std::u16string_view replacement) {
    RandomTable random = game_->random;
    Text300 widest;
    for (int draw = 0; draw < 200; ++draw) {
      Text300 text;
      ExpandLead(lead, random, replacement, text);
      if (font_->TextWidth(text) > font_->TextWidth(widest)) widest = text;
    }
    return widest;
  }

  // Draws the item's text, dated at the widest date, with room below its box, and checks that
  // its ink stays inside the box.
  void ExpectFits(ReaderLayout layout, std::u16string_view text) {
    const ReaderLook& look = LookOf(layout);
    Event event;
    event.text.Assign(text);
    event.day = dateDay_;
    Text600 widest = ComposeReaderText(*game_, event, look);
    gfx::Bitmap frame(gfx::kScreenWidth, gfx::kScreenHeight + 200, gfx::kWhite);
    gfx::Surface surface(frame);
    DrawContext dc{surface, data_};
    gfx::Rect roomy = look.textRect;
    roomy.bottom += 200;
    DrawWrappedText(dc, widest, roomy, false);
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x) {
        if (frame.At(x, y) == gfx::kWhite) continue;
        ASSERT_TRUE(look.textRect.Contains({x, y}))
            << "layout " << static_cast<int>(layout) << " ink at " << x << "," << y << ": "
            << Utf16ToUtf8(widest.View());
      }
    }
  }

  DataFolder data_{MORVANE_TEST_DATA_DIR};
  std::unique_ptr<GameState> game_ = testing::ShippedGame(data_);
  const gfx::Font* font_ = gfx::SharedFont(testing::ShippedFonts(), {"Arial", -10, 0});
  std::u16string widestName_;
  std::u16string widestLandmark_;
  std::u16string widestPlace_;
  std::int32_t dateDay_ = 0;
};

TEST_F(ReaderTextFit, EveryLeadTemplateAtItsWidest) {
  for (const LeadTemplate& lead : game_->templates.inFileOrder) {
    Text300 text = WidestExpansion(lead, widestLandmark_);
    if (lead.category == lead_category::kStartingLead) {
      ExpectFits(ReaderLayout::kStartingLead, text);
    } else if (lead.category == lead_category::kLocationLead) {
      ExpectFits(ReaderLayout::kLead, text);
    } else if (lead.category < lead_category::kPlannerRole) {
      ExpectFits(ReaderLayout::kFinding, text);
    }
  }
}

TEST_F(ReaderTextFit, EveryBriefingAndContact) {
  for (const Mission& mission : kMissions) ExpectFits(ReaderLayout::kMemo, mission.briefing);
  ExpectFits(ReaderLayout::kContact, u"Met with " + widestName_ + u" in " + widestPlace_);
}

}  // namespace
}  // namespace morvane::ui
