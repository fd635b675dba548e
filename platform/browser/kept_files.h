#pragma once

// The browser host's side of services::WhenKept: a save waits for the page's word that the
// browser's storage holds it (or why it does not), and the player's input waits with it.

#include <filesystem>
#include <optional>
#include <string>

namespace morvane::services {

// Whether a write still waits for the page's answer.
bool AwaitingKept();

// The page's answer for the file at `path`: runs every wait on it, in the order they began.
void AnswerKept(const std::filesystem::path& path, const std::optional<std::string>& failure);

}  // namespace morvane::services
