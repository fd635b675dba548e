#pragma once

#include <vector>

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

 private:
  // The instructions' picture scrolled: every shown window shows a part of it.
  void RepaintInstructions();
  void OpenInstructions();
  void CloseInstructions();
  void TitleTap(int y);
  void MissionSelectTap(int y);
  void StartMission();
  void ScrollInstructionsBy(int amount);
  void RepaintCard();
  void PaintRecord(DrawContext& dc);
  std::u16string GuidePageWords() const;

  ScreenContext& context_;
  Navigation& navigation_;
  win::Hwnd instructionsScrollBar_;  // only while the instructions are shown
  // What the instructions say, read as they first open.
  std::vector<GuideBlock> guide_;
  bool guideRead_ = false;
  // The index of the mission in hand while the mission select shows others.
  std::int32_t missionInHand_ = 0;
};

}  // namespace morvane::ui
