// The settings as files of the settings folder, one value each.
#include <string>
#include <system_error>

#include "base/text_file.h"
#include "base/utf.h"
#include "platform/services/services.h"

namespace morvane::services {
namespace {

// A setting's value is a word or a number: anything longer is no value of ours.
constexpr std::size_t kLongestValue = 32;

}  // namespace

std::optional<std::string> LoadSetting(std::string_view key) {
  std::optional<std::filesystem::path> folder = UserFolderPath(UserFolder::kConfig);
  if (!folder) return std::nullopt;
  FileExpected<TextReader> reader = TextReader::Open(*folder / std::string(key));
  std::u16string line;
  if (!reader || !reader->ReadLine(line, kLongestValue)) return std::nullopt;
  return Utf16ToUtf8(CutAtControl(line));
}

bool SaveSetting(std::string_view key, std::string_view value) {
  std::optional<std::filesystem::path> folder = UserFolderPath(UserFolder::kConfig);
  if (!folder) return false;
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  return WriteFileAtomically(*folder / std::string(key), std::string(value) + "\n").has_value();
}

}  // namespace morvane::services
