/*
 * Drives a speech switch with a voice that logs into a list, and compares whole lists so that
 * order and hushes count too. The factory given to Plug makes the voice, and the flag beside it
 * tells whether that voice is wanted even while speech is off. Start sets the first state, SetOn
 * changes it aloud, and the words and hushes of the game pass through the switch to the voice.
 */
#include "ui/session/speech_switch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane::ui {
namespace {

// A voice that writes down what it is told.
struct Ear : speech::Speaker {
  explicit Ear(std::vector<std::string>& heard) : heard(heard) {}
  void Hush() override { heard.push_back("(hush)"); }
  void Say(std::string_view text) override { heard.emplace_back(text); }
  void Voiced(bool on) override { heard.push_back(on ? "(voiced)" : "(silent)"); }
  // The list is the test's own, declared before the switch, so it outlives the voice.
  std::vector<std::string>& heard;
};

TEST(SpeechSwitchTest, NothingIsSpokenOrOpenedUntilSpeechIsOnAndTheLastWordsComeAgain) {
  std::vector<std::string> heard;
  int opened = 0;
  SpeechSwitch voice;
  voice.Plug(
      [&] {
        ++opened;
        return std::make_unique<Ear>(heard);
      },
      false);
  voice.Hush();
  voice.Say("Map");
  voice.Say("Person 3");
  voice.Repeat();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(heard.empty());

  voice.SetOn(true);
  voice.Repeat();  // the words heard while it was off
  // This hush begins a new set of words: the next Repeat gives Memo tray without Map and Person 3.
  voice.Hush();
  voice.Say("Memo tray");
  voice.Tell("Sound volume: 50%");
  voice.Repeat();  // the game's words, not the session's
  voice.SetOn(false);
  voice.Say("Dispatch tray");
  voice.Repeat();
  voice.SetOn(true);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"(voiced)", "(hush)", "Speech on", "(hush)", "Map",
                                             "Person 3", "(hush)", "Memo tray", "(hush)",
                                             "Sound volume: 50%", "(hush)", "Memo tray", "(hush)",
                                             "Speech off", "(voiced)", "(hush)", "Speech on"}));
}

// The page's live region hears every word, speech on or off, and is told which.
TEST(SpeechSwitchTest, AVoiceThatHearsEitherWayIsOpenedAtOnceAndToldOfTheSwitch) {
  std::vector<std::string> heard;
  SpeechSwitch voice;
  voice.Plug([&] { return std::make_unique<Ear>(heard); }, true);
  voice.Start(false);
  voice.Say("Map");
  voice.SetOn(true);
  // Two silent notices come before Map, but no spoken "Speech off".
  EXPECT_EQ(heard, (std::vector<std::string>{"(silent)", "(silent)", "Map", "(voiced)", "(hush)",
                                             "Speech on"}));
}

TEST(SpeechSwitchTest, NoVoiceToBeHadLeavesTheGameSilent) {
  int opened = 0;
  SpeechSwitch voice;
  voice.Plug(
      [&] {
        ++opened;
        return std::unique_ptr<speech::Speaker>();
      },
      false);
  voice.Start(true);
  voice.Hush();
  voice.Say("Map");
  voice.Repeat();
  voice.SetOn(false);
  voice.SetOn(true);
  // A null voice is not asked for again: switching off and on leaves the count at one.
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace morvane::ui
