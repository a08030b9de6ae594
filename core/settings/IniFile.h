// INI files: the settings file and the worksheet files.
//
// Section and key names compare ignoring ASCII case; where a name occurs twice the first one
// counts. Values are read trimmed of blanks and tabs and otherwise exactly as they stand
// ("1,5" and "sin(x)" stay as typed). A write replaces the one key in place (or appends it to
// its section, or appends the section at the end) and keeps every other line byte for byte.
//
// Reading honours a byte-order mark (UTF-8, UTF-16 LE or BE); otherwise each line is taken as
// UTF-8 when it is valid UTF-8 and as Windows-1252 when it is not. Written lines are UTF-8 (a
// UTF-8 byte-order mark is kept); every line a write does not touch goes back byte for byte. New
// lines end with CR LF unless the file already ends its lines with LF alone. Section and key
// lookups are indexed, so writing a whole section costs one pass over the file.
//
// Only a regular file is read, whole, and at most kMaxTextFileSize bytes; a path that is a
// folder, a FIFO or a device, a file that cannot be read and a larger file give an empty file
// and a Fault(). A file that could not be read is never written.
//
// Writes are kept in memory until UpdateFile(), which replaces the file through a temporary file
// in the same folder, so an interrupted save leaves the old file intact. The new file takes the
// owner, group, permissions and access ACL of the old one. Where that cannot be (the folder
// takes no new file, the file is another user's whose owner or group this process may not give,
// the file has other names or extended attributes of its own), a writable file is written in
// place instead: a rollback copy of the bytes it changes goes to the user's own folder first, so
// that a save stopped at any moment leaves the old file or the new one (URollback.h); its space
// is reserved first and its old content put back when the write fails. A file without any write
// permission bit is never replaced. Opening a file puts it back first where a save of it in
// place was stopped. The destructor writes what is still pending but cannot report a failure:
// call UpdateFile() to learn of it.
//
// A save reads the file, changes it and writes it back: opened with TIniAccess::Update, the
// file (or its folder, while the file does not exist) carries an advisory lock from before the
// read until the IniFile is gone, so saves of one file, in this process or another, run one
// after the other and none loses the changes of another. A save waits for the lock a short
// while at most (SaveLockWait), asking its poll between two tries; a lock that another program
// keeps longer fails the save with "in use by another program" (EWOULDBLOCK). One thread must
// not hold two such IniFiles of one file (or of two missing files in one folder) at once: the
// second waits in vain for the first.
//
// The temporary file of a save is ".NAME.zifferon-save-" and six letters or digits beside the
// file. A save removes those a killed save left behind, and only where it is sure that no save
// holds one: a regular file of this user with no other name, not locked by a save and not open
// for writing anywhere. Everything else stays.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/calc/UPoll.h"
#include "core/text/UText.h"  // TFileFault, ReadRegularFile

// The catalogue message that reports a fault: 30 ("wrong file type") for a file beyond the
// size cap, 31 ("device not available") for the others; 0 for None and Missing.
int FileFaultMessage(TFileFault fault);

// Why a file could not be read or written, in the interface language: permission denied, disk
// full (also a quota), file too large (a file-size limit or the size cap of a read), read-only
// file system, folder not found, in use by another program (the lock of a save, EWOULDBLOCK), a
// folder (EISDIR) and no regular file (EINVAL: a FIFO, a device); the system's own words for the
// other error numbers; "" for 0 and for a save given up by its poll (ECANCELED).
std::string WriteFaultReason(int error);
// The catalogue message, the file's name on a line of its own and, on the next, the reason when
// there is one: for messages whose window title may not be seen.
std::string FileFaultText(int message, const std::string& fileName, int error);

// How long a save waits at most while another save of the file holds its lock.
constexpr std::chrono::milliseconds SaveLockWait{3000};

class IniFileError : public std::runtime_error {
 public:
  explicit IniFileError(const std::string& what, int message = 31, int error = 0, std::string fileName = {})
      : std::runtime_error(what), message_(message), error_(error), fileName_(std::move(fileName)) {}
  // The catalogue message that reports it.
  int Message() const { return message_; }
  // The system's error number of the failed step (errno); 0 when there is none. ECANCELED: the
  // poll of a save that waited for the lock stopped it.
  int Error() const { return error_; }
  // The file that could not be written.
  const std::string& FileName() const { return fileName_; }
  // What the user is shown, in the interface language: the catalogue message and, on a line of
  // its own, the reason when there is one.
  std::string Text() const;
  // The same with the file's name on a line between them (FileFaultText).
  std::string FileText() const { return FileFaultText(message_, fileName_, error_); }

 private:
  int message_;
  int error_;
  std::string fileName_;
};

enum class TIniAccess {
  Read,    // reading, or writing without waiting for other saves
  Update,  // a save: locked from the read to the end of the IniFile
};

class IniFile {
 public:
  // Reads the file; a file that is missing or cannot be read gives an empty one. Update first
  // waits until no other save of the file runs, `wait` at most, asking `poll` every few
  // milliseconds meanwhile; it throws IniFileError with EWOULDBLOCK when the wait ran out and
  // with ECANCELED when the poll said stop.
  explicit IniFile(std::string fileName, TIniAccess access = TIniAccess::Read, const TPoll& poll = {},
                   std::chrono::milliseconds wait = SaveLockWait);
  // Why the file could not be read (None, or Missing for a file that does not exist yet).
  TFileFault Fault() const { return fault_; }
  // Why the file could not be read, as an error number for WriteFaultReason: the system's where
  // opening or reading it failed, EISDIR for a folder, EINVAL for another file that is no regular
  // file, EFBIG beyond the size cap; 0 otherwise.
  int ReadError() const { return readError_; }
  // Whether the file was read or does not exist: what it holds is known.
  bool Readable() const { return fault_ == TFileFault::None || fault_ == TFileFault::Missing; }
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  // The value of the key, or `def` when the section or key is missing. A key that is present
  // with nothing after "=" gives "".
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // The value read as a decimal integer (optional sign); `def` when it is missing, is no
  // integer or lies outside the int range.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool SectionExists(std::string_view section) const;
  // The keys of the section with their values, in file order (none when it is missing).
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  // Line breaks in a value would split the line: they are written as blanks.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  // Removes the section, each heading of that name with every line up to the next heading.
  void EraseSection(std::string_view section);

  // Writes pending changes to the file; throws IniFileError when that fails or the file could not
  // be read (the old file then stays as it was).
  void UpdateFile();

 private:
  enum Eol : std::uint8_t { kNone, kCrLf, kLf, kCr };
  struct Line {
    std::string bytes;    // as in the file, without its line end
    Eol eol = kNone;      // none on the last line only
    bool cp1252 = false;  // not UTF-8: read as Windows-1252, written back as it stands
  };
  // The lines from one heading up to the next; the first section holds the lines before the
  // first heading and has no name.
  struct Section {
    bool heading = false;     // false for the lines before the first heading
    std::string name;         // the heading's name, folded
    std::vector<Line> lines;  // lines[0] is the heading, if there is one
    // Folded key -> its first line; made when the section is first looked into, so a large
    // file costs only the sections that are read.
    mutable std::unordered_map<std::string, std::size_t> keys;
    mutable bool indexed = false;
  };
  void Parse(std::string_view text, bool perLineEncoding);
  void AddLine(std::string_view bytes, Eol eol, bool perLineEncoding);
  static void IndexKey(const Section& s, std::size_t line);
  // Indexes the keys of a section once.
  static void IndexKeys(const Section& s);
  void IndexSections();
  // The first section of that name, its keys indexed; nullptr when missing.
  Section* Find(std::string_view section);
  const Section* Find(std::string_view section) const;
  // The same without indexing the keys.
  const Section* FindSection(std::string_view section) const;
  // The line of the key within the section; nullptr when missing.
  static const Line* FindKey(const Section& s, std::string_view key);

  std::string fileName_;
  int lock_ = -1;  // the descriptor that holds the lock of an Update
  TFileFault fault_ = TFileFault::None;
  int readError_ = 0;
  std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // folded name -> first section
  std::string bom_;  // a UTF-8 byte-order mark to keep
  Eol newLine_ = kCrLf;
  bool newLineSet_ = false;
  bool dirty_ = false;
};

// Parses a whole decimal integer with an optional sign ("+5", "-1", "007"); false for anything
// else (blanks included) and outside the int range.
bool ParseInt(std::string_view text, int& value);

// Replaces `fileName` by `content` through a temporary file in the same folder, or in place (see
// above), and syncs the file and its folder to the disk; throws IniFileError when it fails,
// leaving the old file as it was, and for a file that is no regular file or has no write
// permission bit at all. Temporary files of the name that killed saves left behind go first
// (see above). The caller holds the lock of a save of the file (TIniAccess::Update).
void ReplaceFileContents(const std::string& fileName, std::string_view content);
// Saves `content` as the whole of `fileName` with the guarantees of a worksheet save: waits for
// other saves of the file as TIniAccess::Update does (`wait` at most, asking `poll`), puts back
// a save of it that was stopped while it wrote in place, then ReplaceFileContents. Throws
// IniFileError as they do.
void SaveWholeFile(const std::string& fileName, std::string_view content, const TPoll& poll = {},
                   std::chrono::milliseconds wait = SaveLockWait);
// The start of the names of the temporary files of saves of `fileName`, in its folder:
// ".NAME.zifferon-save-" (NAME cut to 200 bytes); mkstemp adds six letters or digits.
std::string TemporaryPrefix(const std::string& fileName);

// Converts file bytes to UTF-8 text: byte-order mark, else UTF-8, else Windows-1252.
std::string DecodeTextFile(std::string_view bytes);
// One line of a file without byte-order mark as UTF-8 text: the line when it is valid UTF-8,
// else its Windows-1252 reading.
std::string DecodeTextLine(std::string_view bytes);
