#include "platform/window/wayland_probe.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace morvane::window {
namespace {

// The socket libwayland would connect to: WAYLAND_DISPLAY as a path, or in XDG_RUNTIME_DIR.
std::optional<std::filesystem::path> SocketPath() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (!name || !*name) return std::nullopt;
  if (name[0] == '/') return std::filesystem::path(name);
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/') return std::nullopt;
  return std::filesystem::path(runtime) / name;
}

struct Probe {
  WaylandDisplay found;
  bool compositor = false;
  bool shell = false;
  std::vector<wl_output*> outputs;
};

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t) {}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputDone(void*, wl_output*) {}
void OutputScale(void* data, wl_output*, int32_t factor) {
  auto* probe = static_cast<Probe*>(data);
  probe->found.outputScale = std::max(probe->found.outputScale, static_cast<int>(factor));
}
void OutputText(void*, wl_output*, const char*) {}
constexpr wl_output_listener kOutputListener = {OutputGeometry, OutputMode, OutputDone,
                                                OutputScale,    OutputText, OutputText};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t version) {
  auto* probe = static_cast<Probe*>(data);
  const std::string_view what = interface;
  if (what == "wl_compositor") probe->compositor = true;
  if (what == "xdg_wm_base") probe->shell = true;
  if (what == "wl_seat") probe->found.seat = true;
  // The scale arrives from version 2 on; an output of version 1 is drawn at scale 1.
  if (what == "wl_output" && version >= 2) {
    auto* output =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output, &kOutputListener, probe);
    probe->outputs.push_back(output);
  }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};

}  // namespace

std::optional<WaylandDisplay> ProbeWaylandDisplay() {
  std::optional<std::filesystem::path> socket = SocketPath();
  std::error_code ec;
  if (!socket || !std::filesystem::is_socket(*socket, ec)) return std::nullopt;
  wl_display* display = wl_display_connect(socket->c_str());
  if (!display) return std::nullopt;
  Probe probe;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &probe);
  // The first round trip lists the globals, the second brings the outputs' scales.
  const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
  for (wl_output* output : probe.outputs) wl_output_destroy(output);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  if (!answered) return std::nullopt;
  probe.found.windows = probe.compositor && probe.shell;
  return probe.found;
}

}  // namespace morvane::window
