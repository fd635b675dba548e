#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "game/data_folder.h"

namespace morvane {

struct Mission {
  std::u16string_view bitmap;
  std::u16string_view briefing;
  std::int32_t seed;
  // The day of the year that precedes day 1 of the mission.
  std::int32_t startDayOffset;
  std::int32_t country;
  std::int32_t targetLocation;
  std::int32_t targetLandmark;
};

struct Country {
  std::u16string_view name;
  std::u16string_view map;
  std::u16string_view locationFile;
};

struct Location {
  Text120 name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::array<Text40, 3> landmarks;
};

constexpr std::int32_t kMissionCount = 22;
constexpr std::int32_t kCountryCount = 6;
constexpr std::int32_t kLocationCount = 6;
constexpr std::int32_t kLandmarkCount = 3;
// The map screen the persons are drawn on, in pixels: the country's picture and the strip of
// free agents below it. A location's map point lies on it.
constexpr std::int32_t kMapScreenWidth = 240;
constexpr std::int32_t kMapScreenHeight = 240;
// The attack ends every mission by this day at the latest, so no day number of play is larger.
constexpr std::int32_t kLastDay = 41;

using Locations = std::array<Location, kLocationCount>;

extern const std::array<Mission, kMissionCount> kMissions;
extern const std::array<Country, kCountryCount> kCountries;

// Reads the country's location file into the six locations, record by record. Answers why when
// the file cannot be read; locations the file does not reach keep what they held.
DataFileExpected<void> LoadLocations(Locations& locations, std::int32_t country,
                                     const DataFolder& data);
// The same from an open location file. A map point off the map is moved to the map's nearest
// edge (numbers near the integer limit would otherwise overflow as the map lays persons out);
// returns how many were moved.
std::int32_t ReadLocations(Locations& locations, TextReader& reader);

// One line for each location file whose map points lie off the map, for the start-up to show.
std::vector<std::string> CheckLocationFiles(const DataFolder& data);

struct CalendarDate {
  Text40 day;    // "1st", "2nd", "3th", …
  Text40 month;  // "January" …
};

// The calendar date of a mission day, counted from the mission's start-day offset. A date past
// the last day of the year rolls on into the next January.
CalendarDate DateParts(std::int32_t mission, std::int32_t day);

// The date as one text, day first: "8th September".
Text40 DateText(std::int32_t mission, std::int32_t day);

}  // namespace morvane
