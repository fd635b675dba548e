// Which files a file dialog lists and what its answers name.
#include <algorithm>
#include <system_error>

#include "base/utf.h"
#include "platform/win/file_dialog.h"

namespace morvane::win {
namespace {

// A folder listing stops here; a saves folder never holds this many games.
constexpr std::size_t kMaxListed = 1000;

char16_t Upper(char16_t c) {
  return c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c;
}

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char16_t x, char16_t y) { return Upper(x) == Upper(y); });
}

// "EXT" of a pattern "*.EXT".
std::u16string_view Extension(const FileFilter& filter) {
  std::u16string_view p = filter.pattern;
  std::size_t dot = p.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string_view{} : p.substr(dot + 1);
}

std::u16string NameOf(const std::filesystem::path& path) {
  return Utf8ToUtf16(path.filename().string());
}

}  // namespace

std::vector<std::u16string> MatchingFiles(const std::filesystem::path& folder,
                                          const FileFilter& filter) {
  std::vector<std::u16string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator() && names.size() < kMaxListed;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::u16string ext = Utf8ToUtf16(it->path().extension().string());
    if (!ext.empty() && SameIgnoringCase(std::u16string_view(ext).substr(1), Extension(filter)))
      names.push_back(NameOf(it->path()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::filesystem::path> ResolveAnswer(const std::filesystem::path& answer,
                                                   FileDialogMode mode, const FileFilter& filter,
                                                   const std::filesystem::path& folder) {
  if (answer.empty() || !answer.has_filename()) return std::nullopt;
  std::filesystem::path path = answer.is_absolute() ? answer : folder / answer;
  if (mode == FileDialogMode::kSave) {
    if (!path.has_extension()) path.replace_extension(Utf16ToUtf8(Extension(filter)));
    return path;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

}  // namespace morvane::win
