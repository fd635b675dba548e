#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

// One argument of a printf-style format: %d takes a number, %s a text.
struct FormatArg {
  FormatArg(std::int32_t n) : isText(false), number(n) {}
  FormatArg(std::u16string_view t) : isText(true), text(t) {}
  FormatArg(const char16_t* t) : isText(true), text(t) {}

  bool isText;
  std::int32_t number = 0;
  std::u16string_view text;
};

// The decimal form of a number, held without allocation.
class DecimalText {
 public:
  explicit DecimalText(std::int32_t n);
  std::u16string_view View() const { return {units_.data(), length_}; }

 private:
  std::array<char16_t, 12> units_;  // a sign and ten digits at most
  std::size_t length_;
};

// Expands %d, %s and %% of `format`; any other character, and an unknown or unmatched
// conversion, is copied as it stands.
std::u16string FormatText(std::u16string_view format, std::initializer_list<FormatArg> args);
// The same written into `buffer` (at least one unit), cut to leave room for a terminating NUL,
// with no allocation; returns the length written before the NUL.
std::size_t FormatTextInto(std::span<char16_t> buffer, std::u16string_view format,
                           std::initializer_list<FormatArg> args);

// A text of at most Capacity - 1 UTF-16 units (the capacity counts the terminator, as the
// game's buffers do). Longer input is cut; nothing is ever written past the capacity.
template <std::size_t Capacity>
class FixedText {
  static_assert(Capacity >= 1);

 public:
  static constexpr std::size_t kCapacity = Capacity;
  static constexpr std::size_t kMaxLength = Capacity - 1;

  FixedText() = default;
  FixedText(std::u16string_view text) { Assign(text); }

  void Assign(std::u16string_view text) {
    length_ = text.size() < kMaxLength ? text.size() : kMaxLength;
    text.copy(units_, length_);
    units_[length_] = u'\0';
  }

  void Append(std::u16string_view text) {
    std::size_t room = kMaxLength - length_;
    std::size_t n = text.size() < room ? text.size() : room;
    text.copy(units_ + length_, n);
    length_ += n;
    units_[length_] = u'\0';
  }

  void Format(std::u16string_view format, std::initializer_list<FormatArg> args) {
    length_ = FormatTextInto(units_, format, args);
  }

  void Clear() { Assign({}); }

  std::u16string_view View() const { return {units_, length_}; }
  const char16_t* CStr() const { return units_; }
  std::size_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }

  operator std::u16string_view() const { return View(); }
  friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }
  friend bool operator==(const FixedText& a, std::u16string_view b) { return a.View() == b; }

 private:
  char16_t units_[Capacity] = {};
  std::size_t length_ = 0;
};

// The capacities the game uses.
using Text40 = FixedText<40>;
using Text80 = FixedText<80>;
using Text120 = FixedText<120>;
using Text300 = FixedText<300>;
using Text600 = FixedText<600>;

}  // namespace morvane
