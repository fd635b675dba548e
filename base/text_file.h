#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace morvane {

// The bytes of the plain file at `path`, at most `limit` + 1 of them, so that a file larger
// than `limit` (or one that grew since it was measured) shows as larger; why not when it is
// missing, a folder, no plain file (a pipe or a device could keep the game waiting or never
// end), or cannot be read.
FileExpected<std::string> ReadPlainFile(const std::filesystem::path& path, std::uintmax_t limit);

// Reads a UTF-8 text file (LF or CR LF line ends, an optional byte-order mark) as UTF-16,
// one line at a time with a character limit, the way the game's text streams read.
class TextReader {
 public:
  // Files larger than this are not text files of the game and are refused.
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  // The file at `path`, read whole; why not when it is missing, no plain file, larger than
  // kMaxFileBytes, or cannot be read.
  static FileExpected<TextReader> Open(const std::filesystem::path& path);
  static TextReader FromBytes(std::string_view bytes);

  // One read into a buffer of `limit` units counting the terminator: at most limit - 1 units,
  // stopping after a line feed. The rest of a longer line is left for the next read. The text
  // ends at a NUL unit, as a C string would. Returns false at the end of the file.
  bool ReadLine(std::u16string& out, std::size_t limit);

  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  explicit TextReader(std::u16string text) : text_(std::move(text)) {}

  std::u16string text_;
  std::size_t pos_ = 0;
};

// The text up to its first character whose code is below 32.
std::u16string_view CutAtControl(std::u16string_view text);

// The data files' line rule: reads until a read that is not the empty text, and returns it
// cut at its first control character. Returns false at the end of the file.
bool ReadDataLine(TextReader& reader, std::size_t limit, std::u16string& out);

}  // namespace morvane
