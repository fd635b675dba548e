#include "ui/titles/title_screens.h"

#include <algorithm>
#include <string>

#include "base/utf.h"
#include "game/mission_generation.h"
#include "game/verdict.h"
#include "game/world.h"
#include "platform/win/controls.h"
#include "platform/win/message_box.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/title_layout.h"
#include "ui/words/words.h"

namespace morvane::ui {

namespace {

// The instructions' scroll bar: the picture's range and the page its thumb stands for.
constexpr int kInstructionsPicturePage = 300;
constexpr int kInstructionsPictureEnd = 2500;
// How far a line and a page move the instructions.
constexpr int kInstructionsLine = 10;
constexpr int kInstructionsPage = 200;
// The last page of the instructions the scroll position can reach.
constexpr int kLastInstructionsPage =
    (kInstructionsPictureEnd - kInstructionsPicturePage) / kInstructionsPage;

// The keys act as the scroll bar's parts do: the arrows a line, Page Up/Down a page.
struct ScrollStep {
  win::ScrollRequest request;
  win::Key key;
  int amount;
};
constexpr ScrollStep kScrollSteps[] = {
    {win::kLineUp, win::Key::kUp, -kInstructionsLine},
    {win::kLineDown, win::Key::kDown, kInstructionsLine},
    {win::kPageUp, win::Key::kPageUp, -kInstructionsPage},
    {win::kPageDown, win::Key::kPageDown, kInstructionsPage},
};

using layout::kBackBand;
using layout::kContinueBand;
using layout::kExitBand;
using layout::kInstructionsBand;
using layout::kLoadBand;
using layout::kMissionCardArea;
using layout::kNewMissionBand;
using layout::kNextBand;
using layout::kSaveBand;
using layout::kStartBand;

// What the keyboard, the pad and the speech are offered on each picture: its bands, labelled
// with the words printed on them, each around the paper strip drawn in it; a tap at the strip's
// middle lies in the band.
win::Target BandTarget(const layout::MenuBand& band) {
  return {.rect = layout::MenuStrip(band.drawnAt), .label = Utf8ToUtf16(band.label)};
}

// How a mission played before went, on the slip under the Next band and in words: by outcome,
// the slip's picture, what is written on it, and what is said.
struct RecordLook {
  MissionOutcome outcome;
  const layout::PictureFile& slip;
  std::u16string_view written;  // followed by the day
  std::u16string_view said;     // followed by the day
};
constexpr RecordLook kRecordLooks[] = {
    {MissionOutcome::kWon, layout::kRecordWonPicture, u"Day ", u"Solved on day "},
    {MissionOutcome::kLostToAttack, layout::kRecordLostPicture, u"The attack, day ",
     u"Lost to the attack on day "},
    {MissionOutcome::kLostByArrest, layout::kRecordLostPicture, u"Wrong arrest, day ",
     u"Lost by a wrong arrest on day "},
};

const RecordLook& LookOf(MissionOutcome outcome) {
  for (const RecordLook& look : kRecordLooks) {
    if (look.outcome == outcome) return look;
  }
  return kRecordLooks[0];
}

std::u16string Number(std::int32_t n) {
  return Utf8ToUtf16(std::to_string(n));
}

// How a record's words are put: written on the slip ("Day 12 · rating A1 · 3 plays") or said
// ("Solved on day 12, rating A1, played 3 times.").
struct RecordPhrasing {
  std::u16string_view RecordLook::*opening;  // followed by the day
  std::u16string_view between;
  std::u16string_view once;         // the plays when there was one
  std::u16string_view beforePlays;  // and around their number when there were more
  std::u16string_view afterPlays;
  std::u16string_view end;
};
constexpr RecordPhrasing kWritten{&RecordLook::written, u" · ", u"1 play", u"", u" plays", u""};
constexpr RecordPhrasing kSaid{&RecordLook::said, u", ",     u"played once",
                               u"played ",        u" times", u"."};

std::u16string RecordWords(const MissionRecord& record, const RecordPhrasing& p) {
  std::u16string words = std::u16string(LookOf(record.outcome).*p.opening) + Number(record.day);
  if (record.outcome == MissionOutcome::kWon) {
    words += std::u16string(p.between) + u"rating " + std::u16string(RatingForDay(record.day));
  }
  words += p.between;
  words += record.plays == 1 ? std::u16string(p.once)
                             : std::u16string(p.beforePlays) + Number(record.plays) +
                                   std::u16string(p.afterPlays);
  return words + std::u16string(p.end);
}

// The mission card by its number and country, and what a tap on it does.
std::u16string CardLabel(const GameState& game) {
  return u"Mission " + Number(game.missionIndex + 1) + u", " +
         std::u16string(kCountries[game.CurrentMission().country].name) + u", take the case";
}

// The mission card as its face reads: number, country and first day, then the briefing, then
// how it went when it was played before.
std::u16string CardWords(const GameState& game, const MissionRecords& records) {
  const Mission& mission = game.CurrentMission();
  std::u16string label = u"Mission " + Number(game.missionIndex + 1) + u", ";
  label += kCountries[mission.country].name;
  label += u", day one ";
  label += DateText(game.missionIndex, 1).View();
  label += u". ";
  label += mission.briefing;
  if (const std::optional<MissionRecord>& record = records[game.missionIndex]) {
    label += u" " + RecordWords(*record, kSaid);
  }
  return label;
}

// A tap on the card at its middle lies in Start's band.
static_assert(kStartBand.Holds((layout::kMissionCard.top + layout::kMissionCard.bottom) / 2));

}  // namespace

void TitleScreens::RepaintInstructions() {
  win::InvalidateScreenArea(context_.system, win::ScreenRect(context_.main), false);
}

void TitleScreens::OpenInstructions() {
  if (!guideRead_) guide_ = ReadGuideWords(context_.game.data);
  guideRead_ = true;
  navigation_.OpenInstructions();
  instructionsScrollBar_ = win::CreateControl(
      context_.main, {.kind = win::ControlKind::kScrollBar, .rect = {225, 0, 245, 300}});
  win::SetScrollRange(instructionsScrollBar_, 0, kInstructionsPictureEnd, kInstructionsPicturePage);
  win::SetScrollPos(instructionsScrollBar_, 1);
  win::UpdateWindow(instructionsScrollBar_);
}

void TitleScreens::CloseInstructions() {
  win::DestroyWindow(instructionsScrollBar_);
  instructionsScrollBar_ = {};
  navigation_.CloseInstructions();
}

void TitleScreens::TitleTap(int y) {
  if (kInstructionsBand.Holds(y)) {
    OpenInstructions();
  } else if (kNewMissionBand.Holds(y)) {
    PlaySound(context_, layout::kNewDaySound.Utf16());
    missionInHand_ = context_.game.missionIndex;
    navigation_.OpenMissionSelect();
  } else if (kLoadBand.Holds(y)) {
    navigation_.LoadMission();
  } else if (kSaveBand.Holds(y)) {
    navigation_.SaveMission();
  } else if (kContinueBand.Holds(y)) {
    if (context_.game.phase == GamePhase::kContinue) navigation_.EnterPlay();
  } else if (kExitBand.Holds(y)) {
    navigation_.ExitGame();
  }
}

// The card of the mission shown, and the slip of its record (or the picture where it has none).
void TitleScreens::RepaintCard() {
  win::InvalidateRect(context_.main, kMissionCardArea, false);
  win::InvalidateRect(context_.main, layout::kRecordSlip, false);
}

void TitleScreens::MissionSelectTap(int y) {
  if (kNextBand.Holds(y)) {
    PlaySound(context_, layout::kCameraSound.Utf16());
    context_.game.missionIndex = (context_.game.missionIndex + 1) % kMissionCount;
    RepaintCard();
    win::UpdateWindow(context_.main);
  } else if (kBackBand.Holds(y)) {
    navigation_.BackToTitle();
  } else if (kStartBand.Holds(y)) {
    StartMission();
  }
}

// A mission that cannot be built leaves everything as it was before the mission select: the
// mission in hand, its index and calendar, and the random cursor; the player is told.
void TitleScreens::StartMission() {
  GameState& game = context_.game;
  const MissionExpected built = StartMissionFromSeed(game, game.missionIndex);
  if (built) {
    navigation_.EnterPlay();
    return;
  }
  game.missionIndex = missionInHand_;
  RepaintCard();
  win::ShowNotice(context_.main, u"Morvane", MissionNotStarted(built.error()));
}

void TitleScreens::Paint(DrawContext& dc) {
  switch (context_.game.phase) {
    case GamePhase::kTitle:
      DrawBitmap(dc, layout::kStartupPicture.name.Utf16(), 0, 0);
      break;
    case GamePhase::kMissionSelect:
      DrawBitmap(dc, layout::kSelectMissionPicture.name.Utf16(), 0, 0);
      DrawBitmap(dc, context_.game.CurrentMission().bitmap, layout::kMissionCard.left,
                 layout::kMissionCard.top);
      PaintRecord(dc);
      break;
    case GamePhase::kContinue:
      DrawBitmap(dc, layout::kStartupPicture.name.Utf16(), 0, 0);
      DrawBitmap(dc, layout::kContinueMissionPicture.name.Utf16(), 0, kContinueBand.drawnAt);
      break;
    case GamePhase::kInstructions:
      DrawBitmap(dc, layout::kInstructionsPicture.name.Utf16(), 0,
                 -win::ScrollPos(instructionsScrollBar_));
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

// A mission played before shows how it went on a slip under the Next band; an unplayed one
// shows the picture alone.
void TitleScreens::PaintRecord(DrawContext& dc) {
  const std::optional<MissionRecord>& record = context_.records[context_.game.missionIndex];
  if (!record) return;
  const gfx::Rect& slip = layout::kRecordSlip;
  DrawBitmap(dc, LookOf(record->outcome).slip.name.Utf16(), slip.left, slip.top);
  DrawTextAt(dc, layout::kRecordWordsAt.x, layout::kRecordWordsAt.y, RecordWords(*record, kWritten),
             8, 0);
}

void TitleScreens::Tap(win::Point point) {
  switch (context_.game.phase) {
    case GamePhase::kTitle:
    case GamePhase::kContinue:
      TitleTap(point.y);
      break;
    case GamePhase::kMissionSelect:
      MissionSelectTap(point.y);
      break;
    case GamePhase::kInstructions:
      CloseInstructions();
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

void TitleScreens::MakeOffer(win::Offer& offer) {
  switch (context_.game.phase) {
    case GamePhase::kTitle:
    case GamePhase::kContinue:
      offer.words = context_.game.phase == GamePhase::kTitle ? u"Morvane, title page"
                                                             : u"Morvane, continue page";
      for (const layout::MenuBand& b : layout::kTitleBands) {
        offer.targets.push_back(BandTarget(b));
      }
      if (context_.game.phase == GamePhase::kContinue)
        offer.targets.push_back(BandTarget(kContinueBand));
      break;
    case GamePhase::kMissionSelect:
      // The card changes with Next: the words carry it, on a line of its own, so that it
      // alone is heard at once. The card's own label names it and what a tap on it does.
      offer.words = u"Mission files.\n" + CardWords(context_.game, context_.records);
      offer.targets.push_back(BandTarget(kBackBand));
      offer.targets.push_back({.rect = layout::kMissionCard, .label = CardLabel(context_.game)});
      offer.targets.push_back(BandTarget(kNextBand));
      break;
    case GamePhase::kInstructions:
      // The page scrolled to on a line of its own: each page is said as it is reached.
      offer.words =
          u"How to play. Up and Down scroll, Page Up and Page Down by the page." + GuidePageWords();
      offer.targets.push_back({.rect = {0, 0, 225, 320}, .label = u"Close this guide"});
      for (const ScrollStep& step : kScrollSteps) offer.ownKeys.push_back(step.key);
      break;
    case GamePhase::kPlaying:
    case GamePhase::kMissionOver:
      break;
  }
}

// The guide is said a page at a time, a page being as far as Page Down scrolls: the page the
// scroll position lies on, and on it every block starting there; the last page the position
// can reach holds the rest.
std::u16string TitleScreens::GuidePageWords() const {
  if (guide_.empty()) return {};
  auto pageOf = [](int row) {
    return std::clamp(row / kInstructionsPage, 0, kLastInstructionsPage);
  };
  const int page = pageOf(win::ScrollPos(instructionsScrollBar_));
  std::u16string words =
      u"\nPage " + Number(page + 1) + u" of " + Number(kLastInstructionsPage + 1) + u".";
  for (const GuideBlock& block : guide_) {
    if (pageOf(block.top) == page) words += u" " + block.words;
  }
  return words;
}

void TitleScreens::Scroll(const win::Message& message) {
  if (message.control != instructionsScrollBar_ || !message.control) return;
  if (message.code == win::kThumbPosition || message.code == win::kThumbTrack) {
    win::SetScrollPos(instructionsScrollBar_, static_cast<std::int16_t>(message.position));
    RepaintInstructions();
    return;
  }
  const auto step = std::find_if(std::begin(kScrollSteps), std::end(kScrollSteps),
                                 [&](const ScrollStep& s) { return s.request == message.code; });
  if (step != std::end(kScrollSteps)) ScrollInstructionsBy(step->amount);
}

void TitleScreens::ScrollInstructionsBy(int amount) {
  win::SetScrollPos(instructionsScrollBar_, win::ScrollPos(instructionsScrollBar_) + amount);
  RepaintInstructions();
}

void TitleScreens::Key(win::Key key) {
  // Escape goes back from the mission files as their first band does.
  if (context_.game.phase == GamePhase::kMissionSelect && key == win::Key::kEscape) {
    navigation_.BackToTitle();
    return;
  }
  if (context_.game.phase != GamePhase::kInstructions) return;
  if (key == win::Key::kEscape) {
    CloseInstructions();
    return;
  }
  const auto step = std::find_if(std::begin(kScrollSteps), std::end(kScrollSteps),
                                 [&](const ScrollStep& s) { return s.key == key; });
  if (step != std::end(kScrollSteps)) ScrollInstructionsBy(step->amount);
}

// Anywhere over the instructions the wheel scrolls them, a line a notch.
bool TitleScreens::Wheel(int notches) {
  if (context_.game.phase != GamePhase::kInstructions) return false;
  ScrollInstructionsBy(notches * kInstructionsLine);
  return true;
}

}  // namespace morvane::ui
