#pragma once

#include "content/art/draw.h"
#include "content/art/sources.h"

namespace morvane::art {

// What a person looks like, decided once from who they are (sex, age, origin) and their name,
// so the portrait and the map icon show the same face.
struct Look {
  bool female = false;
  int age = 40;
  Color backdrop = 0, skin = 0, hair = 0, clothes = 0, accent = 0;
  int face_width = 18, face_height = 22;
  bool square_jaw = false;
  enum class Hair { kShort, kSidePart, kCrew, kReceding, kBald, kCurly, kBob, kLong, kBun };
  Hair hair_style = Hair::kShort;
  enum class Beard { kNone, kMustache, kFull, kGoatee, kStubble };
  Beard beard = Beard::kNone;
  enum class Glasses { kNone, kRound, kSquare, kDark };
  Glasses glasses = Glasses::kNone;
  enum class Clothes { kSuitTie, kSuitOpen, kSweater, kTurtleneck, kBlouse, kLeather };
  Clothes outfit = Clothes::kSuitTie;
  bool freckles = false;
  bool earrings = false;
};

Look DecideLook(const PersonLook& person, int index);
Bitmap Portrait(const Look& look);  // a_N.bmp, 40 × 44
Bitmap MapIcon(const Look& look);   // b_N.bmp, 16 × 21

}  // namespace morvane::art
