/*
 * Holds the table of windows by id and of window classes by name, and answers whether a modal
 * dialog is open. Links between windows, such as child lists and the stylus capture, are left to
 * the callers of Add and Remove.
 */
#include "platform/win/window_system.h"

#include <cassert>

#include "platform/services/services.h"

namespace morvane::win {

WindowSystem::WindowSystem()
    : fontFolder(services::ProgramPath().parent_path() / "data" / "fonts"),
      frame_(gfx::kScreenWidth, gfx::kScreenHeight, gfx::kWhite) {}

WindowSystem::~WindowSystem() = default;

WindowData* WindowSystem::Find(std::uint32_t id) {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second.get();
}

const WindowData* WindowSystem::Find(std::uint32_t id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second.get();
}

// The map holds pointers, so the returned reference stays good while other windows come and go,
// until this one is removed.
WindowData& WindowSystem::Add(std::unique_ptr<WindowData> window) {
  WindowData& w = *window;
  windows_[w.id] = std::move(window);
  return w;
}

void WindowSystem::Remove(std::uint32_t id) {
  windows_.erase(id);
  // With the id back at 0, a new main window can be created.
  if (mainId_ == id) mainId_ = 0;
}

const WindowProc* WindowSystem::ClassProc(const std::u16string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

std::uint32_t ModalDialog(const WindowSystem& system) {
  return system.modal && system.Find(system.modal->dialog) ? system.modal->dialog : 0;
}

bool WantsText(const WindowSystem& system) {
  return ModalDialog(system) != 0 && system.modal->takesText;
}

void AssertCorrectUse([[maybe_unused]] bool ok, [[maybe_unused]] const char* error) {
  assert(ok && error);
}

bool WindowSystem::AddClass(const std::u16string& name, WindowProc proc) {
  return classes_.emplace(name, std::move(proc)).second;
}

}  // namespace morvane::win
