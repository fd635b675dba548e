#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "game/mission_records.h"

namespace morvane {

// The mission records as a small text file, one line a mission played to an end:
//
//   Morvane mission records 1
//   mission 1 won day 12 plays 3
//   mission 4 attack day 41 plays 1
//   mission 7 wrong-arrest day 9 plays 2
//
// Missions are numbered from 1 as the mission files show them; a mission never played to its
// end has no line. The rating of a won mission follows from its day.
inline constexpr std::string_view kRecordsHeader = "Morvane mission records 1";
// Far more than 22 lines can take: anything larger is no records file.
inline constexpr std::uintmax_t kLargestRecordsFile = 64 * 1024;

std::string RecordsText(const MissionRecords& records);
// The records a file's bytes hold; why not (foreign, damaged at a line) when they are not a
// records file as RecordsText writes it (CR LF line ends and a byte-order mark are taken).
FileExpected<MissionRecords> ParseRecords(std::string_view bytes);

// The records kept at `path`; none at all when no file is there yet.
FileExpected<MissionRecords> ReadRecordsFile(const std::filesystem::path& path);
// Replaces the file at `path` whole, or leaves it as it was and answers why not.
FileExpected<void> WriteRecordsFile(const std::filesystem::path& path,
                                    const MissionRecords& records);

}  // namespace morvane
