// Feeds arbitrary bytes to every reader of the data folder's text files: the random table, the
// lead templates (and their expansion), the names and a location file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/lead_templates.h"
#include "game/names.h"
#include "game/random_table.h"
#include "game/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  RandomTable random;
  TextReader randFile = TextReader::FromBytes(bytes);
  ReadRandomTable(random, randFile);

  LeadTemplates templates;
  TextReader templateFile = TextReader::FromBytes(bytes);
  ReadLeadTemplates(templates, templateFile);
  // Expansion of whatever the file holds, with the file's own numbers as draws (folded to be
  // non-negative, as the game refuses any other table).
  for (std::int32_t& value : random.entries) value &= 0x7FFF;
  Text300 lead;
  for (std::int32_t category : {0, 1, 14, 15, 20, 23}) {
    PickLead(templates, random, category, u"$landmark$", lead);
    if (lead.Length() > Text300::kMaxLength) std::abort();
  }

  NameList names;
  TextReader nameFile = TextReader::FromBytes(bytes);
  ReadNames(names, nameFile);
  if (names.count > NameList::kCapacity) std::abort();

  Locations locations;
  TextReader locationFile = TextReader::FromBytes(bytes);
  ReadLocations(locations, locationFile);
  return 0;
}
