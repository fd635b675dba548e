#pragma once

#include <cstdint>

#include "ui/screen/navigation.h"
#include "ui/screen/screen_context.h"

namespace morvane::ui {

// The suspect dialog over the map: at most one is open at a time.
class SuspectDialog {
 public:
  SuspectDialog(ScreenContext& context, Navigation& navigation)
      : context_(context), navigation_(navigation) {}
  // Opens the dialog of a person over `map`, closing the open one first.
  void Open(win::Hwnd map, std::int32_t person);
  // Closes the open dialog, if any, which puts its person's agents to their new work.
  void Close();

 private:
  ScreenContext& context_;
  Navigation& navigation_;
  win::Hwnd dialog_;  // the open dialog, or none
};

}  // namespace morvane::ui
