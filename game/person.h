#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/fixed_text.h"
#include "game/person_record.h"

namespace morvane {

struct GameState;

// The Role code of each kind of person, as stored and saved.
enum class Role : std::int32_t {
  kFinancier = 0,  // pays for the attack
  kOrdinary = 1,   // no member of the cell
  kAttacker = 2,   // travels to the target and strikes
  kPlanner = 3,    // sets the target and the day
  kSupplier = 4,   // buys the explosives and weapons
};

// What a person's agents do: watch, research, or both.
enum ActivityMode : std::int32_t { kTracking = 0, kResearch = 1, kBoth = 2 };

constexpr std::int32_t kPersonCount = 76;
constexpr std::int32_t kTraitCount = 7;
constexpr std::int32_t kCertain = 100;  // a chance out of 100 that always comes up

// One background fact about a person, and whether research has already reported it.
struct Trait {
  bool value = false;
  bool revealed = false;
};

// A person of the mission. Ordinary persons are plain Person objects; the four members of the
// cell derive from CellMember. Behaviour follows the kind, never the stored role.
class Person {
 public:
  Person() = default;
  virtual ~Person() = default;
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;

  // The day's action; an ordinary person follows the daily routine.
  virtual void DailyAction(GameState& game);
  // What the person's diggers may find out today; the same for every kind.
  virtual void Research(GameState& game);
  virtual void SaveRecord(RecordWriter& out) const;
  // Reads the record written by SaveRecord. Returns false for a record that is cut short or
  // holds a value out of range; the person is then half-read and must be discarded.
  virtual bool LoadRecord(RecordReader& in);

  void SetName(std::u16string_view text) { name.Assign(text); }
  void SetPortrait(std::u16string_view text) { portrait.Assign(text); }
  void SetMapIcon(std::u16string_view text) { mapIcon.Assign(text); }

  // Trait n is 1 to 7. Setting a value makes the trait unrevealed again.
  void SetTrait(int n, bool value) { traits[n - 1] = {value, false}; }
  bool GetTrait(int n) const { return traits[n - 1].value; }

  std::int32_t id = 0;
  Role role = Role::kOrdinary;
  std::int32_t location = 0;
  ActivityMode activityMode = kTracking;
  bool seenToday = false;
  Text40 name;
  Text40 portrait;
  Text40 mapIcon;
  std::array<Trait, kTraitCount> traits{};  // Trait1 first
  // Chances out of 100, taken by the daily routine.
  std::int32_t callChance = 0;
  std::int32_t meetingChance = 0;
  std::int32_t locationLeadChance = 0;

 protected:
  explicit Person(Role kind) : role(kind) {}
};

// What the four members of the cell share: activation by the previous member of the chain, and
// a counter of days.
class CellMember : public Person {
 public:
  bool activated = false;
  std::int32_t dayCounter = 0;
  bool contact = false;

 protected:
  using Person::Person;
  void SaveCellRecord(RecordWriter& out) const;
  bool LoadCellRecord(RecordReader& in);
  // A day on which the member is not yet active: count it, live the routine, research again.
  void IdleDay(GameState& game);
};

class Planner : public CellMember {
 public:
  Planner() : CellMember(Role::kPlanner) {}
  void DailyAction(GameState& game) override;
  void SaveRecord(RecordWriter& out) const override;
  bool LoadRecord(RecordReader& in) override;

  bool secondContact = false;
  bool thirdContact = false;
};

class Financier : public CellMember {
 public:
  Financier() : CellMember(Role::kFinancier) {}
  void DailyAction(GameState& game) override;
  void SaveRecord(RecordWriter& out) const override;
  bool LoadRecord(RecordReader& in) override;

  bool secondContact = false;
};

class Supplier : public CellMember {
 public:
  Supplier() : CellMember(Role::kSupplier) {}
  void DailyAction(GameState& game) override;
  void SaveRecord(RecordWriter& out) const override;
  bool LoadRecord(RecordReader& in) override;

  bool secondContact = false;
};

class Attacker : public CellMember {
 public:
  Attacker() : CellMember(Role::kAttacker) {}
  void DailyAction(GameState& game) override;
  void SaveRecord(RecordWriter& out) const override;
  bool LoadRecord(RecordReader& in) override;

  std::int32_t targetLocation = 0;
  std::int32_t targetLandmark = 0;
};

using PersonTable = std::array<std::unique_ptr<Person>, kPersonCount>;

// The four members of the current mission's cell, pointing into the person table.
struct Cell {
  Planner* planner = nullptr;
  Financier* financier = nullptr;
  Supplier* supplier = nullptr;
  Attacker* attacker = nullptr;
  // Whether the attack was made; it ends the day's mission. Not part of a saved mission.
  bool struck = false;
};

// The cell of a person table whose members stand at these indexes, each of its kind.
inline Cell CellAt(const PersonTable& persons, std::int32_t planner, std::int32_t financier,
                   std::int32_t supplier, std::int32_t attacker) {
  return {.planner = static_cast<Planner*>(persons[planner].get()),
          .financier = static_cast<Financier*>(persons[financier].get()),
          .supplier = static_cast<Supplier*>(persons[supplier].get()),
          .attacker = static_cast<Attacker*>(persons[attacker].get())};
}

}  // namespace morvane
