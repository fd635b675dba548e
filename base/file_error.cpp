/*
 * Replaces a zero errno with EIO, so the code never means success.
 */
#include "base/file_error.h"

#include <cerrno>

namespace morvane {

FileError FileError::FromErrno(int error) {
  return System(std::error_code(error != 0 ? error : EIO, std::generic_category()));
}

}  // namespace morvane
