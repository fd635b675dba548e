#pragma once

#include "ui/shell/app.h"

namespace morvane::ui {

// The in-tray: one unread item of a family at a time.
void CreateReaderScreen(App& app);
void ShowNextItem(App& app, ReaderFamily family);
void ReaderTap(App& app);
void ReaderPaint(App& app, DrawContext& dc);
// Forgets the item on display; for when the event log is rebuilt under a hidden reader.
void ForgetReaderItem(App& app);

}  // namespace morvane::ui
