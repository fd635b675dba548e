// Feeds arbitrary bytes to every reader of the data folder's text files: the random table, the
// lead templates (and their expansion), the names and a location file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "game/lead_templates.h"
#include "game/names.h"
#include "game/random_table.h"
#include "game/world.h"

namespace {

const morvane::DataFolder& Folder() {
  static const morvane::DataFolder folder = [] {
    auto dir = std::filesystem::temp_directory_path() /
               ("morvane-fuzz-data-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return morvane::DataFolder(dir);
  }();
  return folder;
}

void Write(const char* name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(Folder().Dir() / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  for (const char* name : {"rand.txt", "zelvik.txt", "name.txt", "france.dat"}) {
    Write(name, data, size);
  }
  RandomTable random;
  if (!LoadRandomTable(random, Folder())) std::abort();

  LeadTemplates templates;
  if (!LoadLeadTemplates(templates, Folder())) std::abort();
  // Expansion of whatever the file holds, with the file's own numbers as draws (folded to be
  // non-negative, as the game refuses any other table).
  for (std::int32_t& value : random.entries) value &= 0x7FFF;
  Text300 lead;
  for (std::int32_t category : {0, 1, 14, 15, 20, 23}) {
    PickLead(templates, random, category, u"$landmark$", lead);
    if (lead.Length() > Text300::kMaxLength) std::abort();
  }

  NameList names;
  if (!LoadNames(names, Folder()) || names.count > NameList::kCapacity) std::abort();

  Locations locations;
  if (!LoadLocations(locations, 0, Folder())) std::abort();
  return 0;
}
