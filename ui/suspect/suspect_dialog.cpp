#include "ui/suspect/suspect_dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/utf.h"
#include "game/in_sight.h"
#include "platform/gfx/font.h"
#include "platform/gfx/shared_font.h"
#include "platform/gfx/text.h"
#include "platform/win/control_look.h"
#include "platform/win/dialog.h"
#include "platform/win/offer.h"
#include "platform/win/radio_button.h"
#include "platform/win/static_controls.h"
#include "platform/win/window.h"
#include "ui/layout/asset_manifest.h"
#include "ui/layout/map_layout.h"
#include "ui/suspect/dossier.h"
#include "ui/suspect/suspect_template.h"
#include "ui/words/suspect_words.h"

namespace morvane::ui {
namespace {

// How the name and the place are fitted to one line of their controls: the first size, largest
// first, at which the text fits, and a text too long even at the last is cut with an ellipsis.
struct OneLineLook {
  const char* face;
  int weight;
  std::span<const int> points;
};
constexpr int kNamePoints[] = {10, 9, 8};
constexpr int kPlacePoints[] = {8, 7};
constexpr OneLineLook kNameLook{"Arial", gfx::kBoldWeight, kNamePoints};
constexpr OneLineLook kPlaceLook{"Tahoma", 0, kPlacePoints};

// What the open dialog holds from its opening to its closing.
struct OpenDialog {
  std::int32_t person = 0;
  DossierPlace dossier;
  std::optional<gfx::Bitmap> portrait;
  std::optional<gfx::Bitmap> agentIcon;  // shared by the five agent slots
};

// The caption for each number of agents on the person, and the buttons it turns on or off;
// a button not named keeps its state. Both start enabled and the number moves by one at a
// time, so More agents works below five agents and Less agents above none.
struct SurveillanceLevel {
  std::u16string_view caption;
  std::optional<bool> moreAgents;
  std::optional<bool> lessAgents;
};
constexpr std::array<SurveillanceLevel, kMaxAgentsPerPerson + 1> kSurveillanceLevels{{
    {u"Not under surveillance", std::nullopt, false},
    {u"Very light surveillance", std::nullopt, true},
    {u"Moderate surveillance", std::nullopt, std::nullopt},
    {u"Heavy surveillance", std::nullopt, std::nullopt},
    {u"Very heavy surveillance", true, std::nullopt},
    {u"Complete surveillance", false, std::nullopt},
}};

// The radio button of each activity mode, in mode order.
constexpr std::array<int, 3> kActivityRadios{kTrackingRadio, kResearchRadio, kBothRadio};

// The two views lie over each other; the portrait, name and location belong to both.
constexpr int kAgentView[] = {kActivityGroup,      kAssignedLabel,      kAgentsLabel,
                              kTrackingRadio,      kResearchRadio,      kBothRadio,
                              kMoreAgents,         kLessAgents,         kViewDossier,
                              kFirstAgentSlot,     kFirstAgentSlot + 1, kFirstAgentSlot + 2,
                              kFirstAgentSlot + 3, kFirstAgentSlot + 4};
constexpr int kDossierView[] = {kDossierText, kBackToAgents, kPreviousEntry, kNextEntry};

// The dossier buttons and how each moves through the dossier.
struct DossierButton {
  int control;
  DossierMove move;
};
constexpr DossierButton kDossierButtons[] = {
    {kViewDossier, DossierMove::kFirst},
    {kNextEntry, DossierMove::kNext},
    {kPreviousEntry, DossierMove::kBack},
};

win::Hwnd Item(win::Hwnd dialog, int control) {
  return win::GetDlgItem(dialog, control);
}

const gfx::Bitmap* Picture(const std::optional<gfx::Bitmap>& bitmap) {
  return bitmap ? &*bitmap : nullptr;
}

std::int32_t AgentsOn(const GameState& game, const Person& person) {
  return CountWatchers(game.agents, person) + CountDiggers(game.agents, person);
}

void ShowView(win::Hwnd dialog, bool dossier) {
  for (int control : kAgentView) win::ShowWindow(Item(dialog, control), !dossier);
  for (int control : kDossierView) win::ShowWindow(Item(dialog, control), dossier);
}

// More than five agents come only from a loaded mission; they change neither caption nor
// buttons.
void ShowSurveillance(win::Hwnd dialog, std::int32_t agents) {
  if (agents < 0 || agents > kMaxAgentsPerPerson) return;
  const SurveillanceLevel& level = kSurveillanceLevels[agents];
  win::SetWindowText(dialog, level.caption);
  if (level.moreAgents) win::EnableWindow(Item(dialog, kMoreAgents), *level.moreAgents);
  if (level.lessAgents) win::EnableWindow(Item(dialog, kLessAgents), *level.lessAgents);
}

// One agent icon per agent, in the first slots; the slot of an agent that left is cleared.
void ShowAgentSlots(win::Hwnd dialog, const OpenDialog& state, std::int32_t before,
                    std::int32_t after) {
  if (after < before && before <= kAgentSlotCount) {
    win::SetPicture(Item(dialog, kFirstAgentSlot + before - 1), nullptr);
  }
  for (int slot = 0; slot < after && slot < kAgentSlotCount; ++slot) {
    win::SetPicture(Item(dialog, kFirstAgentSlot + slot), Picture(state.agentIcon));
  }
}

gfx::FontSpec FontOf(const OneLineLook& look, int points) {
  return {.face = look.face,
          .height = gfx::FontHeightForPoints(points, gfx::kPixelsPerInch),
          .weight = look.weight};
}

// The text on one line of its control, never wrapped onto what lies below it.
void ShowOnOneLine(win::Hwnd control, std::u16string_view text, const OneLineLook& look) {
  const int width = win::ClientRect(control).Width();
  int points = look.points.front();
  const gfx::Font* font = nullptr;
  for (int size : look.points) {
    points = size;
    font = gfx::SharedFont(control.system->fontFolder, FontOf(look, points));
    if (!font || font->TextWidth(text) <= width) break;
  }
  win::SetControlFont(control, FontOf(look, points));
  win::SetWindowText(control, font ? gfx::FitToWidth(*font, text, width) : std::u16string(text));
}

void InitDialog(GameState& game, win::Hwnd dialog, OpenDialog& state) {
  const Person& person = game.PersonAt(state.person);
  win::SetRadioTick(Item(dialog, kActivityRadios[person.activityMode]), true);
  const std::int32_t agents = AgentsOn(game, person);
  ShowSurveillance(dialog, agents);
  state.portrait = LoadDataBitmap(game.data, person.portrait);
  win::SetPicture(Item(dialog, kPortrait), Picture(state.portrait));
  state.agentIcon = LoadDataBitmap(game.data, layout::kSmallAgentFramedPicture.name.Utf16());
  ShowAgentSlots(dialog, state, agents, agents);
  ShowOnOneLine(Item(dialog, kPersonName), person.name, kNameLook);
  ShowOnOneLine(Item(dialog, kLocationName), game.locations[person.location].name, kPlaceLook);
}

// What a move that finds no entry says: the display stays as it was.
struct DossierEnd {
  DossierMove move;
  std::u16string_view words;
};
constexpr DossierEnd kDossierEnds[] = {
    {DossierMove::kFirst, kDossierEmptyWords},
    {DossierMove::kNext, kNoLaterEntryWords},
    {DossierMove::kBack, kNoEarlierEntryWords},
};

void WalkDossier(ScreenContext& context, win::Hwnd dialog, OpenDialog& state, DossierMove move) {
  GameState& game = context.game;
  std::optional<std::int32_t> event = MoveInDossier(game.log, state.person, state.dossier, move);
  if (!event) {
    // View dossier again after an entry was shown keeps it on display, and says nothing.
    if (move == DossierMove::kFirst && state.dossier.shown >= 0) return;
    for (const DossierEnd& end : kDossierEnds) {
      if (end.move == move) Announce(context, std::u16string(end.words));
    }
    return;
  }
  win::SetWindowText(Item(dialog, kDossierText),
                     DossierEntry(game.missionIndex, game.log.events[*event]));
}

void Command(ScreenContext& context, Navigation& navigation, win::Hwnd dialog, OpenDialog& state,
             int control) {
  GameState& game = context.game;
  if (control == kViewDossier || control == kBackToAgents) {
    ShowView(dialog, control == kViewDossier);
  }
  for (const DossierButton& button : kDossierButtons) {
    if (button.control == control) WalkDossier(context, dialog, state, button.move);
  }
  Person& person = game.PersonAt(state.person);
  const std::int32_t before = AgentsOn(game, person);
  const bool inSight = InSight(game, person);
  // New agents dig until the dialog closes and puts them to the ticked work.
  if (control == kMoreAgents && before < kMaxAgentsPerPerson) AssignDiggers(game.agents, person, 1);
  if (control == kLessAgents) ReleaseAgents(game.agents, person, 1);
  const std::int32_t after = AgentsOn(game, person);
  // The free-agent strip changed; a person whose last watcher went is off the map now, and the
  // faces after it in its town move up a cell.
  if (after != before || InSight(game, person) != inSight) navigation.GameChanged();
  ShowSurveillance(dialog, after);
  ShowAgentSlots(dialog, state, before, after);
}

// The ticked activity takes effect only now; a person left without agents keeps its old mode.
void PutAgentsToWork(GameState& game, win::Hwnd dialog, const OpenDialog& state) {
  Person& person = game.PersonAt(state.person);
  if (AgentsOn(game, person) == 0) return;
  for (std::size_t mode = 0; mode < kActivityRadios.size(); ++mode) {
    if (win::IsRadioTicked(Item(dialog, kActivityRadios[mode]))) {
      Redistribute(game.agents, person, static_cast<ActivityMode>(mode));
      return;
    }
  }
}

// Runs while the dialog's controls still exist, however the dialog closes.
void CloseDialog(GameState& game, win::Hwnd dialog, OpenDialog& state) {
  PutAgentsToWork(game, dialog, state);
  state.portrait.reset();
  state.agentIcon.reset();
}

// What the dialog says as it opens: the person and their place, then the agents on them, the
// one line said again whenever they change. The dossier's entry, a control of its own, says
// itself as it turns.
std::u16string DialogWords(const GameState& game, win::Hwnd dialog, const OpenDialog& state) {
  const Person& person = game.PersonAt(state.person);
  return SuspectWords(person.name.View(), game.locations[person.location].name.View(),
                      win::WindowText(dialog), CountWatchers(game.agents, person),
                      CountDiggers(game.agents, person));
}

std::intptr_t SuspectDialogProc(ScreenContext& context, Navigation& navigation, OpenDialog& state,
                                win::Hwnd dialog, const win::Message& message) {
  GameState& game = context.game;
  switch (message.kind) {
    case win::MessageKind::kInitDialog:
      state.person = static_cast<std::int32_t>(message.value);
      InitDialog(game, dialog, state);
      return 1;
    case win::MessageKind::kCommand:
      if (message.code != win::kClicked) return 0;
      Command(context, navigation, dialog, state, message.id);
      return 1;
    case win::MessageKind::kOffer:
      // The controls offer themselves; these words stand for the dialog's caption.
      win::OfferOf(message).words = DialogWords(game, dialog, state);
      return 0;
    case win::MessageKind::kClose:
      win::DestroyWindow(dialog);
      // The person may have left the map or come onto it: the icons must match the hit test.
      navigation.GameChanged();
      return 1;
    case win::MessageKind::kDestroy:
      CloseDialog(game, dialog, state);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void SuspectDialog::Open(win::Hwnd map, std::int32_t person) {
  Close();
  auto state = std::make_shared<OpenDialog>();
  win::Hwnd dialog = win::CreateDialogFromTemplate(
      map, kSuspectDialogTemplate,
      [this, state](win::Hwnd d, const win::Message& m) {
        std::intptr_t result = SuspectDialogProc(context_, navigation_, *state, d, m);
        if (m.kind == win::MessageKind::kDestroy && dialog_ == d) dialog_ = {};
        return result;
      },
      person);
  if (!dialog) return;
  win::MoveWindow(dialog, win::WindowRect(dialog).Offset(layout::kSuspectDialogAt.x,
                                                         layout::kSuspectDialogAt.y));
  win::ShowWindow(dialog, true);
  dialog_ = dialog;
}

void SuspectDialog::Close() {
  if (!dialog_) return;
  win::DestroyWindow(dialog_);
  dialog_ = {};
  // The person may have left the map or come onto it: the icons must match the hit test.
  navigation_.GameChanged();
}

}  // namespace morvane::ui
