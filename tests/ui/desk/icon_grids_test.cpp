// Where the map lays out the persons in sight, over every country's shipped locations and any
// numbers of persons a mission can show at each.
#include "ui/desk/icon_grids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/person.h"

namespace morvane::ui {
namespace {

Locations ShippedLocations(std::int32_t country) {
  Locations locations;
  EXPECT_TRUE(LoadLocations(locations, country, DataFolder(MORVANE_TEST_DATA_DIR)));
  return locations;
}

int Total(const IconCounts& counts) {
  int total = 0;
  for (int c : counts) total += c;
  return total;
}

// Counts to try: everyone at one location, everyone split between two, and a spread of
// mixtures of all 76 and of fewer, from a fixed sequence.
std::vector<IconCounts> CountsToTry() {
  std::vector<IconCounts> all;
  for (int a = 0; a < kLocationCount; ++a) {
    for (int n = 1; n <= kPersonCount; ++n) {
      IconCounts one{};
      one[a] = n;
      all.push_back(one);
      for (int b = 0; b < kLocationCount; ++b) {
        if (b == a) continue;
        IconCounts two{};
        two[a] = n;
        two[b] = kPersonCount - n;
        all.push_back(two);
      }
    }
  }
  std::uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  for (int i = 0; i < 2000; ++i) {
    IconCounts mix{};
    const int persons = i % 2 == 0 ? kPersonCount : 1 + next(kPersonCount);
    const int places = 1 + next(kLocationCount);
    for (int p = 0; p < persons; ++p) ++mix[next(places) * 7 % kLocationCount];
    all.push_back(mix);
  }
  return all;
}

std::vector<gfx::Rect> Pictures(const IconGrid& grid, int count) {
  std::vector<gfx::Rect> pictures;
  for (int k = 0; k < count; ++k) {
    const gfx::Point c = CellCorner(grid, k);
    pictures.push_back(layout::kCellPicture.Offset(c.x, c.y));
  }
  return pictures;
}

bool Overlap(const gfx::Rect& a, const gfx::Rect& b) {
  return !a.Intersect(b).Empty();
}

// Rows of five from each location's point, lifted clear of the strip: where the map has
// always drawn the icons.
std::array<IconGrid, kLocationCount> RowsOfFive(const Locations& locations,
                                                const IconCounts& counts) {
  std::array<IconGrid, kLocationCount> grids;
  for (int l = 0; l < kLocationCount; ++l) {
    const int rows = (counts[l] + 4) / 5;
    grids[l] = {{locations[l].x, std::min(locations[l].y, 220 - 22 * rows)}, 5};
  }
  return grids;
}

// Whether every icon is whole on the map above the strip and apart from every other.
::testing::AssertionResult WholeAndApart(const std::array<IconGrid, kLocationCount>& grids,
                                         const IconCounts& counts) {
  std::vector<gfx::Rect> seen;
  for (int l = 0; l < kLocationCount; ++l) {
    for (const gfx::Rect& r : Pictures(grids[l], counts[l])) {
      if (r.Intersect(layout::kIconArea) != r) {
        return ::testing::AssertionFailure() << "location " << l << " icon off the map";
      }
      for (const gfx::Rect& other : seen) {
        if (Overlap(r, other)) return ::testing::AssertionFailure() << "location " << l;
      }
      seen.push_back(r);
    }
  }
  return ::testing::AssertionSuccess();
}

// For any counts: every icon is whole, inside the map above the strip and covers no other, so
// a tap at its centre finds it alone. Where rows of five covered nothing, every grid is where
// it always was; otherwise each grid either stands where it always did, clear of the others,
// or has moved, keeps a gap to every other grid, and is tied to its marker by a line unless it
// still touches it.
TEST(IconGrids, EveryIconIsWholeAndApartForAnyCountsAndUncrowdedMapsStayAsTheyWere) {
  const std::vector<IconCounts> tries = CountsToTry();
  for (std::int32_t country = 0; country < kCountryCount; ++country) {
    const Locations locations = ShippedLocations(country);
    int kept = 0, moved = 0;
    for (const IconCounts& counts : tries) {
      ASSERT_LE(Total(counts), kPersonCount);
      const std::array<IconGrid, kLocationCount> grids = PlaceIconGrids(locations, counts);
      const std::array<IconGrid, kLocationCount> usual = RowsOfFive(locations, counts);
      ASSERT_TRUE(WholeAndApart(grids, counts)) << "country " << country;
      if (WholeAndApart(usual, counts)) {
        ++kept;
        for (int l = 0; l < kLocationCount; ++l) {
          ASSERT_TRUE(Pictures(grids[l], counts[l]) == Pictures(usual[l], counts[l]))
              << "country " << country << " location " << l;
        }
        continue;
      }
      ++moved;
      for (int l = 0; l < kLocationCount; ++l) {
        if (counts[l] == 0) continue;
        if (Pictures(grids[l], counts[l]) == Pictures(usual[l], counts[l])) continue;
        const gfx::Rect frame = GridFrame(grids[l], counts[l]);
        for (int o = 0; o < kLocationCount; ++o) {
          if (o == l || counts[o] == 0) continue;
          const gfx::Rect other = GridFrame(grids[o], counts[o]);
          ASSERT_FALSE(
              Overlap(frame, {other.left - 2, other.top - 2, other.right + 2, other.bottom + 2}))
              << "country " << country << " locations " << l << " and " << o;
        }
        const gfx::Point point{locations[l].x, locations[l].y};
        const auto leader = LeaderOf(locations[l], grids[l], counts[l]);
        const gfx::Rect nearMarker{point.x - 3, point.y - 3, point.x + 4, point.y + 4};
        ASSERT_EQ(leader.has_value(), !Overlap(frame, nearMarker));
        if (leader) {
          ASSERT_EQ(leader->from, point);
          ASSERT_TRUE(frame.Contains(leader->to));
        }
      }
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(moved, 0);
  }
}

// Lyon's third row would cover Marseille's icons: Lyon's grid grows upwards instead and still
// starts at its marker, and Marseille stays where it was.
TEST(IconGrids, ACrowdedTownGrowsWhereThereIsRoomAndItsNeighbourStays) {
  constexpr int kLyon = 1, kMarseille = 3;
  const Locations france = ShippedLocations(0);
  IconCounts counts{};
  counts[kLyon] = 11;
  counts[kMarseille] = 1;
  const auto grids = PlaceIconGrids(france, counts);
  EXPECT_EQ(grids[kMarseille].corner, (gfx::Point{france[kMarseille].x, france[kMarseille].y}));
  EXPECT_FALSE(LeaderOf(france[kLyon], grids[kLyon], counts[kLyon]));
  EXPECT_TRUE(WholeAndApart(grids, counts));
}

// A broken location file may put a town anywhere: its icons still come onto the map.
TEST(IconGrids, ATownOffTheMapHasItsIconsOnIt) {
  Locations far = ShippedLocations(0);
  far[2].x = 2'000'000'000;
  far[2].y = -2'000'000'000;
  far[4].x = -7;
  IconCounts counts{};
  counts[2] = 30;
  counts[4] = 3;
  const auto grids = PlaceIconGrids(far, counts);
  EXPECT_TRUE(WholeAndApart(grids, counts));
  EXPECT_TRUE(LeaderOf(far[2], grids[2], counts[2]));
}

}  // namespace
}  // namespace morvane::ui
