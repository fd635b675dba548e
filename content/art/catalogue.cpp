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

namespace morvane::art {
namespace {

struct SingleJob {
  const char* file;
  std::function<Bitmap(const ArtSources&)> draw;
};

// A picture drawn from the fonts alone, with `args` after them.
template <class... Args>
std::function<Bitmap(const ArtSources&)> FromFonts(Bitmap (*draw)(const Fonts&, Args...),
                                                   Args... args) {
  return [=](const ArtSources& s) { return draw(s.fonts, args...); };
}

const std::vector<SingleJob>& SingleJobs() {
  static const std::vector<SingleJob> jobs = {
      {"startup.bmp", TitleScreen},
      {"continue_mission.bmp", ContinueBand},
      {"select_mission.bmp", MissionSelectScreen},
      {"record_won.bmp", [](const ArtSources& s) { return RecordSlip(s, true); }},
      {"record_lost.bmp", [](const ArtSources& s) { return RecordSlip(s, false); }},
      {"desk.bmp", FromFonts(DeskStrip)},
      {"desk_globe.bmp", FromFonts(DeskGlobe)},
      {"desk_agent.bmp", FromFonts(DeskAgent)},
      {"desk_memo.bmp", FromFonts(DeskTray, TrayContents::kMemos)},
      {"desk_dispatch.bmp", FromFonts(DeskTray, TrayContents::kDispatches)},
      {"desk_memo_empty.bmp", FromFonts(DeskTray, TrayContents::kEmpty)},
      {"desk_newday.bmp", FromFonts(DeskNewDay)},
      {"desk_options.bmp", FromFonts(DeskOptions)},
      {"freeagents.bmp", FromFonts(FreeAgentStrip)},
      {"smallagent.bmp", [](const ArtSources&) { return SmallAgent(); }},
      {"smallagent_framed.bmp", [](const ArtSources&) { return SmallAgentFramed(); }},
      {"icon_32.bmp", [](const ArtSources&) { return ProgramIcon(32); }},
      {"icon_48.bmp", [](const ArtSources&) { return ProgramIcon(48); }},
      {"background.bmp", [](const ArtSources&) { return DeskBackground(); }},
      {"memo1.bmp", FromFonts(FieldMemo)},
      {"memo2.bmp", FromFonts(DirectorMemo)},
      {"fax1.bmp", FromFonts(FaxSheet, FaxDesk::kSurveillance, FaxPhotos::kSubjectAndContact)},
      {"fax2.bmp", FromFonts(FaxSheet, FaxDesk::kRecords, FaxPhotos::kSubjectAndContact)},
      {"fax1_subject.bmp", FromFonts(FaxSheet, FaxDesk::kSurveillance, FaxPhotos::kSubject)},
      {"fax2_subject.bmp", FromFonts(FaxSheet, FaxDesk::kRecords, FaxPhotos::kSubject)},
      {"emptytray.bmp", FromFonts(EmptyTray)},
      {"request.bmp", FromFonts(ArrestWarrant)},
      {"news_attack.bmp", FromFonts(FrontPage, Headline::kAttack)},
      {"news_arrest.bmp", FromFonts(FrontPage, Headline::kArrest)},
  };
  return jobs;
}

}  // namespace

std::vector<Picture> DrawAllPictures(const ArtSources& sources) {
  std::vector<Picture> pictures;
  for (const SingleJob& job : SingleJobs()) pictures.push_back({job.file, job.draw(sources)});
  for (int i = 0; i < kCountryCount; ++i) {
    pictures.push_back(
        {std::string(kCountryStems[i]) + ".bmp", CountryMap(sources, i, kMapWidth, kMapHeight)});
  }
  for (Picture& card : MissionCards(sources)) pictures.push_back(std::move(card));
  for (int i = 0; i < kPersonCount; ++i) {
    // Portrait i + 1 belongs to name i of name.txt.
    Look look = DecideLook(PersonAt(sources, i), i);
    std::string number = std::to_string(i + 1);
    pictures.push_back({"a_" + number + ".bmp", Portrait(look)});
    pictures.push_back({"b_" + number + ".bmp", MapIcon(look)});
  }
  // The guide shows the finished pictures, so it is drawn last.
  pictures.push_back({"instructions.bmp", Instructions(sources, pictures)});
  return pictures;
}

std::vector<Sound> SynthesizeAllSounds() {
  return {{"click.wav", ClickSound()},
          {"camera.wav", ShutterSound()},
          {"newday.wav", ChimeSound()},
          {"open_profile.wav", DrawerSound()},
          {"flip_paper.wav", PageTurnSound()}};
}

const Bitmap& FindPicture(const std::vector<Picture>& pictures, const std::string& file) {
  static const Bitmap kNone;
  for (const Picture& p : pictures) {
    if (p.file == file) return p.image;
  }
  return kNone;
}

}  // namespace morvane::art
