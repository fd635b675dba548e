#include "base/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/int_parse.h"

namespace morvane {
namespace {

std::vector<std::u16string> ReadAll(std::string_view bytes, std::size_t limit) {
  TextReader reader = TextReader::FromBytes(bytes);
  std::vector<std::u16string> reads;
  std::u16string line;
  while (reader.ReadLine(line, limit)) reads.push_back(line);
  return reads;
}

TEST(TextReader, ReadsLikeALimitedLineRead) {
  // A read takes at most limit - 1 units and stops after a line feed.
  EXPECT_EQ(ReadAll("ab\ncd", 40), (std::vector<std::u16string>{u"ab\n", u"cd"}));
  EXPECT_EQ(ReadAll("abcdef\n", 4), (std::vector<std::u16string>{u"abc", u"def", u"\n"}));
  // A line of exactly limit - 1 characters leaves its line feed as a read of its own.
  EXPECT_EQ(ReadAll("abc\nx", 4), (std::vector<std::u16string>{u"abc", u"\n", u"x"}));
  EXPECT_TRUE(ReadAll("", 40).empty());
}

TEST(TextReader, DropsByteOrderMarkAndCarriageReturnBeforeLineFeed) {
  EXPECT_EQ(ReadAll("\xEF\xBB\xBFone\r\ntwo\rthree", 40),
            (std::vector<std::u16string>{u"one\n", u"two\rthree"}));
}

TEST(TextReader, NulEndsTheReadText) {
  EXPECT_EQ(ReadAll(std::string("\0abc\nx", 6), 40), (std::vector<std::u16string>{u"", u"x"}));
}

TEST(TextReader, DataLinesSkipEmptyReadsAndCutAtControls) {
  TextReader reader = TextReader::FromBytes(std::string("\0\nfirst\tignored\n\nlast", 21));
  std::u16string line;
  std::vector<std::u16string> lines;
  while (ReadDataLine(reader, 40, line)) lines.push_back(line);
  // The NUL read is empty and skipped; the blank line is not empty (it holds its line feed).
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"first", u"", u"last"}));
}

TEST(ParseLeadingInt, ReadsLikeTheStandardConversion) {
  struct Case {
    std::u16string_view text;
    std::int32_t value;
  } cases[] = {
      {u"42", 42},
      {u"  -7", -7},
      {u"+5x", 5},
      {u"120abc", 120},
      {u"", 0},
      {u"abc", 0},
      {u"- 3", 0},
      {u"\t\v 9", 9},
      {u"--1", 0},
      {u"99999999999", 2147483647},
      {u"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseLeadingInt(c.text), c.value);
}

// A file that cannot be read says why: the system's reason, or what stands in its place.
TEST(TextReader, OpenSaysWhyAFileCannotBeRead) {
  const auto dir = std::filesystem::path(MORVANE_TEST_TMP_DIR) / "text_file_open";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "folder.txt");
  std::ofstream(dir / "plain.txt") << "1\n";
  std::ofstream(dir / "huge.txt") << "1\n";
  std::filesystem::resize_file(dir / "huge.txt", TextReader::kMaxFileBytes + 1);
  std::ofstream(dir / "locked.txt") << "1\n";
  std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::none);
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0600), 0);

  using Kind = FileError::Kind;
  struct Case {
    const char* file;
    Kind kind;
    std::errc code;
  };
  const Case cases[] = {
      {"missing.txt", Kind::kSystem, std::errc::no_such_file_or_directory},
      {"folder.txt", Kind::kSystem, std::errc::is_a_directory},
      {"plain.txt/inside", Kind::kSystem, std::errc::not_a_directory},
      {"locked.txt", Kind::kSystem, std::errc::permission_denied},
      {"pipe.txt", Kind::kNotAFile, {}},
      {"huge.txt", Kind::kTooLarge, {}},
  };
  for (const Case& c : cases) {
    if (c.code == std::errc::permission_denied && getuid() == 0) continue;  // root reads all
    SCOPED_TRACE(c.file);
    const FileExpected<TextReader> reader = TextReader::Open(dir / c.file);
    ASSERT_FALSE(reader);
    EXPECT_EQ(reader.error().kind, c.kind);
    if (c.kind == Kind::kSystem) {
      EXPECT_TRUE(reader.error().Is(c.code));
    }
  }
  EXPECT_TRUE(TextReader::Open(dir / "plain.txt"));
}

}  // namespace
}  // namespace morvane
