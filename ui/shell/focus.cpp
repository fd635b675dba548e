#include "ui/shell/focus.h"

#include <algorithm>
#include <utility>

#include "base/utf.h"
#include "platform/win/window_system.h"
#include "ui/screen/spoken.h"
#include "ui/shell/focus_moves.h"

namespace morvane::ui {
namespace {

using Kind = win::Target::Kind;

bool IsDeskIcon(const win::Target& t) {
  return t.kind == Kind::kDeskIcon || t.kind == Kind::kOptionsIcon;
}

std::vector<gfx::Rect> RectsOf(const auto& targets) {
  std::vector<gfx::Rect> rects;
  for (const auto& t : targets) rects.push_back(t.target->rect);
  return rects;
}

std::optional<Direction> DirectionOf(win::Key key) {
  switch (key) {
    case win::Key::kLeft:
      return Direction::kLeft;
    case win::Key::kRight:
      return Direction::kRight;
    case win::Key::kUp:
      return Direction::kUp;
    case win::Key::kDown:
      return Direction::kDown;
    default:
      return std::nullopt;
  }
}

// Every window that shows now.
std::set<std::uint32_t> ShownWindows(const win::WindowSystem& system) {
  std::set<std::uint32_t> shown;
  auto walk = [&](auto&& self, std::uint32_t id) -> void {
    const win::WindowData* w = system.Find(id);
    if (!w || !w->visible) return;
    shown.insert(id);
    for (std::uint32_t child : w->children) self(self, child);
  };
  walk(walk, system.MainId());
  return shown;
}

// `now` from the line where it first differs from `before`: what a listener who heard
// `before` has not heard yet.
std::u16string FromFirstChange(std::u16string_view before, std::u16string_view now) {
  std::size_t at = 0;
  while (at < now.size() && at < before.size() && now[at] == before[at]) ++at;
  if (at == now.size()) return {};
  const std::size_t lineEnd = at == 0 ? std::u16string_view::npos : now.rfind(u'\n', at - 1);
  return std::u16string(now.substr(lineEnd == std::u16string_view::npos ? 0 : lineEnd + 1));
}

}  // namespace

Focus::Focus(win::WindowSystem& system, const GameState& game) : system_(system), game_(game) {}

std::vector<Focus::Flat> Focus::Targets() const {
  std::vector<Flat> flat;
  for (const win::WindowOffer& o : offers_) {
    for (const win::Target& t : o.offer.targets) flat.push_back({o.window, &t});
  }
  const std::vector<gfx::Rect> rects = RectsOf(flat);
  std::vector<Flat> ordered;
  for (std::size_t i : ReadingOrder(rects)) ordered.push_back(flat[i]);
  return ordered;
}

std::optional<std::size_t> Focus::Find(const std::vector<Flat>& targets, const Place& place) const {
  // The same label in the same window; else, for a label that tells a state that changed, the
  // same place in it.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].window == place.window && targets[i].target->label == place.label) return i;
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].window == place.window && targets[i].target->rect == place.rect) return i;
  }
  return std::nullopt;
}

const win::Target* Focus::Focused() const {
  if (!focused_) return nullptr;
  std::vector<Flat> targets = Targets();
  std::optional<std::size_t> at = Find(targets, *focused_);
  return at ? targets[*at].target : nullptr;
}

void Focus::FocusOn(const Flat& target, bool say) {
  focused_ = Place{target.window, target.target->label, target.target->rect};
  if (say) Say(target.target->label);
}

void Focus::Activate(const win::Target& target) {
  const win::Point at = target.TapPoint();
  win::DeliverInput(system_, {.kind = win::InputEvent::Kind::kDown, .point = at});
  win::DeliverInput(system_, {.kind = win::InputEvent::Kind::kUp, .point = at});
}

bool Focus::Step(bool forward, bool deskIconsOnly) {
  std::vector<Flat> targets = Targets();
  if (deskIconsOnly) std::erase_if(targets, [](const Flat& f) { return !IsDeskIcon(*f.target); });
  if (targets.empty()) return false;
  std::optional<std::size_t> at = focused_ ? Find(targets, *focused_) : std::nullopt;
  const std::size_t n = targets.size();
  const std::size_t next = !at ? (forward ? 0 : n - 1) : (*at + (forward ? 1 : n - 1)) % n;
  FocusOn(targets[next], true);
  return true;
}

bool Focus::TakeKey(const win::InputEvent& event) {
  const win::Key key =
      event.kind == win::InputEvent::Kind::kPad ? win::KeyOfPadButton(event.pad) : event.key;
  if (key == win::Key::kNone || key == win::Key::kBackspace || key == win::Key::kEscape)
    return false;
  keysUsed_ = true;
  for (const win::WindowOffer& o : offers_) {
    if (std::find(o.offer.ownKeys.begin(), o.offer.ownKeys.end(), key) != o.offer.ownKeys.end())
      return false;
  }
  const win::Target* focused = Focused();
  const bool typing = focused && focused->kind == Kind::kTextField;
  if (typing && (key == win::Key::kEnter || key == win::Key::kUp || key == win::Key::kDown))
    return false;
  if (focused && focused->kind == Kind::kScrollText &&
      (key == win::Key::kUp || key == win::Key::kDown)) {
    // A notch of the wheel over the text: a line.
    win::SendMessage(system_.Handle(focused_->window),
                     {.kind = win::MessageKind::kWheel, .position = key == win::Key::kUp ? -1 : 1});
    return true;
  }
  switch (key) {
    case win::Key::kEnter:
    case win::Key::kSpace:
      if (!focused) return false;
      Activate(*focused);
      return true;
    case win::Key::kTab:
    case win::Key::kShiftTab:
      Step(key == win::Key::kTab, false);
      return true;
    case win::Key::kPageUp:
    case win::Key::kPageDown:
      return Step(key == win::Key::kPageDown, true);
    case win::Key::kOptions:
      for (const Flat& f : Targets()) {
        if (f.target->kind == Kind::kOptionsIcon) {
          Activate(*f.target);
          break;
        }
      }
      return true;
    default:
      break;
  }
  const std::optional<Direction> direction = DirectionOf(key);
  if (!direction) return false;
  std::vector<Flat> targets = Targets();
  if (targets.empty()) return false;
  if (!focused) {
    FocusOn(targets.front(), true);
    return true;
  }
  const std::vector<gfx::Rect> rects = RectsOf(targets);
  const std::optional<std::size_t> next = NearestToward(rects, focused->rect, *direction);
  const bool upOrDown = *direction == Direction::kUp || *direction == Direction::kDown;
  if (upOrDown && (!next || targets[*next].window != focused_->window) &&
      ScrollFocusedList(*direction == Direction::kDown))
    return true;
  if (next) FocusOn(targets[*next], true);
  return true;
}

// At the top or bottom row of a list that scrolls, Up or Down scrolls it a line: the focus
// stays where it is, on the row that came there. False when nothing came.
bool Focus::ScrollFocusedList(bool down) {
  const Place was = *focused_;
  const win::Message wheel{.kind = win::MessageKind::kWheel, .position = down ? 1 : -1};
  if (win::SendMessage(system_.Handle(was.window), wheel) == 0) return false;
  offers_ = win::CollectOffers(system_);
  for (const Flat& f : Targets()) {
    if (f.window == was.window && f.target->rect == was.rect && f.target->label != was.label) {
      FocusOn(f, true);
      return true;
    }
  }
  return false;
}

void Focus::Refresh(const win::InputEvent* handled) {
  // A tap takes the focus to what it tapped, before whatever the tap opened is looked at.
  if (handled && (handled->kind == win::InputEvent::Kind::kDown ||
                  handled->kind == win::InputEvent::Kind::kDoubleTap)) {
    for (const Flat& f : Targets()) {
      if (f.target->rect.Contains(handled->point)) FocusOn(f, false);
    }
  }
  // The stylus, the mouse or a finger: the ring goes until a key or a button again.
  if (handled && handled->kind != win::InputEvent::Kind::kKey &&
      handled->kind != win::InputEvent::Kind::kPad &&
      handled->kind != win::InputEvent::Kind::kText &&
      handled->kind != win::InputEvent::Kind::kDialogAnswer)
    keysUsed_ = false;
  offers_ = win::CollectOffers(system_);
  // What came into view: a screen, a dialog, a dropped list; not a control enabled, nor a
  // screen seen again as a list or a dialog over it goes.
  const std::set<std::uint32_t> shown = ShownWindows(system_);
  std::vector<std::uint32_t> arrived;
  for (const win::WindowOffer& o : offers_) {
    if (!o.offer.targets.empty() && !shown_.contains(o.window)) arrived.push_back(o.window);
  }
  const std::set<std::uint32_t> shownBefore = std::exchange(shown_, shown);
  const GamePhase phaseBefore = std::exchange(phase_, game_.phase);
  const std::vector<std::u16string> words = NewWords();
  PlaceFocus(arrived, phase_ != phaseBefore, handled != nullptr, shownBefore, phaseBefore);
  // A label just heard as words (a scrolling text's) is not said twice.
  std::erase_if(toSay_, [&](const std::u16string& label) {
    return std::find(words.begin(), words.end(), label) != words.end();
  });
  // What the input brought that no window shows, after what came into view.
  toSay_.insert(toSay_.begin(), announced_.begin(), announced_.end());
  announced_.clear();
  toSay_.insert(toSay_.begin(), words.begin(), words.end());

  const win::Target* focused = Focused();
  system_.focusRing = keysUsed_ && focused ? std::optional(focused->rect) : std::nullopt;
  if (speaker && !toSay_.empty()) {
    speaker->Hush();
    // One utterance a line: a text's line breaks (a dossier entry's) become pauses.
    for (const std::u16string& text : toSay_) speaker->Say(Utf16ToUtf8(Spoken(text)));
  }
  toSay_.clear();
}

std::vector<std::u16string> Focus::NewWords() {
  // The words of windows that came into view or changed, in window order. A window under a
  // dropped list or a dialog still shows: it keeps what it said, so that it does not say it
  // again when the list or the dialog goes. Of words that changed, only what changed is said.
  std::vector<std::u16string> words;
  std::map<std::uint32_t, std::u16string> said;
  for (const auto& [window, text] : said_) {
    if (shown_.contains(window)) said[window] = text;
  }
  for (const win::WindowOffer& o : offers_) {
    if (o.offer.words.empty()) continue;
    auto last = said.find(o.window);
    if (last == said.end()) {
      words.push_back(o.offer.words);
    } else if (last->second != o.offer.words) {
      std::u16string changed = FromFirstChange(last->second, o.offer.words);
      if (!changed.empty()) words.push_back(std::move(changed));
    }
    said[o.window] = o.offer.words;
  }
  said_ = std::move(said);
  return words;
}

void Focus::PlaceFocus(const std::vector<std::uint32_t>& arrived, bool newPage, bool handled,
                       const std::set<std::uint32_t>& shownBefore, GamePhase phaseBefore) {
  const std::vector<Flat> targets = Targets();
  const std::optional<std::size_t> at = focused_ ? Find(targets, *focused_) : std::nullopt;
  const Flat* still = at ? &targets[*at] : nullptr;
  if (handled && (!still || newPage)) {
    if (std::optional<std::size_t> back = ReturnTo(targets, arrived)) {
      FocusOn(targets[*back], true);
      return;
    }
  }
  if (!targets.empty() && (!arrived.empty() || newPage || !handled)) {
    // A new page, screen, dialog or list: its text field, else its current choice, else its
    // first target.
    constexpr std::size_t kMostRemembered = 16;
    if (handled && focused_) {
      left_.push_back({*focused_, phaseBefore, shownBefore,
                       std::set<std::uint32_t>(arrived.begin(), arrived.end()), phase_});
      if (left_.size() > kMostRemembered) left_.erase(left_.begin());
    }
    std::vector<Flat> fresh = targets;
    if (!arrived.empty() && !newPage) {
      std::erase_if(fresh, [&](const Flat& f) {
        return std::find(arrived.begin(), arrived.end(), f.window) == arrived.end();
      });
    }
    auto first = std::find_if(fresh.begin(), fresh.end(),
                              [](const Flat& f) { return f.target->kind == Kind::kTextField; });
    if (first == fresh.end())
      first =
          std::find_if(fresh.begin(), fresh.end(), [](const Flat& f) { return f.target->chosen; });
    FocusOn(first != fresh.end() ? *first : fresh.front(), true);
  } else if (still) {
    // Still there; a label that tells a state (a name field walked through its list, a choice
    // ticked) is said again once it changes.
    FocusOn(*still, still->target->label != focused_->label);
  } else if (!targets.empty()) {
    FocusOn(targets.front(), true);
  } else {
    focused_.reset();
  }
}

// Back from what came over a place, to the place, once what came has gone and what shows now
// showed then; places whose targets went too are passed over.
std::optional<std::size_t> Focus::ReturnTo(const std::vector<Flat>& targets,
                                           const std::vector<std::uint32_t>& arrived) {
  while (!left_.empty()) {
    const Left& left = left_.back();
    const bool stays = left.came.empty()
                           ? phase_ == left.cameInPhase
                           : std::any_of(left.came.begin(), left.came.end(),
                                         [&](std::uint32_t w) { return shown_.contains(w); });
    const bool elsewhere = phase_ != left.phase ||
                           std::any_of(arrived.begin(), arrived.end(),
                                       [&](std::uint32_t w) { return !left.shown.contains(w); });
    if (stays || elsewhere) return std::nullopt;
    // The title's bands are offered by whichever window a tap on them reaches.
    std::optional<std::size_t> at = Find(targets, left.place);
    for (std::size_t i = 0; !at && i < targets.size(); ++i) {
      if (targets[i].target->label == left.place.label) at = i;
    }
    left_.pop_back();
    if (at) return at;
  }
  return std::nullopt;
}

void Focus::Announce(std::u16string words) {
  if (!words.empty()) announced_.push_back(std::move(words));
}

void Focus::Say(const std::u16string& text) {
  if (!text.empty()) toSay_.push_back(text);
}

}  // namespace morvane::ui
