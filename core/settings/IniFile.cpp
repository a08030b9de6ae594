#include "IniFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <thread>

#include "URollback.h"
#include "core/text/UText.h"

namespace fs = std::filesystem;

namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The name with its ASCII capitals made small: names compare equal when their folds do.
std::string Fold(std::string_view name) {
  std::string f(name);
  for (char& c : f)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return f;
}

// The section name of a heading line "[name]" (blanks around it allowed); false for other lines.
bool HeadingName(std::string_view line, std::string_view& name) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return false;
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = TrimBlanks(line.substr(1, close - 1));
  return true;
}

// The key and value of a line "key=value", both trimmed; false for lines without "=" or key.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = TrimBlanks(line.substr(0, eq));
  value = TrimBlanks(line.substr(eq + 1));
  return !key.empty();
}

// Whether every byte is below 0x80, eight bytes at a time.
bool AllAscii(std::string_view s) {
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, 8);
    if (w & 0x8080808080808080ull) return false;
  }
  for (; i < s.size(); ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

bool ValidUtf8(std::string_view s) {
  if (AllAscii(s)) return true;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t code, min;
    if (c < 0x80) { ++i; continue; }
    if (c >= 0xC2 && c <= 0xDF) { n = 1; code = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 2; code = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 3; code = c & 0x07; min = 0x10000; }
    else return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if (i + k >= s.size()) return false;
      unsigned char t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      code = (code << 6) | (t & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

// Windows-1252 characters 0x80 to 0x9F; the five undefined ones keep their code.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    AppendUtf8(out, c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char32_t(c));
  }
  return out;
}

// The text of a line as UTF-8: the bytes, or their Windows-1252 reading.
std::string_view LineText(const std::string& bytes, bool cp1252, std::string& scratch) {
  if (!cp1252) return bytes;
  scratch = Cp1252ToUtf8(bytes);
  return scratch;
}

constexpr char kAccessAcl[] = "system.posix_acl_access";

[[noreturn]] void Fail(const std::string& fileName, int err, int message = 31) {
  throw IniFileError("cannot write " + fileName + ": " + std::strerror(err), message, err, fileName);
}

// The file a name stands for: symbolic links followed to the file they name, also to one that
// does not exist yet, so that a save keeps the links. False for a loop of links.
bool LinkTarget(const std::string& fileName, fs::path& target) {
  std::error_code ec;
  target = fileName;
  for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return !fs::is_symlink(target, ec);
}

fs::path FolderOf(const fs::path& target) {
  return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// Takes the lock of a save on fd without blocking, trying anew every few milliseconds; between
// two tries it asks the poll. Throws IniFileError when the wait ran out (EWOULDBLOCK) or the poll
// said stop (ECANCELED); false when no lock can be had on the file at all.
bool LockWithin(int fd, const std::string& fileName, std::chrono::steady_clock::time_point deadline,
                const TPoll& poll) {
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return false;
    int err = 0;
    if (std::chrono::steady_clock::now() >= deadline)
      err = EWOULDBLOCK;
    else if (poll && poll())
      err = ECANCELED;
    if (err != 0) {
      close(fd);
      throw IniFileError("cannot lock " + fileName + ": another program holds it", 31, err, fileName);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Takes the advisory lock of a save of the file: on the file itself, or on its folder while the
// file does not exist, waiting `wait` at most (LockWithin). The descriptor that holds it, or -1
// where no lock can be had (the file cannot be opened for reading or is no regular file: such a
// file is never written).
int LockForSave(const std::string& fileName, const TPoll& poll, std::chrono::milliseconds wait) {
  fs::path target;
  if (!LinkTarget(fileName, target)) return -1;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (int attempt = 0; attempt < 100; ++attempt) {
    bool folder = false;
    int fd = open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
      if (errno != ENOENT) return -1;
      fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) return -1;
      folder = true;
    }
    struct stat held;
    if (fstat(fd, &held) != 0 || (!folder && !S_ISREG(held.st_mode))) {
      close(fd);
      return -1;
    }
    if (!LockWithin(fd, fileName, deadline, poll)) {
      close(fd);
      return -1;
    }
    // The lock counts only while the name still leads where it was taken: a save that ran
    // meanwhile has put a new file in place of the one locked, or created the missing one.
    struct stat now;
    const bool found = stat(target.c_str(), &now) == 0;
    if (folder ? !found && errno == ENOENT
               : found && now.st_dev == held.st_dev && now.st_ino == held.st_ino)
      return fd;
    close(fd);
  }
  return -1;
}

// Whether nobody has the file of fd (opened for reading) open for writing: the system grants a
// read lease only then, and while it is held a process that opens the file for writing waits.
// The notice of such a wait goes out as a signal that is ignored (SIGURG), not as the default
// SIGIO, which would end the program. False also where the file system grants no leases.
bool TakeReadLease(int fd) {
  return fcntl(fd, F_SETSIG, SIGURG) == 0 && fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
}

// Removes the temporary files that saves of the file left when they were killed: each name of
// the prefix and six letters or digits, when it is a regular file of this user with no other
// name, no save holds its lock (a running save locks its temporary file from its first byte to
// the rename) and nobody has it open for writing. Whatever fails a step stays.
void RemoveLeftovers(const fs::path& folder, const std::string& prefix) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const int dfd = dirfd(dir);
  const uid_t user = geteuid();
  while (const dirent* e = readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) continue;
    if (!std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      continue;
    const int fd = openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat held, named;
    if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == user && held.st_nlink == 1 &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && TakeReadLease(fd)) {
      if (fstatat(dfd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
          named.st_ino == held.st_ino)
        unlinkat(dfd, e->d_name, 0);
      fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    close(fd);
  }
  closedir(dir);
}

// Overwrites the file where it stands. Before the first byte changes, the bytes it will change
// are kept in a rollback copy on the disk (URollback.h), and the space the new content needs is
// reserved; a write that fails all the same puts the old bytes back. A save stopped at any
// moment leaves the file old, new or put back by the next start or open. The caller holds the
// lock of a save of the file.
void WriteInPlace(const std::string& fileName, const fs::path& target, std::string_view content) {
  RecoverInterruptedSave(target.string(), true);  // a copy an earlier save left, first
  int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) Fail(fileName, errno);
  auto fail = [&](int err) {
    close(fd);
    Fail(fileName, err);
  };
  struct stat st;
  if (fstat(fd, &st) != 0) fail(errno);
  std::string old;
  if (!ReadAllAt(fd, old, std::size_t(st.st_size))) fail(errno);
  if (old == content) {
    close(fd);
    return;
  }
  const std::size_t start =
      std::size_t(std::mismatch(old.begin(), old.begin() + std::ptrdiff_t(std::min(old.size(), content.size())),
                                content.begin())
                      .first -
                  old.begin());
  TRollbackCopy copy;
  if (int err = copy.Keep(target, st, old, content, start); err != 0) fail(err);
  const std::string_view oldPart = std::string_view(old).substr(start);
  if (content.size() > old.size()) {
    SaveStep();
    if (int err = posix_fallocate(fd, 0, off_t(content.size())); err != 0) {
      // A reservation cut short grows nothing.
      if (ftruncate(fd, off_t(old.size())) == 0 && fsync(fd) == 0) copy.Drop();
      fail(err);
    }
  }
  bool written = WriteAllAt(fd, content.substr(start), off_t(start));
  if (written) {
    SaveStep();
    written = ftruncate(fd, off_t(content.size())) == 0;
  }
  if (written) {
    SaveStep();
    written = fsync(fd) == 0;
  }
  if (!written) {
    const int err = errno;
    // Put back, the copy goes; where that fails too, it stays for the next open.
    if (WriteAllAt(fd, oldPart, off_t(start)) && ftruncate(fd, off_t(old.size())) == 0 && fsync(fd) == 0)
      copy.Drop();
    fail(err);
  }
  copy.Drop();
  if (close(fd) != 0) Fail(fileName, errno);
}

// Whether every extended attribute of the file is one a new file can be given as well: its
// access ACL (copied) and security labels (the system gives them). A file with others is
// written in place, where it keeps them.
bool OnlyCopyableAttributes(const fs::path& target) {
  std::string names(256, '\0');
  for (;;) {
    const ssize_t n = listxattr(target.c_str(), names.data(), names.size());
    if (n >= 0) {
      names.resize(std::size_t(n));
      break;
    }
    if (errno == ENOTSUP) return true;
    if (errno != ERANGE) return false;
    const ssize_t need = listxattr(target.c_str(), nullptr, 0);
    if (need < 0) return false;
    names.assign(std::size_t(need) + 1, '\0');
  }
  for (std::size_t at = 0; at < names.size();) {
    const std::string_view name(names.c_str() + at);
    if (!name.empty() && name != kAccessAcl && name.rfind("security.", 0) != 0) return false;
    at += name.size() + 1;
  }
  return true;
}

// Gives the new file of a save (fd) the owner, the group and the access ACL of the file it
// replaces; false where this process may not (then the file is written in place).
bool TakeOwnership(int fd, const struct stat& st, const fs::path& target) {
  struct stat mine;
  if (fstat(fd, &mine) != 0) return false;
  if ((mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) && fchown(fd, st.st_uid, st.st_gid) != 0) return false;
  std::string acl;
  for (;;) {
    const ssize_t need = getxattr(target.c_str(), kAccessAcl, nullptr, 0);
    if (need < 0) {
      if (errno != ENODATA && errno != ENOTSUP) return false;
      // None: the new file has none either, whatever default its folder gives.
      return fremovexattr(fd, kAccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
    }
    acl.resize(std::size_t(need));
    const ssize_t n = getxattr(target.c_str(), kAccessAcl, acl.data(), acl.size());
    if (n >= 0) {
      acl.resize(std::size_t(n));
      break;
    }
    if (errno != ERANGE) return false;
  }
  return fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) == 0;
}
}  // namespace

std::string WriteFaultReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return GetText(IDatei, 40);
    case ENOSPC:
    case EDQUOT: return GetText(IDatei, 41);
    case EFBIG: return GetText(IDatei, 42);
    case EROFS: return GetText(IDatei, 43);
    case EWOULDBLOCK: return GetText(IDatei, 44);
    case ENOENT:
    case ENOTDIR: return GetText(IDatei, 45);
    case EISDIR: return GetText(IDatei, 46);
    case EINVAL: return GetText(IDatei, 47);
    case 0:
    case ECANCELED: return "";
    default: return std::strerror(error);  // the system's words for the rare others
  }
}

std::string IniFileError::Text() const {
  std::string text = MessageText(message_);
  const std::string reason = WriteFaultReason(error_);
  if (!reason.empty()) text += "\r" + reason;
  return text;
}

std::string FileFaultText(int message, const std::string& fileName, int error) {
  std::string text = MessageText(message);
  if (!fileName.empty()) text += "\r" + fileName;
  const std::string reason = WriteFaultReason(error);
  if (!reason.empty()) text += "\r" + reason;
  return text;
}

std::string TemporaryPrefix(const std::string& fileName) {
  return "." + fs::path(fileName).filename().string().substr(0, 200) + ".zifferon-save-";
}

int FileFaultMessage(TFileFault fault) {
  switch (fault) {
    case TFileFault::None:
    case TFileFault::Missing: return 0;
    case TFileFault::TooLarge: return 30;
    default: return 31;
  }
}

std::string DecodeTextFile(std::string_view bytes) {
  if (bytes.substr(0, 3) == kUtf8Bom) return std::string(bytes.substr(3));
  if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(bytes.substr(2), false);
  if (bytes.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(bytes.substr(2), true);
  if (ValidUtf8(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

std::string DecodeTextLine(std::string_view bytes) {
  return ValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

bool ParseInt(std::string_view text, int& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

void ReplaceFileContents(const std::string& fileName, std::string_view content) {
  fs::path target;
  if (!LinkTarget(fileName, target)) Fail(fileName, ELOOP);
  // Keep the permissions of the file replaced; a new file gets the usual ones. A file that
  // nobody may write stays as it is, whoever asks.
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  mode_t mode = 0666;
  if (exists) {
    if (!S_ISREG(st.st_mode)) Fail(fileName, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if ((st.st_mode & 0222) == 0) Fail(fileName, EACCES);
    mode = st.st_mode & 07777;
    // A new file would part the names of a file with several and lose attributes it cannot be
    // given.
    if (st.st_nlink > 1 || !OnlyCopyableAttributes(target)) return WriteInPlace(fileName, target, content);
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }

  const fs::path folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(target.string());
  RemoveLeftovers(folder, prefix);
  std::string tmpl = (folder / (prefix + "XXXXXX")).string();
  std::vector<char> tmpName(tmpl.begin(), tmpl.end());
  tmpName.push_back('\0');

  SaveStep();
  int fd = mkstemp(tmpName.data());
  if (fd < 0) {
    if (exists && (errno == EACCES || errno == EPERM)) return WriteInPlace(fileName, target, content);
    Fail(fileName, errno);
  }
  // The temporary file is locked while this save lives (a second descriptor keeps the lock
  // after the first is closed), so that no other save takes it for a leftover.
  const int holder = dup(fd);
  if (holder >= 0) (void)flock(holder, LOCK_EX | LOCK_NB);  // a fresh file: nobody holds it
  auto drop = [&](bool open) {
    if (open) close(fd);
    unlink(tmpName.data());
    if (holder >= 0) close(holder);
  };
  auto fail = [&](int err, bool open) {
    drop(open);
    Fail(fileName, err);
  };
  // The new file takes the owner, group and ACL of the old one; where this process may not give
  // them (the file is another's), the file is written in place and keeps them.
  if (exists && !TakeOwnership(fd, st, target)) {
    drop(true);
    return WriteInPlace(fileName, target, content);
  }
  if (fchmod(fd, mode) != 0) fail(errno, true);
  if (!WriteAllAt(fd, content, 0)) fail(errno, true);
  SaveStep();
  if (fsync(fd) != 0) fail(errno, true);
  if (close(fd) != 0) fail(errno, false);
  SaveStep();
  if (rename(tmpName.data(), target.c_str()) != 0) fail(errno, false);
  if (holder >= 0) close(holder);
  // The new name is on the disk only with its folder: a save that reports success has landed.
  SaveStep();
  if (int err = SyncFolder(folder); err != 0) Fail(fileName, err);
}

void SaveWholeFile(const std::string& fileName, std::string_view content, const TPoll& poll,
                   std::chrono::milliseconds wait) {
  const int lock = LockForSave(fileName, poll, wait);
  struct Release {
    int fd;
    ~Release() {
      if (fd >= 0) close(fd);
    }
  } release{lock};
  RecoverInterruptedSave(fileName, lock >= 0);
  ReplaceFileContents(fileName, content);
}

IniFile::IniFile(std::string fileName, TIniAccess access, const TPoll& poll, std::chrono::milliseconds wait)
    : fileName_(std::move(fileName)),
      lock_(access == TIniAccess::Update ? LockForSave(fileName_, poll, wait) : -1) {
  sections_.emplace_back();  // the lines before the first heading
  // A save of this file that was stopped while it wrote in place is put back first.
  RecoverInterruptedSave(fileName_, lock_ >= 0);
  std::string bytes;
  fault_ = ReadRegularFile(fileName_, bytes);
  if (fault_ == TFileFault::Unreadable) {
    readError_ = errno;
  } else if (fault_ == TFileFault::NotRegular) {
    struct stat st;
    readError_ = stat(fileName_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  } else if (fault_ == TFileFault::TooLarge) {
    readError_ = EFBIG;
  }
  if (fault_ != TFileFault::None) return;
  std::string_view b = bytes;
  if (b.substr(0, 3) == kUtf8Bom) {
    bom_ = kUtf8Bom;
    b.remove_prefix(3);
  }
  if (b.substr(0, 2) == "\xFF\xFE" || b.substr(0, 2) == "\xFE\xFF")
    Parse(DecodeTextFile(b), false);  // rewritten as UTF-8
  else
    Parse(b, true);
  IndexSections();
}

void IniFile::Parse(std::string_view text, bool perLineEncoding) {
  // The next line end from `from`, or npos.
  auto lineEnd = [&text](std::size_t from) {
    const char* p = text.data();
    for (std::size_t i = from; i < text.size(); ++i)
      if (p[i] == '\n' || p[i] == '\r') return i;
    return std::string_view::npos;
  };
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = lineEnd(start);
    if (end == std::string_view::npos) {
      AddLine(text.substr(start), kNone, perLineEncoding);
      break;
    }
    std::size_t next = end + 1;
    Eol eol = text[end] == '\n' ? kLf : kCr;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') {
      ++next;
      eol = kCrLf;
    }
    AddLine(text.substr(start, end - start), eol, perLineEncoding);
    if (!newLineSet_) {
      newLine_ = eol;
      newLineSet_ = true;
    }
    start = next;
  }
}

void IniFile::AddLine(std::string_view bytes, Eol eol, bool perLineEncoding) {
  Line line{std::string(bytes), eol, perLineEncoding && !ValidUtf8(bytes)};
  std::string_view text = line.bytes;
  std::string decoded;
  if (line.cp1252) text = decoded = Cp1252ToUtf8(bytes);
  std::string_view name;
  if (HeadingName(text, name)) {
    Section s;
    s.heading = true;
    s.name = Fold(name);
    s.lines.push_back(std::move(line));
    sections_.push_back(std::move(s));
    return;
  }
  sections_.back().lines.push_back(std::move(line));
}

void IniFile::IndexKey(const Section& s, std::size_t line) {
  std::string scratch;
  std::string_view k, v;
  if (KeyValue(LineText(s.lines[line].bytes, s.lines[line].cp1252, scratch), k, v))
    s.keys.emplace(Fold(k), line);  // the first of a name counts
}

void IniFile::IndexKeys(const Section& s) {
  if (s.indexed) return;
  s.indexed = true;
  for (std::size_t i = 0; i < s.lines.size(); ++i) IndexKey(s, i);
}

void IniFile::IndexSections() {
  sectionIndex_.clear();
  for (std::size_t i = 1; i < sections_.size(); ++i) sectionIndex_.emplace(sections_[i].name, i);
}

const IniFile::Section* IniFile::FindSection(std::string_view section) const {
  auto it = sectionIndex_.find(Fold(TrimBlanks(section)));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::Find(std::string_view section) const {
  const Section* s = FindSection(section);
  if (s) IndexKeys(*s);
  return s;
}

IniFile::Section* IniFile::Find(std::string_view section) {
  return const_cast<Section*>(std::as_const(*this).Find(section));
}

const IniFile::Line* IniFile::FindKey(const Section& s, std::string_view key) {
  auto it = s.keys.find(Fold(TrimBlanks(key)));
  return it == s.keys.end() ? nullptr : &s.lines[it->second];
}

IniFile::~IniFile() {
  if (dirty_) {
    try {
      UpdateFile();
    } catch (...) {
      // Nothing to report to here; UpdateFile() tells callers that ask.
    }
  }
  if (lock_ >= 0) close(lock_);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
  const Section* s = Find(section);
  const Line* line = s ? FindKey(*s, key) : nullptr;
  if (!line) return std::string(def);
  std::string scratch;
  std::string_view k, v;
  KeyValue(LineText(line->bytes, line->cp1252, scratch), k, v);
  return std::string(v);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  int value;
  return ParseInt(ReadString(section, key, ""), value) ? value : def;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSectionValues(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> values;
  const Section* s = FindSection(section);
  if (!s) return values;
  std::string scratch;
  std::string_view k, v;
  for (std::size_t i = 1; i < s->lines.size(); ++i)
    if (KeyValue(LineText(s->lines[i].bytes, s->lines[i].cp1252, scratch), k, v)) values.emplace_back(k, v);
  return values;
}

bool IniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  const Section* s = Find(section);
  return s && FindKey(*s, key);
}

void IniFile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) {
  std::string text = std::string(TrimBlanks(key)) + "=";
  for (char c : value) text += (c == '\r' || c == '\n') ? ' ' : c;
  dirty_ = true;

  auto endLastLine = [this](std::vector<Line>& lines) {
    if (!lines.empty() && lines.back().eol == kNone) lines.back().eol = newLine_;
  };
  Section* s = Find(section);
  if (!s) {
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it)
      if (!it->lines.empty()) {
        endLastLine(it->lines);
        break;
      }
    Section added;
    added.heading = true;
    added.indexed = true;
    added.name = Fold(TrimBlanks(section));
    added.lines.push_back({"[" + std::string(TrimBlanks(section)) + "]", newLine_, false});
    sections_.push_back(std::move(added));
    sectionIndex_.emplace(sections_.back().name, sections_.size() - 1);
    s = &sections_.back();
  }
  if (auto it = s->keys.find(Fold(TrimBlanks(key))); it != s->keys.end()) {
    s->lines[it->second].bytes = std::move(text);
    s->lines[it->second].cp1252 = false;
    return;
  }
  // After the section's last line that is not blank; only blank lines follow, so no key moves.
  std::size_t at = s->lines.size();
  std::string scratch;
  while (at > 1 && TrimBlanks(LineText(s->lines[at - 1].bytes, s->lines[at - 1].cp1252, scratch)).empty())
    --at;
  if (at > 0 && s->lines[at - 1].eol == kNone) s->lines[at - 1].eol = newLine_;
  s->lines.insert(s->lines.begin() + std::ptrdiff_t(at), Line{std::move(text), newLine_, false});
  IndexKey(*s, at);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::EraseSection(std::string_view section) {
  // Every section of that name goes: a later one would otherwise come to light.
  const std::string name = Fold(TrimBlanks(section));
  const std::size_t before = sections_.size();
  sections_.erase(std::remove_if(sections_.begin() + 1, sections_.end(),
                                 [&](const Section& s) { return s.name == name; }),
                  sections_.end());
  if (sections_.size() == before) return;
  dirty_ = true;
  IndexSections();
}

void IniFile::UpdateFile() {
  if (!dirty_) return;
  if (!Readable())
    throw IniFileError("cannot read " + fileName_ + ": the file is left as it is", FileFaultMessage(fault_),
                       readError_, fileName_);
  static constexpr std::string_view kEol[] = {"", "\r\n", "\n", "\r"};
  std::size_t size = bom_.size();
  for (const Section& s : sections_)
    for (const Line& l : s.lines) size += l.bytes.size() + kEol[l.eol].size();
  std::string content;
  content.reserve(size);
  content = bom_;
  for (const Section& s : sections_)
    for (const Line& l : s.lines) {
      content += l.bytes;
      content += kEol[l.eol];
    }
  ReplaceFileContents(fileName_, content);
  dirty_ = false;
}
