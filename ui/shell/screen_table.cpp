#include "ui/shell/screen_table.h"

#include "ui/arrest/arrest_screen.h"
#include "ui/desk/desk_bar.h"
#include "ui/desk/map_screen.h"
#include "ui/reader/reader_screen.h"
#include "ui/titles/title_screens.h"

namespace morvane::ui {
namespace {

template <class T>
std::unique_ptr<Screen> Make(ScreenContext& context, Navigation& navigation) {
  return std::make_unique<T>(context, navigation);
}

// A new screen is a folder of its own and a row here.
constexpr ScreenRow kScreenTable[] = {
    {ScreenId::kTitles, Make<TitleScreens>, false}, {ScreenId::kDesk, Make<DeskBar>, false},
    {ScreenId::kMap, Make<MapScreen>, true},        {ScreenId::kArrest, Make<ArrestScreen>, true},
    {ScreenId::kReader, Make<ReaderScreen>, true},
};

}  // namespace

std::span<const ScreenRow> ScreenTable() {
  return kScreenTable;
}

}  // namespace morvane::ui
