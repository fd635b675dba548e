#include "base/fixed_text.h"

#include <string>

namespace morvane {

std::u16string FormatText(std::u16string_view format, std::initializer_list<FormatArg> args) {
  std::u16string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    char16_t c = format[i];
    if (c != u'%' || i + 1 == format.size()) {
      out += c;
      continue;
    }
    char16_t conv = format[i + 1];
    if (conv == u'%') {
      out += u'%';
      ++i;
    } else if ((conv == u'd' || conv == u's') && next != args.end() &&
               next->isText == (conv == u's')) {
      if (next->isText) {
        out += next->text;
      } else {
        for (char ch : std::to_string(next->number)) out += static_cast<char16_t>(ch);
      }
      ++next;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace morvane
