#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "base/file_error.h"
#include "game/mission_records.h"
#include "ui/shell/app.h"

namespace morvane::ui {

// The mission records as the player meets them: read as the game starts, kept whenever a
// mission ends, and never a reason not to play.

// At start-up: the records kept in the App's records file, if any. A file that cannot be read is
// set aside under a dated name (records-YYYY-MM-DD-HHMMSS) and the missions start unplayed;
// answers what the player is told of it, after saying it on `errors`; nothing when all was well.
std::u16string LoadMissionRecords(App& app, std::ostream& errors);

// A mission has just ended in play: its ending joins the records and the file is written anew.
// A file that cannot be written is said in a message box and on standard error; the records of
// this run still show.
void KeepMissionEnding(App& app, MissionOutcome outcome);

// Takes in the records another place kept (a file the player brought from another machine):
// each mission keeps the better of its two endings. Answers why not when `file` is no records
// file, or the records could not be written; the records are then as they were.
FileExpected<void> BringInMissionRecords(App& app, const std::filesystem::path& file);

// Forgets every record (--reset-records): removes the file. False, after saying why on
// `errors`, when it cannot be removed.
bool ResetMissionRecords(const std::filesystem::path& file, std::ostream& errors);

}  // namespace morvane::ui
