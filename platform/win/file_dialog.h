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
// accepts only a file that exists; save adds the filter's extension to a name without it.
// The list holds the first kMaxListed names in name order and says when it leaves some out.
// A name is a bare file name in `folder`. The dialog is a modal step of the message loop:
// this returns at once, and `chosen` gets the answer once the player gives it, or nothing
// when the player cancels or the input ends.
//
// An answer given ahead (a script's `dialog` line) is taken without showing the dialog, and
// `chosen` is called before this returns. Either way the whole screen repaints afterwards, so
// what follows does not depend on how the dialog was answered; and the answer, not the taps
// and keys inside the dialog, is what the session's journal records.
//
// `proposed`, if any, is the name the field starts with, shown as chosen: accepted as it
// stands, or replaced by the first letter typed.
void ChooseFile(Hwnd owner, FileDialogMode mode, const FileFilter& filter,
                const std::filesystem::path& folder, FileChosen chosen,
                std::u16string_view proposed = {});

// The names `folder` holds that match `filter`, sorted; a name that is not UTF-8 is left out,
// since it could not be answered.
std::vector<std::u16string> MatchingFiles(const std::filesystem::path& folder,
                                          const FileFilter& filter);

// Whether a file of this name is one the dialog lists with `filter`: a plain name (no folder,
// no control character, at most 255 bytes) with the filter's extension.
bool ListedName(std::u16string_view name, const FileFilter& filter);

// What an answer names: a relative path lies in `folder`; a save without the filter's
// extension gets it; an open of a name that does not exist, with or without that extension,
// answers nothing.
std::optional<std::filesystem::path> ResolveAnswer(const std::filesystem::path& answer,
                                                   FileDialogMode mode, const FileFilter& filter,
                                                   const std::filesystem::path& folder);

// The most names the list shows.
constexpr std::size_t kMaxListed = 1000;

// Control ids inside the file dialog, for scripts' `control` lines.
constexpr int kFileDialogOk = 1;
constexpr int kFileDialogCancel = 2;
constexpr int kFileDialogName = 100;
constexpr int kFileDialogList = 101;
constexpr int kFileDialogStatus = 102;  // the line that says what went wrong or is left out
constexpr int kFileDialogFolder = 103;  // the line naming the folder

}  // namespace morvane::win
