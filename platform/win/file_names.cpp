// Which files a file dialog lists and what its answers name.
#include <algorithm>
#include <system_error>

#include "base/utf.h"
#include "platform/win/file_dialog.h"

namespace morvane::win {
namespace {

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

bool HasExtension(const std::filesystem::path& path, const FileFilter& filter) {
  std::u16string ext = Utf8ToUtf16(path.extension().string());
  return !ext.empty() && SameIgnoringCase(std::u16string_view(ext).substr(1), Extension(filter));
}

// The name as the dialog shows and answers it, or nothing for a name that is not UTF-8: shown,
// it would name another file than the one on disk.
std::optional<std::u16string> NameOf(const std::filesystem::path& path) {
  std::string bytes = path.filename().string();
  std::u16string name = Utf8ToUtf16(bytes);
  if (Utf16ToUtf8(name) != bytes) return std::nullopt;
  return name;
}

}  // namespace

std::vector<std::u16string> MatchingFiles(const std::filesystem::path& folder,
                                          const FileFilter& filter) {
  std::vector<std::u16string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (!HasExtension(it->path(), filter)) continue;
    if (std::optional<std::u16string> name = NameOf(it->path())) names.push_back(*name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool ListedName(std::u16string_view name, const FileFilter& filter) {
  const bool plain = !name.empty() && name != u"." && name != u".." &&
                     std::none_of(name.begin(), name.end(), [](char16_t c) {
                       return c == u'/' || c == u'\\' || c < 0x20 || c == 0x7f;
                     });
  // A name longer than a file system's names can be (255 bytes) would not be kept either.
  const std::string bytes = Utf16ToUtf8(name);
  return plain && bytes.size() <= 255 && HasExtension(std::filesystem::path(bytes), filter);
}

std::optional<std::filesystem::path> ResolveAnswer(const std::filesystem::path& answer,
                                                   FileDialogMode mode, const FileFilter& filter,
                                                   const std::filesystem::path& folder) {
  if (answer.empty() || !answer.has_filename()) return std::nullopt;
  std::filesystem::path path = answer.is_absolute() ? answer : folder / answer;
  // Every save carries the filter's extension, so that the open dialog lists it; a name typed
  // at the open dialog as it was typed at the save finds it.
  std::filesystem::path withExtension = path;
  if (!HasExtension(path, filter)) {
    std::string name = path.filename().string();
    name.append(".").append(Utf16ToUtf8(Extension(filter)));
    withExtension.replace_filename(name);
  }
  if (mode == FileDialogMode::kSave) return withExtension;
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return path;
  if (std::filesystem::is_regular_file(withExtension, ec)) return withExtension;
  return std::nullopt;
}

}  // namespace morvane::win
