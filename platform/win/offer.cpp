/*
 * Asks the windows of the layer that takes input now what they offer, by sending each a kOffer
 * message that carries the address of an empty Offer to fill in. Collect walks down from the
 * layer's root and skips a hidden, disabled or dying window together with its children.
 */
#include "platform/win/offer.h"

#include <algorithm>

#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

void Collect(const WindowSystem& system, std::uint32_t id, std::vector<WindowOffer>& out) {
  const WindowData* w = system.Find(id);
  if (!w || !w->visible || !w->enabled || w->destroying) return;
  Hwnd h{const_cast<WindowSystem*>(&system), id};
  Offer offer;
  SendMessage(
      h, Message{.kind = MessageKind::kOffer, .value = reinterpret_cast<std::intptr_t>(&offer)});
  const Rect screen = ScreenRect(h);
  std::erase_if(offer.targets, [&](Target& t) {
    // The tap point is read before the rect moves, as it may be the rect's centre. For a rect from
    // 0 to 20 in a window at 100, x 10 becomes 110.
    const Point tap = t.TapPoint();
    t.tap = Point{tap.x + screen.left, tap.y + screen.top};
    t.rect = t.rect.Offset(screen.left, screen.top);
    return WindowFromPoint(system, *t.tap).id != id;
  });
  if (!offer.targets.empty() || !offer.words.empty() || !offer.ownKeys.empty())
    out.push_back({id, std::move(offer)});
  std::vector<std::uint32_t> children = w->children;
  std::stable_partition(children.begin(), children.end(),
                        [&](std::uint32_t c) { return !system.Find(c)->topmost; });
  for (std::uint32_t child : children) Collect(system, child, out);
}

}  // namespace

std::vector<WindowOffer> CollectOffers(const WindowSystem& system) {
  std::vector<WindowOffer> out;
  if (system.Find(system.popup)) {
    Collect(system, system.popup, out);
  } else if (std::uint32_t dialog = ModalDialog(system)) {
    Collect(system, dialog, out);
  } else {
    Collect(system, system.MainId(), out);
  }
  return out;
}

}  // namespace morvane::win
