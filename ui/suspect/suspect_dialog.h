#pragma once

#include <cstdint>

#include "ui/shell/app.h"

namespace morvane::ui {

// The suspect dialog over the map: at most one is open at a time.
class SuspectDialog {
 public:
  explicit SuspectDialog(App& app) : app_(app) {}
  // Opens the dialog of a person over `map`, closing the open one first.
  void Open(win::Hwnd map, std::int32_t person);
  // Closes the open dialog, if any, which puts its person's agents to their new work.
  void Close();

 private:
  App& app_;
  win::Hwnd dialog_;  // the open dialog, or none
};

}  // namespace morvane::ui
