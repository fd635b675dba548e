#pragma once

#include <string>
#include <string_view>

namespace morvane::ui {

// The sentences the browser's page shows around the game's picture once the game runs (what
// its Export and Import buttons did, why the browser's storage failed, the offer of a new
// version), by the name the page asks for them with. `{1}` and `{2}` in a sentence stand for
// the details the page gives (a file's name, a count, the browser's reason). Empty for a name
// of no sentence.
std::u16string PageWords(std::string_view name, std::u16string_view first = {},
                         std::u16string_view second = {});

}  // namespace morvane::ui
