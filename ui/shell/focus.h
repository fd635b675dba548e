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
// A new screen or dialog takes the focus to its first target (its text field, or an open
// list's current choice, if it has one); going back from it returns the focus to where it was
// when the screen or dialog came; a tap takes it to what was tapped, and hides the ring until a
// key or a button is used again. A text longer than its box scrolls a line by Up and Down while
// it has the focus. With a speaker, it says the words of each window as they show or change,
// and the label of each target the focus comes to, once: a label just said as words is not
// said again.
class Focus final : public win::FocusModel {
 public:
  Focus(win::WindowSystem& system, const GameState& game);

  // Says what the game shows, when set: nothing is said without one.
  speech::Speaker* speaker = nullptr;

  bool TakeKey(const win::InputEvent& event) override;
  void Refresh(const win::InputEvent* handled) override;
  void Announce(std::u16string words) override;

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
  // Where the focus was when a screen, a page, a dialog or a list came over it: what showed
  // then, and what came, so that once what came has gone the focus goes back there.
  struct Left {
    Place place;
    GamePhase phase;
    std::set<std::uint32_t> shown;
    std::set<std::uint32_t> came;
    GamePhase cameInPhase;
  };

  std::vector<Flat> Targets() const;
  std::optional<std::size_t> Find(const std::vector<Flat>& targets, const Place& place) const;
  void FocusOn(const Flat& target, bool say);
  void Activate(const win::Target& target);
  bool Step(bool forward, bool deskIconsOnly);
  bool ScrollFocusedList(bool down);
  void Say(const std::u16string& text);
  std::vector<std::u16string> NewWords();
  void PlaceFocus(const std::vector<std::uint32_t>& arrived, bool newPage, bool handled,
                  const std::set<std::uint32_t>& shownBefore, GamePhase phaseBefore);
  std::optional<std::size_t> ReturnTo(const std::vector<Flat>& targets,
                                      const std::vector<std::uint32_t>& arrived);

  win::WindowSystem& system_;
  const GameState& game_;
  std::vector<win::WindowOffer> offers_;
  GamePhase phase_ = GamePhase::kTitle;
  std::optional<Place> focused_;
  // Where the focus was under each screen, page, dialog or list that came over it, the latest
  // last.
  std::vector<Left> left_;
  // The windows that showed at the last refresh.
  std::set<std::uint32_t> shown_;
  // The words each window said last, while it shows.
  std::map<std::uint32_t, std::u16string> said_;
  std::vector<std::u16string> toSay_;
  std::vector<std::u16string> announced_;
  // The ring shows once the player has used a key or a button.
  bool keysUsed_ = false;
};

}  // namespace morvane::ui
