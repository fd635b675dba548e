#pragma once

#include "content/art/canvas.h"
#include "content/art/text.h"

namespace morvane::art {

// The reader's and the arrest screen's papers. Sheets are 180 × 225, drawn at (30,10); the
// reader prints into (40,60)-(195,220), so letterheads, stamps and photo frames stay outside.
Canvas DeskBackground();                  // background.bmp, 240 × 240
Canvas FieldMemo(const Fonts& fonts);     // memo1.bmp: leads and movements
Canvas DirectorMemo(const Fonts& fonts);  // memo2.bmp: briefings and verdicts
enum class FaxDesk { kSurveillance, kRecords };
Canvas FaxSheet(const Fonts& fonts, FaxDesk desk);  // fax1.bmp, fax2.bmp
Canvas EmptyTray(const Fonts& fonts);               // emptytray.bmp
Canvas ArrestWarrant(const Fonts& fonts);           // request.bmp, 240 × 240, white keyed

}  // namespace morvane::art
