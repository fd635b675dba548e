#pragma once

namespace morvane::ui {

// The arrest screen's controls, each with an id of its own so that a script can tap them.
inline constexpr int kArrestButtonId = 201;
inline constexpr int kRoleSelectorId = 202;
// Planner, financier, supplier and attacker, in this order.
inline constexpr int kNameSelectorIds[4] = {203, 204, 205, 206};

}  // namespace morvane::ui
