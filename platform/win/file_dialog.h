#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/file_name.h"
#include "platform/win/message.h"

namespace morvane::win {

enum class FileDialogMode { kOpen, kSave };

// Opens a modal file dialog over the whole screen of `owner`'s window system: the files of
// `folder` that match the filter, each with the day and time it was last written, the folder
// it is in, a name field typed with the keyboard, OK and Cancel. Open
// accepts only a file that exists; save adds the filter's extension to a name without one.
// A name is a bare file name in `folder`. The dialog is a modal step of the message loop:
// this returns at once, and `chosen` gets the answer once the player gives it, or nothing
// when the player cancels or the input ends.
//
// An answer given ahead (a script's `dialog` line) is taken without showing the dialog, and
// `chosen` is called before this returns. Either way the whole screen repaints afterwards, so
// what follows does not depend on how the dialog was answered; and the answer, not the taps
// and keys inside the dialog, is what the session's journal records.
void ChooseFile(Hwnd owner, FileDialogMode mode, const FileFilter& filter,
                const std::filesystem::path& folder, FileChosen chosen);

// The names `folder` holds that match `filter`, sorted.
std::vector<std::u16string> MatchingFiles(const std::filesystem::path& folder,
                                          const FileFilter& filter);

// What an answer names: a relative path lies in `folder`; a save without an extension gets
// the filter's; an open of a file that does not exist answers nothing.
std::optional<std::filesystem::path> ResolveAnswer(const std::filesystem::path& answer,
                                                   FileDialogMode mode, const FileFilter& filter,
                                                   const std::filesystem::path& folder);

// Control ids inside the file dialog, for scripts' `control` lines.
constexpr int kFileDialogOk = 1;
constexpr int kFileDialogCancel = 2;
constexpr int kFileDialogName = 100;
constexpr int kFileDialogList = 101;
constexpr int kFileDialogFolder = 103;  // the line naming the folder

}  // namespace morvane::win
