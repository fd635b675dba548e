#include "ui/reader/reader_screen.h"

#include "platform/win/window.h"
#include "ui/desk/desk_bar.h"
#include "ui/reader/reader_layouts.h"
#include "ui/reader/reader_text.h"

namespace morvane::ui {

namespace {

// What the reader repaints; the window clips it to its own 240 by 240 pixels.
constexpr gfx::Rect kReaderRect{0, 0, 240, 245};
constexpr gfx::Point kActorPortraitAt{150, 55};
constexpr gfx::Point kOtherPortraitAt{150, 135};

// The event on display, or none. An item that no longer names an event of the log (it was
// cleared or rebuilt since) counts as none.
Event* ShownEvent(App& app) {
  std::vector<Event>& events = app.game.log.events;
  if (!app.reader.item || *app.reader.item >= events.size()) return nullptr;
  return &events[*app.reader.item];
}

void DrawPortrait(App& app, DrawContext& dc, std::int32_t id, gfx::Point at) {
  if (const Person* person = PersonOrNone(app.game, id)) {
    DrawBitmap(dc, person->portrait, at.x, at.y);
  }
}

std::u16string_view SheetName(const ReaderLook& look, const Event& event,
                              const ReaderState& reader) {
  switch (look.sheet) {
    case Sheet::kNamed:
      return look.sheetName;
    case Sheet::kFaxByActor:
      return event.actor % 2 != 0 ? u"fax1.bmp" : u"fax2.bmp";
    case Sheet::kNamedByText:
      return reader.text;
  }
  return {};
}

// Nothing left in the family: back to the map, with the trays shown empty.
void ReturnToMap(App& app) {
  ForgetReaderItem(app);
  win::InvalidateRect(app.screens.main, kMemoTrayRect, true);
  win::InvalidateRect(app.screens.main, kDispatchTrayRect, true);
  win::InvalidateRect(app.screens.reader, kReaderRect, true);
  ShowScreen(app, app.screens.map);
  win::InvalidateRect(app.screens.main, std::nullopt, true);
  win::UpdateWindow(app.screens.reader);
}

}  // namespace

void CreateReaderScreen(App& app) {
  if (app.screens.reader) return;
  app.screens.reader = CreateScreenWindow(app, false);
  win::UpdateWindow(app.screens.reader);
}

void ShowNextItem(App& app, ReaderFamily family) {
  ReaderState& reader = app.reader;
  reader.family = family;
  reader.layout = ReaderLayout::kEmptyTray;
  std::vector<Event>& events = app.game.log.events;
  // The oldest unread observed item of the family comes first, whatever its kind.
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& event = events[i];
    if (event.read || !event.observed) continue;
    std::optional<ReaderLayout> layout = LayoutFor(event.kind, family);
    if (!layout) continue;
    reader.layout = *layout;
    reader.text = ComposeReaderText(app.game, event, LookOf(*layout));
    reader.item = i;
    win::InvalidateRect(app.screens.reader, kReaderRect, true);
    win::UpdateWindow(app.screens.reader);
    return;
  }
  ReturnToMap(app);
}

void ForgetReaderItem(App& app) {
  app.reader.layout = ReaderLayout::kEmptyTray;
  app.reader.item.reset();
  app.reader.text.Clear();
}

void ReaderTap(App& app) {
  Event* event = ShownEvent(app);
  if (app.reader.layout == ReaderLayout::kEmptyTray || !event) {
    win::InvalidateRect(app.screens.reader, kReaderRect, true);
    return;
  }
  PlaySound(app, u"flip_paper.wav");
  event->read = 1;
  ShowNextItem(app, app.reader.family);
}

void ReaderPaint(App& app, DrawContext& dc) {
  DrawBitmap(dc, u"background.bmp", 0, 0);
  const Event* event = ShownEvent(app);
  if (!event) {
    const ReaderLook& empty = LookOf(ReaderLayout::kEmptyTray);
    DrawBitmap(dc, empty.sheetName, empty.sheetAt.x, empty.sheetAt.y);
    return;
  }
  const ReaderLook& look = LookOf(app.reader.layout);
  DrawBitmap(dc, SheetName(look, *event, app.reader), look.sheetAt.x, look.sheetAt.y);
  // Portraits are looked up now: the person's picture as it is at this paint.
  if (look.portraits >= 1) DrawPortrait(app, dc, event->actor, kActorPortraitAt);
  if (look.portraits >= 2) DrawPortrait(app, dc, event->other, kOtherPortraitAt);
  DrawWrappedText(dc, app.reader.text, look.textRect, false);
}

}  // namespace morvane::ui
