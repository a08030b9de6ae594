// Rollback copies of saves written in place, and the steps of a save on the disk.
//
// A save whose folder takes no new file (or whose file has a second name, or an owner the saver
// cannot give a new file) overwrites the file where it stands. Before the first byte of the file
// changes it keeps a rollback copy of the bytes it will change in the user's own folder
// (RollbackFolder: "zifferon/rollback/" in the XDG state home, open to the user alone), written,
// synced and then given its name, and it removes the copy only once the new content is synced.
// The copy is named after the file's device and inode ("<dev>-<ino>"), so two files never share
// one and the names of one file share it; it holds the file's path, its sizes before and after,
// a checksum of what the save leaves alone and of each block it writes, the old bytes, and a
// checksum of the whole copy, so that a torn copy is known and ignored.
//
// A save killed at any moment (or a power cut) leaves the file old, new or a mix of both with
// its copy beside it. The next start of the program (RecoverInterruptedSaves) and the next open
// of that file (RecoverInterruptedSave) put such a file back: a mix of the old and the new
// content gets the old bytes back; a file that is old or new already stays as it is. A copy
// whose file someone else has changed since (or replaced by another file) is never written
// back: it stays in the folder, renamed "<dev>-<ino>.kept-N", and the file stays as it is. A
// copy whose save still runs (its lock is held) and one whose file is locked by a save or cannot
// be opened for writing now (a removed medium) wait for the next time.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct stat;

// The folder of the rollback copies, with a trailing "/"; "" when the user has no home.
std::string RollbackFolder();
// Puts back every file whose save in place was stopped, from the copies in RollbackFolder().
void RecoverInterruptedSaves();
// The same for the one file (through any of its names). `fileLocked`: the caller holds the
// lock of a save of it, so that no other save runs meanwhile.
void RecoverInterruptedSave(const std::string& fileName, bool fileLocked);

// The rollback copy of one save in place, held (locked) by the save while it writes.
class TRollbackCopy {
 public:
  TRollbackCopy() = default;
  ~TRollbackCopy();
  TRollbackCopy(const TRollbackCopy&) = delete;
  TRollbackCopy& operator=(const TRollbackCopy&) = delete;
  // Keeps old[start..] of the file (st its state, path its name) that is about to become
  // `content`, old and content alike up to start; returns once the copy is on the disk. The
  // system's error number when it cannot be kept (nothing of the file may change then), else 0.
  int Keep(const std::filesystem::path& path, const struct stat& st, std::string_view old,
           std::string_view content, std::size_t start);
  // Removes the copy: the file is synced, new or old as a whole.
  void Drop();

 private:
  int fd_ = -1;  // holds the copy's lock
  std::string name_;
};

// ---- The steps of a save on the disk (shared by the saves in IniFile) ----

// For tests: `hook` runs before each step of a save that changes something on the disk (each
// write of at most a few hundred kilobytes, sync, rename, reservation, cut and removal), so that
// a test can end the process at any of them. An empty hook takes it away.
void SetSaveStepHook(std::function<void()> hook);
void SaveStep();
// Writes all of content to fd at offset, a step at a time; false with errno set when a write fails.
bool WriteAllAt(int fd, std::string_view content, off_t offset);
// Reads the first size bytes of fd; false with errno set when that fails.
bool ReadAllAt(int fd, std::string& bytes, std::size_t size);
// Syncs the folder, so that a name it was given or that now leads to another file is on the
// disk. A folder this process may not open for reading, and a file system that does not sync
// folders, are left to the system; the system's error number of a sync that failed otherwise.
int SyncFolder(const std::filesystem::path& folder);
