/*
 * Shows the settings as a modal dialog with one button for each row. Build makes the windows,
 * PageProc turns their messages into row steps or sets the page's done flag, and the modal step
 * reads that flag and tears the dialog down. The window procedure and the modal step share one
 * Page, which lives as long as either holds it.
 */
#include "ui/settings/settings_page.h"

#include <memory>
#include <utility>

#include "platform/gfx/surface.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/input.h"
#include "platform/win/offer.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/layout/settings_layout.h"
#include "ui/words/settings_words.h"

namespace morvane::ui {
namespace {

// buttons[i] belongs to rows[i], so both keep the same order and length once built. done only asks
// for the close; the window is destroyed by the modal step.
struct Page {
  std::vector<SettingRow> rows;
  bool inWindow = false;
  std::vector<win::Hwnd> buttons{};
  win::Hwnd dialog{};
  bool done = false;
};

// The page's own window id, by which it is known while it stands.
constexpr int kPageId = 199;

// The focus says the row's new label, as it says a focused target's that changed.
void Step(Page& p, std::size_t row) {
  // The step comes first because label() is worked out at the call and has to see the new value.
  p.rows[row].step();
  win::SetWindowText(p.buttons[row], p.rows[row].label());
}

std::intptr_t PageProc(const std::shared_ptr<Page>& page, const win::Message& m) {
  Page& p = *page;
  switch (m.kind) {
    case win::MessageKind::kCommand:
      if (m.code != win::kClicked) return 1;
      if (m.id == kSettingsClose) p.done = true;
      // The id less kSettingsFirstRow is the row: with six rows, 200 to 205 give 0 to 5. Close's
      // id, 2, lies below that range, so it steps nothing.
      if (m.id >= kSettingsFirstRow && m.id < kSettingsFirstRow + static_cast<int>(p.rows.size()))
        Step(p, static_cast<std::size_t>(m.id - kSettingsFirstRow));
      return 1;
    case win::MessageKind::kKey:
      if (m.key == win::Key::kEscape) p.done = true;
      return 1;
    case win::MessageKind::kClose:
      p.done = true;
      return 1;
    case win::MessageKind::kOffer:
      win::OfferOf(m).words = kSettingsTitle;
      return 0;
    default:
      return 0;
  }
}

// The dialog comes first, since each control needs it as parent. Its procedure captures the shared
// pointer, not a reference, because OpenSettingsPage's own pointer ends with that call.
void Build(const std::shared_ptr<Page>& page, win::Hwnd main) {
  Page& p = *page;
  p.dialog = win::CreateDialogWindow(
      main, {0, 0, gfx::kScreenWidth, gfx::kScreenHeight}, kSettingsTitle,
      [page](win::Hwnd, const win::Message& m) { return PageProc(page, m); });
  win::SetWindowTraits(p.dialog, false, false, true);
  // SettingsPageOpen tells this dialog from other modal ones by this id.
  if (win::WindowData* w = main.system->Find(p.dialog)) w->controlId = kPageId;
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    p.buttons.push_back(
        win::CreateControl(p.dialog, {.kind = win::ControlKind::kPushButton,
                                      .id = kSettingsFirstRow + static_cast<int>(i),
                                      .text = p.rows[i].label(),
                                      .rect = layout::SettingRow(static_cast<int>(i))}));
  }
  // The keys fill what the rows leave.
  const int keysTop = layout::SettingRow(static_cast<int>(p.rows.size())).top + 4;
  win::CreateControl(p.dialog, {.kind = win::ControlKind::kMultiLineText,
                                .text = std::u16string(kKeysWords) +
                                        std::u16string(p.inWindow ? kWindowKeysWords : u""),
                                .rect = {6, keysTop, 234, layout::kSettingsKeysBottom},
                                .border = true});
  win::CreateControl(p.dialog, {.kind = win::ControlKind::kPushButton,
                                .id = kSettingsClose,
                                .text = kSettingsCloseLabel,
                                .rect = layout::kSettingsClose});
}

}  // namespace

void OpenSettingsPage(win::Hwnd main, std::vector<SettingRow> rows, bool inWindow) {
  // The window is tested first because main.system is read right after.
  if (!win::IsWindow(main) || main.system->modal) return;
  win::WindowSystem& system = *main.system;
  auto page = std::make_shared<Page>(Page{.rows = std::move(rows), .inWindow = inWindow});
  Build(page, main);
  if (!page->dialog) return;
  win::ShowWindow(page->dialog, true);
  win::BeginModalStep(
      system,
      {.dialog = page->dialog.id,
       .recordsInput = true,
       .answered = [page] { return page->done || !win::IsWindow(page->dialog); },
       .finish =
           [&system, page] {
             win::DestroyWindow(page->dialog);
             win::InvalidateScreenArea(system, {0, 0, gfx::kScreenWidth, gfx::kScreenHeight}, true);
           }});
}

// Another modal dialog, such as one for files, has a different id and gives false.
bool SettingsPageOpen(const win::WindowSystem& system) {
  const win::WindowData* dialog = system.modal ? system.Find(system.modal->dialog) : nullptr;
  return dialog && dialog->controlId == kPageId;
}

// Sends the message the close box sends, so it only sets done; the window goes when the modal step
// finishes. With no Settings page open it does nothing.
void CloseSettingsPage(win::WindowSystem& system) {
  if (SettingsPageOpen(system))
    win::SendMessage(system.Handle(system.modal->dialog), {.kind = win::MessageKind::kClose});
}

}  // namespace morvane::ui
