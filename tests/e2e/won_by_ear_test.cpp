// A mission won by ear, once with the keyboard alone and once with the pad alone: the player
// hears nothing but what the game says and plays it once. It watches the persons of the starting
// leads, reads every dispatch, and follows the contacts they tell of: a person whom the watched
// call or meet twice, or once when the caller is no starting suspect, is watched too. On the
// warrant it listens to the role descriptions until they have told it who wakes, pays or arms
// whom, finds that chain of four among the contacts it heard, and names them. It only watches:
// watchers change what is seen but take no chance of their own, while digging would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/listener.h"

namespace morvane::testing {
namespace {

// What one way of playing presses.
struct Way {
  const char* name;
  std::vector<std::string> moves;  // move the focus over a screen
  std::string desk;                // steps through the desk icons
  std::string act;
  std::string back;
  std::string up;
  std::string down;
  std::string foreign;  // what this way of playing never writes
};
const Way kKeys{"keys",         {"key Tab\n"}, "key PageDown\n", "key Enter\n",
                "key Escape\n", "key Up\n",    "key Down\n",     "pad "};
const Way kPad{"pad",
               {"pad dpdown\n", "pad dpright\n", "pad dpup\n", "pad dpleft\n"},
               "pad rightshoulder\n",
               "pad a\n",
               "pad b\n",
               "pad dpup\n",
               "pad dpdown\n",
               "key "};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

constexpr int kMostDays = 45;
constexpr int kMostPresses = 60;

// The roles as the descriptions and the warrant's lists name them; which comes first in the
// chain is learned from the descriptions.
struct Role {
  std::string said;  // as a description is said, before its text
  std::string word;  // as the texts speak of it
  std::string list;  // the warrant's list for it
};
const std::array<Role, 4> kRoles = {{{"Planner: ", "planner", "Planned by: "},
                                     {"Financier: ", "financier", "Financied by: "},
                                     {"Supplier: ", "supplier", "Supplied by: "},
                                     {"Attacker: ", "attacker", "Attacker: "}}};
constexpr int kWatchers = 3;  // enough that everything the watched do is seen
constexpr int kMostRoleChanges = 40;

// What the listener learned of the contacts: who was heard calling or meeting whom, in order.
struct Contact {
  std::string from;
  std::string to;
};

class WonByEarTest : public ListeningTest, public ::testing::WithParamInterface<Way> {
 protected:
  const Way& W() const { return GetParam(); }

  // Explores the screen with the moves until the focus stands on what `label` begins (the
  // last thing said) or a round of every move brings nothing new: each move is kept while it
  // brings something new, then the next is taken. Every label met is noted.
  bool Explore(std::string_view label, std::set<std::string>& met) {
    auto there = [&] {
      return !label.empty() && !Last().empty() && Last().back().starts_with(label);
    };
    const std::size_t n = W().moves.size();
    std::size_t move = 0;
    for (std::size_t fruitless = 0, i = 0; fruitless < n && i < kMostPresses; ++i) {
      if (there()) return true;
      Press(W().moves[move]);
      if (!Last().empty() && met.insert(Last().back()).second) {
        fruitless = 0;
      } else {
        ++fruitless;
        move = (move + 1) % n;
      }
    }
    return there();
  }
  bool FocusOn(std::string_view label) {
    std::set<std::string> met;
    if (Explore(label, met)) return true;
    ADD_FAILURE() << "the focus never came to " << label << " in:\n" << Script();
    return false;
  }
  bool OnDesk(std::string_view icon) {
    for (int i = 0; i < 8; ++i) {
      if (!Last().empty() && Last().back().starts_with(icon)) return true;
      Press(W().desk);
    }
    ADD_FAILURE() << "no desk icon " << icon;
    return false;
  }

  // Reads on in the reader until something said holds `words`.
  bool ReadUntil(std::string_view words) {
    for (int i = 0; i < 40 && !HeardSomewhere(words); ++i) Press(W().act);
    return HeardSomewhere(words);
  }

  // Opens a tray and reads it to its end, back on the map; answers every item heard.
  std::vector<std::string> ReadTray(std::string_view icon) {
    std::vector<std::string> items;
    if (!OnDesk(icon)) return items;
    for (int i = 0; i < 40; ++i) {
      Press(W().act);
      for (const std::string& s : Last()) {
        if (s.find(", Re: ") != s.npos) items.push_back(s);
      }
      if (Heard("Map of ")) return items;
    }
    ADD_FAILURE() << "the tray never ended in:\n" << Script();
    return items;
  }

  // Gives a face `more` watchers: its file opened, agents added, Tracking ticked, closed.
  // Answers whether free agents were left for all of them.
  bool Watch(const std::string& name, int more) {
    if (!FocusOn(name)) return false;
    Press(W().act);
    EXPECT_TRUE(Heard(name + ", "));
    if (!FocusOn("More agents")) return false;
    bool all = true;
    // The focus stays on the button; an agent added tells the free agents left, none added
    // tells nothing.
    for (int i = 0; i < more && all; ++i) {
      Press(W().act);
      all = HeardSomewhere(" free agents.");
    }
    // Tracking heads the activities, above Both: with three agents or fewer all watch.
    if (!FocusOn("Both") || !PressUntil("Tracking", W().up)) return false;
    Press(W().act);
    Press(W().back);
    return all;
  }

  void TakeTheFirstCase() {
    ASSERT_TRUE(FocusOn("New mission"));
    Press(W().act);
    ASSERT_TRUE(FocusOn("Mission 1, France, take the case"));
    Press(W().act);
    ASSERT_TRUE(Heard("Map of France"));
  }
};

// Who a dispatch says a watched person called or met, if it tells of a contact.
std::optional<Contact> ContactIn(const std::string& item) {
  static const std::regex kContact("Re: (.+?) (?:Called|Met with) (.+?)(?: in [^ ].*)?$");
  std::smatch m;
  if (!std::regex_search(item, m, kContact)) return std::nullopt;
  return Contact{m[1], m[2]};
}

// The chain of four heard: a starting suspect met someone, who later met someone, who later met
// someone; empty until the contacts hold one.
std::vector<std::string> ChainIn(const std::vector<Contact>& heard,
                                 const std::set<std::string>& suspects) {
  std::vector<std::string> chain;
  // From contact `i` on, the chain goes on from its callee.
  std::function<bool(std::size_t)> extend = [&](std::size_t i) {
    chain.push_back(heard[i].to);
    if (chain.size() == 4) return true;
    for (std::size_t j = i + 1; j < heard.size(); ++j) {
      if (heard[j].from == heard[i].to && std::ranges::find(chain, heard[j].to) == chain.end() &&
          extend(j)) {
        return true;
      }
    }
    chain.pop_back();
    return false;
  };
  for (std::size_t i = 0; i < heard.size(); ++i) {
    if (!suspects.contains(heard[i].from) || suspects.contains(heard[i].to)) continue;
    chain = {heard[i].from};
    if (extend(i)) return chain;
  }
  return {};
}

// The order of the roles in the chain, as the descriptions tell it: the planner meets the
// financier first; the others are woken, paid or waited on by the role before them. Empty until
// every link was heard.
// A description heard: the role's word and its text.
using Description = std::pair<std::string, std::string>;

std::vector<std::string> RoleOrderIn(const std::vector<Description>& descriptions) {
  static const std::regex kBefore("(?:woken by|paid by|waits for) the (\\w+)");
  static const std::regex kAfter("a meeting with the (\\w+) first");
  std::map<std::string, std::string> next;  // role -> the role it hands on to
  for (const auto& [role, text] : descriptions) {
    std::smatch m;
    if (std::regex_search(text, m, kBefore)) next[m[1]] = role;
    if (std::regex_search(text, m, kAfter)) next[role] = m[1];
  }
  // The first role is the one nobody hands on to.
  std::vector<std::string> order;
  for (const auto& [from, to] : next) {
    if (std::ranges::none_of(next, [&](const auto& link) { return link.second == from; })) {
      order = {from};
    }
  }
  while (!order.empty() && next.contains(order.back()) && order.size() < 4) {
    order.push_back(next[order.back()]);
  }
  if (order.size() < 4) order.clear();
  return order;
}

TEST_P(WonByEarTest, TheCellIsFollowedByItsContactsAndNamedFromTheRoleDescriptions) {
  Press("");
  ASSERT_TRUE(Heard("Morvane, title page"));
  TakeTheFirstCase();

  // The starting suspects: the faces in sight on the first day, each the subject of a lead.
  std::set<std::string> around;
  Explore("", around);
  const std::vector<std::string> leads = ReadTray("Memos");
  std::set<std::string> suspects;
  for (const std::string& face : around) {
    if (std::ranges::any_of(leads, [&](const std::string& lead) {
          return lead.find("Re: " + face + " ") != lead.npos;
        })) {
      suspects.insert(face);
    }
  }
  ASSERT_FALSE(suspects.empty()) << Script();
  bool agentsLeft = true;
  for (const std::string& face : suspects) {
    agentsLeft = Watch(face, kWatchers - 1) && agentsLeft;
    if (HasFatalFailure()) return;
  }

  // Day by day, the dispatches are read and their contacts followed.
  std::set<std::string> followed = suspects;
  std::map<std::string, int> weight;
  std::vector<Contact> heard;
  std::vector<std::string> chain;
  for (int day = 0; day < kMostDays && chain.empty(); ++day) {
    ASSERT_TRUE(OnDesk("Next day"));
    Press(W().act);
    ASSERT_FALSE(HeardSomewhere("Memos. ")) << "the cell struck first in:\n" << Script();
    if (!HeardSomewhere("ispatches came in")) continue;
    std::vector<std::string> joined;
    for (const std::string& item : ReadTray("Dispatch")) {
      const std::optional<Contact> contact = ContactIn(item);
      if (!contact || !followed.contains(contact->from)) continue;
      heard.push_back(*contact);
      if (followed.contains(contact->to)) continue;
      weight[contact->to] += suspects.contains(contact->from) ? 1 : 2;
      if (weight[contact->to] >= 2) {
        followed.insert(contact->to);
        joined.push_back(contact->to);
      }
    }
    // Once the chain is heard, the warrant is next: nobody more needs watching.
    chain = ChainIn(heard, suspects);
    for (const std::string& face : joined) {
      if (agentsLeft && chain.empty()) agentsLeft = Watch(face, kWatchers);
      if (HasFatalFailure()) return;
    }
  }
  ASSERT_EQ(chain.size(), 4u) << Script();

  // The warrant: the role list is turned until the descriptions have told the chain's order.
  ASSERT_TRUE(OnDesk("Arrest"));
  Press(W().act);
  ASSERT_TRUE(Heard("WARRANT"));
  std::vector<Description> descriptions;
  auto note = [&] {
    for (const std::string& s : Last()) {
      for (const Role& r : kRoles) {
        const std::size_t at = s.find(r.said);
        if (at != s.npos) descriptions.emplace_back(r.word, s.substr(at + r.said.size()));
      }
    }
  };
  note();
  std::vector<std::string> order = RoleOrderIn(descriptions);
  ASSERT_TRUE(FocusOn("Role described below: "));
  for (int i = 0; i < kMostRoleChanges && order.empty(); ++i) {
    // Down the list to its end and up again, one role at each change.
    Press(W().act);
    Press((i / 3) % 2 == 0 ? W().down : W().up);
    Press(W().act);
    note();
    order = RoleOrderIn(descriptions);
  }
  ASSERT_EQ(order.size(), 4u) << Script();

  for (const Role& r : kRoles) {
    const std::string& name = chain[std::ranges::find(order, r.word) - order.begin()];
    ASSERT_TRUE(FocusOn(r.list));
    Press(W().act);
    ASSERT_TRUE(PressUntil(name, W().down));
    Press(W().act);
    ASSERT_EQ(Last().back(), r.list + name + ", list");
  }
  ASSERT_TRUE(PressUntil("Arrest", W().up));
  Press(W().act);
  ASSERT_TRUE(ReadUntil("CELL SMASHED"));
  EXPECT_TRUE(ReadUntil("The terrorist plot has been foiled."));
  EXPECT_EQ(Script().find("tap "), std::string::npos);
  EXPECT_EQ(Script().find(W().foreign), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Ways, WonByEarTest, ::testing::Values(kKeys, kPad),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::testing
