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

const std::vector<SingleJob>& SingleJobs() {
  static const std::vector<SingleJob> jobs = {
      {"startup.bmp", TitleScreen},
      {"continue_mission.bmp", ContinueBand},
      {"select_mission.bmp", MissionSelectScreen},
      {"desk.bmp", [](const ArtSources& s) { return DeskStrip(s.fonts); }},
      {"desk_globe.bmp", [](const ArtSources& s) { return DeskGlobe(s.fonts); }},
      {"desk_agent.bmp", [](const ArtSources& s) { return DeskAgent(s.fonts); }},
      {"desk_memo.bmp",
       [](const ArtSources& s) { return DeskTray(s.fonts, TrayContents::kMemos); }},
      {"desk_dispatch.bmp",
       [](const ArtSources& s) { return DeskTray(s.fonts, TrayContents::kDispatches); }},
      {"desk_memo_empty.bmp",
       [](const ArtSources& s) { return DeskTray(s.fonts, TrayContents::kEmpty); }},
      {"desk_newday.bmp", [](const ArtSources& s) { return DeskNewDay(s.fonts); }},
      {"desk_options.bmp", [](const ArtSources& s) { return DeskOptions(s.fonts); }},
      {"freeagents.bmp", [](const ArtSources& s) { return FreeAgentStrip(s.fonts); }},
      {"smallagent.bmp", [](const ArtSources&) { return SmallAgent(); }},
      {"smallagent_framed.bmp", [](const ArtSources&) { return SmallAgentFramed(); }},
      {"icon_32.bmp", [](const ArtSources&) { return ProgramIcon(32); }},
      {"icon_48.bmp", [](const ArtSources&) { return ProgramIcon(48); }},
      {"background.bmp", [](const ArtSources&) { return DeskBackground(); }},
      {"memo1.bmp", [](const ArtSources& s) { return FieldMemo(s.fonts); }},
      {"memo2.bmp", [](const ArtSources& s) { return DirectorMemo(s.fonts); }},
      {"fax1.bmp",
       [](const ArtSources& s) {
         return FaxSheet(s.fonts, FaxDesk::kSurveillance, FaxPhotos::kSubjectAndContact);
       }},
      {"fax2.bmp",
       [](const ArtSources& s) {
         return FaxSheet(s.fonts, FaxDesk::kRecords, FaxPhotos::kSubjectAndContact);
       }},
      {"fax1_subject.bmp",
       [](const ArtSources& s) {
         return FaxSheet(s.fonts, FaxDesk::kSurveillance, FaxPhotos::kSubject);
       }},
      {"fax2_subject.bmp",
       [](const ArtSources& s) {
         return FaxSheet(s.fonts, FaxDesk::kRecords, FaxPhotos::kSubject);
       }},
      {"emptytray.bmp", [](const ArtSources& s) { return EmptyTray(s.fonts); }},
      {"request.bmp", [](const ArtSources& s) { return ArrestWarrant(s.fonts); }},
      {"news_attack.bmp",
       [](const ArtSources& s) { return FrontPage(s.fonts, Headline::kAttack); }},
      {"news_arrest.bmp",
       [](const ArtSources& s) { return FrontPage(s.fonts, Headline::kArrest); }},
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
