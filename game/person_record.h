#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Where a person writes its saved record: one value a line.
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  virtual void WriteInt(std::int32_t value) = 0;
  virtual void WriteText(std::u16string_view text) = 0;
};

// Where a person reads its saved record from. Each read gives nothing once the lines run out.
class RecordReader {
 public:
  virtual ~RecordReader() = default;
  virtual std::optional<std::int32_t> ReadInt() = 0;
  virtual std::optional<std::u16string> ReadText() = 0;
};

}  // namespace morvane
