#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvane::ui {

// The arrest warrant's words.

// The roles in the role selector's order.
inline constexpr std::array<std::u16string_view, 4> kArrestRoles = {u"Planner", u"Financier",
                                                                    u"Supplier", u"Attacker"};
// Beside the four name selectors from the top, which are named by them too.
inline constexpr std::array<std::u16string_view, 4> kArrestNameLabels = {
    u"Planned by", u"Financied by", u"Supplied by", u"Attacker"};
// The role selector's name, as the warrant prints it beside it.
inline constexpr std::u16string_view kRoleSelectorName = u"Role described below";
inline constexpr std::u16string_view kArrestButtonLabel = u"Arrest";

// What the warrant says: how to fill it in, then on a line of its own the role chosen (none when
// `role` is not one) and its description.
std::u16string ArrestWords(int role, std::u16string_view description);

}  // namespace morvane::ui
