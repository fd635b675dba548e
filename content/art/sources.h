#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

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

inline constexpr int kCountryCount = 6;
inline constexpr int kPersonCount = 76;

// Everything the pictures are drawn from besides code: the fonts and the authored content.
// Missing files leave their part empty; the pictures then simply show less.
struct ArtSources {
  Fonts fonts;
  std::vector<PersonLook> people;
  std::array<std::vector<Place>, kCountryCount> places;
};

// The country files in country-table order: map bitmap and location file share the stem.
inline constexpr std::array<const char*, kCountryCount> kCountryStems = {
    "france", "belgium", "spain", "germany", "uk", "italy"};
inline constexpr std::array<const char*, kCountryCount> kCountryNames = {
    "France", "Belgium", "Spain", "Germany", "United Kingdom", "Italy"};

// Person `index` of people.tsv; a plain stand-in when the file holds fewer people, so the
// portraits always exist.
PersonLook PersonAt(const ArtSources& sources, int index);

// Reads the sources from the repository's content folder.
void LoadSources(const std::filesystem::path& content_dir, ArtSources& sources);

}  // namespace morvane::art
