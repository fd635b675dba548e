#pragma once

// A player who plays by what the game says: each key or button is pressed after those pressed
// so far (the game starts afresh and hears them all again, so the same input gives the same
// words), and what was said after it decides the next one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace morvane::testing {

class ListeningTest : public E2eTest {
 protected:
  // Presses `line` (script lines, one input or more) and answers what was said after it.
  const std::vector<std::string>& Press(const std::string& line) {
    // Afresh, the missions' records and the mission kept in the resume slot too: each run plays
    // the earlier endings and days again.
    std::filesystem::remove(Saves() / "records");
    std::filesystem::remove(Saves() / "resume.VQM");
    const RunResult run = Run(script_ + line, MORVANE_TEST_DATA_DIR, "--speech");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> said = Said(run);
    // What was heard before comes again first.
    EXPECT_TRUE(said.size() >= all_.size() && std::equal(all_.begin(), all_.end(), said.begin()))
        << script_ + line;
    last_.assign(said.begin() + static_cast<std::ptrdiff_t>(std::min(all_.size(), said.size())),
                 said.end());
    all_ = std::move(said);
    script_ += line;
    return last_;
  }

  // Whether something said after the last input begins with, or holds, `words`.
  bool Heard(std::string_view words) const {
    return std::ranges::any_of(last_, [&](const std::string& s) { return s.starts_with(words); });
  }
  bool HeardSomewhere(std::string_view words) const {
    return std::ranges::any_of(
        last_, [&](const std::string& s) { return s.find(words) != std::string::npos; });
  }

  // Looks for `label` with `moves`, as a player exploring a screen would: the first move that
  // brings a label not heard in this search is taken and the moves are tried from the first
  // again; a move that brings nothing new gives way to the next. False when `label` is never
  // heard.
  bool MoveTo(std::string_view label, const std::vector<std::string>& moves) {
    constexpr int kMostPresses = 80;
    if (Heard(label)) return true;
    std::vector<std::string> met;
    std::size_t next = 0;
    for (int i = 0; i < kMostPresses && next < moves.size(); ++i) {
      Press(moves[next]);
      if (Heard(label)) return true;
      if (!last_.empty() && std::ranges::find(met, last_.back()) == met.end()) {
        met.push_back(last_.back());
        next = 0;
      } else {
        ++next;
      }
    }
    ADD_FAILURE() << "never heard " << label << " in:\n" << script_;
    return false;
  }

  // Presses `move` until `label` is heard, as a player who knows which way it lies.
  bool PressUntil(std::string_view label, const std::string& move) {
    constexpr int kMostPresses = 20;
    for (int i = 0; i < kMostPresses && !Heard(label); ++i) Press(move);
    if (Heard(label)) return true;
    ADD_FAILURE() << "never heard " << label << " in:\n" << script_;
    return false;
  }

  const std::string& Script() const { return script_; }
  const std::vector<std::string>& Last() const { return last_; }
  const std::vector<std::string>& All() const { return all_; }

 private:
  std::string script_;
  std::vector<std::string> all_;
  std::vector<std::string> last_;
};

}  // namespace morvane::testing
