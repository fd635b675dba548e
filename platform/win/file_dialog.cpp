// The modal open and save dialogs, drawn over the whole screen.
#include "platform/win/file_dialog.h"

#include <memory>
#include <utility>

#include "base/utf.h"
#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/list_box.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

// Names are file names: the game's name buffers hold 39 characters.
constexpr std::size_t kMaxName = 39;
constexpr int kStatusId = 102;

struct Session {
  FileDialogMode mode;
  FileFilter filter;
  std::filesystem::path folder;
  std::vector<std::u16string> files;
  bool done = false;
  std::optional<std::filesystem::path> chosen{};
  Hwnd dialog{}, name{}, list{}, status{};
};

// A name the player may type: a plain file name, never a way out of the folder.
bool IsPlainName(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." &&
         name.find_first_of(u"/\\") == std::u16string_view::npos;
}

void SetName(Session& s, std::u16string_view name) {
  SetWindowText(s.name, name.substr(0, std::min(name.size(), kMaxName)));
}

void Accept(Session& s) {
  std::u16string name = WindowText(s.name);
  if (!IsPlainName(name)) {
    SetWindowText(s.status, u"Type a file name.");
    return;
  }
  std::optional<std::filesystem::path> path =
      ResolveAnswer(std::filesystem::path(Utf16ToUtf8(name)), s.mode, s.filter, s.folder);
  if (!path) {
    SetWindowText(s.status, u"File not found.");
    return;
  }
  s.chosen = path;
  s.done = true;
}

void Cancel(Session& s) {
  s.chosen.reset();
  s.done = true;
}

void Type(Session& s, std::u16string_view text) {
  std::u16string name = WindowText(s.name);
  for (char16_t c : text) {
    if (c >= 32 && name.size() < kMaxName) name.push_back(c);
  }
  SetName(s, name);
}

void Press(Session& s, Key key) {
  switch (key) {
    case Key::kBackspace: {
      std::u16string name = WindowText(s.name);
      if (!name.empty()) name.pop_back();
      SetName(s, name);
      break;
    }
    case Key::kEnter:
      Accept(s);
      break;
    case Key::kEscape:
      Cancel(s);
      break;
    case Key::kUp:
    case Key::kDown: {
      if (s.files.empty()) break;
      int at = ListBoxSelection(s.list) + (key == Key::kUp ? -1 : 1);
      at = std::clamp(at, 0, static_cast<int>(s.files.size()) - 1);
      SelectListBoxItem(s.list, at);
      SetName(s, s.files[at]);
      break;
    }
    case Key::kNone:
      break;
  }
}

void Command(Session& s, const Message& m) {
  if (m.id == kFileDialogOk && m.code == kClicked) Accept(s);
  if (m.id == kFileDialogCancel && m.code == kClicked) Cancel(s);
  if (m.id == kFileDialogList) {
    int at = ListBoxSelection(s.list);
    if (at >= 0) SetName(s, s.files[at]);
    if (m.code == kDoubleClicked) Accept(s);
  }
}

std::intptr_t NameFieldProc(Hwnd field, const Message& m) {
  if (m.kind != MessageKind::kPaint) return DefaultProc(field, m);
  Rect box = ClientRect(field);
  m.surface->FrameRect(box);
  std::u16string text = WindowText(field);
  const gfx::Font* font = DialogFont();
  DrawLabel(*m.surface, font, {box.left + 3, box.top, box.right - 2, box.bottom}, text,
            Align::kLeft, gfx::kBlack);
  // The caret after the text.
  int x = box.left + 3 + (font ? font->TextWidth(text) : 0) + 1;
  m.surface->FillRect({x, box.top + 3, x + 1, box.bottom - 3}, gfx::kBlack);
  return 0;
}

void Build(Session& s, Hwnd main) {
  bool save = s.mode == FileDialogMode::kSave;
  s.dialog = CreateDialogWindow(main, {0, 0, gfx::kScreenWidth, gfx::kScreenHeight},
                                save ? u"Save As" : u"Open",
                                [&s](Hwnd, const Message& m) -> std::intptr_t {
                                  switch (m.kind) {
                                    case MessageKind::kCommand:
                                      Command(s, m);
                                      return 1;
                                    case MessageKind::kText:
                                      Type(s, m.text);
                                      return 1;
                                    case MessageKind::kKey:
                                      Press(s, m.key);
                                      return 1;
                                    case MessageKind::kClose:
                                      Cancel(s);
                                      return 1;
                                    default:
                                      return 0;
                                  }
                                });
  SetWindowTraits(s.dialog, false, false, true);
  CreateControl(s.dialog,
                {.kind = ControlKind::kStaticText, .text = u"Name:", .rect = {4, 24, 40, 40}});
  s.name = CreateWindowWithProc(
      *main.system,
      {.parent = s.dialog, .rect = {40, 21, 236, 41}, .visible = true, .id = kFileDialogName},
      NameFieldProc, nullptr);
  s.list = CreateListBox(s.dialog, kFileDialogList, {4, 46, 236, 256}, s.dialog, true);
  ShowWindow(s.list, true);
  std::vector<ListItem> items;
  for (const std::u16string& f : s.files) items.push_back({f, 0});
  SetListBoxItems(s.list, std::move(items));
  std::u16string type = u"Type: " + s.filter.label + u" (" + s.filter.pattern + u")";
  CreateControl(s.dialog,
                {.kind = ControlKind::kStaticText, .text = type, .rect = {4, 260, 236, 276}});
  s.status = CreateControl(
      s.dialog, {.kind = ControlKind::kStaticText, .id = kStatusId, .rect = {4, 276, 236, 292}});
  CreateControl(s.dialog, {.kind = ControlKind::kPushButton,
                           .id = kFileDialogOk,
                           .text = save ? u"Save" : u"OK",
                           .rect = {40, 294, 110, 316}});
  CreateControl(s.dialog, {.kind = ControlKind::kPushButton,
                           .id = kFileDialogCancel,
                           .text = u"Cancel",
                           .rect = {130, 294, 200, 316}});
}

// Shows the dialog and runs its loop until it is answered.
std::optional<std::filesystem::path> RunShown(Session& s, Hwnd main) {
  WindowSystem& system = *main.system;
  Build(s, main);
  if (!s.dialog) return std::nullopt;
  system.modal = s.dialog.id;
  ShowWindow(s.dialog, true);
  InputJournal* journal = std::exchange(system.journal, nullptr);
  PumpUntil(system, [&] { return s.done || !IsWindow(s.dialog); });
  system.journal = journal;
  DestroyWindow(s.dialog);
  return s.done ? s.chosen : std::nullopt;
}

// The answer as a script writes it: a file of the folder by its name alone.
std::optional<std::filesystem::path> AsWritten(const std::optional<std::filesystem::path>& path,
                                               const std::filesystem::path& folder) {
  if (path && path->parent_path() == folder) return path->filename();
  return path;
}

}  // namespace

std::optional<std::filesystem::path> ChooseFile(Hwnd owner, FileDialogMode mode,
                                                const FileFilter& filter,
                                                const std::filesystem::path& folder) {
  if (!IsWindow(owner)) return std::nullopt;
  WindowSystem& system = *owner.system;
  Hwnd main = MainWindow(system);
  std::optional<std::filesystem::path> answer;
  if (!system.queuedAnswers.empty()) {
    answer = ResolveAnswer(system.queuedAnswers.front().value_or(""), mode, filter, folder);
    system.queuedAnswers.pop_front();
  } else if (std::optional<InputEvent> given =
                 system.input ? system.input->TakeDialogAnswer() : std::nullopt) {
    answer = ResolveAnswer(given->answer.value_or(""), mode, filter, folder);
  } else {
    Session s{
        .mode = mode, .filter = filter, .folder = folder, .files = MatchingFiles(folder, filter)};
    answer = RunShown(s, main);
  }
  if (system.journal) {
    system.journal->Record(
        {.kind = InputEvent::Kind::kDialogAnswer, .answer = AsWritten(answer, folder)});
  }
  InvalidateScreenArea(system, {0, 0, gfx::kScreenWidth, gfx::kScreenHeight}, true);
  return answer;
}

}  // namespace morvane::win
