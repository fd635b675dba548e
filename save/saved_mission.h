#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "base/file_error.h"
#include "base/text_file.h"
#include "game/game_state.h"
#include "game/mission_generation.h"
#include "save/file_chooser.h"
#include "save/saved_layout.h"

namespace morvane {

// The first line of every saved mission.
inline constexpr std::u16string_view kSavedMissionHeader = u"12345";

// Whether a save or a load took place, once the player has chosen.
using MissionFileDone = std::function<void(bool)>;

// The largest file a saved mission can be: every number at its widest, every text full of
// characters that take three bytes, every person record of the longest layout, a full log; and
// room for a byte-order mark and CR LF line ends, which an editor may have put in a file the
// game wrote and which the reader takes. Anything larger is not a saved mission, and is refused
// before it is read.
namespace saved_file_size {
inline constexpr std::uintmax_t kByteOrderMark = 3;
inline constexpr std::uintmax_t kLineEnd = 2;                 // CR LF
inline constexpr std::uintmax_t kNumberLine = 11 + kLineEnd;  // "-2147483648"
inline constexpr std::uintmax_t kPersonTextLine = Text40::kMaxLength * 3 + kLineEnd;
inline constexpr std::uintmax_t kEventTextLine = Text300::kMaxLength * 3 + kLineEnd;
inline constexpr std::uintmax_t kHeader = kSavedMissionHeader.size() + kLineEnd;
// The header's numbers: four cell ids, the day and two indexes.
inline constexpr std::uintmax_t kCellAndGame = (saved_layout::kHeaderLines - 1) * kNumberLine;
inline constexpr std::uintmax_t kPersonRecord =
    saved_layout::kPersonTextLines * kPersonTextLine +
    (saved_layout::kLongestPersonLines - saved_layout::kPersonTextLines) * kNumberLine;
inline constexpr std::uintmax_t kAgentRecord = saved_layout::kAgentLines * kNumberLine;
inline constexpr std::uintmax_t kEventRecord =
    saved_layout::kEventNumberLines * kNumberLine + kEventTextLine;
}  // namespace saved_file_size
inline constexpr std::uintmax_t kLargestSavedFile =
    saved_file_size::kByteOrderMark + saved_file_size::kHeader + saved_file_size::kCellAndGame +
    kPersonCount * saved_file_size::kPersonRecord + kAgentCount * saved_file_size::kAgentRecord +
    saved_file_size::kNumberLine + EventLog::kCapacity * saved_file_size::kEventRecord;

// Why a saved mission could not be loaded: the file is none (missing, unreadable, foreign, too
// large, damaged at a line or cut short), or the mission it names could not be built.
using LoadError = std::variant<FileError, MissionError>;
using LoadExpected = Expected<void, LoadError>;

// The bytes of the file at `path`, read no further than one byte past kLargestSavedFile: a
// larger file is no saved mission, and shows as one by that byte. Why not when the file cannot
// be read.
FileExpected<std::string> ReadSavedFileBytes(const std::filesystem::path& path);

// Writes the mission in hand to a file the player chooses, once chosen; `game` must live until
// then. An existing file of that name is replaced only once the new one is completely written.
// `done` gets true when the file was written; a cancelled choice or a failed write changes
// nothing.
void SaveMission(const GameState& game, FileChooser& chooser, MissionFileDone done);

// Loads a mission the player chooses, in place of the one in hand, once chosen. `done` gets
// true when a file was loaded; false when the choice was cancelled or the file is not a
// complete, sound saved mission, in which case nothing has changed. The caller starts play on
// success.
void LoadMission(GameState& game, FileChooser& chooser, MissionFileDone done);

// The same two without the dialog, answering why they failed.
FileExpected<void> SaveMissionTo(const GameState& game, const std::filesystem::path& path);
LoadExpected LoadMissionFrom(GameState& game, const std::filesystem::path& path);
// Loads a saved mission from the file's bytes; more than kLargestSavedFile are refused.
LoadExpected LoadMissionText(GameState& game, std::string_view bytes);

// The saved file's text for the mission in hand.
std::string SavedMissionText(const GameState& game);

// Reads the next line of a saved file with "~" and "^" standing for a line feed and a carriage
// return. Returns false at the end of the file.
bool ReadSavedLine(TextReader& reader, std::u16string& out);

}  // namespace morvane
