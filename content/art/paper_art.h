#pragma once

#include "content/art/draw.h"
#include "content/art/text.h"

namespace morvane::art {

// The reader's and the arrest screen's papers. Sheets are 180 × 225, drawn at (30,10); the
// reader prints into (40,60)-(195,220), so letterheads, stamps and photo frames stay outside.
Bitmap DeskBackground();                  // background.bmp, 240 × 240
Bitmap FieldMemo(const Fonts& fonts);     // memo1.bmp: leads and movements
Bitmap DirectorMemo(const Fonts& fonts);  // memo2.bmp: briefings and verdicts
enum class FaxDesk { kSurveillance, kRecords };
// What the dispatch shows beside its text: the subject's photo alone (a research finding), or
// the subject's and the contact's (a call or a meeting).
enum class FaxPhotos { kSubject, kSubjectAndContact };
// fax1.bmp, fax2.bmp with both frames; fax1_subject.bmp, fax2_subject.bmp with the subject's.
Bitmap FaxSheet(const Fonts& fonts, FaxDesk desk, FaxPhotos photos);
Bitmap EmptyTray(const Fonts& fonts);      // emptytray.bmp
Bitmap ArrestWarrant(const Fonts& fonts);  // request.bmp, 240 × 240, white keyed

}  // namespace morvane::art
