/*
 * Turns the error values of file reading and mission building into words for the player. A mission
 * error that stems from a data file goes on to the data file's sentence, which in turn takes its
 * reason from the file error. The pieces carry no closing full stop, since the caller or the
 * keep-failure sentence supplies it.
 */
#include "ui/screen/failure_words.h"

#include <array>
#include <cctype>

#include "base/utf.h"

namespace morvane::ui {
namespace {

struct DataFileName {
  std::u16string_view file;
  std::u16string_view what;
};
constexpr std::array<DataFileName, 3> kDataFileNames = {{
    {u"rand.txt", u"the random table"},
    {u"name.txt", u"the person names"},
    {u"zelvik.txt", u"the lead templates"},
}};

std::u16string LineWords(std::u16string_view before, std::int32_t line, std::u16string_view after) {
  return std::u16string(before) + Utf8ToUtf16(std::to_string(line)) + std::u16string(after);
}

}  // namespace

// One of the tables above, else a country's locations.
std::u16string_view DataFileContents(std::u16string_view file) {
  for (const DataFileName& name : kDataFileNames) {
    if (name.file == file) return name.what;
  }
  return u"the locations";
}

std::u16string ReasonWords(const FileError& error) {
  using Kind = FileError::Kind;
  switch (error.kind) {
    case Kind::kSystem: {
      // The system's message may start with a capital, which is lowered because the words follow a
      // colon: "No such file" becomes "no such file". An empty message has no first letter to
      // change.
      std::string words = error.code.message();
      if (!words.empty()) {
        // The cast to unsigned char matters: tolower is undefined for a negative char, which a
        // non-ASCII byte can be.
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
      }
      return Utf8ToUtf16(words);
    }
    case Kind::kNotAFile:
      return u"it is not a plain file";
    case Kind::kTooLarge:
      return u"it is larger than any file of its kind can be";
    case Kind::kBadPath:
      return u"its path is too long";
    case Kind::kForeign:
      return u"it does not begin as one does";
    case Kind::kCutShort:
      return LineWords(u"it ends after line ", error.line, u"");
    case Kind::kMalformed:
      return LineWords(u"it is damaged at line ", error.line, u"");
  }
  return {};
}

std::u16string DataFileWords(const DataFileError& error) {
  std::u16string words =
      std::u16string(DataFileContents(error.file)) + u" (" + error.file + u") cannot be read";
  // A missing file needs no reason, as "cannot be read" says enough; any other failure adds a
  // colon and its reason.
  if (!error.error.Is(std::errc::no_such_file_or_directory)) {
    words += u": " + ReasonWords(error.error);
  }
  return words;
}

std::u16string MissionWords(const MissionError& error) {
  switch (error.kind) {
    case MissionError::Kind::kNames:
      return DataFileWords(error.names);
    case MissionError::Kind::kCell:
      return u"the random table (rand.txt) cannot give the four different persons of a cell";
    case MissionError::Kind::kNoSuchMission:
      return u"there is no such mission";
  }
  return {};
}

// The reason must come without a full stop, as one is added here.
std::u16string KeepFailure(std::u16string_view reason) {
  return u"The mission could not be kept: " + std::u16string(reason) + u".";
}

}  // namespace morvane::ui
