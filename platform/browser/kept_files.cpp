#include "platform/browser/kept_files.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/services.h"

namespace morvane::services {
namespace {

struct Wait {
  std::filesystem::path path;
  KeptAnswer kept;
};

std::vector<Wait> waits;

// The folder the page keeps in the browser's storage, as the page names its files.
constexpr std::string_view kStoredFolder = "/saves/";

}  // namespace

// The page writes every file of the saves folder back to the browser's storage once the
// program has written it, and answers for each file once the browser has stored it or failed.
// A file elsewhere lives only as long as the page, and is as kept as it will be.
void WhenKept(const std::filesystem::path& path, KeptAnswer kept) {
  if (!path.string().starts_with(kStoredFolder)) {
    kept(std::nullopt);
    return;
  }
  waits.push_back({path, std::move(kept)});
}

bool AwaitingKept() {
  return !waits.empty();
}

void AnswerKept(const std::filesystem::path& path, const std::optional<std::string>& failure) {
  auto first = std::stable_partition(waits.begin(), waits.end(),
                                     [&](const Wait& w) { return w.path != path; });
  std::vector<Wait> answered(std::make_move_iterator(first), std::make_move_iterator(waits.end()));
  waits.erase(first, waits.end());
  // The answers run once the list is whole again: one may begin another wait.
  for (Wait& w : answered) w.kept(failure);
}

}  // namespace morvane::services
