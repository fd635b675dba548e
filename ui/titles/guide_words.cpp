/*
 * Parses the guide's text file one line at a time into blocks, kept in file order and not sorted
 * by row.
 */
#include "ui/titles/guide_words.h"

#include "base/int_parse.h"

namespace morvane::ui {

std::vector<GuideBlock> ReadGuideWords(const DataFolder& data) {
  // Longer than any paragraph of the guide.
  constexpr std::size_t kLineLimit = 4096;
  std::vector<GuideBlock> blocks;
  auto reader = OpenDataFile(data, u"instructions.txt");
  if (!reader) return blocks;
  std::u16string line;
  while (ReadDataLine(*reader, kLineLimit, line)) {
    const std::size_t space = line.find(u' ');
    if (line.empty() || line[0] < u'0' || line[0] > u'9' || space == std::u16string::npos) continue;
    // Only the first space splits the line, so "200 The map" gives row 200 and the words "The
    // map".
    blocks.push_back({ParseLeadingInt(line), line.substr(space + 1)});
  }
  return blocks;
}

}  // namespace morvane::ui
