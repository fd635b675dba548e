/*
 * Walks a format once from left to right and hands its pieces, literal runs and expanded arguments
 * alike, to a callback. FormatText appends them to a growing string, FormatTextInto copies them
 * into the caller's buffer until it is full, so both follow the same conversion rules.
 */
#include "base/fixed_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace morvane {

DecimalText::DecimalText(std::int32_t n) {
  std::array<char, 12> digits;
  // The longest result, -2147483648, takes 11 of the 12 characters, so to_chars cannot run out of
  // room.
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
  length_ =
      static_cast<std::size_t>(std::copy(digits.data(), end, units_.begin()) - units_.begin());
}

namespace {

// Expands `format` as FormatText says, handing each piece of the result to append(view).
template <class Append>
void Expand(std::u16string_view format, std::initializer_list<FormatArg> args, Append append) {
  auto next = args.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    // The run up to the next conversion is handed on whole.
    std::size_t percent = format.find(u'%', i);
    if (percent == std::u16string_view::npos || percent + 1 == format.size()) {
      append(format.substr(i));
      return;
    }
    append(format.substr(i, percent - i));
    i = percent + 2;
    char16_t conv = format[percent + 1];
    if (conv == u'%') {
      append(u"%");
    } else if ((conv == u'd' || conv == u's') && next != args.end() &&
               next->isText == (conv == u's')) {
      if (next->isText) {
        append(next->text);
      } else {
        append(DecimalText(next->number).View());
      }
      ++next;
    } else {
      append(u"%");
      // Only the percent is consumed: with "%x" the x opens the next run, and the waiting argument
      // stays for a later conversion.
      i = percent + 1;
    }
  }
}

}  // namespace

std::u16string FormatText(std::u16string_view format, std::initializer_list<FormatArg> args) {
  std::u16string out;
  Expand(format, args, [&out](std::u16string_view piece) { out += piece; });
  return out;
}

std::size_t FormatTextInto(std::span<char16_t> buffer, std::u16string_view format,
                           std::initializer_list<FormatArg> args) {
  // An empty buffer would wrap this to a huge length.
  const std::size_t maxLength = buffer.size() - 1;
  std::size_t length = 0;
  Expand(format, args, [&](std::u16string_view piece) {
    // Once length reaches maxLength, further pieces copy zero units.
    length += piece.copy(buffer.data() + length, std::min(piece.size(), maxLength - length));
  });
  buffer[length] = u'\0';
  return length;
}

}  // namespace morvane
