/*
 * Finds the folder of content files and opens text files in it by bare name. Opening first builds
 * a checked path, then the reader; a failure at either step carries the file's name back.
 */
#include "game/data_folder.h"

#include <system_error>

#include "base/file_name.h"
#include "base/utf.h"

namespace morvane {

DataFolder DataFolder::Locate(const std::optional<std::filesystem::path>& given,
                              const std::filesystem::path& programFile) {
  // Not tested for existence, so a wrong folder does not fall back to another one.
  if (given) return DataFolder(*given);
  DataFolder beside = BesideProgram(programFile);
  std::error_code error;
  if (std::filesystem::is_directory(beside.Dir(), error)) return beside;
  // Resolves symbolic links: a link to /opt/m/bin/morvane still leads to
  // /opt/m/share/morvane/data.
  std::filesystem::path real = std::filesystem::weakly_canonical(programFile, error);
  if (error) return beside;
  std::filesystem::path installed = real.parent_path().parent_path() / "share/morvane/data";
  return std::filesystem::is_directory(installed, error) ? DataFolder(installed) : beside;
}

std::optional<std::filesystem::path> DataPath(const DataFolder& folder, std::u16string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  std::filesystem::path path = folder.Dir() / Utf16ToUtf8(name);
  // Measured in UTF-16 units, not UTF-8 bytes: 511 passes, 512 is refused.
  if (Utf8ToUtf16(path.string()).size() > DataFolder::kMaxPathLength) return std::nullopt;
  return path;
}

DataFileExpected<TextReader> OpenDataFile(const DataFolder& folder, std::u16string_view name) {
  auto failed = [name](FileError error) {
    return Unexpected{DataFileError{std::u16string(name), error}};
  };
  auto path = DataPath(folder, name);
  if (!path) return failed(FileError::Of(FileError::Kind::kBadPath));
  auto reader = TextReader::Open(*path);
  if (!reader) return failed(reader.error());
  return std::move(*reader);
}

}  // namespace morvane
