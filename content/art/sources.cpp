/*
 * Fills ArtSources from the files under one content folder. People, places and the guide are read
 * line by line, the land outlines word by word. A file that cannot be opened gives an empty list
 * instead of an error. Places and land are both indexed by position in kCountryStems, so the two
 * arrays stay aligned.
 */
#include "content/art/sources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace morvane::art {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  std::string line;
  // Blank lines are kept, because LoadPlaces finds its fields by line position.
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// An empty field between two tabs is kept, but nothing is added after a final tab, so a row with
// an empty fourth field yields three and LoadPeople skips it.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

// Text after the number is ignored, so "40s" gives 40; no number, or one too large for int, gives
// 0.
int LeadingInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (...) {
    return 0;
  }
}

std::vector<PersonLook> LoadPeople(const std::filesystem::path& path) {
  std::vector<PersonLook> people;
  for (const std::string& line : ReadLines(path)) {
    std::vector<std::string> f = SplitTabs(line);
    if (f.size() < 4 || f[0].empty() || f[0][0] == '#') continue;
    people.push_back({f[0], f[1] == "f", LeadingInt(f[2]), f[3]});
  }
  return people;
}

// Six lines per location: name, x, y and three landmarks.
std::vector<Place> LoadPlaces(const std::filesystem::path& path) {
  std::vector<std::string> lines = ReadLines(path);
  std::vector<Place> places;
  // The last place needs only its name, x and y: 15 lines give three places, 14 give two.
  for (std::size_t i = 0; i + 2 < lines.size() && places.size() < 6; i += 6) {
    places.push_back({lines[i], LeadingInt(lines[i + 1]), LeadingInt(lines[i + 2])});
  }
  return places;
}

// outlines.txt: "map NAME" starts a country map's rings, each "ring OWNER N" is followed by a
// line of N points "x y x y ...".
void LoadLand(const std::filesystem::path& path,
              std::array<std::vector<LandRing>, kCountryCount>& land) {
  std::ifstream file(path);
  std::vector<LandRing>* map = nullptr;
  std::string word;
  while (file >> word) {
    if (word == "map") {
      file >> word;
      auto stem = std::find(kCountryStems.begin(), kCountryStems.end(), word);
      // Rings of an unknown map are still read, to keep the words in step, and then dropped.
      map = stem == kCountryStems.end() ? nullptr : &land[stem - kCountryStems.begin()];
    } else if (word == "ring") {
      LandRing ring;
      std::size_t count = 0;
      file >> ring.owner >> count;
      std::replace(ring.owner.begin(), ring.owner.end(), '_', ' ');
      ring.points.resize(count);
      for (PointF& p : ring.points) file >> p.x >> p.y;
      // A ring cut short leaves the stream failed, so it is discarded and the outer loop ends.
      if (map != nullptr && file) map->push_back(std::move(ring));
    } else {
      std::getline(file, word);  // a comment
    }
  }
}

}  // namespace

PersonLook PersonAt(const ArtSources& sources, int index) {
  if (index >= 0 && index < static_cast<int>(sources.people.size())) return sources.people[index];
  constexpr const char* kOrigins[] = {"French", "German", "Irish", "Italian", "Polish", "Spanish"};
  return {"Person " + std::to_string(index + 1), index % 2 == 1, 20 + 10 * (index % 5),
          kOrigins[index % 6]};
}

// Rings are appended while the other lists are replaced, so `sources.land` should be empty on
// entry.
void LoadSources(const std::filesystem::path& content_dir, ArtSources& sources) {
  sources.people = LoadPeople(content_dir / "text" / "people.tsv");
  sources.guide = ReadLines(content_dir / "text" / "guide.txt");
  LoadLand(content_dir / "maps" / "outlines.txt", sources.land);
  for (int i = 0; i < kCountryCount; ++i) {
    sources.places[i] = LoadPlaces(content_dir / "text" / (std::string(kCountryStems[i]) + ".dat"));
  }
}

}  // namespace morvane::art
