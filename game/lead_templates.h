#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "game/data_folder.h"
#include "game/random_table.h"

namespace morvane {

// The kinds of lead the game asks for; a template line belongs to the category in force.
namespace lead_category {
constexpr std::int32_t kStartingLead = 0;
constexpr std::int32_t kLocationLead = 15;
constexpr std::int32_t kPlannerRole = 20;
constexpr std::int32_t kFinancierRole = 21;
constexpr std::int32_t kSupplierRole = 22;
constexpr std::int32_t kAttackerRole = 23;
}  // namespace lead_category

struct LeadTemplate {
  LeadTemplate(std::int32_t id, std::int32_t category, std::u16string_view line);

  std::int32_t id = 0;
  std::int32_t category = 0;
  Text300 text;
  // Where the text holds "#", "$", "+" or "*", found once so that each expansion copies the
  // runs between them whole.
  std::vector<std::uint16_t> markers;
};

// Every template of zelvik.txt in file order, and the candidates of each category that a pick
// draws from: indexes into inFileOrder, newest (last in the file) first, at most 1000.
struct LeadTemplates {
  std::vector<LeadTemplate> inFileOrder;
  std::map<std::int32_t, std::vector<std::int32_t>> candidates;
};

// Reads zelvik.txt: a line whose leading number is not 0 switches the category, any other line
// is a template of the current category. Answers why, leaving the list as it was, when the
// file cannot be read.
DataFileExpected<void> LoadLeadTemplates(LeadTemplates& templates, const DataFolder& data);
// The same from an open file.
void ReadLeadTemplates(LeadTemplates& templates, TextReader& reader);

// A random template of `category`, expanded with `replacement` for "$". A category without
// templates gives the empty text and draws nothing.
void PickLead(const LeadTemplates& templates, RandomTable& random, std::int32_t category,
              std::u16string_view replacement, Text300& out);

// Expands a template: "#" a year, "$" the replacement, "+" and "*" a country, each drawn anew.
void ExpandLead(const LeadTemplate& lead, RandomTable& random, std::u16string_view replacement,
                Text300& out);

}  // namespace morvane
