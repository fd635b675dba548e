/*
 * Holds one font folder for the whole process, which is data/fonts beside the program's own file
 * until another is set.
 */
#include "platform/host/host.h"

namespace morvane::host {
namespace {

std::optional<std::filesystem::path>& ChosenFontFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

std::filesystem::path FontFolder() {
  if (ChosenFontFolder()) return *ChosenFontFolder();
  return ProgramPath().parent_path() / "data" / "fonts";
}

void SetFontFolder(const std::filesystem::path& folder) {
  ChosenFontFolder() = folder;
}

}  // namespace morvane::host
