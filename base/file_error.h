#pragma once

#include <cstdint>
#include <system_error>

#include "base/expected.h"

namespace morvane {

// Why a file could not be read or written, told where it happened so that what the player is
// shown names the real cause.
struct FileError {
  enum class Kind {
    kSystem,     // the system refused: `code` says why (no such file, a folder, no room, …)
    kNotAFile,   // a pipe, a device or the like stands at the path
    kTooLarge,   // larger than any file of its kind can be
    kBadPath,    // a path the game does not open: too long, or not a plain file name
    kForeign,    // it does not begin as a file of its kind does
    kCutShort,   // it ends after line `line`, before everything was read
    kMalformed,  // line `line` holds what no file of its kind can
  };

  Kind kind = Kind::kSystem;
  std::error_code code{};
  std::int32_t line = 0;

  static FileError System(std::error_code code) { return {.kind = Kind::kSystem, .code = code}; }
  // errno as the call that failed left it; an error without one counts as an input/output error.
  static FileError FromErrno(int error);
  static FileError Of(Kind kind, std::int32_t line = 0) { return {.kind = kind, .line = line}; }

  bool Is(std::errc error) const { return kind == Kind::kSystem && code == error; }
};

template <class T>
using FileExpected = Expected<T, FileError>;

}  // namespace morvane
