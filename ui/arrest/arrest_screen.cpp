#include "ui/arrest/arrest_screen.h"

#include <algorithm>
#include <array>

#include "game/in_sight.h"
#include "platform/win/controls.h"
#include "platform/win/drop_down_list.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"
#include "ui/arrest/arrest_controls.h"
#include "ui/layout/asset_manifest.h"

namespace morvane::ui {

namespace {

using win::ControlKind;

// In the role selector's order; its position picks the description's lead category.
constexpr std::array<std::u16string_view, 4> kRoles = {u"Planner", u"Financier", u"Supplier",
                                                       u"Attacker"};

struct Label {
  std::u16string_view text;
  int x;
  int y;
};
// Beside the four name selectors, which are named by them too.
constexpr std::array<Label, 4> kLabels = {{{u"Planned by", 2, 35},
                                           {u"Financied by", 2, 60},
                                           {u"Supplied by", 2, 85},
                                           {u"Attacker", 2, 110}}};
// The role selector's name, as the request form prints it beside it.
constexpr std::u16string_view kRoleSelectorName = u"Role described below";
constexpr int kLabelPoints = 8;

// The name selectors' tops, planner first; each is as high as its dropped list.
constexpr std::array<int, 4> kNameSelectorTops = {30, 55, 80, 105};
// Left plus width gives 230, the right edge shared with the role selector, the button and the
// description.
constexpr int kNameSelectorLeft = 80;
constexpr int kNameSelectorWidth = 150;
constexpr int kSelectorHeight = 100;
// The height includes the dropped list, which therefore falls over the description from y 175
// down; folding it away uncovers that part again.
constexpr gfx::Rect kRoleSelectorRect{130, 145, 230, 245};
constexpr gfx::Rect kArrestButtonRect{130, 0, 230, 24};
constexpr gfx::Rect kRoleDescriptionRect{2, 175, 230, 240};

bool IsSelector(int id) {
  return id == kRoleSelectorId ||
         std::find(std::begin(kNameSelectorIds), std::end(kNameSelectorIds), id) !=
             std::end(kNameSelectorIds);
}

}  // namespace

// Any selector changed: the description is drawn anew, and the four names are remembered.
void ArrestScreen::SelectionChanged() {
  ArrestState& arrest = state_;
  // No rectangle means the whole window, so Paint runs again and picks another description.
  win::InvalidateRect(window_, std::nullopt, true);
  std::array<int, 4> positions{};
  for (std::size_t role = 0; role < positions.size(); ++role) {
    positions[role] = win::SelectedListItem(arrest.nameSelectors[role]);
  }
  // One list without a selection, as in {2, 0, -1, 1}, leaves the button as it was. Disabling it
  // is left to FillNameSelectors.
  if (std::none_of(positions.begin(), positions.end(), [](int p) { return p == -1; })) {
    win::EnableWindow(arrest.arrestButton, true);
  }
  // Ids are kept rather than positions, because a refill can put the same person at another
  // position. This runs for the role selector too, so all four ids are read again then.
  for (std::size_t role = 0; role < positions.size(); ++role) {
    arrest.remembered[role] =
        static_cast<std::int32_t>(win::ListItemData(arrest.nameSelectors[role], positions[role]));
  }
}

// A mission decides once: once it is over the button orders nothing.
void ArrestScreen::OrderArrest() {
  if (context_.game.phase != GamePhase::kPlaying) return;
  navigation_.MissionEnded(ArrestVerdict(context_.game, state_.remembered));
}

void ArrestScreen::Create() {
  TopAreaScreen::Create();
  ArrestState& arrest = state_;
  arrest.roleSelector = win::CreateControl(window_, {.kind = ControlKind::kDropDownList,
                                                     .id = kRoleSelectorId,
                                                     .text = kRoleSelectorName,
                                                     .rect = kRoleSelectorRect});
  for (std::u16string_view role : kRoles) win::AddListItem(arrest.roleSelector, role);
  win::SelectListItem(arrest.roleSelector, 0);

  for (std::size_t role = 0; role < arrest.nameSelectors.size(); ++role) {
    int top = kNameSelectorTops[role];
    arrest.nameSelectors[role] = win::CreateControl(
        window_, {.kind = ControlKind::kDropDownList,
                  .id = kNameSelectorIds[role],
                  .text = kLabels[role].text,
                  .rect = {kNameSelectorLeft, top, kNameSelectorLeft + kNameSelectorWidth,
                           top + kSelectorHeight},
                  .scrollBar = true});
  }
  arrest.arrestButton = win::CreateControl(window_, {.kind = ControlKind::kPushButton,
                                                     .id = kArrestButtonId,
                                                     .text = u"Arrest",
                                                     .rect = kArrestButtonRect});
}

void ArrestScreen::Opened(const Destination&) {
  FillNameSelectors();
}

// Needs the controls from Create. The button is disabled along with the clearing and stays so
// until SelectionChanged finds all four names chosen.
void ArrestScreen::FillNameSelectors() {
  ArrestState& arrest = state_;
  for (win::Hwnd selector : arrest.nameSelectors) win::ClearList(selector);
  win::EnableWindow(arrest.arrestButton, false);
  // Where each selector's remembered person landed; -1 while not listed.
  std::array<int, 4> noted = {-1, -1, -1, -1};
  for (const auto& person : context_.game.persons) {
    if (!InSight(context_.game, *person)) continue;
    for (std::size_t role = 0; role < arrest.nameSelectors.size(); ++role) {
      int at = win::AddListItem(arrest.nameSelectors[role], person->name);
      win::SetListItemData(arrest.nameSelectors[role], at, person->id);
      // The remembered ids start at 0, so a person in sight with id 0 would be selected in all
      // four lists on the first fill.
      if (person->id == arrest.remembered[role]) noted[role] = at;
    }
  }
  for (std::size_t role = 0; role < arrest.nameSelectors.size(); ++role) {
    // A remembered person no longer in sight leaves -1 here, so that list shows no selection.
    win::SelectListItem(arrest.nameSelectors[role], noted[role]);
  }
}

gfx::Region ArrestScreen::DrawnAnew() const {
  const gfx::Rect screen = win::ScreenRect(window_);
  return win::VisibleRegion(*window_.system, window_.id)
      .Intersect(kRoleDescriptionRect.Offset(screen.left, screen.top));
}

void ArrestScreen::PaintSheet(DrawContext& dc) {
  DrawBitmap(dc, layout::kBackgroundPicture.name.Utf16(), 0, 0);
  DrawKeyedBitmap(dc, layout::kRequestPicture.name.Utf16(), 0, 0);
}

void ArrestScreen::Paint(DrawContext& dc) {
  PaintSheet(dc);
  // A fresh description at every paint, whatever caused it. It is drawn whole, on its own
  // part of the sheet, even when the paint repaints only a part of the screen (a dropped list
  // folding away): else the lines left of the last description and those of the new one
  // would show together.
  Text300 description = DrawDescription();
  // The one on screen, for the speech; a paint unseen draws one that is never shown.
  if (!context_.quiet) description_ = description;
  gfx::Surface whole(dc.surface.Target(), dc.surface.Origin(), DrawnAnew());
  DrawContext box{whole, dc.data};
  PaintSheet(box);
  DrawWrappedText(box, description, kRoleDescriptionRect, true);
  for (const Label& label : kLabels) DrawTextAt(dc, label.x, label.y, label.text, kLabelPoints, 0);
}

Text300 ArrestScreen::DrawDescription() {
  const int role = win::SelectedListItem(state_.roleSelector);
  Text300 description;
  PickLead(context_.game.templates, context_.game.random, lead_category::kPlannerRole + role, u"",
           description);
  return description;
}

// The description the player sees once the paints now pending are done: any paint of the
// screen draws a fresh one, which is drawn here as it will be, the random cursor put back so
// that the paint draws the same; with none pending, the one drawn last.
std::u16string ArrestScreen::DescriptionSeen() {
  const win::WindowData* window = context_.system.Find(window_);
  if (!window || window->invalid.empty()) return std::u16string(description_.View());
  const std::int32_t cursor = context_.game.random.cursor;
  const Text300 next = DrawDescription();
  context_.game.random.cursor = cursor;
  return std::u16string(next.View());
}

void ArrestScreen::MakeOffer(win::Offer& offer) {
  // The description on a line of its own: it alone is said again as it is drawn anew.
  const int role = win::SelectedListItem(state_.roleSelector);
  offer.words =
      u"WARRANT for the arrest of a cell. Name the four in the lists from the top: Planned by, "
      u"Financied by, Supplied by, Attacker; the role list below describes a role. Then "
      u"Arrest.\n" +
      std::u16string(role >= 0 && role < static_cast<int>(kRoles.size()) ? kRoles[role] : u"") +
      u": " + DescriptionSeen();
}

void ArrestScreen::Command(const win::Message& message) {
  if (message.id == kArrestButtonId && message.code == win::kClicked) {
    OrderArrest();
  } else if (IsSelector(message.id) && message.code == win::kSelectionChange) {
    SelectionChanged();
  }
}

}  // namespace morvane::ui
