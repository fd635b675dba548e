#pragma once

#include <filesystem>

#include "platform/win/dialog_template.h"
#include "platform/win/window_system.h"

namespace morvane::demo {

// Control ids of the demonstration screen.
enum DemoId : int {
  kOpenButton = 10,
  kSaveButton = 11,
  kDisabledButton = 12,
  kDialogButton = 13,
  kNameList = 20,
  kRoleList = 21,
  kPicture = 40,
  kNotes = 50,
  kScrollBar = 60,
  kStatus = 70,
};

// The dialog the demonstration opens: every kind of control a template can hold.
extern const win::DialogTemplate kDemoDialog;

// Builds one screen that shows every standard control, with a line at the bottom that tells
// what the last control reported. File dialogs open on `saves`.
win::Hwnd BuildDemo(win::WindowSystem& system, const std::filesystem::path& saves);

}  // namespace morvane::demo
