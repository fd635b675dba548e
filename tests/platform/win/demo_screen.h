#pragma once

#include <filesystem>

#include "platform/win/dialog_template.h"
#include "platform/win/window_system.h"

namespace morvane::demo {

// Control ids of the demonstration screen.
enum DemoId : int {
  kOpenButton = 10,      // opens the file dialog to choose a file to read
  kSaveButton = 11,      // opens the file dialog to name a file to write
  kDisabledButton = 12,  // greyed out, never reports
  kDialogButton = 13,    // opens kDemoDialog over the screen
  kNameList = 20,        // a long drop-down list with a scroll bar and item data
  kRoleList = 21,        // a short drop-down list, its first item selected
  kPicture = 40,         // a framed portrait; kPicture + 1 is an empty frame
  kNotes = 50,           // wrapped text in a frame
  kScrollBar = 60,       // a bar on its own, its thumb moved by its requests
  kStatus = 70,          // the line at the bottom that tells what was reported last
};

// The dialog the demonstration opens: every kind of control a template can hold.
extern const win::DialogTemplate kDemoDialog;

// Builds one screen that shows every standard control, with a line at the bottom that tells
// what the last control reported. File dialogs open on `saves`.
win::Hwnd BuildDemo(win::WindowSystem& system, const std::filesystem::path& saves);

}  // namespace morvane::demo
