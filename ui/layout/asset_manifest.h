#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/layout/desk_layout.h"
#include "ui/layout/map_layout.h"
#include "ui/layout/screen_layout.h"
#include "ui/layout/title_layout.h"

namespace morvane::layout {

// Every picture and sound of the data folder by name, with the size a screen is laid out for:
// the screens draw these names, the content generator writes them, the tests check them.

// A file name of the data folder (ASCII), held both as the generator writes it and as the game
// asks for it.
class AssetName {
 public:
  // Implicit, so that a name is written as its literal; a name that is not ASCII does not compile.
  template <std::size_t N>
  consteval AssetName(const char (&name)[N]) : length_(N - 1) {
    static_assert(N <= kLongest, "an asset name is too long");
    for (std::size_t i = 0; i < N; ++i) {
      if (static_cast<unsigned char>(name[i]) > 0x7f) throw "an asset name is ASCII";
      utf8_[i] = name[i];
      utf16_[i] = static_cast<char16_t>(name[i]);
    }
  }
  constexpr std::string_view Utf8() const { return {utf8_, length_}; }
  constexpr std::u16string_view Utf16() const { return {utf16_, length_}; }

 private:
  static constexpr std::size_t kLongest = 32;
  char utf8_[kLongest]{};
  char16_t utf16_[kLongest]{};
  std::size_t length_;
};

// How a picture's size is fixed: exactly, or only bounded (its content decides, at least three
// quarters of the width).
enum class Fit { kExact, kAtMost };

struct PictureFile {
  AssetName name;
  int width;
  int height;
  Fit fit = Fit::kExact;
};

// The title and the mission files.
inline constexpr PictureFile kStartupPicture{"startup.bmp", 240, 320};
inline constexpr PictureFile kContinueMissionPicture{"continue_mission.bmp", 240, 20};
inline constexpr PictureFile kSelectMissionPicture{"select_mission.bmp", 240, 320};
inline constexpr PictureFile kRecordWonPicture{"record_won.bmp", kRecordSlip.Width(),
                                               kRecordSlip.Height()};
inline constexpr PictureFile kRecordLostPicture{"record_lost.bmp", kRecordSlip.Width(),
                                                kRecordSlip.Height()};
inline constexpr PictureFile kInstructionsPicture{"instructions.bmp", 240, 2520};
// The desk bar; its icons' widths fill their tap zones, their heights stay inside the bar.
inline constexpr PictureFile kDeskPicture{"desk.bmp", kDeskBar.Width(), kDeskBar.Height()};
inline constexpr PictureFile kDeskGlobePicture{"desk_globe.bmp", 36, 48, Fit::kAtMost};
inline constexpr PictureFile kDeskAgentPicture{"desk_agent.bmp", 36, 48, Fit::kAtMost};
inline constexpr PictureFile kDeskMemoPicture{"desk_memo.bmp", 36, 48, Fit::kAtMost};
inline constexpr PictureFile kDeskDispatchPicture{"desk_dispatch.bmp", 36, 48, Fit::kAtMost};
inline constexpr PictureFile kDeskEmptyTrayPicture{"desk_memo_empty.bmp", 36, 48, Fit::kAtMost};
inline constexpr PictureFile kDeskNewDayPicture{"desk_newday.bmp", 36, 48, Fit::kAtMost};
inline constexpr PictureFile kDeskOptionsPicture{"desk_options.bmp", 39, 48, Fit::kAtMost};
// The map screen and the suspect dialog.
inline constexpr PictureFile kFreeAgentsPicture{"freeagents.bmp", kFreeAgentStrip.Width(),
                                                kFreeAgentStrip.Height()};
inline constexpr PictureFile kSmallAgentPicture{"smallagent.bmp", 11, 16};
inline constexpr PictureFile kSmallAgentFramedPicture{"smallagent_framed.bmp", 16, 24};
// The program's icon.
inline constexpr PictureFile kIcon32Picture{"icon_32.bmp", 32, 32};
inline constexpr PictureFile kIcon48Picture{"icon_48.bmp", 48, 48};
// The reader's papers and the arrest warrant, on the top area's background.
inline constexpr PictureFile kBackgroundPicture{"background.bmp", kTopArea.Width(),
                                                kTopArea.Height()};
inline constexpr PictureFile kRequestPicture{"request.bmp", kTopArea.Width(), kTopArea.Height()};
inline constexpr PictureFile kFieldMemoPicture{"memo1.bmp", 180, 225};
inline constexpr PictureFile kDirectorMemoPicture{"memo2.bmp", 180, 225};
inline constexpr PictureFile kSurveillanceFaxPicture{"fax1.bmp", 180, 225};
inline constexpr PictureFile kRecordsFaxPicture{"fax2.bmp", 180, 225};
inline constexpr PictureFile kSurveillanceFaxOfSubjectPicture{"fax1_subject.bmp", 180, 225};
inline constexpr PictureFile kRecordsFaxOfSubjectPicture{"fax2_subject.bmp", 180, 225};
inline constexpr PictureFile kEmptyTrayPicture{"emptytray.bmp", 180, 225};
inline constexpr PictureFile kAttackNewsPicture{"news_attack.bmp", 210, 240, Fit::kAtMost};
inline constexpr PictureFile kArrestNewsPicture{"news_arrest.bmp", 210, 240, Fit::kAtMost};

// Every picture of one name, in the order the generator draws them.
inline constexpr const PictureFile* kPictureFiles[] = {
    &kStartupPicture,
    &kContinueMissionPicture,
    &kSelectMissionPicture,
    &kRecordWonPicture,
    &kRecordLostPicture,
    &kDeskPicture,
    &kDeskGlobePicture,
    &kDeskAgentPicture,
    &kDeskMemoPicture,
    &kDeskDispatchPicture,
    &kDeskEmptyTrayPicture,
    &kDeskNewDayPicture,
    &kDeskOptionsPicture,
    &kFreeAgentsPicture,
    &kSmallAgentPicture,
    &kSmallAgentFramedPicture,
    &kIcon32Picture,
    &kIcon48Picture,
    &kBackgroundPicture,
    &kFieldMemoPicture,
    &kDirectorMemoPicture,
    &kSurveillanceFaxPicture,
    &kRecordsFaxPicture,
    &kSurveillanceFaxOfSubjectPicture,
    &kRecordsFaxOfSubjectPicture,
    &kEmptyTrayPicture,
    &kRequestPicture,
    &kAttackNewsPicture,
    &kArrestNewsPicture,
    &kInstructionsPicture,
};

// Pictures named by a stem and a number from 1: "a_12.bmp".
struct PictureSeries {
  std::string_view stem;
  int count;
  int width;
  int height;
  Fit fit = Fit::kExact;

  std::string FileOf(int number) const {
    return std::string(stem) + std::to_string(number) + ".bmp";
  }
};
// A person's portrait and map icon, by their place in the person names.
inline constexpr PictureSeries kPortraits{"a_", 76, 40, 44};
inline constexpr PictureSeries kMapIcons{"b_", 76, kCellPicture.Width(), kCellPicture.Height()};
// The mission cards, each by the number its mission names.
inline constexpr PictureSeries kMissionCards{"m_", 22, 200, 105, Fit::kAtMost};
// Each country's map is named by its stem, as its locations file is, and fills kMapPicture.

// The sounds, all short mono waves.
inline constexpr AssetName kClickSound = "click.wav";
inline constexpr AssetName kCameraSound = "camera.wav";
inline constexpr AssetName kNewDaySound = "newday.wav";
inline constexpr AssetName kOpenProfileSound = "open_profile.wav";
inline constexpr AssetName kFlipPaperSound = "flip_paper.wav";
inline constexpr const AssetName* kSoundFiles[] = {&kClickSound, &kCameraSound, &kNewDaySound,
                                                   &kOpenProfileSound, &kFlipPaperSound};

}  // namespace morvane::layout
