#include "URollback.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "UFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'Z', 'F', 'R', 'O', 'L', 'L', '0', '1'};
// The blocks whose checksums a copy keeps, at file offsets that are multiples of kBlock: a
// write that was stopped (the system copies whole pages), or a sector the disk did not get
// before a power cut, leaves each block old or new as a whole.
constexpr std::size_t kBlock = 512;
// The largest piece a save writes in one step; each step ends at a block's end.
constexpr std::size_t kStep = std::size_t(256) << 10;
// A copy beyond this size is none of ours.
constexpr std::uint64_t kMaxCopy = std::uint64_t(1) << 30;

std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}

std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A checksum of the bytes, eight at a time: it tells apart contents that differ by chance, not
// by design (the copies lie in the user's own folder).
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = Mix(bytes.size());
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    h = Mix(h ^ w);
  }
  if (i < bytes.size()) {
    std::uint64_t w = 0;
    std::memcpy(&w, bytes.data() + i, bytes.size() - i);
    h = Mix(h ^ w ^ 0xFF);
  }
  return h;
}

// Calls f(a, b) for each block [a, b) that a save from `start` on may change in a file of
// oldSize bytes that becomes newSize bytes long: bounded by the multiples of kBlock and by both
// sizes (past the new end a file holds its old bytes until it is cut, zeros after).
template <class F>
void ForEachBlock(std::uint64_t start, std::uint64_t oldSize, std::uint64_t newSize, F f) {
  const std::uint64_t end = std::max(oldSize, newSize);
  for (std::uint64_t a = start; a < end;) {
    std::uint64_t b = std::min((a / kBlock + 1) * kBlock, end);
    for (std::uint64_t cut : {oldSize, newSize})
      if (a < cut && cut < b) b = cut;
    f(a, b);
    a = b;
  }
}

std::uint64_t BlockCount(std::uint64_t start, std::uint64_t oldSize, std::uint64_t newSize) {
  std::uint64_t n = 0;
  ForEachBlock(start, oldSize, newSize, [&n](std::uint64_t, std::uint64_t) { ++n; });
  return n;
}

// The bytes [a, b) of a file whose bytes from offset `from` on are `bytes`, zeros past its end
// (as a file reads where it was made longer before it was written).
std::string Span(std::string_view bytes, std::uint64_t from, std::uint64_t a, std::uint64_t b) {
  std::string s(b - a, '\0');
  const std::uint64_t at = a - from;
  if (at < bytes.size()) std::memcpy(s.data(), bytes.data() + at, std::min<std::uint64_t>(bytes.size() - at, b - a));
  return s;
}

// What a rollback copy holds.
struct TCopy {
  std::uint64_t dev = 0, ino = 0;
  std::uint64_t oldSize = 0, newSize = 0;
  std::uint64_t start = 0;   // the first byte that changes
  std::uint64_t prefix = 0;  // checksum of the bytes before it, which the save leaves alone
  std::string path;          // the file, absolute
  std::vector<std::uint64_t> blocks;  // checksums of the new content's blocks from start on
  std::string_view old;      // the old bytes from start on
};

void Put(std::string& out, std::uint64_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }

bool Get(std::string_view& in, std::uint64_t& v) {
  if (in.size() < sizeof v) return false;
  std::memcpy(&v, in.data(), sizeof v);
  in.remove_prefix(sizeof v);
  return true;
}

// The copy's head: everything before the old bytes.
std::string Head(const TCopy& c) {
  std::string out(kMagic, sizeof kMagic);
  for (std::uint64_t v : {c.dev, c.ino, c.oldSize, c.newSize, c.start, c.prefix, std::uint64_t(c.path.size()),
                          std::uint64_t(c.blocks.size())})
    Put(out, v);
  out += c.path;
  for (std::uint64_t b : c.blocks) Put(out, b);
  return out;
}

// The checksum that closes a copy: of its head and its old bytes.
std::uint64_t Seal(std::string_view head, std::string_view old) { return Mix(Checksum(head) ^ Mix(Checksum(old))); }

// Reads a copy; false for anything that is not a whole copy (a torn or foreign one).
bool Decode(std::string_view bytes, TCopy& c) {
  std::string_view in = bytes;
  if (in.size() < sizeof kMagic + 8 || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0) return false;
  in.remove_prefix(sizeof kMagic);
  std::uint64_t pathSize = 0, count = 0;
  if (!Get(in, c.dev) || !Get(in, c.ino) || !Get(in, c.oldSize) || !Get(in, c.newSize) || !Get(in, c.start) ||
      !Get(in, c.prefix) || !Get(in, pathSize) || !Get(in, count))
    return false;
  if (c.start > c.oldSize || c.start > c.newSize || c.oldSize > kMaxCopy || c.newSize > kMaxCopy ||
      pathSize > in.size() || count != BlockCount(c.start, c.oldSize, c.newSize) ||
      in.size() != pathSize + 8 * count + (c.oldSize - c.start) + 8)
    return false;
  c.path.assign(in.substr(0, pathSize));
  in.remove_prefix(pathSize);
  c.blocks.resize(count);
  for (std::uint64_t& b : c.blocks) Get(in, b);
  c.old = in.substr(0, c.oldSize - c.start);
  in.remove_prefix(c.old.size());
  std::uint64_t seal = 0;
  Get(in, seal);
  return seal == Seal(bytes.substr(0, bytes.size() - 8 - c.old.size()), c.old) && !c.path.empty() && c.path[0] == '/';
}

enum class TState { Old, New, Mixed, Foreign };

// What the file holds: the old content, the new one, blocks of both (a save stopped part-way),
// or something else (someone changed the file since).
TState Classify(const TCopy& c, std::string_view file) {
  if (file.size() != c.oldSize && file.size() != c.newSize) return TState::Foreign;
  if (Checksum(file.substr(0, c.start)) != c.prefix) return TState::Foreign;
  bool old = file.size() == c.oldSize, fresh = file.size() == c.newSize, foreign = false;
  std::size_t i = 0;
  ForEachBlock(c.start, c.oldSize, c.newSize, [&](std::uint64_t a, std::uint64_t b) {
    if (foreign) return;
    const std::string span = Span(file, 0, a, b);
    const bool isOld = span == Span(c.old, c.start, a, b);
    const bool isNew = Checksum(span) == c.blocks[i++];
    foreign = !isOld && !isNew;
    old = old && isOld;
    fresh = fresh && isNew;
  });
  if (foreign) return TState::Foreign;
  if (fresh) return TState::New;
  if (old) return TState::Old;
  return TState::Mixed;
}

std::string Key(const struct stat& st) { return std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino); }

bool Digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<dev>-<ino>": the name of a copy.
bool IsKey(std::string_view name) {
  const std::size_t dash = name.find('-');
  return dash != std::string_view::npos && Digits(name.substr(0, dash)) && Digits(name.substr(dash + 1));
}

// ".<dev>-<ino>.XXXXXX": a copy being written, or left torn by a save killed while it wrote it.
bool IsTornName(std::string_view name) {
  if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return false;
  const std::string_view suffix = name.substr(name.size() - 6);
  return IsKey(name.substr(1, name.size() - 8)) &&
         std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Whether the folder is the user's alone: nobody else could have put a copy there.
bool OwnFolder(const std::string& folder) {
  struct stat st;
  return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

// Whether the name still leads to the file held.
bool Names(const std::string& path, const struct stat& held) {
  struct stat named;
  return lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

class TFd {
 public:
  explicit TFd(int fd) : fd_(fd) {}
  ~TFd() {
    if (fd_ >= 0) close(fd_);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Keeps a copy that must not be written back under another name, "<name>.kept-N", out of the way
// of the file's next saves.
void SetAside(const std::string& copy, const struct stat& held) {
  if (!Names(copy, held)) return;
  for (int n = 1; n < 1000; ++n) {
    const std::string kept = copy + ".kept-" + std::to_string(n);
    struct stat taken;
    if (lstat(kept.c_str(), &taken) == 0) continue;
    (void)rename(copy.c_str(), kept.c_str());
    return;
  }
}

// Acts on one copy (see the header): `fileName` opens the file where the caller names it, else
// the copy's path does.
void Recover(const std::string& copy, const std::string* fileName, bool fileLocked) {
  const TFd copyFd(open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (copyFd.get() < 0) return;
  struct stat held;
  if (fstat(copyFd.get(), &held) != 0 || !S_ISREG(held.st_mode) || std::uint64_t(held.st_size) > kMaxCopy) return;
  if (flock(copyFd.get(), LOCK_EX | LOCK_NB) != 0) return;  // its save still runs
  if (!Names(copy, held)) return;
  std::string bytes;
  if (!ReadAllAt(copyFd.get(), bytes, std::size_t(held.st_size))) return;
  TCopy c;
  if (!Decode(bytes, c)) return SetAside(copy, held);
  const std::string& path = fileName ? *fileName : c.path;
  const TFd fd(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (fileName ? 0 : O_NOFOLLOW)));
  if (fd.get() < 0) return;  // missing or not writable now: another time
  struct stat st;
  if (fstat(fd.get(), &st) != 0) return;
  if (!S_ISREG(st.st_mode) || st.st_ino != c.ino || (fileName && st.st_dev != c.dev)) return SetAside(copy, held);
  if (!fileLocked && flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;  // a save of it runs
  if (std::uint64_t(st.st_size) != c.oldSize && std::uint64_t(st.st_size) != c.newSize) return SetAside(copy, held);
  std::string file;
  if (!ReadAllAt(fd.get(), file, std::size_t(st.st_size))) return;
  switch (Classify(c, file)) {
    case TState::Foreign: return SetAside(copy, held);
    case TState::Mixed:
      if (!WriteAllAt(fd.get(), c.old, off_t(c.start)) || ftruncate(fd.get(), off_t(c.oldSize)) != 0) return;
      [[fallthrough]];
    case TState::Old:
    case TState::New:
      if (fsync(fd.get()) != 0) return;
  }
  if (Names(copy, held)) unlink(copy.c_str());
}

// Removes a copy that a killed save left half-written: its file was not touched yet.
void RemoveTornCopy(const std::string& path) {
  const TFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat held;
  if (fd.get() >= 0 && fstat(fd.get(), &held) == 0 && S_ISREG(held.st_mode) && flock(fd.get(), LOCK_EX | LOCK_NB) == 0 &&
      Names(path, held))
    unlink(path.c_str());
}

}  // namespace

std::string RollbackFolder() {
  const std::string state = XdgFolder("XDG_STATE_HOME", ".local/state");
  return state.empty() ? std::string() : state + "/zifferon/rollback/";
}

void RecoverInterruptedSaves() {
  const std::string folder = RollbackFolder();
  if (folder.empty() || !OwnFolder(folder)) return;
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* e = readdir(dir)) names.emplace_back(e->d_name);
    closedir(dir);
  }
  for (const std::string& name : names) {
    if (IsKey(name))
      Recover(folder + name, nullptr, false);
    else if (IsTornName(name))
      RemoveTornCopy(folder + name);
  }
}

void RecoverInterruptedSave(const std::string& fileName, bool fileLocked) {
  const std::string folder = RollbackFolder();
  struct stat st, copy;
  if (folder.empty() || stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const std::string name = folder + Key(st);
  if (lstat(name.c_str(), &copy) != 0 || !OwnFolder(folder)) return;
  Recover(name, &fileName, fileLocked);
}

TRollbackCopy::~TRollbackCopy() {
  if (fd_ >= 0) close(fd_);
}

int TRollbackCopy::Keep(const fs::path& path, const struct stat& st, std::string_view old, std::string_view content,
                        std::size_t start) {
  const std::string folder = RollbackFolder();
  if (folder.empty()) return ENOENT;
  if (int err = MakePrivateFolder(fs::path(folder).parent_path()); err != 0) return err;
  if (!OwnFolder(folder)) return EACCES;
  const std::string key = Key(st);
  name_ = folder + key;
  struct stat earlier;
  if (lstat(name_.c_str(), &earlier) == 0) return EWOULDBLOCK;  // a copy of the file that stays

  TCopy c;
  c.dev = st.st_dev;
  c.ino = st.st_ino;
  c.oldSize = old.size();
  c.newSize = content.size();
  c.start = start;
  c.prefix = Checksum(old.substr(0, start));
  std::error_code ec;
  c.path = fs::absolute(path, ec).lexically_normal().string();
  if (ec) return ec.value();
  ForEachBlock(start, old.size(), content.size(),
               [&](std::uint64_t a, std::uint64_t b) { c.blocks.push_back(Checksum(Span(content, 0, a, b))); });
  const std::string head = Head(c);
  const std::string_view tail = old.substr(start);
  std::string seal;
  Put(seal, Seal(head, tail));

  std::string tmpl = folder + "." + key + ".XXXXXX";
  SaveStep();
  const int fd = mkstemp(tmpl.data());
  if (fd < 0) return errno;
  (void)flock(fd, LOCK_EX | LOCK_NB);  // a fresh file: nobody holds it
  auto fail = [&](int err) {
    unlink(tmpl.c_str());
    close(fd);
    return err;
  };
  if (!WriteAllAt(fd, head, 0) || !WriteAllAt(fd, tail, off_t(head.size())) ||
      !WriteAllAt(fd, seal, off_t(head.size() + tail.size())))
    return fail(errno);
  SaveStep();
  if (fsync(fd) != 0) return fail(errno);
  SaveStep();
  if (rename(tmpl.c_str(), name_.c_str()) != 0) return fail(errno);
  SaveStep();
  if (int err = SyncFolder(folder); err != 0) {
    unlink(name_.c_str());
    close(fd);
    return err;
  }
  fd_ = fd;
  return 0;
}

void TRollbackCopy::Drop() {
  if (fd_ < 0) return;
  SaveStep();
  unlink(name_.c_str());
  close(fd_);
  fd_ = -1;
}

void SetSaveStepHook(std::function<void()> hook) { Hook() = std::move(hook); }

void SaveStep() {
  if (Hook()) Hook()();
}

bool WriteAllAt(int fd, std::string_view content, off_t offset) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    SaveStep();
    std::size_t piece = std::min(left, kStep);
    if (piece == kStep) piece -= std::size_t(offset + off_t(piece)) % kBlock;
    ssize_t n = pwrite(fd, p, piece, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    offset += n;
    left -= std::size_t(n);
  }
  return true;
}

bool ReadAllAt(int fd, std::string& bytes, std::size_t size) {
  bytes.resize(size);
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = pread(fd, bytes.data() + done, size - done, off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;  // shorter than it was a moment ago
    done += std::size_t(n);
  }
  bytes.resize(done);
  return true;
}

int SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int err = 0;
  while (fsync(fd) != 0) {
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != EROFS) err = errno;
    break;
  }
  close(fd);
  return err;
}
