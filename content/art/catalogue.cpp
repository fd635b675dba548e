/*
 * Draws the data folder's bitmaps and synthesizes its sounds, each result paired with its file
 * name. Pictures that stand alone come from a table of jobs; country maps, mission cards and the
 * portraits with their map icons are added by loops after it. The list is built in a fixed order,
 * since the instructions page is composed from the pictures already in it. A finished picture is
 * looked up again by its file name.
 */
#include "content/art/catalogue.h"

#include <functional>

#include "content/art/card_art.h"
#include "content/art/desk_art.h"
#include "content/art/instructions_art.h"
#include "content/art/map_art.h"
#include "content/art/news_art.h"
#include "content/art/paper_art.h"
#include "content/art/portrait_art.h"
#include "content/art/props.h"
#include "content/art/screen_art.h"
#include "content/art/sound_art.h"
#include "ui/layout/asset_manifest.h"

namespace morvane::art {
namespace {

struct SingleJob {
  // Held by reference, so it must name an object that outlives the table, as the layout constants
  // do.
  const layout::PictureFile& file;
  std::function<Bitmap(const ArtSources&)> draw;
};

// A picture drawn from the fonts alone, with `args` after them.
template <class... Args>
std::function<Bitmap(const ArtSources&)> FromFonts(Bitmap (*draw)(const Fonts&, Args...),
                                                   Args... args) {
  // The capture copies the function pointer and the arguments, so the job can run after FromFonts
  // has returned. FromFonts(DeskTray, TrayContents::kEmpty) gives a job that calls
  // DeskTray(s.fonts, TrayContents::kEmpty).
  return [=](const ArtSources& s) { return draw(s.fonts, args...); };
}

const std::vector<SingleJob>& SingleJobs() {
  // Built at the first call and kept until the program ends. The order of the rows is the order in
  // which their pictures open the catalogue.
  static const std::vector<SingleJob> jobs = {
      {layout::kStartupPicture, TitleScreen},
      {layout::kContinueMissionPicture, ContinueBand},
      {layout::kSelectMissionPicture, MissionSelectScreen},
      {layout::kRecordWonPicture, [](const ArtSources& s) { return RecordSlip(s, true); }},
      {layout::kRecordLostPicture, [](const ArtSources& s) { return RecordSlip(s, false); }},
      {layout::kDeskPicture, FromFonts(DeskStrip)},
      {layout::kDeskGlobePicture, FromFonts(DeskGlobe)},
      {layout::kDeskAgentPicture, FromFonts(DeskAgent)},
      {layout::kDeskMemoPicture, FromFonts(DeskTray, TrayContents::kMemos)},
      {layout::kDeskDispatchPicture, FromFonts(DeskTray, TrayContents::kDispatches)},
      {layout::kDeskEmptyTrayPicture, FromFonts(DeskTray, TrayContents::kEmpty)},
      {layout::kDeskNewDayPicture, FromFonts(DeskNewDay)},
      {layout::kDeskOptionsPicture, FromFonts(DeskOptions)},
      {layout::kFreeAgentsPicture, FromFonts(FreeAgentStrip)},
      {layout::kSmallAgentPicture, [](const ArtSources&) { return SmallAgent(); }},
      {layout::kSmallAgentFramedPicture, [](const ArtSources&) { return SmallAgentFramed(); }},
      {layout::kIcon32Picture, [](const ArtSources&) { return ProgramIcon(32); }},
      {layout::kIcon48Picture, [](const ArtSources&) { return ProgramIcon(48); }},
      {layout::kBackgroundPicture, [](const ArtSources&) { return DeskBackground(); }},
      {layout::kFieldMemoPicture, FromFonts(FieldMemo)},
      {layout::kDirectorMemoPicture, FromFonts(DirectorMemo)},
      {layout::kSurveillanceFaxPicture,
       FromFonts(FaxSheet, FaxDesk::kSurveillance, FaxPhotos::kSubjectAndContact)},
      {layout::kRecordsFaxPicture,
       FromFonts(FaxSheet, FaxDesk::kRecords, FaxPhotos::kSubjectAndContact)},
      {layout::kSurveillanceFaxOfSubjectPicture,
       FromFonts(FaxSheet, FaxDesk::kSurveillance, FaxPhotos::kSubject)},
      {layout::kRecordsFaxOfSubjectPicture,
       FromFonts(FaxSheet, FaxDesk::kRecords, FaxPhotos::kSubject)},
      {layout::kEmptyTrayPicture, FromFonts(EmptyTray)},
      {layout::kRequestPicture, FromFonts(ArrestWarrant)},
      {layout::kAttackNewsPicture, FromFonts(FrontPage, Headline::kAttack)},
      {layout::kArrestNewsPicture, FromFonts(FrontPage, Headline::kArrest)},
  };
  return jobs;
}

}  // namespace

// The argument of the last push_back is complete before the vector grows, so Instructions reads a
// list that lacks only its own picture.
std::vector<Picture> DrawAllPictures(const ArtSources& sources) {
  std::vector<Picture> pictures;
  for (const SingleJob& job : SingleJobs()) {
    pictures.push_back({std::string(job.file.name.Utf8()), job.draw(sources)});
  }
  for (int i = 0; i < kCountryCount; ++i) {
    pictures.push_back({CountryMapFile(i), CountryMap(sources, i, kMapWidth, kMapHeight)});
  }
  // The temporary vector lives until the loop ends, so its cards can be moved out instead of
  // copied.
  for (Picture& card : MissionCards(sources)) pictures.push_back(std::move(card));
  for (int i = 0; i < kPersonCount; ++i) {
    // Portrait i + 1 belongs to name i of name.txt.
    Look look = DecideLook(PersonAt(sources, i), i);
    // Both files are drawn from one look, so a person's map icon matches the portrait.
    pictures.push_back({layout::kPortraits.FileOf(i + 1), Portrait(look)});
    pictures.push_back({layout::kMapIcons.FileOf(i + 1), MapIcon(look)});
  }
  // The guide shows the finished pictures, so it is drawn last.
  pictures.push_back(
      {std::string(layout::kInstructionsPicture.name.Utf8()), Instructions(sources, pictures)});
  return pictures;
}

std::vector<Sound> SynthesizeAllSounds() {
  auto sound = [](const layout::AssetName& name, Samples samples) {
    return Sound{std::string(name.Utf8()), std::move(samples)};
  };
  return {sound(layout::kClickSound, ClickSound()), sound(layout::kCameraSound, ShutterSound()),
          sound(layout::kNewDaySound, ChimeSound()),
          sound(layout::kOpenProfileSound, DrawerSound()),
          sound(layout::kFlipPaperSound, PageTurnSound())};
}

// Compares whole names and returns the first match. The reference points into `pictures`, so it
// holds only until that vector grows or is destroyed.
const Bitmap& FindPicture(const std::vector<Picture>& pictures, std::string_view file) {
  // Shared by all failed lookups: the caller gets a valid reference to a bitmap without pixels,
  // not an error.
  static const Bitmap kNone;
  for (const Picture& p : pictures) {
    if (p.file == file) return p.image;
  }
  return kNone;
}

}  // namespace morvane::art
