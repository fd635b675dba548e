/*
 * Splits text into lines by measured width, as views, so the text must outlive the result.
 * WrapLines cuts at line ends and gives each paragraph to WrapParagraph, which fills lines
 * greedily word by word. For kBreak it first calls itself in the default mode, then passes lines
 * that are still too wide to BreakLine.
 */
#include "platform/gfx/text_wrap.h"

namespace morvane::gfx {
namespace {

bool IsLineEnd(char16_t c) {
  return c == u'\r' || c == u'\n';
}

std::size_t WordEnd(std::u16string_view para, std::size_t from) {
  std::size_t end = para.find(u' ', from);
  return end == std::u16string_view::npos ? para.size() : end;
}

// The lines of one paragraph (text without line ends). Spaces before the first word are kept.
void WrapParagraph(std::u16string_view para, int width,
                   const std::function<int(std::u16string_view)>& textWidth,
                   std::vector<std::u16string_view>& lines) {
  std::size_t start = 0;
  std::size_t first = para.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) {
    lines.push_back(para);
    return;
  }
  std::size_t end = WordEnd(para, first);
  // From start to end is the current line, which holds at least one word. At one unit a character
  // and width 5, "ab cd ef" keeps "ab cd" (5), finds the whole too wide (8), stores "ab cd" and
  // restarts at "ef".
  while (true) {
    std::size_t next = para.find_first_not_of(u' ', end);
    if (next == std::u16string_view::npos) {
      lines.push_back(para.substr(start, end - start));
      return;
    }
    std::size_t nextEnd = WordEnd(para, next);
    if (textWidth(para.substr(start, nextEnd - start)) > width) {
      lines.push_back(para.substr(start, end - start));
      start = next;
    }
    end = nextEnd;
  }
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// A line wider than the box, cut into pieces that fit.
void BreakLine(std::u16string_view line, int width,
               const std::function<int(std::u16string_view)>& textWidth,
               std::vector<std::u16string_view>& lines) {
  while (!line.empty()) {
    std::size_t take = line.size();
    // Stops at one unit even if that is too wide, so each piece takes something and the outer loop
    // ends.
    while (take > 1 && textWidth(line.substr(0, take)) > width) {
      --take;
      if (take > 1 && IsHighSurrogate(line[take - 1])) --take;
    }
    if (take == 1 && IsHighSurrogate(line[0]) && line.size() > 1) take = 2;
    lines.push_back(line.substr(0, take));
    line.remove_prefix(take);
  }
}

}  // namespace

std::vector<std::u16string_view> WrapLines(std::u16string_view text, int width,
                                           const std::function<int(std::u16string_view)>& textWidth,
                                           LongWords longWords) {
  if (longWords == LongWords::kBreak) {
    std::vector<std::u16string_view> lines;
    for (std::u16string_view line : WrapLines(text, width, textWidth)) {
      if (textWidth(line) > width) {
        BreakLine(line, width, textWidth, lines);
      } else {
        lines.push_back(line);
      }
    }
    return lines;
  }
  std::vector<std::u16string_view> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = start;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    WrapParagraph(text.substr(start, end - start), width, textWidth, lines);
    if (end == text.size()) return lines;
    bool pair = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
    start = end + (pair ? 2 : 1);
    // A line end that closes the text adds no empty line: "a\n" gives one line and "a\n\n" two.
    // Empty text gives one.
    if (start == text.size()) return lines;
  }
}

}  // namespace morvane::gfx
