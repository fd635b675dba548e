#include "ui/words/title_words.h"

#include "base/utf.h"
#include "game/verdict.h"
#include "game/world.h"

namespace morvane::ui {
namespace {

// What opens a record's words, by outcome, followed by the day: as written on the slip and as
// said.
struct RecordOpening {
  MissionOutcome outcome;
  std::u16string_view written;
  std::u16string_view said;
};
constexpr RecordOpening kRecordOpenings[] = {
    {MissionOutcome::kWon, u"Day ", u"Solved on day "},
    {MissionOutcome::kLostToAttack, u"The attack, day ", u"Lost to the attack on day "},
    {MissionOutcome::kLostByArrest, u"Wrong arrest, day ", u"Lost by a wrong arrest on day "},
};

const RecordOpening& OpeningOf(MissionOutcome outcome) {
  for (const RecordOpening& opening : kRecordOpenings) {
    if (opening.outcome == outcome) return opening;
  }
  return kRecordOpenings[0];
}

std::u16string Number(std::int32_t n) {
  return Utf8ToUtf16(std::to_string(n));
}

// How a record's words are put: written on the slip ("Day 12 · rating A1 · 3 plays") or said
// ("Solved on day 12, rating A1, played 3 times.").
struct RecordPhrasing {
  std::u16string_view RecordOpening::*opening;  // followed by the day
  std::u16string_view between;
  std::u16string_view once;         // the plays when there was one
  std::u16string_view beforePlays;  // and around their number when there were more
  std::u16string_view afterPlays;
  std::u16string_view end;
};
constexpr RecordPhrasing kWritten{&RecordOpening::written, u" · ", u"1 play", u"", u" plays", u""};
constexpr RecordPhrasing kSaid{&RecordOpening::said, u", ",     u"played once",
                               u"played ",           u" times", u"."};

std::u16string RecordWords(const MissionRecord& record, const RecordPhrasing& p) {
  std::u16string words = std::u16string(OpeningOf(record.outcome).*p.opening) + Number(record.day);
  if (record.outcome == MissionOutcome::kWon) {
    words += std::u16string(p.between) + u"rating " + std::u16string(RatingForDay(record.day));
  }
  words += p.between;
  words += record.plays == 1 ? std::u16string(p.once)
                             : std::u16string(p.beforePlays) + Number(record.plays) +
                                   std::u16string(p.afterPlays);
  return words + std::u16string(p.end);
}

// "Mission 3, COUNTRY"
std::u16string MissionAndCountry(const GameState& game) {
  return u"Mission " + Number(game.missionIndex + 1) + u", " +
         std::u16string(kCountries[game.CurrentMission().country].name);
}

}  // namespace

std::u16string MissionCardLabel(const GameState& game) {
  return MissionAndCountry(game) + u", take the case";
}

std::u16string MissionCardWords(const GameState& game, const MissionRecords& records) {
  std::u16string words = MissionAndCountry(game);
  words += u", day one ";
  words += DateText(game.missionIndex, 1).View();
  words += u". ";
  words += game.CurrentMission().briefing;
  if (const std::optional<MissionRecord>& record = records[game.missionIndex]) {
    words += u" " + RecordWords(*record, kSaid);
  }
  return words;
}

std::u16string RecordSlipWords(const MissionRecord& record) {
  return RecordWords(record, kWritten);
}

std::u16string GuidePageHeading(int page, int pages) {
  return u"\nPage " + Number(page) + u" of " + Number(pages) + u".";
}

}  // namespace morvane::ui
