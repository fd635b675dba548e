#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "platform/speech/speaker.h"
#include "platform/win/input.h"
#include "platform/win/offer.h"

namespace morvane::ui {

// The one focus of the keyboard and the pad, over whatever the windows of the game offer (see
// win::Offer): the arrows move it to the nearest target that way, Tab and Shift+Tab through
// the targets in reading order, wrapping; Enter and Space activate the focused target with a
// tap at it; Page Up and Page Down step through the desk icons and the pad's Start activates
// the options icon. Escape, and any key a text field or a page keeps, goes on to the windows.
// A new screen or dialog takes the focus to its first target (its text field, if it has one);
// a tap takes it to what was tapped. With a speaker, it says the words of each window as they
// show or change, and the label of each target the focus comes to.
class Focus final : public win::FocusModel {
 public:
  Focus(win::WindowSystem& system, const GameState& game);

  // Says what the game shows, when set: nothing is said without one.
  speech::Speaker* speaker = nullptr;

  bool TakeKey(const win::InputEvent& event) override;
  void Refresh(const win::InputEvent* handled) override;

  // The focused target, if any.
  const win::Target* Focused() const;

 private:
  struct Place {
    std::uint32_t window = 0;
    std::u16string label;
    win::Rect rect{};
  };
  struct Flat {
    std::uint32_t window;
    const win::Target* target;
  };

  std::vector<Flat> Targets() const;
  std::optional<std::size_t> Find(const std::vector<Flat>& targets, const Place& place) const;
  void FocusOn(const Flat& target, bool say);
  void Activate(const win::Target& target);
  bool Step(bool forward, bool deskIconsOnly);
  void Say(const std::u16string& text);
  void SayNewWords();
  void PlaceFocus(const std::vector<std::uint32_t>& arrived, bool newPage, bool handled);

  win::WindowSystem& system_;
  const GameState& game_;
  std::vector<win::WindowOffer> offers_;
  GamePhase phase_ = GamePhase::kTitle;
  std::optional<Place> focused_;
  // What was focused under the dropped list or dialog now on top, to come back to.
  std::optional<Place> beneath_;
  // The windows that showed at the last refresh.
  std::set<std::uint32_t> shown_;
  // The words each window said last, while it shows.
  std::map<std::uint32_t, std::u16string> said_;
  std::vector<std::u16string> toSay_;
  // The ring shows once the player has used a key or a button.
  bool keysUsed_ = false;
};

}  // namespace morvane::ui
