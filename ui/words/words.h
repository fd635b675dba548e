#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "game/data_folder.h"
#include "game/game_state.h"
#include "game/mission_generation.h"
#include "save/saved_mission.h"

namespace morvane::ui {

// Every sentence the program tells the player of its files and its commands, in one place, so
// that the same event reads the same on every host. The screens' own words stand beside this
// file, one file a screen.

// The game's name, as its window and the notices over it are captioned.
inline constexpr std::u16string_view kGameName = u"Morvane";
// The desktop's message box when the game cannot start (UTF-8, as the window host takes it).
inline constexpr std::string_view kCannotStartCaption = "Morvane cannot start";

// ---- Why a file failed: the ends of sentences that the screen meeting the failure begins
// ("The mission could not be saved: " …) ----------------------------------------------------

// The system's words ("no such file or directory"), or what is wrong with the file ("it ends
// after line 12", "it is damaged at line 7").
std::u16string ReasonWords(const FileError& error);

// What a data file holds, as the player is told of it: "the person names" for name.txt.
std::u16string_view DataFileContents(std::u16string_view file);

// Which data file failed and why: "the person names (name.txt) cannot be read", followed by the
// reason unless the file is simply not there.
std::u16string DataFileWords(const DataFileError& error);

// Why no mission could be built.
std::u16string MissionWords(const MissionError& error);

// "a folder named resume.VQM stands in its place"
std::u16string FolderInPlaceOf(std::u16string_view name);

// Words as a sentence of their own, capitalised and closed: "It ends after line 12."
std::u16string AsSentence(std::u16string words);

// ---- Whole sentences -------------------------------------------------------------------------

// A save that succeeded, as it is said: "Saved as NAME."
std::u16string MissionSaved(std::u16string_view name);
// A save that failed: "The mission could not be saved: WHY."
std::u16string MissionNotSaved(std::u16string_view why);
std::u16string SaveFailure(const FileError& error);

// A load that failed, of the file the player chose ("This file"), or of the file shown as `file`
// ("x.VQM in saves.zip") when the player did not choose it in the game.
std::u16string LoadFailure(const LoadError& error);
std::u16string LoadFailure(std::u16string_view file, const LoadError& error);

// A file brought in from outside the game whose name is no saved mission's ("notes.txt").
std::u16string NotASavedMissionName(std::u16string_view file);

// A new mission that could not be built; the one in hand stays.
std::u16string MissionNotStarted(const MissionError& error);

// The mission under way could not be kept in the resume slot: "The mission could not be kept:
// WHY."
std::u16string KeepFailure(std::u16string_view why);

// What stood in the resume slot at start could not be loaded, and was set aside as `aside` (or
// could not be).
std::u16string ResumeSlotTrouble(const LoadError& error,
                                 const FileExpected<std::filesystem::path>& aside);

// The mission records could not be read at start, and were set aside as `aside` (or could not
// be).
std::u16string RecordsTrouble(const FileError& error,
                              const FileExpected<std::filesystem::path>& aside);

// The mission records could not be written: "The record of the missions could not be kept: WHY."
std::u16string RecordsNotKept(std::u16string_view why);

// The name the Save dialog proposes, before any number that sets it apart: "Mission 3 day 12".
std::string SaveNameStem(const GameState& game);

// No saves folder in the home folder: the saves go to `fallback`, or nowhere.
std::u16string SavesFolderElsewhere(const std::filesystem::path& fallback);
std::u16string NoSavesFolder();

// What the player's commands say, the same on every host (UTF-8, as the voice takes them).
inline constexpr std::string_view kSpeechOnWords = "Speech on";
inline constexpr std::string_view kSpeechOffWords = "Speech off";
inline constexpr std::string_view kScreenshotSavedWords = "Screenshot saved";
inline constexpr std::string_view kScreenshotFailedWords = "The screenshot could not be saved";

// A question in a message box and its two answers.
struct Question {
  std::u16string text;
  std::u16string_view yes;
  std::u16string_view no;
};

// Leaving when the mission under way cannot be kept.
Question LeaveQuestion(std::u16string_view why);

// Saving into `name`: the resume slot, which the game writes itself, or a file that is there
// already; nothing to ask otherwise.
std::optional<Question> SaveQuestion(std::u16string_view name, bool resumeSlot, bool exists);

}  // namespace morvane::ui
