#pragma once

// What the game needs from the machine, whichever host (a program that runs the game) runs
// it: one interface, implemented once per kind of machine. The window host and the headless
// host share the POSIX implementation in posix/; the browser host brings its own
// (platform/browser). Presenting frames and feeding input is each host's run function over the
// one message loop (window::RunWindow, headless::RunHeadlessFile, browser::Start); sound goes
// through sound::SoundPlayer. The font files are found in the data folder the program opens.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace morvane::services {

// --- Paths

// The full path of the running program's own file; empty if the system does not say.
std::filesystem::path ProgramPath();

// The player's own folders for the game: $XDG_CONFIG_HOME/morvane (else ~/.config/morvane)
// for settings, $XDG_DATA_HOME/morvane (else ~/.local/share/morvane) for saves and shots. A
// variable that is not an absolute path is ignored, as the XDG rules say. Nothing when
// neither the variable nor $HOME is set. The folder is not created.
enum class UserFolder { kConfig, kData };
std::optional<std::filesystem::path> UserFolderPath(UserFolder which);

// A folder of the player's own for when the user folders cannot be made (no home, or one that
// cannot be written): $XDG_RUNTIME_DIR/morvane, else morvane-USER in the temporary folder.
// Created, for this user only; nothing when that fails or a folder of that name belongs to
// someone else.
std::optional<std::filesystem::path> FallbackFolder();

// --- Storage

// Writes `bytes` to `path` so that an existing file of that name is only ever replaced whole:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
// file is then renamed over the target, and the folder flushed so that the new name survives a
// crash. When a step before the rename fails, any old file is left untouched and the answer says
// why; a folder that fails to flush (a failing disk) is answered too, the new file in place.
FileExpected<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// What tells one version of a file from another without reading it: a file replaced or
// rewritten gets another inode, size or modification time.
struct FileStamp {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedNanoseconds = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at `path` now; nothing if it cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

// Whether the file's stamp now tells its versions apart. A file written twice within one tick
// of its file system's clock (milliseconds, or two seconds on some) keeps its stamp, so what is
// read from a file younger than a few seconds must not be kept on the strength of its stamp.
// Asked before the file is read.
bool HasSettled(const FileStamp& stamp);

// Removes a file the game wrote, telling the machine's storage as a write does. False when the
// file could not be removed; a file that is not there counts as removed.
bool RemoveFile(const std::filesystem::path& path);

// Calls `kept` once the file WriteFileAtomically last wrote to `path` is kept for good: with
// nothing, or with why it is not, as the end of a sentence ("the disk is full"). A desktop
// write keeps the file by itself, and `kept` runs before this returns; in the browser the
// browser's storage answers later, and the browser host holds the player's input until then.
using KeptAnswer = std::function<void(std::optional<std::string> failure)>;
void WhenKept(const std::filesystem::path& path, KeptAnswer kept);

// --- Settings

// The player's setting `key` as last kept, or nothing when it never was. On the desktop each
// setting is a file of its name in the settings folder (UserFolder::kConfig) holding its value
// on one line; the page keeps it in the browser's storage for the page, where the page's
// address may give it (?key=value, ?key, ?no-key).
std::optional<std::string> LoadSetting(std::string_view key);
// Keeps `value` as the setting `key`; false when it could not be kept.
bool SaveSetting(std::string_view key, std::string_view value);

// --- The single-instance lock

// The lock that lets only one copy of the game run for a user. It is a lock file taken with
// flock in $XDG_RUNTIME_DIR (when that is an absolute path, else in the temporary folder), held
// until the object is destroyed; beside it a socket on which a second copy may ask this one to
// raise its window.
class InstanceLock {
 public:
  // Takes the lock `name`. Nothing if another copy holds it. When no lock file can be made at
  // all the game still runs: the lock returned then holds nothing.
  static std::optional<InstanceLock> Acquire(std::string_view name);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&&) = delete;
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();

  bool Held() const { return lockFd_ >= 0; }

  // Whether a second copy asked this one to bring its window to the front since the last call.
  // Never waits.
  bool TakeRaiseRequest();

 private:
  InstanceLock(int lockFd, int socketFd, std::filesystem::path socketPath);

  int lockFd_ = -1;
  int socketFd_ = -1;
  std::filesystem::path socketPath_;
};

// Asks the copy that holds the lock `name` to bring its window to the front. False if no copy
// listens.
bool AskRunningCopyToRaise(std::string_view name);

// Where the lock file and the socket of lock `name` lie.
std::filesystem::path LockFilePath(std::string_view name);
std::filesystem::path LockSocketPath(std::string_view name);

}  // namespace morvane::services
