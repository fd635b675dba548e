/*
 * Holds the fixed tables of missions and countries, reads a country's locations from its data
 * file, and turns mission days into calendar dates. LoadLocations and CheckLocationFiles both go
 * through ReadLocations: the first fills the caller's locations from one country's file, the
 * second runs the countries' files through a scratch table just to count the coordinates that had
 * to be moved. The date functions need no file: DateParts works from the mission's start offset
 * and a year of 365 days, and DateText joins its two parts.
 */
#include "game/world.h"

#include <algorithm>
#include <string>

#include "base/int_parse.h"
#include "base/text_file.h"
#include "base/utf.h"

namespace morvane {

// clang-format off
const std::array<Mission, kMissionCount> kMissions = {{
    {u"m_1.bmp", u"The German Police captured some computer data this morning in a raid in Berlin.  It seems that something is being planned in the south of France in the next few weeks.  Take a look at it.",
     1650, 250, 0, 3, 2},
    {u"m_2.bmp", u"Tobin Vrask in Department Q is convinced that a cell has been activated in Belgium.  His sources are always very good.  Take care of it.",
     200, 300, 1, 1, 0},
    {u"m_3.bmp", u"Departmant F intercepted a scrambled communication that confirms that an attack on a high profile target in Paris is imminent.",
     400, 120, 0, 0, 0},
    {u"m_9.bmp", u"A terrorist suspect held by Scotland Yard admitted during interogation a few hours ago that a cell had been set up to blow up a major landmark in Madrid.  Get on the case immediately.",
     1540, 10, 2, 0, 0},
    {u"m_5.bmp", u"The German Immigration just faxed us information about an attempt at smuggling bombing materials into the country.  We have no other leads but it looks like there is something being planned there.",
     480, 310, 3, 0, 1},
    {u"m_6.bmp", u"Department F is on alert because of a possible bomb attack in Belfast.  We don't need that over there.  Drop everything and concentrate on finding that cell before it is too late.",
     680, 50, 4, 3, 0},
    {u"m_7.bmp", u"The Italian police has asked us to uncover a cell that is supposed to be planning an attack in Naples.  Handle the matter.",
     880, 130, 5, 3, 2},
    {u"m_8.bmp", u"We just got a dispatch from Scotland Yard.  A Terrorist attack is being planned for either Northern Ireland or Scotland.  Department B suspects that Glasgow might be the target, but I'm not so sure.",
     1080, 220, 4, 3, 1},
    {u"m_4.bmp", u"We just recieved a confirmation from the Interpol that a Cell targeting Sevilla, Spain has been activated.",
     540, 50, 2, 4, 2},
    {u"m_10.bmp", u"Department F intercepted a mobile call that hints at a possible attack in Frankfurt in a few days.  Follow any developments there.",
     1480, 70, 3, 3, 0},
    {u"m_11.bmp", u"A cell member in Dresden walked into a police station and spilled the beans on a planned terrorist attack on a pedestrian street in Belgium.  That's all he knew.\r\n\r\n  Find out what's going on there.",
     1680, 235, 1, 4, 1},
    {u"m_12.bmp", u"The CIA are convinced that an attack on one of their interests in Italy is imminent.  Find out what is going on down there.",
     1880, 105, 5, 0, 0},
    {u"m_13.bmp", u"We have reason to believe that a cell targeting a major crowd area in the west of France has been activated.",
     2880, 35, 0, 4, 0},
    {u"m_14.bmp", u"The French secret police conducted a raid this morning that uncovered plans for an attack on a large government building in Paris or Lyon.  That is all the data we have.\r\n\r\nGet to work immediately.",
     2780, 295, 0, 0, 1},
    {u"m_15.bmp", u"Department B sent out a urgent bulletin this morning saying we can expect a bombing attack on a significant monument or building in Barcelona.\r\n\r\n  That matter is in your hands now.",
     2680, 44, 2, 1, 1},
    {u"m_16.bmp", u"The CIA informed us this morning that a rouge cell of operatives are believed to be targeting something in Bilbao.",
     2580, 35, 2, 0, 0},
    {u"m_17.bmp", u"F department unscrambled a message to a weapons supplier in Hong Kong that mentions an imminent attack on a tourist attraction in Italy.  If true then we could expect heavy civilian casualties, check it out.",
     2480, 165, 5, 2, 2},
    {u"m_18.bmp", u"We are receiving a number of distressing signals that all point to a major attack in the London area.  This is priority number one for all departments.",
     2380, 55, 4, 0, 0},
    {u"m_19.bmp", u"Researchers digging through old communication messages from last year found a mention of a dormant cell named \"Neue Baader\" in Germany.  I mention this because department B believes the cell to be active.",
     2280, 315, 3, 4, 1},
    {u"m_20.bmp", u"The German police received an anonymous phone call this morning about an imminent attack on the International airport in Hamburg.  The call is believed to be authentic.  They have asked us to handle this potential problem.",
     2180, 99, 3, 1, 0},
    {u"m_21.bmp", u"Scotland Yard intercepted a small package of materials used in making of a large explosive device.  Something is obviously being planned but we have no idea where.  The package was intercepted in Birmingham.",
     3880, 215, 4, 1, 0},
    {u"m_22.bmp", u"A large NATO conference is to be held next month in Brussels.  We need you to locate any cells that might have been activated because of the meeting.",
     3480, 200, 1, 0, 1},
}};

// The position in this table is the country number that LoadLocations takes and that kMissions
// stores, so the order must not change on its own: the missions set in Belgium carry 1, those in
// Italy 5.
const std::array<Country, kCountryCount> kCountries = {{
    {u"France", u"france.bmp", u"france.dat"},
    {u"Belgium", u"belgium.bmp", u"belgium.dat"},
    {u"Spain", u"spain.bmp", u"spain.dat"},
    {u"Germany", u"germany.bmp", u"germany.dat"},
    {u"United Kingdom", u"uk.bmp", u"uk.dat"},
    {u"Italy", u"italy.bmp", u"italy.dat"},
}};
// clang-format on

namespace {

// February has 28 days in every year. The twelve lengths add up to kDaysInYear, which is what
// keeps the month search in DateParts inside this table; kMonthNames must stay in the same order.
constexpr std::array<std::int32_t, 12> kMonthDays = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};
constexpr std::array<std::u16string_view, 12> kMonthNames = {
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
constexpr std::int32_t kDaysInYear = 365;

}  // namespace

namespace {

// Reads one map coordinate onto the map; counts it when it had to be moved.
void ReadCoordinate(std::u16string_view line, std::int32_t size, std::int32_t& out,
                    std::int32_t& moved) {
  std::int32_t value = ParseLeadingInt(CutAtControl(line));
  // The last valid coordinate is size - 1: on a map 240 wide, 240 becomes 239 and -5 becomes 0,
  // and both are counted, while 239 passes untouched.
  out = std::clamp(value, 0, size - 1);
  if (out != value) ++moved;
}

}  // namespace

// A record is six lines: the name, x, y and three landmarks. Fields are stored as they are read,
// so an early return leaves the current record partly new, and the count returned covers only the
// coordinates read so far.
std::int32_t ReadLocations(Locations& locations, TextReader& reader) {
  constexpr std::size_t kLineLimit = 300;
  std::u16string line;
  std::int32_t moved = 0;
  // Only a record's first line skips empty reads; the other five are taken as they come, and a
  // record cut short by the end of the file keeps the old values of its missing fields.
  for (Location& location : locations) {
    // Running out of lines here, between records, leaves this location and the later ones
    // untouched.
    if (!ReadDataLine(reader, kLineLimit, line)) return moved;
    location.name.Assign(line);
    if (!reader.ReadLine(line, kLineLimit)) return moved;
    ReadCoordinate(line, kMapScreenWidth, location.x, moved);
    if (!reader.ReadLine(line, kLineLimit)) return moved;
    ReadCoordinate(line, kMapScreenHeight, location.y, moved);
    for (Text40& landmark : location.landmarks) {
      // Landmarks are told apart only by their order in the record, and a mission's targetLandmark
      // is an index into that order.
      if (!reader.ReadLine(line, kLineLimit)) return moved;
      landmark.Assign(CutAtControl(line));
    }
  }
  return moved;
}

DataFileExpected<void> LoadLocations(Locations& locations, std::int32_t country,
                                     const DataFolder& data) {
  // The number is checked before it indexes kCountries. No file has been chosen at this point, so
  // the error carries an empty file name.
  if (country < 0 || country >= kCountryCount) {
    return Unexpected{DataFileError{u"", FileError::Of(FileError::Kind::kBadPath)}};
  }
  auto reader = OpenDataFile(data, kCountries[country].locationFile);
  if (!reader) return Unexpected{reader.error()};
  // The count of moved coordinates is dropped here; CheckLocationFiles is where it gets reported.
  ReadLocations(locations, *reader);
  return {};
}

std::vector<std::string> CheckLocationFiles(const DataFolder& data) {
  std::vector<std::string> problems;
  for (const Country& country : kCountries) {
    auto reader = OpenDataFile(data, country.locationFile);
    // A file that cannot be opened adds no line to this list; LoadLocations answers with the error
    // when that country is loaded.
    if (!reader) continue;
    // A new table for each file, thrown away after the count, so the check never alters the
    // locations of a running mission.
    Locations locations;
    if (std::int32_t moved = ReadLocations(locations, *reader); moved > 0) {
      // One line covers the whole file. x and y are counted separately, so a single point that is
      // off the map both ways adds two.
      problems.push_back(Utf16ToUtf8(country.locationFile) + ": " + std::to_string(moved) +
                         " map coordinate(s) lie off the " + std::to_string(kMapScreenWidth) +
                         " x " + std::to_string(kMapScreenHeight) +
                         " map; they are drawn at its edge");
    }
  }
  return problems;
}

CalendarDate DateParts(std::int32_t mission, std::int32_t day) {
  // The sum is made in 64 bits so that a very large day cannot overflow it. The first remainder
  // may be negative, as C++ keeps the sign of the dividend; adding a year and dividing again
  // brings it into 0 to 364. With offset 250, day 1 gives 251; with offset 315, day 51 gives 1,
  // the first of January. The mission number is not checked and must be a valid index into
  // kMissions.
  std::int64_t offset = kMissions[mission].startDayOffset;
  // Days 1 to 365 of the year; later (or earlier) days wrap round into the neighbouring year.
  auto s =
      static_cast<std::int32_t>(((offset + day - 1) % kDaysInYear + kDaysInYear) % kDaysInYear + 1);
  // Takes off whole months until the rest fits: 251 loses the 243 days of January to August and
  // leaves 8 in September. The comparison is strict, so 31 stays in January and 32 becomes the
  // first of February. As s is at most 365, the search stops at December at the latest.
  std::size_t month = 0;
  while (s > kMonthDays[month]) s -= kMonthDays[month++];
  CalendarDate date;
  date.month.Assign(kMonthNames[month]);
  date.day.Format(s == 1 ? u"%dst" : s == 2 ? u"%dnd" : u"%dth", {s});
  return date;
}

Text40 DateText(std::int32_t mission, std::int32_t day) {
  CalendarDate date = DateParts(mission, day);
  Text40 text;
  // The day already carries its ending from DateParts, so the two parts are joined here as plain
  // texts.
  text.Format(u"%s %s", {date.day.View(), date.month.View()});
  return text;
}

}  // namespace morvane
