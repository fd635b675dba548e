// The modal open and save dialogs, drawn over the whole screen.
#include "platform/win/file_dialog.h"

#include <ctime>
#include <memory>
#include <utility>

#include "base/utf.h"
#include "platform/services/services.h"
#include "platform/win/control_look.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/list_box.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace morvane::win {
namespace {

// What the player types is a file name for the game's name buffers, 39 characters; a name
// picked from the list is taken whole, whatever its length, so that it opens.
constexpr std::size_t kMaxTyped = 39;

struct Session {
  FileDialogMode mode;
  FileFilter filter;
  std::filesystem::path folder;
  std::vector<std::u16string> files;
  std::u16string proposed;
  bool done = false;
  std::optional<std::filesystem::path> chosen{};
  Hwnd dialog{}, name{}, list{}, status{};
};

// The name field's own state: whether it shows the name the dialog proposed, which the first
// typed letter replaces as a whole.
struct NameFieldState : ControlState {
  bool proposed = false;
};

void SetName(Session& s, std::u16string_view name, bool proposed = false) {
  if (NameFieldState* field = StateOf<NameFieldState>(s.name)) field->proposed = proposed;
  SetWindowText(s.name, name);
}

bool Proposed(const Session& s) {
  const NameFieldState* field = StateOf<NameFieldState>(s.name);
  return field && field->proposed;
}

void Accept(Session& s) {
  std::u16string name = WindowText(s.name);
  // A plain file name only, never a way out of the folder.
  if (!IsPlainFileName(name)) {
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
  std::u16string name = Proposed(s) ? u"" : WindowText(s.name);
  for (char16_t c : text) {
    if (c >= 32 && name.size() < kMaxTyped) name.push_back(c);
  }
  SetName(s, name);
}

void Press(Session& s, Key key) {
  switch (key) {
    case Key::kBackspace: {
      std::u16string name = Proposed(s) ? u"" : WindowText(s.name);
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
    default:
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
  if (m.kind == MessageKind::kOffer) {
    OfferOf(m).targets.push_back(
        {ClientRect(field), u"Name: " + WindowText(field), Target::Kind::kTextField});
    return 0;
  }
  if (m.kind != MessageKind::kPaint) return DefaultProc(field, m);
  Rect box = ClientRect(field);
  m.surface->FrameRect(box);
  const gfx::Font* font = DialogFont(field.system->fontFolder);
  if (!font) return 0;
  std::u16string text = WindowText(field);
  // The caret follows the text; a text too long for the field slides left so that its end
  // and the caret stay in view.
  const Rect inside{box.left + 3, box.top, box.right - 3, box.bottom};
  const int caretGap = 1;
  const int width = font->TextWidth(text);
  const int left = std::min(inside.left, inside.right - 1 - caretGap - width);
  gfx::Surface clipped = m.surface->ClippedTo(inside);
  // A proposed name shows as chosen, ready to be typed over.
  const NameFieldState* state = StateOf<NameFieldState>(field);
  const bool proposed = state && state->proposed && !text.empty();
  if (proposed)
    clipped.FillRect({left - 1, box.top + 3, left + width + 1, box.bottom - 3}, kHighlightColor);
  DrawLabel(clipped, font, {left, inside.top, inside.right, inside.bottom}, text, Align::kLeft,
            proposed ? gfx::kWhite : gfx::kBlack);
  const int caret = left + width + caretGap;
  clipped.FillRect({caret, box.top + 3, caret + 1, box.bottom - 3}, gfx::kBlack);
  return 0;
}

// A listed file with the day and time it was last saved, so saves can be told apart.
std::u16string ListedName(const std::filesystem::path& folder, const std::u16string& name) {
  std::optional<services::FileStamp> stamp =
      services::StampOf(folder / std::filesystem::path(name));
  if (!stamp) return name;
  std::time_t t = static_cast<std::time_t>(stamp->modifiedNanoseconds / 1'000'000'000);
  std::tm local{};
  char date[32] = "";
  if (!localtime_r(&t, &local) || !std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &local)) {
    return name;
  }
  return name + u"   " + Utf8ToUtf16(date);
}

// What the status line says while nothing went wrong: how many files the list leaves out.
std::u16string LeftOut(std::size_t files) {
  if (files <= kMaxListed) return {};
  return u"Listing the first " + Utf8ToUtf16(std::to_string(kMaxListed)) + u" of " +
         Utf8ToUtf16(std::to_string(files)) + u".";
}

// "In: FOLDER", the folder cut from the left to fit `width` pixels, so its end shows.
std::u16string FolderLine(const std::filesystem::path& fonts, const std::filesystem::path& folder,
                          int width) {
  const std::u16string prefix = u"In: ";
  std::u16string path = Utf8ToUtf16(folder.string());
  const gfx::Font* font = DialogFont(fonts);
  if (!font) return prefix + path;
  bool cut = false;
  while (!path.empty() && font->TextWidth(prefix + (cut ? u"..." : u"") + path) > width) {
    path.erase(0, 1);
    cut = true;
  }
  return prefix + (cut ? u"..." : u"") + path;
}

void Build(const std::shared_ptr<Session>& session, Hwnd main) {
  Session& s = *session;
  bool save = s.mode == FileDialogMode::kSave;
  s.dialog = CreateDialogWindow(
      main, {0, 0, gfx::kScreenWidth, gfx::kScreenHeight}, save ? u"Save As" : u"Open",
      [session](Hwnd, const Message& m) -> std::intptr_t {
        Session& s = *session;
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
          case MessageKind::kOffer: {
            // Its caption, and what went wrong or is left out.
            const std::u16string status = WindowText(s.status);
            OfferOf(m).words = WindowText(s.dialog) + (status.empty() ? u"" : u". " + status);
            return 0;
          }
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
      NameFieldProc, std::make_unique<NameFieldState>());
  SetName(s, s.proposed, !s.proposed.empty());
  s.list = CreateListBox(s.dialog, kFileDialogList, {4, 46, 236, 240}, s.dialog, true);
  ShowWindow(s.list, true);
  // The first names in the order shown; a larger folder's rest can still be typed.
  const std::size_t found = s.files.size();
  s.files.resize(std::min(found, kMaxListed));
  std::vector<ListItem> items;
  for (const std::u16string& f : s.files) items.push_back({ListedName(s.folder, f), 0});
  SetListBoxItems(s.list, std::move(items));
  CreateControl(s.dialog, {.kind = ControlKind::kStaticText,
                           .id = kFileDialogFolder,
                           .text = FolderLine(main.system->fontFolder, s.folder, 232),
                           .rect = {4, 242, 236, 258}});
  std::u16string type = u"Type: " + s.filter.label + u" (" + s.filter.pattern + u")";
  CreateControl(s.dialog,
                {.kind = ControlKind::kStaticText, .text = type, .rect = {4, 260, 236, 276}});
  s.status = CreateControl(s.dialog, {.kind = ControlKind::kStaticText,
                                      .id = kFileDialogStatus,
                                      .text = LeftOut(found),
                                      .rect = {4, 276, 236, 292}});
  CreateControl(s.dialog, {.kind = ControlKind::kPushButton,
                           .id = kFileDialogOk,
                           .text = save ? u"Save" : u"OK",
                           .rect = {40, 294, 110, 316}});
  CreateControl(s.dialog, {.kind = ControlKind::kPushButton,
                           .id = kFileDialogCancel,
                           .text = u"Cancel",
                           .rect = {130, 294, 200, 316}});
}

// The answer as a script writes it: a file of the folder by its name alone.
std::optional<std::filesystem::path> AsWritten(const std::optional<std::filesystem::path>& path,
                                               const std::filesystem::path& folder) {
  if (path && path->parent_path() == folder) return path->filename();
  return path;
}

// Hands the answer on, however it was given.
void Answer(WindowSystem& system, const std::optional<std::filesystem::path>& answer,
            const std::filesystem::path& folder, const FileChosen& chosen) {
  if (system.journal) {
    system.journal->Record(
        {.kind = InputEvent::Kind::kDialogAnswer, .answer = AsWritten(answer, folder)});
  }
  InvalidateScreenArea(system, {0, 0, gfx::kScreenWidth, gfx::kScreenHeight}, true);
  chosen(answer);
}

// Shows the dialog as the loop's modal step, which ends once it is answered or closed.
void Show(WindowSystem& system, const std::shared_ptr<Session>& s, FileChosen chosen) {
  Build(s, MainWindow(system));
  if (!s->dialog) {
    Answer(system, std::nullopt, s->folder, chosen);
    return;
  }
  ShowWindow(s->dialog, true);
  BeginModalStep(system, {.dialog = s->dialog.id,
                          .takesText = true,
                          .answered = [s] { return s->done || !IsWindow(s->dialog); },
                          .finish =
                              [&system, s, chosen = std::move(chosen)] {
                                DestroyWindow(s->dialog);
                                Answer(system, s->done ? s->chosen : std::nullopt, s->folder,
                                       chosen);
                              }});
}

}  // namespace

void ChooseFile(Hwnd owner, FileDialogMode mode, const FileFilter& filter,
                const std::filesystem::path& folder, FileChosen chosen,
                std::u16string_view proposed) {
  if (!IsWindow(owner)) {
    chosen(std::nullopt);
    return;
  }
  WindowSystem& system = *owner.system;
  if (!system.queuedAnswers.empty()) {
    std::optional<std::filesystem::path> given = system.queuedAnswers.front();
    system.queuedAnswers.pop_front();
    Answer(system, ResolveAnswer(given.value_or(""), mode, filter, folder), folder, chosen);
  } else if (std::optional<InputEvent> given =
                 system.input ? system.input->TakeDialogAnswer() : std::nullopt) {
    Answer(system, ResolveAnswer(given->answer.value_or(""), mode, filter, folder), folder, chosen);
  } else {
    Show(system,
         std::make_shared<Session>(Session{.mode = mode,
                                           .filter = filter,
                                           .folder = folder,
                                           .files = MatchingFiles(folder, filter),
                                           .proposed = std::u16string(proposed)}),
         std::move(chosen));
  }
}

}  // namespace morvane::win
