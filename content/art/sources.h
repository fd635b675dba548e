#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/art/draw.h"
#include "content/art/text.h"

namespace morvane::art {

// One person of name.txt, as people.tsv describes them: the portraits are drawn to fit.
struct PersonLook {
  std::string name;
  bool female = false;
  int age = 40;        // the decade's start: 20, 30, ... 60
  std::string origin;  // "French", "Irish", ...
};

// A location of a country file: its name and the map point of its icons.
struct Place {
  std::string name;
  int x = 0;
  int y = 0;
};

// One outer ring of a country's land on a country map, in the map's pixels.
struct LandRing {
  std::string owner;  // "France", "United Kingdom", ...
  std::vector<PointF> points;
};

inline constexpr int kCountryCount = 6;
inline constexpr int kPersonCount = 76;

// Everything the pictures are drawn from besides code: the fonts and the authored content.
// Missing files leave their part empty; the pictures then simply show less.
struct ArtSources {
  explicit ArtSources(Fonts pictureFonts) : fonts(std::move(pictureFonts)) {}

  Fonts fonts;
  std::vector<PersonLook> people;
  std::array<std::vector<Place>, kCountryCount> places;
  std::array<std::vector<LandRing>, kCountryCount> land;
  std::vector<std::string> guide;  // the lines of guide.txt, the player's guide
};

// The country files in country-table order: map bitmap and location file share the stem.
inline constexpr std::array<const char*, kCountryCount> kCountryStems = {
    "france", "belgium", "spain", "germany", "uk", "italy"};
inline constexpr std::array<const char*, kCountryCount> kCountryNames = {
    "France", "Belgium", "Spain", "Germany", "United Kingdom", "Italy"};
// The map picture of country `country`, "france.bmp".
inline std::string CountryMapFile(int country) {
  return std::string(kCountryStems[country]) + ".bmp";
}

// Person `index` of people.tsv; a plain stand-in when the file holds fewer people, so the
// portraits always exist.
PersonLook PersonAt(const ArtSources& sources, int index);

// Reads the sources from the repository's content folder.
void LoadSources(const std::filesystem::path& content_dir, ArtSources& sources);

}  // namespace morvane::art
