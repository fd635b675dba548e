/*
 * Draws radio buttons and keeps at most one ticked in a group when a tick is set through
 * SetRadioTick. No group is stored: it is worked out from the parent's child list each time, so
 * the order in which the controls are created decides which buttons belong together.
 */
#include "platform/win/radio_button.h"

#include <algorithm>

#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"

namespace morvane::win {
namespace {

constexpr int kCircle = 11;

void DrawCircle(gfx::Surface& surface, int left, int top, bool ticked) {
  for (int y = 0; y < kCircle; ++y) {
    for (int x = 0; x < kCircle; ++x) {
      // Squared distance from the centre pixel (5, 5). The edge pixel (0, 5) gives 25 and is part
      // of the ring, the corner (0, 0) gives 50 and stays clear, and the values from 6 to 16 leave
      // a gap around the dot.
      int d = (x - 5) * (x - 5) + (y - 5) * (y - 5);
      if (d >= 17 && d <= 30)
        surface.SetPixel({left + x, top + y}, gfx::kBlack);
      else if (ticked && d <= 5)
        surface.SetPixel({left + x, top + y}, gfx::kBlack);
    }
  }
}

// The run of neighbouring radio buttons, in the parent's creation order, that holds `radio`.
std::vector<Hwnd> Group(Hwnd radio) {
  Hwnd parent = GetParent(radio);
  const WindowData* p = parent ? radio.system->Find(parent) : nullptr;
  if (!p) return {radio};
  std::vector<Hwnd> run;
  bool found = false;
  for (std::uint32_t child : p->children) {
    Hwnd h = radio.system->Handle(child);
    // Any other control ends a run. For children A, B, label, C, the search for C drops A and B at
    // the label, while the search for A stops there with A and B.
    if (!HoldsState<RadioState>(h)) {
      if (found) break;
      run.clear();
      continue;
    }
    run.push_back(h);
    found = found || h == radio;
  }
  return found ? run : std::vector<Hwnd>{radio};
}

void SetTick(Hwnd radio, bool ticked) {
  RadioState* state = StateOf<RadioState>(radio);
  if (!state || state->ticked == ticked) return;
  state->ticked = ticked;
  // Erasing is asked for because DrawCircle sets only black pixels and would leave an old dot
  // standing.
  InvalidateRect(radio, std::nullopt, true);
}

}  // namespace

std::intptr_t RadioButtonProc(Hwnd radio, const Message& message) {
  switch (message.kind) {
    case MessageKind::kPaint: {
      Rect box = ClientRect(radio);
      DrawCircle(*message.surface, 0, (box.Height() - kCircle) / 2, IsRadioTicked(radio));
      DrawLabel(*message.surface, DialogFont(radio.system->fontFolder),
                {kCircle + 4, 0, box.right, box.bottom}, WindowText(radio), Align::kLeft,
                IsWindowEnabled(radio) ? gfx::kBlack : kDisabledTextColor);
      return 0;
    }
    case MessageKind::kTap:
    case MessageKind::kDoubleClick:
      // The tick moves before the parent is told, so a parent that reads the group then finds the
      // new choice. A tap on a button already ticked still notifies.
      SetRadioTick(radio, true);
      NotifyParent(radio, kClicked);
      return 0;
    case MessageKind::kOffer:
      OfferOf(message).targets.push_back(
          {ClientRect(radio), WindowText(radio) + (IsRadioTicked(radio) ? u", chosen" : u"")});
      return 0;
    default:
      return DefaultProc(radio, message);
  }
}

void SetRadioTick(Hwnd radio, bool ticked) {
  if (ticked) {
    for (Hwnd other : Group(radio)) {
      if (other != radio) SetTick(other, false);
    }
  }
  SetTick(radio, ticked);
}

bool IsRadioTicked(Hwnd radio) {
  const RadioState* state = StateOf<RadioState>(radio);
  return state && state->ticked;
}

}  // namespace morvane::win
