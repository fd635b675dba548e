/*
 * Loads a whole file into memory, decodes it once and then serves it in bounded pieces.
 * ReadPlainFile checks the path before opening it, TextReader::Open applies the size cap and
 * DecodeText, and ReadLine moves pos_ through the decoded text. ReadDataLine trims what ReadLine
 * returns.
 */
#include "base/text_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "base/utf.h"

namespace morvane {

namespace {

// The stream view of a file: UTF-8 decoded, a leading byte-order mark dropped and every
// CR LF pair read as a lone LF, as a text-mode stream does.
std::u16string DecodeText(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::u16string text = Utf8ToUtf16(bytes);
  // Compacts in place: kept never passes i, so no unit is overwritten before it is read.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

}  // namespace

FileExpected<std::string> ReadPlainFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec) return Unexpected{FileError::System(ec)};
  if (std::filesystem::is_directory(status)) {
    return Unexpected{FileError::System(std::make_error_code(std::errc::is_a_directory))};
  }
  if (!std::filesystem::is_regular_file(status)) {
    return Unexpected{FileError::Of(FileError::Kind::kNotAFile)};
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Unexpected{FileError::System(ec)};
  // Cleared so that a stale value from an earlier call is not reported if opening fails.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Unexpected{FileError::FromErrno(errno)};
  // The extra byte reveals an oversized file: with a limit of 5 and 9 bytes on disk, 6 are read.
  std::string bytes(static_cast<std::size_t>(std::min(size, limit) + 1), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer sets eofbit and failbit, the normal outcome here, so badbit
  // alone counts as an error.
  if (in.bad()) return Unexpected{FileError::FromErrno(errno)};
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

FileExpected<TextReader> TextReader::Open(const std::filesystem::path& path) {
  FileExpected<std::string> bytes = ReadPlainFile(path, kMaxFileBytes);
  if (!bytes) return Unexpected{bytes.error()};
  if (bytes->size() > kMaxFileBytes) return Unexpected{FileError::Of(FileError::Kind::kTooLarge)};
  return TextReader(DecodeText(*bytes));
}

TextReader TextReader::FromBytes(std::string_view bytes) {
  return TextReader(DecodeText(bytes));
}

bool TextReader::ReadLine(std::u16string& out, std::size_t limit) {
  out.clear();
  if (AtEnd() || limit < 2) return false;
  const std::u16string& text = text_;
  std::size_t start = pos_;
  // With limit 3, "ab\n" is read as "ab" and then as "\n" alone.
  while (pos_ < text.size() && pos_ - start < limit - 1) {
    if (text[pos_++] == u'\n') break;
  }
  std::u16string_view read(text.data() + start, pos_ - start);
  out.assign(read.substr(0, read.find(u'\0')));
  return true;
}

std::u16string_view CutAtControl(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] >= 32) ++i;
  return text.substr(0, i);
}

bool ReadDataLine(TextReader& reader, std::size_t limit, std::u16string& out) {
  while (reader.ReadLine(out, limit)) {
    // A blank line still holds its line feed, so it is returned as empty text; only a read
    // starting with NUL is skipped.
    if (out.empty()) continue;
    out.resize(CutAtControl(out).size());
    return true;
  }
  return false;
}

}  // namespace morvane
