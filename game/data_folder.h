#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/expected.h"
#include "base/file_error.h"
#include "base/text_file.h"

namespace morvane {

// The folder that holds every content file of the game: the folder the player names on the
// command line, data/ beside the program, or the data folder of an installed tree.
class DataFolder {
 public:
  // Longest full path of a data file, in UTF-16 units, as the game's path buffer allows.
  static constexpr std::size_t kMaxPathLength = 511;

  DataFolder() = default;
  explicit DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // data/ in the folder of the running program's own file.
  static DataFolder BesideProgram(const std::filesystem::path& programFile) {
    return DataFolder(programFile.parent_path() / "data");
  }

  // The folder the game reads, first found of: `given` (--data DIR); data/ beside the program
  // (the build tree, a portable copy); ../share/morvane/data from the program's real path (an
  // installed tree, under any prefix, moved as a whole). With none there, data/ beside the
  // program, which the start-up error then names.
  static DataFolder Locate(const std::optional<std::filesystem::path>& given,
                           const std::filesystem::path& programFile);

  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// The full path of data file `name` (a bare file name). A name with a folder part, or a path
// longer than kMaxPathLength, is refused rather than cut into a different path.
std::optional<std::filesystem::path> DataPath(const DataFolder& folder, std::u16string_view name);

// A file of the data folder that could not be read: its name, and why.
struct DataFileError {
  std::u16string file;
  FileError error;
};
template <class T>
using DataFileExpected = Expected<T, DataFileError>;

// The text file `name` of the data folder, opened for reading; why not when it cannot be read.
DataFileExpected<TextReader> OpenDataFile(const DataFolder& folder, std::u16string_view name);

}  // namespace morvane
