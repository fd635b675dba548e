/*
 * Words the game's file, mission and saving troubles for the player, and the questions asked
 * before saving or leaving. The functions build on one another: `ReasonWords` gives a lower-case
 * clause without a full stop, `DataFileWords` and `MissionWords` wrap such clauses, and the outer
 * functions set them after a colon and close the sentence. A clause changed to end in a full stop,
 * or to start with a capital, would therefore show wrongly in several messages at once.
 */
#include "ui/words/words.h"

#include <array>
#include <cctype>
#include <system_error>
#include <variant>

#include "base/utf.h"

namespace morvane::ui {
namespace {

struct DataFileName {
  std::u16string_view file;
  std::u16string_view what;
};
// The names are compared exactly, so a caller passes the bare file name in lower case, without a
// folder.
constexpr std::array<DataFileName, 3> kDataFileNames = {{
    {u"rand.txt", u"the random table"},
    {u"name.txt", u"the person names"},
    {u"zelvik.txt", u"the lead templates"},
}};

std::u16string LineWords(std::u16string_view before, std::int32_t line, std::u16string_view after) {
  return std::u16string(before) + Utf8ToUtf16(std::to_string(line)) + std::u16string(after);
}

}  // namespace

// One of the tables above, else a country's locations.
std::u16string_view DataFileContents(std::u16string_view file) {
  for (const DataFileName& name : kDataFileNames) {
    if (name.file == file) return name.what;
  }
  return u"the locations";
}

std::u16string ReasonWords(const FileError& error) {
  using Kind = FileError::Kind;
  switch (error.kind) {
    case Kind::kSystem: {
      std::string words = error.code.message();
      if (!words.empty()) {
        // The system's message may start with a capital, but here it follows a colon. The cast to
        // `unsigned char` is needed because `tolower` is undefined for the negative values a plain
        // `char` can hold.
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
      }
      return Utf8ToUtf16(words);
    }
    case Kind::kNotAFile:
      return u"it is not a plain file";
    case Kind::kTooLarge:
      return u"it is larger than any file of its kind can be";
    case Kind::kBadPath:
      return u"its path is too long";
    case Kind::kForeign:
      return u"it does not begin as one does";
    case Kind::kCutShort:
      return LineWords(u"it ends after line ", error.line, u"");
    case Kind::kMalformed:
      return LineWords(u"it is damaged at line ", error.line, u"");
  }
  // Reached only if `kind` holds a value outside the enumeration. The switch has no default, which
  // lets a compiler warn when a new kind is left out.
  return {};
}

std::u16string DataFileWords(const DataFileError& error) {
  std::u16string words =
      std::u16string(DataFileContents(error.file)) + u" (" + error.file + u") cannot be read";
  // For a file that is not there, "cannot be read" stands alone; other errors add their reason
  // after a colon.
  if (!error.error.Is(std::errc::no_such_file_or_directory)) {
    words += u": " + ReasonWords(error.error);
  }
  return words;
}

std::u16string MissionWords(const MissionError& error) {
  switch (error.kind) {
    case MissionError::Kind::kNames:
      return DataFileWords(error.names);
    case MissionError::Kind::kCell:
      return u"the random table (rand.txt) cannot give the four different persons of a cell";
    case MissionError::Kind::kNoSuchMission:
      return u"there is no such mission";
  }
  return {};
}

// A clause in the same form as those of `ReasonWords`, so it can serve as the `why` of the
// functions below.
std::u16string FolderInPlaceOf(std::u16string_view name) {
  return u"a folder named " + std::u16string(name) + u" stands in its place";
}

std::u16string AsSentence(std::u16string words) {
  // Only a plain a to z is raised, by the fixed distance between the two cases; a digit, an
  // accented letter or an empty string is left as it is. The full stop is added in every case.
  if (!words.empty() && words[0] >= u'a' && words[0] <= u'z') words[0] -= u'a' - u'A';
  return words + u".";
}

namespace {

std::u16string FileNameOf(const std::filesystem::path& path) {
  return Utf8ToUtf16(path.filename().string());
}

}  // namespace

std::u16string MissionSaved(std::u16string_view name) {
  return u"Saved as " + std::u16string(name) + u".";
}

std::u16string MissionNotSaved(std::u16string_view why) {
  return u"The mission could not be saved: " + std::u16string(why) + u".";
}

std::u16string SaveFailure(const FileError& error) {
  return MissionNotSaved(ReasonWords(error));
}

std::u16string LoadFailure(const LoadError& error) {
  // "This file" shows only where the contents are at fault; a mission that cannot be set up, or a
  // file that cannot be opened, is worded without it.
  return LoadFailure(u"This file", error);
}

std::u16string NotASavedMissionName(std::u16string_view file) {
  return std::u16string(file) + u" is not a saved mission: the game lists only files named " +
         std::u16string(kSavedMissionFilter.pattern) + u".";
}

std::u16string LoadFailure(std::u16string_view file, const LoadError& error) {
  // The mission alternative must be dealt with first: `std::get` below throws if the variant does
  // not hold a `FileError`.
  if (const MissionError* mission = std::get_if<MissionError>(&error)) {
    return u"The mission could not be loaded: " + MissionWords(*mission) + u".";
  }
  const FileError& reason = std::get<FileError>(error);
  const std::u16string notOne = std::u16string(file) + u" is not a saved mission: ";
  switch (reason.kind) {
    // These three mean the file was not read at all, so the message speaks of opening it and does
    // not say that it is no saved mission.
    case FileError::Kind::kSystem:
    case FileError::Kind::kNotAFile:
    case FileError::Kind::kBadPath:
      return u"The file could not be opened: " + ReasonWords(reason) + u".";
    case FileError::Kind::kForeign:
      return notOne + u"it does not begin as one does.";
    case FileError::Kind::kTooLarge:
      return notOne + u"it is larger than any saved mission can be.";
    case FileError::Kind::kCutShort:
    case FileError::Kind::kMalformed:
      // Both kinds carry a line number and share the ending below.
      break;
  }
  return notOne + u"it is damaged or cut short. " + AsSentence(ReasonWords(reason));
}

std::u16string MissionNotStarted(const MissionError& error) {
  return u"The mission could not be started: " + MissionWords(error) +
         u". The mission in hand is kept.";
}

std::u16string KeepFailure(std::u16string_view why) {
  return u"The mission could not be kept: " + std::u16string(why) + u".";
}

std::u16string ResumeSlotTrouble(const LoadError& error,
                                 const FileExpected<std::filesystem::path>& aside) {
  std::u16string words = u"The mission you left last time could not be loaded. ";
  const FileError* file = std::get_if<FileError>(&error);
  // `file` is null when the error is a `MissionError`, so it is tested before use. A folder is
  // told apart by its system code, ahead of the more general case of something that is not a file.
  if (file && file->Is(std::errc::is_a_directory)) {
    words += u"A folder stands in its place.";
  } else if (file && file->kind == FileError::Kind::kNotAFile) {
    words += u"Something other than a file stands in its place.";
  } else {
    words += LoadFailure(error);
  }
  // `aside` holds either the new path or the error that prevented the move. Only the file's name
  // is shown, without its folders.
  if (aside) return words + u" It is kept as " + FileNameOf(*aside) + u".";
  return words + u" It could not be set aside: " + ReasonWords(aside.error()) + u".";
}

std::u16string RecordsTrouble(const FileError& error,
                              const FileExpected<std::filesystem::path>& aside) {
  std::u16string words = u"The record of the missions you played could not be read: " +
                         ReasonWords(error) + u". The missions show as unplayed.";
  // Left where it stands, the file is written over by the next ending only if that can be.
  if (aside) words += u" The old record is kept as " + FileNameOf(*aside) + u".";
  return words;
}

std::u16string RecordsNotKept(std::u16string_view why) {
  return u"The record of the missions could not be kept: " + std::u16string(why) + u".";
}

std::u16string SavesFolderElsewhere(const std::filesystem::path& fallback) {
  // The full path is given here, unlike the bare names above, because the player has to find the
  // folder to copy from it.
  return u"No saves folder can be made in your home folder. Saved missions go to " +
         Utf8ToUtf16(fallback.string()) +
         u", which is cleared when you log out: copy from there what you want to keep.";
}

std::string SaveNameStem(const GameState& game) {
  // Missions are counted from zero inside the game and from one for the player, so index 2 on day
  // 5 gives "Mission 3 day 5". No extension is added.
  return "Mission " + std::to_string(game.missionIndex + 1) + " day " + std::to_string(game.day);
}

std::u16string NoSavesFolder() {
  return u"No saves folder can be made, in your home folder or elsewhere: missions cannot be "
         u"saved, and a mission under way is not kept when you leave.";
}

Question LeaveQuestion(std::u16string_view why) {
  // The text comes first, then the label that goes ahead, then the one that turns back.
  return {KeepFailure(why), u"Leave anyway", u"Back to the game"};
}

std::optional<Question> SaveQuestion(std::u16string_view name, bool resumeSlot, bool exists) {
  const std::u16string named(name);
  // The game's own slot is tested before `exists`, since it needs its warning even when empty:
  // what is saved there gets replaced on leaving. `exists` then only chooses between "Replace" and
  // "Save".
  if (resumeSlot) {
    return Question{named +
                        u" is the game's own slot: the mission under way is kept there each "
                        u"time you leave, replacing what it holds. " +
                        (exists ? u"Replace it?" : u"Save there?"),
                    exists ? u"Replace" : u"Save", u"Cancel"};
  }
  if (exists) {
    return Question{u"A saved mission named " + named + u" is there already. Replace it?",
                    u"Replace", u"Cancel"};
  }
  // A new name outside the slot overwrites nothing, so there is nothing to ask.
  return std::nullopt;
}

}  // namespace morvane::ui
