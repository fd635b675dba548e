#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "game/game_state.h"
#include "tests/game/temp_data_folder.h"

namespace morvane::testing {

// A small world for rule tests: 76 ordinary persons named "P0" to "P75", all at location 1,
// six locations "L0" to "L5" with landmarks "Ln-0" to "Ln-2", one template per category
// ("lead N $"), and a random table whose draws the test chooses.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    std::string templates = "start $\n";
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23}) {
      templates += std::to_string(category) + "\nlead " + std::to_string(category) + " $\n";
    }
    dir_.Write("zelvik.txt", templates);
    game_.data = dir_.Folder();
    EXPECT_TRUE(LoadLeadTemplates(game_.templates, game_.data));
    for (int i = 0; i < kLocationCount; ++i) {
      Location& l = game_.locations[i];
      l.name.Format(u"L%d", {i});
      for (int k = 0; k < kLandmarkCount; ++k) l.landmarks[k].Format(u"L%d-%d", {i, k});
    }
    for (int i = 0; i < kPersonCount; ++i) Replace<Person>(i);
    game_.day = 1;
    game_.phase = GamePhase::kPlaying;
  }

  // Puts a fresh person of kind T at index i, set up like generation sets everybody up.
  template <typename T>
  T& Replace(int i) {
    auto person = std::make_unique<T>();
    person->id = i;
    person->name.Format(u"P%d", {i});
    person->location = 1;
    person->callChance = 8;
    person->meetingChance = 3;
    person->locationLeadChance = 16;
    T& ref = *person;
    game_.persons[i] = std::move(person);
    return ref;
  }

  // Makes a cell of persons p, f, s, a.
  void MakeCell(int p, int f, int s, int a) {
    game_.cell = {&Replace<Planner>(p), &Replace<Financier>(f), &Replace<Supplier>(s),
                  &Replace<Attacker>(a)};
  }

  // The next draws read these values, then zeros.
  void Draws(std::initializer_list<std::int32_t> values) {
    game_.random.entries.fill(0);
    std::copy(values.begin(), values.end(), game_.random.entries.begin());
    game_.random.cursor = 0;
  }
  std::int32_t DrawsTaken() const { return game_.random.cursor; }

  // A table of varied values from 0 to 32767, the same for the same seed.
  void VariedDraws(std::uint32_t seed) {
    for (std::int32_t& value : game_.random.entries) {
      seed = seed * 1103515245u + 12345u;
      value = static_cast<std::int32_t>((seed >> 16) & 0x7FFF);
    }
    game_.random.cursor = 0;
  }

  // name.txt with "Name 0" to "Name 75".
  void WriteNames() const {
    std::string names;
    for (int i = 0; i < kPersonCount; ++i) names += "Name " + std::to_string(i) + "\n";
    dir_.Write("name.txt", names);
  }

  const Event& LastEvent() const { return game_.log.events.back(); }
  Person& P(int i) { return game_.PersonAt(i); }

  TempDataFolder dir_;
  GameState game_;
};

}  // namespace morvane::testing
