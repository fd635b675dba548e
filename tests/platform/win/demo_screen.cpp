/*
 * Builds a window with a set of controls and reports what is done to them in a status line at its
 * foot. `BuildDemo` registers the window class, creates the controls and shows the window; from
 * then on `MainProc` gets the messages and hands commands to `OnCommand` and scrolling to
 * `OnScroll`. Both, like the dialog's own procedure and the file dialog's callback, answer through
 * `Say`. The status handle and the saves folder are shared through `TheDemo`, so `BuildDemo` has
 * to fill them in before a handler needs them.
 */
#include "tests/platform/win/demo_screen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/utf.h"
#include "platform/win/dialog.h"
#include "platform/win/drop_down_list.h"
#include "platform/win/file_dialog.h"
#include "platform/win/radio_button.h"
#include "platform/win/scroll_bar.h"
#include "platform/win/static_controls.h"
#include "platform/win/window.h"

namespace morvane::demo {
namespace {

using win::ControlKind;
using win::Hwnd;
using win::Message;
using win::MessageKind;

// `DialogProc` finds items 1000, 1003 and 1005 by these ids, so a change here has to be made there
// too.
constexpr win::DialogItem kDemoDialogItems[] = {
    {1000, ControlKind::kStaticPicture, u"", 5, 1, 22, 17, true, true},
    {1001, ControlKind::kPushButton, u"More", 69, 62, 51, 12},
    {1003, ControlKind::kStaticText, u"A name", 38, 1, 81, 16},
    {1005, ControlKind::kRadioButton, u"Tracking", 6, 54, 53, 10},
    {1006, ControlKind::kRadioButton, u"Research", 6, 64, 54, 10},
    {1016, ControlKind::kGroupBox, u"Activity", 4, 44, 64, 33},
    {1017, ControlKind::kMultiLineText, u"Hidden", 3, 31, 84, 56, false, true},
};

constexpr const char16_t* kNames[] = {u"Ada Brandt", u"Bert Colin", u"Cleo Dumas", u"Dario Eck",
                                      u"Elsa Fenn",  u"Felix Gray", u"Greta Holm", u"Hugo Ibarra"};
constexpr const char16_t* kRoles[] = {u"Planner", u"Financier", u"Supplier", u"Attacker"};

const FileFilter kFilter{u"VQM", u"*.VQM"};

struct Demo {
  std::filesystem::path saves;
  Hwnd status;
};

// One instance serves the whole process, made on the first call. Building a second demo redirects
// the saves folder and the status line of the first.
Demo& TheDemo() {
  static Demo demo;
  return demo;
}

void Say(const std::u16string& text) {
  win::SetWindowText(TheDemo().status, text);
}

// `std::to_string` gives narrow characters, while window texts are UTF-16.
std::u16string Number(int n) {
  return Utf8ToUtf16(std::to_string(n));
}

// A small picture drawn in code: a framed square with a diagonal.
gfx::Bitmap Portrait() {
  gfx::Bitmap b(30, 24, gfx::Rgb(230, 200, 160));
  // The diagonal ends at (23, 23), the bottom row; the bitmap is 30 wide, so neither coordinate
  // leaves it.
  for (int i = 0; i < 24; ++i) b.Set(i, i, gfx::Rgb(90, 60, 30));
  return b;
}

// Returns 1 for the messages it handles and 0 for the rest; unlike `MainProc` it does not call
// `DefaultProc` itself.
std::intptr_t DialogProc(Hwnd dialog, const Message& m) {
  if (m.kind == MessageKind::kInitDialog) {
    win::SetRadioTick(win::GetDlgItem(dialog, 1005), true);
    gfx::Bitmap picture = Portrait();
    win::SetPicture(win::GetDlgItem(dialog, 1000), &picture);
    win::SetControlFont(win::GetDlgItem(dialog, 1003),
                        {.face = "Arial", .height = -13, .weight = gfx::kBoldWeight});
    // Replaces the template's caption `g` with the value the init message carries: 129 gives
    // `Dialog 129`.
    win::SetWindowText(dialog, u"Dialog " + Number(static_cast<int>(m.value)));
    return 1;
  }
  if (m.kind == MessageKind::kCommand) {
    Say(u"Dialog control " + Number(m.id));
    return 1;
  }
  return 0;
}

// The answer comes through the callback, with an empty optional for a cancelled dialog. The
// callback captures nothing and reaches the status line through `TheDemo`, so it does not depend
// on this call's locals. Only the file name is shown, not its folder.
void Choose(Hwnd main, win::FileDialogMode mode) {
  win::ChooseFile(main, mode, kFilter, TheDemo().saves,
                  [](const std::optional<std::filesystem::path>& file) {
                    Say(file ? u"Chose " + Utf8ToUtf16(file->filename().string()) : u"Cancelled");
                  });
}

void OnCommand(Hwnd main, const Message& m) {
  switch (m.id) {
    case kOpenButton:
      Choose(main, win::FileDialogMode::kOpen);
      return;
    case kSaveButton:
      Choose(main, win::FileDialogMode::kSave);
      return;
    case kDialogButton: {
      Hwnd dialog = win::CreateDialogFromTemplate(main, kDemoDialog, DialogProc, 129);
      // Moved before it is shown, so the dialog first appears at its final place, 20 right of and
      // 60 below where it was created.
      win::MoveWindow(dialog, win::WindowRect(dialog).Offset(20, 60));
      win::ShowWindow(dialog, true);
      return;
    }
    case kNameList:
    // Both lists share this branch; `m.control` tells which one sent the command. Item 2 of the
    // names reads `Picked 2, data 102`, as `BuildDemo` gives each name 100 plus its index; the
    // roles are given no data there.
    case kRoleList: {
      int at = win::SelectedListItem(m.control);
      Say(u"Picked " + Number(at) + u", data " +
          Number(static_cast<int>(win::ListItemData(m.control, at))));
      return;
    }
    // Controls without a case of their own, such as the radio buttons, land here: `Research` has
    // id 32 and reads `Clicked 32`.
    default:
      Say(u"Clicked " + Number(m.id));
      return;
  }
}

// How far the line and page requests move the scroll bar; the thumb requests carry their own
// position, and the rest move nothing.
struct ScrollStep {
  int request;
  int step;
};
constexpr ScrollStep kScrollSteps[] = {
    {win::kLineUp, -10}, {win::kLineDown, 10}, {win::kPageUp, -200}, {win::kPageDown, 200}};

void OnScroll(const Message& m) {
  int pos = win::ScrollPos(m.control);
  if (m.code == win::kThumbTrack || m.code == win::kThumbPosition) {
    pos = m.position;
  } else {
    // Searches by the `request` field alone; a code that is not in the table leaves both the bar
    // and the status line as they were.
    const ScrollStep* s = std::ranges::find(kScrollSteps, m.code, &ScrollStep::request);
    if (s == std::end(kScrollSteps)) return;
    pos += s->step;
  }
  win::SetScrollPos(m.control, pos);
  // The position is read back from the bar, so the status shows what the bar holds and not what
  // was asked for. From the starting position 1, a line up asks for -9, which lies below the
  // range's start at 0.
  Say(u"Scrolled to " + Number(win::ScrollPos(m.control)));
}

std::intptr_t MainProc(Hwnd main, const Message& m) {
  switch (m.kind) {
    case MessageKind::kPaint:
      // The strip ends at y 18, just above the first control, which starts at y 20.
      m.surface->FillRect({0, 0, 240, 18}, gfx::Rgb(0, 0, 128));
      return 0;
    case MessageKind::kCommand:
      OnCommand(main, m);
      return 0;
    case MessageKind::kVScroll:
      OnScroll(m);
      return 0;
    // The program's message loop ends with this window, with exit code 0.
    case MessageKind::kDestroy:
      win::PostQuitMessage(*main.system, 0);
      return 0;
    default:
      return win::DefaultProc(main, m);
  }
}

// For controls whose handle is not needed again; those that are filled, disabled or kept after
// creation call `CreateControl` directly.
void Add(Hwnd parent, const win::ControlSpec& spec) {
  win::CreateControl(parent, spec);
}

}  // namespace

const win::DialogTemplate kDemoDialog{
    .cx = 123, .cy = 80, .caption = u"g", .items = kDemoDialogItems};

// The class must be registered before `CreateAppWindow` names it, and the main window must exist
// before its controls, which take it as their parent.
Hwnd BuildDemo(win::WindowSystem& system, const std::filesystem::path& saves) {
  TheDemo().saves = saves;
  win::RegisterWindowClass(system, u"DEMO", MainProc);
  Hwnd main = win::CreateAppWindow(system, {.className = u"DEMO", .title = u"Morvane"});
  Add(main, {.kind = ControlKind::kStaticText, .text = u"Every control", .rect = {4, 20, 120, 36}});
  Add(main, {.kind = ControlKind::kPushButton,
             .id = kOpenButton,
             .text = u"Open...",
             .rect = {4, 38, 76, 58}});
  Add(main, {.kind = ControlKind::kPushButton,
             .id = kSaveButton,
             .text = u"Save...",
             .rect = {80, 38, 152, 58}});
  Hwnd off = win::CreateControl(main, {.kind = ControlKind::kPushButton,
                                       .id = kDisabledButton,
                                       .text = u"Disabled",
                                       .rect = {156, 38, 236, 58}});
  win::EnableWindow(off, false);
  Hwnd names = win::CreateControl(main, {.kind = ControlKind::kDropDownList,
                                         .id = kNameList,
                                         .rect = {4, 62, 150, 150},
                                         .scrollBar = true});
  for (const char16_t* name : kNames) {
    int at = win::AddListItem(names, name);
    // The data goes to the index the list returned, so it stays with its name wherever the list
    // put it: index 3 gets 103.
    win::SetListItemData(names, at, 100 + at);
  }
  Hwnd roles = win::CreateControl(
      main, {.kind = ControlKind::kDropDownList, .id = kRoleList, .rect = {156, 62, 236, 162}});
  for (const char16_t* role : kRoles) win::AddListItem(roles, role);
  win::SelectListItem(roles, 0);
  for (int i = 0; i < 3; ++i) {
    const char16_t* labels[] = {u"Tracking", u"Research", u"Both"};
    // Rows are 12 high and 14 apart. The last one, with i = 2, has id 33 and spans y 128 to 140,
    // inside the group box that ends at 146.
    Add(main, {.kind = ControlKind::kRadioButton,
               .id = 31 + i,
               .text = labels[i],
               .rect = {10, 100 + 14 * i, 100, 112 + 14 * i}});
  }
  Add(main,
      {.kind = ControlKind::kGroupBox, .id = 30, .text = u"Activity", .rect = {4, 86, 110, 146}});
  // The frame is 32 by 26, one pixel more on each side than the 30 by 24 portrait.
  Hwnd picture = win::CreateControl(main, {.kind = ControlKind::kStaticPicture,
                                           .id = kPicture,
                                           .rect = {120, 90, 152, 116},
                                           .border = true});
  gfx::Bitmap portrait = Portrait();
  win::SetPicture(picture, &portrait);
  // This one is never given a bitmap, so the empty state can be seen beside the filled one.
  Add(main, {.kind = ControlKind::kStaticPicture,
             .id = kPicture + 1,
             .rect = {160, 90, 192, 116},
             .border = true});
  Add(main, {.kind = ControlKind::kMultiLineText,
             .id = kNotes,
             .text = u"8th September,\r\n\r\nA call from the harbour office to a flat in the old "
                     u"town. The caller asked about a delivery due next week and hung up.",
             .rect = {4, 150, 200, 206},
             .border = true});
  Hwnd bar = win::CreateControl(
      main, {.kind = ControlKind::kScrollBar, .id = kScrollBar, .rect = {212, 166, 232, 316}});
  win::SetScrollRange(bar, 0, 2500, 300);
  win::SetScrollPos(bar, 1);
  Add(main, {.kind = ControlKind::kPushButton,
             .id = kDialogButton,
             .text = u"Dialog",
             .rect = {4, 210, 76, 230}});
  // `Say` writes to this handle; until it is stored here, a report would go to a default `Hwnd` or
  // to the status line of an earlier demo.
  TheDemo().status = win::CreateControl(main, {.kind = ControlKind::kStaticText,
                                               .id = kStatus,
                                               .text = u"Ready",
                                               .rect = {4, 296, 200, 316}});
  // Shown only once the controls exist and the status handle is stored, so the first click already
  // has a line to report to.
  win::ShowWindow(main, true);
  win::UpdateWindow(main);
  return main;
}

}  // namespace morvane::demo
