/*
 * Moves mission records between app.records, which the game works from, and an optional file.
 * Start-up fills app.records from that file; later each ending is added in memory first and the
 * whole file rewritten from it. Records brought in go the other way round, file first, then
 * memory. Without a recordsFile everything lasts only for this run.
 */
#include "ui/shell/mission_records_kept.h"

#include <ctime>
#include <iostream>
#include <system_error>

#include "base/utf.h"
#include "platform/services/services.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"
#include "save/records_file.h"
#include "save/saves_folder.h"
#include "ui/layout/title_layout.h"
#include "ui/words/words.h"

namespace morvane::ui {

std::u16string LoadMissionRecords(App& app, std::ostream& errors) {
  if (!app.recordsFile) return {};
  const std::filesystem::path& file = *app.recordsFile;
  FileExpected<MissionRecords> read = ReadRecordsFile(file);
  if (read) {
    app.records = *read;
    return {};
  }
  errors << "morvane: the mission records " << file.string()
         << " cannot be read: " << Utf16ToUtf8(ReasonWords(read.error()));
  // The unreadable file has to leave this path, since the next KeepMissionEnding writes a whole
  // new file there.
  const FileExpected<std::filesystem::path> aside = SetAside(file, std::time(nullptr));
  if (aside) {
    errors << "; they are kept as " << aside->string() << '\n';
  } else {
    errors << " nor set aside: " << Utf16ToUtf8(ReasonWords(aside.error())) << '\n';
  }
  return RecordsTrouble(read.error(), aside);
}

void KeepMissionEnding(App& app, MissionOutcome outcome) {
  // Recorded before the file is considered, so a missing or unwritable file doesn't lose the
  // ending for this run.
  RecordEnding(app.records, app.game.missionIndex, outcome, app.game.day);
  if (!app.recordsFile) return;
  if (FileExpected<void> written = WriteRecordsFile(*app.recordsFile, app.records); !written) {
    const std::u16string why = ReasonWords(written.error());
    std::cerr << "morvane: the mission records " << app.recordsFile->string()
              << " cannot be written: " << Utf16ToUtf8(why) << '\n';
    win::ShowNotice(app.main, kMainWindowTitle, RecordsNotKept(why));
  }
}

FileExpected<void> BringInMissionRecords(App& app, const std::filesystem::path& file) {
  FileExpected<MissionRecords> brought = ReadRecordsFile(file);
  if (!brought) return Unexpected{brought.error()};
  // Merged into a separate value: a failed write below returns with app.records untouched.
  const MissionRecords merged = MergeRecords(app.records, *brought);
  if (app.recordsFile) {
    if (FileExpected<void> written = WriteRecordsFile(*app.recordsFile, merged); !written) {
      return written;
    }
  }
  app.records = merged;
  if (app.game.phase == GamePhase::kMissionSelect) {
    win::InvalidateRect(app.main, layout::kRecordSlip, false);
  }
  return {};
}

bool ResetMissionRecords(const std::filesystem::path& file, std::ostream& errors) {
  // Only the file goes. Records already loaded into an App would be written back by its next
  // ending.
  if (services::RemoveFile(file)) return true;
  errors << "morvane: the mission records " << file.string() << " cannot be removed\n";
  return false;
}

}  // namespace morvane::ui
