#include "game/lead_templates.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/int_parse.h"
#include "base/text_file.h"

namespace morvane {

namespace {

constexpr std::size_t kLineLimit = 300;
constexpr std::int32_t kMaxCandidates = 1000;
constexpr std::int32_t kFirstYear = 1989;

constexpr std::array<std::u16string_view, 4> kTroubledCountries = {u"Syria", u"Iraq", u"Sudan",
                                                                   u"Libya"};
constexpr std::array<std::u16string_view, 10> kOtherCountries = {
    u"England", u"Ireland", u"Sweden", u"Belgium", u"Japan",
    u"Italy",   u"Canada",  u"Norway", u"Austria", u"Taiwan"};

// A drawn index into a fixed name list; a negative draw (refused tables only) takes the first.
std::u16string_view DrawName(RandomTable& random, std::span<const std::u16string_view> names) {
  std::int32_t k = Draw(random, static_cast<std::int32_t>(names.size()));
  return names[k < 0 ? 0 : k];
}

// Calls visit(i, template) for the candidates of a category, newest first (the last template
// of the file is candidate 0), at most 1000, while visit answers true.
template <typename Visit>
void VisitCandidates(const LeadTemplates& templates, std::int32_t category, Visit visit) {
  std::int32_t index = 0;
  for (auto it = templates.inFileOrder.rbegin();
       it != templates.inFileOrder.rend() && index < kMaxCandidates; ++it) {
    if (it->category == category && !visit(index++, *it)) return;
  }
}

}  // namespace

void ReadLeadTemplates(LeadTemplates& templates, TextReader& reader) {
  templates.inFileOrder.clear();
  std::int32_t category = lead_category::kStartingLead;
  std::int32_t nextId = 1;
  std::u16string line;
  while (ReadDataLine(reader, kLineLimit, line)) {
    if (std::int32_t number = ParseLeadingInt(line); number != 0) {
      category = number;
      continue;
    }
    templates.inFileOrder.push_back({nextId++, category, Text300(line)});
  }
}

bool LoadLeadTemplates(LeadTemplates& templates, const DataFolder& data) {
  auto reader = OpenDataFile(data, u"zelvik.txt");
  if (!reader) return false;
  ReadLeadTemplates(templates, *reader);
  return true;
}

void PickLead(const LeadTemplates& templates, RandomTable& random, std::int32_t category,
              std::u16string_view replacement, Text300& out) {
  std::int32_t count = 0;
  VisitCandidates(templates, category, [&](std::int32_t, const LeadTemplate&) {
    ++count;
    return true;
  });
  if (count == 0) {
    out.Clear();
    return;
  }
  std::int32_t k = std::max(Draw(random, count), 0);
  VisitCandidates(templates, category, [&](std::int32_t i, const LeadTemplate& lead) {
    if (i < k) return true;
    ExpandLead(lead, random, replacement, out);
    return false;
  });
}

void ExpandLead(const LeadTemplate& lead, RandomTable& random, std::u16string_view replacement,
                Text300& out) {
  std::u16string result;
  for (char16_t c : lead.text.View()) {
    switch (c) {
      case u'#':
        result += FormatText(u"%d", {kFirstYear + Draw(random, 12)});
        break;
      case u'$':
        result += replacement;
        break;
      case u'+':
        result += DrawName(random, kTroubledCountries);
        break;
      case u'*':
        result += DrawName(random, kOtherCountries);
        break;
      default:
        result += c;
    }
  }
  out.Assign(result);
}

}  // namespace morvane
