#include "ui/reader/reader_screen.h"

#include <algorithm>
#include <string>

#include "base/utf.h"
#include "game/world.h"
#include "platform/win/window.h"
#include "ui/layout/asset_manifest.h"
#include "ui/reader/reader_layouts.h"
#include "ui/reader/reader_text.h"
#include "ui/screen/spoken.h"

namespace morvane::ui {

namespace {

// What the reader repaints; the window clips it to its own 240 by 240 pixels.
constexpr gfx::Rect kReaderRect{0, 0, 240, 245};
using layout::kActorPortraitAt;
using layout::kOtherPortraitAt;

std::u16string_view SheetName(const ReaderLook& look, const Event& event,
                              const ReaderState& reader) {
  switch (look.sheet) {
    case Sheet::kNamed:
      return look.sheetName->name.Utf16();
    case Sheet::kFaxByActor:
      return (event.actor % 2 != 0 ? look.sheetName : look.evenSheetName)->name.Utf16();
    case Sheet::kNamedByText:
      return reader.text;
  }
  return {};
}

}  // namespace

// The event on display, or none. An item that no longer names an event of the log (it was
// cleared or rebuilt since) counts as none.
Event* ReaderScreen::ShownEvent() {
  std::vector<Event>& events = context_.game.log.events;
  if (!state_.item || *state_.item >= events.size()) return nullptr;
  return &events[*state_.item];
}

void ReaderScreen::DrawPortrait(DrawContext& dc, std::int32_t id, gfx::Point at) {
  if (const Person* person = PersonOrNone(context_.game, id)) {
    DrawBitmap(dc, person->portrait, at.x, at.y);
  }
}

// Nothing left in the family: back to the map.
void ReaderScreen::ReturnToMap() {
  ForgetItem();
  win::InvalidateRect(window_, kReaderRect, true);
  navigation_.Open({.screen = ScreenId::kMap});
  win::UpdateWindow(window_);
}

void ReaderScreen::ShowNextItem(ReaderFamily family) {
  ReaderState& reader = state_;
  reader.family = family;
  reader.layout = ReaderLayout::kEmptyTray;
  std::vector<Event>& events = context_.game.log.events;
  // The oldest unread observed item of the family comes first, whatever its kind.
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& event = events[i];
    if (event.read || !event.observed) continue;
    std::optional<ReaderLayout> layout = LayoutFor(event.kind, family);
    if (!layout) continue;
    reader.layout = *layout;
    reader.text = ComposeReaderText(context_.game, event, LookOf(*layout));
    reader.item = i;
    win::InvalidateRect(window_, kReaderRect, true);
    win::UpdateWindow(window_);
    return;
  }
  ReturnToMap();
}

void ReaderScreen::Opened(const Destination& destination) {
  ShowNextItem(destination.tray);
}

// The item on the sheet may be gone from a log rebuilt under a hidden reader; a shown one is
// still the oldest unread of its family until it is read.
void ReaderScreen::GameChanged() {
  if (!win::IsWindowVisible(window_)) ForgetItem();
  win::InvalidateRect(window_, kReaderRect, true);
}

void ReaderScreen::ForgetItem() {
  state_.layout = ReaderLayout::kEmptyTray;
  state_.item.reset();
  state_.text.Clear();
}

void ReaderScreen::Tap(win::Point) {
  Event* event = ShownEvent();
  if (state_.layout == ReaderLayout::kEmptyTray || !event) {
    win::InvalidateRect(window_, kReaderRect, true);
    return;
  }
  PlaySound(context_, layout::kFlipPaperSound.Utf16());
  event->read = 1;
  // The trays show what is left to read.
  navigation_.GameChanged();
  ShowNextItem(state_.family);
}

void ReaderScreen::MakeOffer(win::Offer& offer) {
  const Event* event = ShownEvent();
  const bool memos = state_.family == ReaderFamily::kMemos;
  // The item on a line of its own: turning to the next says only it.
  std::u16string words = memos ? u"Memos.\n" : u"Dispatches.\n";
  if (!event) {
    // A tap on the empty tray goes nowhere: there is nothing to offer but the words.
    offer.words = words + u"The tray is empty.";
    return;
  }
  if (state_.layout == ReaderLayout::kNews) {
    // A front page has no heading of its own: the date goes first.
    words += DateText(context_.game.missionIndex, event->day).View();
    words += u". ";
    // A front page is a picture: its words are what it prints.
    const std::string picture = Utf16ToUtf8(state_.text);
    bool known = false;
    for (const layout::FrontPageWords& page :
         {layout::kAttackFrontPage, layout::kArrestFrontPage}) {
      if (page.picture.name.Utf8() != picture) continue;
      words += Utf8ToUtf16(page.headline) + u". " + Utf8ToUtf16(page.standfirst) + u".";
      known = true;
    }
    if (!known) words += u"A front page.";
  } else {
    words += Spoken(state_.text);
  }
  offer.words = words;
  offer.targets.push_back({.rect = layout::kReaderScreen, .label = u"Next item"});
}

void ReaderScreen::Paint(DrawContext& dc) {
  DrawBitmap(dc, layout::kBackgroundPicture.name.Utf16(), 0, 0);
  const Event* event = ShownEvent();
  if (!event) {
    const ReaderLook& empty = LookOf(ReaderLayout::kEmptyTray);
    DrawBitmap(dc, empty.sheetName->name.Utf16(), empty.sheetAt.x, empty.sheetAt.y);
    return;
  }
  const ReaderLook& look = LookOf(state_.layout);
  DrawBitmap(dc, SheetName(look, *event, state_), look.sheetAt.x, look.sheetAt.y);
  // Portraits are looked up now: the person's picture as it is at this paint.
  if (look.portraits >= 1) DrawPortrait(dc, event->actor, kActorPortraitAt);
  if (look.portraits >= 2) DrawPortrait(dc, event->other, kOtherPortraitAt);
  DrawWrappedText(dc, state_.text, look.textRect, false);
}

}  // namespace morvane::ui
