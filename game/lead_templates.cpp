#include "game/lead_templates.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/int_parse.h"
#include "base/text_file.h"

namespace morvane {

namespace {

constexpr std::size_t kLineLimit = 300;
constexpr std::size_t kMaxCandidates = 1000;
constexpr std::int32_t kFirstYear = 1989;
// What an expansion replaces: a year, the replacement, a troubled country, another country.
constexpr std::u16string_view kMarkers = u"#$+*";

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

}  // namespace

LeadTemplate::LeadTemplate(std::int32_t id, std::int32_t category, std::u16string_view line)
    : id(id), category(category), text(line) {
  const std::u16string_view view = text.View();
  for (std::size_t i = 0; i < view.size(); ++i) {
    if (kMarkers.find(view[i]) != std::u16string_view::npos) {
      markers.push_back(static_cast<std::uint16_t>(i));
    }
  }
}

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
    templates.inFileOrder.emplace_back(nextId++, category, line);
  }
  // Picks count a category's templates from the newest (the last of the file), up to 1000.
  templates.candidates.clear();
  for (auto i = static_cast<std::int32_t>(templates.inFileOrder.size()) - 1; i >= 0; --i) {
    auto& list = templates.candidates[templates.inFileOrder[i].category];
    if (list.size() < kMaxCandidates) list.push_back(i);
  }
}

DataFileExpected<void> LoadLeadTemplates(LeadTemplates& templates, const DataFolder& data) {
  auto reader = OpenDataFile(data, u"zelvik.txt");
  if (!reader) return Unexpected{reader.error()};
  ReadLeadTemplates(templates, *reader);
  return {};
}

void PickLead(const LeadTemplates& templates, RandomTable& random, std::int32_t category,
              std::u16string_view replacement, Text300& out) {
  auto found = templates.candidates.find(category);
  if (found == templates.candidates.end()) {
    out.Clear();
    return;
  }
  const std::vector<std::int32_t>& list = found->second;
  std::int32_t k = std::max(Draw(random, static_cast<std::int32_t>(list.size())), 0);
  ExpandLead(templates.inFileOrder[list[k]], random, replacement, out);
}

void ExpandLead(const LeadTemplate& lead, RandomTable& random, std::u16string_view replacement,
                Text300& out) {
  // The runs between markers are copied whole. Every marker draws even once the text is full,
  // so that the draws never depend on the lengths of the texts.
  out.Clear();
  std::u16string_view text = lead.text.View();
  std::size_t from = 0;
  for (std::uint16_t at : lead.markers) {
    out.Append(text.substr(from, at - from));
    switch (text[at]) {
      case u'#':
        out.Append(DecimalText(kFirstYear + Draw(random, 12)).View());
        break;
      case u'$':
        out.Append(replacement);
        break;
      case u'+':
        out.Append(DrawName(random, kTroubledCountries));
        break;
      default:  // '*'
        out.Append(DrawName(random, kOtherCountries));
    }
    from = at + 1;
  }
  out.Append(text.substr(from));
}

}  // namespace morvane
