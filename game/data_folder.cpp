#include "game/data_folder.h"

#include "base/file_name.h"
#include "base/utf.h"

namespace morvane {

std::optional<std::filesystem::path> DataPath(const DataFolder& folder, std::u16string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  std::filesystem::path path = folder.Dir() / Utf16ToUtf8(name);
  if (Utf8ToUtf16(path.string()).size() > DataFolder::kMaxPathLength) return std::nullopt;
  return path;
}

std::optional<TextReader> OpenDataFile(const DataFolder& folder, std::u16string_view name) {
  auto path = DataPath(folder, name);
  if (!path) return std::nullopt;
  return TextReader::Open(*path);
}

}  // namespace morvane
