/*
 * Makes one short connection to the compositor and notes which globals it announces. The socket
 * path is worked out and tested first; then a registry listener fills a Probe on the stack during
 * a single roundtrip. The connection is closed before the answer is put together.
 */
#include "platform/window/wayland_probe.h"

#include <wayland-client.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace morvane::window {
namespace {

// The socket libwayland would connect to: WAYLAND_DISPLAY as a path, or in XDG_RUNTIME_DIR.
std::optional<std::filesystem::path> SocketPath() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) return std::nullopt;
  if (name[0] == '/') return std::filesystem::path(name);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // A runtime folder that is not an absolute path counts as none. With "/run/user/1000" and the
  // name "wayland-0" the path is /run/user/1000/wayland-0.
  if (!runtime || runtime[0] != '/') return std::nullopt;
  return std::filesystem::path(runtime) / name;
}

struct Probe {
  WaylandDisplay found;
  bool compositor = false;
  bool shell = false;
};

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  auto* probe = static_cast<Probe*>(data);
  const std::string_view what = interface;
  if (what == "wl_compositor") probe->compositor = true;
  if (what == "xdg_wm_base") probe->shell = true;
  if (what == "wl_seat") probe->found.seat = true;
}
// Does nothing, but must be there: libwayland aborts when an event arrives for an empty listener
// entry.
void GlobalRemove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace

std::optional<WaylandDisplay> ProbeWaylandDisplay() {
  std::optional<std::filesystem::path> socket = SocketPath();
  std::error_code ec;
  // With `ec` given, a path that cannot be examined answers false instead of throwing.
  if (!socket || !std::filesystem::is_socket(*socket, ec)) return std::nullopt;
  wl_display* display = wl_display_connect(socket->c_str());
  if (!display) return std::nullopt;
  Probe probe;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &probe);
  // The roundtrip waits until the compositor has handled the registry request, so Global has run
  // for the globals announced by then. The listener must be added before it, and `probe` must live
  // until it returns.
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (!answered) return std::nullopt;
  probe.found.windows = probe.compositor && probe.shell;
  return probe.found;
}

}  // namespace morvane::window
