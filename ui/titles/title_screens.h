#pragma once

#include <vector>

#include "game/game_phase.h"
#include "ui/screen/navigation.h"
#include "ui/screen/screen.h"
#include "ui/screen/screen_context.h"
#include "ui/titles/guide_words.h"

namespace morvane::ui {

// The full-screen pictures of the title, the mission select, the continue screen and the
// instructions, and the bands a tap on them falls in. They take every window of the game
// while no mission is in play.
class TitleScreens final : public Screen {
 public:
  TitleScreens(ScreenContext& context, Navigation& navigation)
      : context_(context), navigation_(navigation) {}
  win::Hwnd Window() const override { return {}; }
  void Paint(DrawContext& dc) override;
  void Tap(win::Point point) override;
  // The instructions' scroll bar was used.
  void Scroll(const win::Message& message) override;
  // Arrows and Page Up/Down scroll the instructions, Escape closes them.
  void Key(win::Key key) override;
  bool Wheel(int notches) override;
  // The bands of the picture shown, each labelled with its own text.
  void MakeOffer(win::Offer& offer) override;
  // The phase the instructions return to.
  GamePhase PhaseBehindInstructions() const { return savedPhase_; }

 private:
  // Repaints every shown window, the screens over the top area too.
  void RepaintScreen(bool erase);
  void EnterPlay();
  void OpenInstructions();
  void CloseInstructions();
  void TitleTap(int y);
  void MissionSelectTap(int y);
  void BackToTitle();
  void StartMission();
  void ScrollInstructionsBy(int amount);
  void RepaintCard();
  void PaintRecord(DrawContext& dc);
  std::u16string GuidePageWords() const;

  ScreenContext& context_;
  Navigation& navigation_;
  win::Hwnd instructionsScrollBar_;           // only while the instructions are shown
  GamePhase savedPhase_ = GamePhase::kTitle;  // where the instructions return to
  // What the instructions say, read as they first open.
  std::vector<GuideBlock> guide_;
  bool guideRead_ = false;
  // The index of the mission in hand while the mission select shows others.
  std::int32_t missionInHand_ = 0;
};

}  // namespace morvane::ui
