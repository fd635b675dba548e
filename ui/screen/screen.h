#pragma once

#include "platform/gfx/region.h"
#include "platform/win/message.h"
#include "platform/win/offer.h"
#include "ui/draw/draw.h"
#include "ui/screen/reader_family.h"

namespace morvane::ui {

// The screens of the game, one row each in the shell's screen table.
enum class ScreenId {
  kTitles,  // the title, mission select, continue and instructions pictures
  kDesk,    // the desk bar below the top area
  kMap,
  kArrest,
  kReader,
};

// A screen the player asks for, and for the reader the tray it opens on.
struct Destination {
  ScreenId screen;
  ReaderFamily tray = ReaderFamily::kMemos;
};

// One screen: it owns its window, its state and its layout. The shell's one window procedure
// hands it the paints, taps, commands and scrolls of its window; it reaches the other screens
// only through the navigation interface, and works in the screen context.
class Screen {
 public:
  virtual ~Screen() = default;
  // Makes the screen's windows as the program starts, in the table's order.
  virtual void Create() {}
  // The window it draws in; none for the title screens, which take every window of the game
  // while no mission is in play.
  virtual win::Hwnd Window() const = 0;
  virtual void Paint(DrawContext& dc) = 0;
  virtual void Tap(win::Point) {}
  virtual void Command(const win::Message&) {}
  virtual void Scroll(const win::Message&) {}
  // A key the dialogs did not take, and the mouse wheel over the screen's window (answers
  // whether the screen scrolled).
  virtual void Key(win::Key) {}
  virtual bool Wheel(int /*notches*/) { return false; }
  // What the screen offers the keyboard, the pad and the speech while its window shows: each
  // thing a tap on it acts on, with its label, and the words it says when it shows or they
  // change. Asking draws no random number and changes nothing.
  virtual void MakeOffer(win::Offer& /*offer*/) {}

  // The game changed (a day, agents, an item read, a mission begun or ended): the screen
  // invalidates what it shows of it. It paints nothing now and draws no random number.
  virtual void GameChanged() {}
  // The player asked for this screen, which may show already: it brings what it lists up to
  // date, as the reader turns to the tray's oldest unread item.
  virtual void Opened(const Destination& /*destination*/) {}
  // What the screen draws anew from the random table at every paint, in frame coordinates: a
  // check of the frame against a fresh paint leaves it out.
  virtual gfx::Region DrawnAnew() const { return {}; }
};

}  // namespace morvane::ui
