// Saves that keep what they do not own: a save written in place and stopped at any of its steps
// leaves the old file or the new one once the program starts or opens the file again; a copy
// whose file someone else changed since is never written back; a shared file keeps its owner,
// group, permissions and ACL whoever saves it, a file with two names keeps both; and every
// failure names the file and says why.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/settings/IniFile.h"
#include "core/settings/URollback.h"
#include "tests/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

// The rollback copies of this test program go to a folder of its own, never to the user's.
const std::string kStateHome = [] {
  static TempDir state;
  setenv("XDG_STATE_HOME", (state / "state").c_str(), 1);
  return state / "state";
}();

constexpr int kKilled = 77;

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A worksheet file of 400 kB: a save that rewrites it takes several steps.
std::string BigSheet() {
  std::string s;
  for (int i = 0; s.size() < 400000; ++i)
    s += "[kugel" + std::to_string(i) + "]\r\nr=" + std::to_string(i) + ".5\r\nm=" + std::string(1000, 'a' + i % 26) +
         "\r\n\r\n";
  return s;
}

// What `change` makes of the file's content, saved into a scratch file.
std::string Changed(const std::string& old, const std::function<void(IniFile&)>& change) {
  TempDir scratch;
  WriteFile(scratch / "sheet.dat", old);
  IniFile ini(scratch / "sheet.dat", TIniAccess::Update);
  change(ini);
  ini.UpdateFile();
  return ReadFile(scratch / "sheet.dat");
}

// Saves the file in a child that may not create files in its folder, so that it writes in place,
// ending the child before step `kill` of the save (none: 0). The child's exit status.
int SaveStoppedAt(const std::string& file, const std::function<void(IniFile&)>& change, int kill) {
  return InChild([&] {
    if (geteuid() == 0 && !DropCapabilities()) return 10;
    int steps = 0;
    SetSaveStepHook([&] {
      if (++steps == kill) _exit(kKilled);
    });
    IniFile ini(file, TIniAccess::Update);
    change(ini);
    ini.UpdateFile();
    return 0;
  });
}

bool Exited(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

// The copies kept in the rollback folder (copies set aside included), but not half-written ones.
std::vector<std::string> Copies() {
  std::vector<std::string> copies;
  for (const std::string& name : Names(RollbackFolder()))
    if (name[0] != '.') copies.push_back(name);
  return copies;
}

// An access ACL in the system's format: the owner, `user` and the mask may read and write, the
// group and the others read.
std::string AclGivingWrite(uid_t user) {
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 6, user}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
  std::string acl(4, '\0');
  acl[0] = 2;  // version
  for (const Entry& e : entries) acl.append(reinterpret_cast<const char*>(&e), sizeof e);
  return acl;
}

std::string AccessAcl(const std::string& file) {
  std::string acl(256, '\0');
  const ssize_t n = getxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size());
  acl.resize(n < 0 ? 0 : std::size_t(n));
  return acl;
}

// Saves `value` under the key in a forked child acting as another user: `uid` with the primary
// group of that number and the further groups, its rollback copies in a folder of its own (root
// keeps its own). The child's exit status: 0 saved, 30 and more a failed save.
int SaveAs(uid_t uid, std::vector<gid_t> groups, const std::string& stateHome, const std::string& file,
           const std::string& section, const std::string& value) {
  return InChild([&] {
    if (uid != 0) {
      if (setgroups(groups.size(), groups.data()) != 0 || setgid(uid) != 0 || setuid(uid) != 0) return 20;
      setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
    }
    try {
      IniFile ini(file, TIniAccess::Update);
      ini.WriteString(section, "by", value);
      ini.UpdateFile();
    } catch (const IniFileError& e) {
      return 30 + e.Error() % 50;
    }
    return 0;
  });
}

// Each test starts without rollback copies.
class SaveInPlace : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(RollbackFolder()); }
};

}  // namespace

// A save in place ended before each of its steps in turn (while it writes its rollback copy,
// reserves space, writes the file a piece at a time, cuts it, syncs it and drops the copy), with
// the file changed in three ways. After the next start or the next open of the file, for
// reading or for a save, the file is the old one or the new one byte for byte, and no copy is
// left. Some ends leave a mix of both before that: the case the copy is there for.
TEST_F(SaveInPlace, AKilledSaveLeavesTheOldFileOrTheNewOneAfterTheNextStartOrOpen) {
  struct Shape {
    const char* what;
    std::function<void(IniFile&)> change;
  };
  const Shape shapes[] = {
      {"a section in the middle grows", [](IniFile& ini) { ini.WriteString("kugel200", "m", std::string(300000, '4')); }},
      {"a section is erased", [](IniFile& ini) { ini.EraseSection("kugel250"); }},
      {"the first key changes", [](IniFile& ini) { ini.WriteString("kugel0", "r", "0.25"); }},
  };
  enum Recovery { kStart, kOpenToRead, kOpenToSave };
  TempDir dir;
  const std::string folder = dir / "closed/";
  const std::string file = folder + "big.dat";
  const std::string old = BigSheet();
  WriteFile(file, old);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  for (const Shape& shape : shapes) {
    const std::string fresh = Changed(old, shape.change);
    ASSERT_NE(fresh, old);
    int keptOld = 0, keptNew = 0, mixed = 0, k = 1;
    for (;; ++k) {
      ASSERT_LT(k, 200) << shape.what << ": the save never ends";
      WriteFile(file, old);
      const int status = SaveStoppedAt(file, shape.change, k);
      if (Exited(status, 0)) break;  // the save ran to its end before step k
      ASSERT_TRUE(Exited(status, kKilled)) << shape.what << " step " << k << ": " << status;
      const std::string left = ReadFile(file);
      if (left != old && left != fresh) ++mixed;
      switch (Recovery(k % 3)) {
        case kStart: RecoverInterruptedSaves(); break;
        case kOpenToRead: IniFile{file}; break;
        case kOpenToSave: IniFile{file, TIniAccess::Update}; break;
      }
      const std::string after = ReadFile(file);
      ASSERT_TRUE(after == old || after == fresh)
          << shape.what << " step " << k << ": " << after.size() << " bytes, old " << old.size() << ", new " << fresh.size();
      ++(after == old ? keptOld : keptNew);
      EXPECT_EQ(Copies(), std::vector<std::string>{}) << shape.what << " step " << k;
    }
    EXPECT_EQ(ReadFile(file), fresh) << shape.what;
    EXPECT_GT(mixed, 0) << shape.what;
    EXPECT_GT(keptOld, 0) << shape.what;
    EXPECT_GT(keptNew, 0) << shape.what;
    EXPECT_GT(k, 8) << shape.what;
    std::printf("%s: %d steps; %d ends left a mix, put back; old %d, new %d\n", shape.what, k - 1, mixed, keptOld, keptNew);
  }
  RecoverInterruptedSaves();  // the next start takes half-written copies away
  EXPECT_EQ(Names(RollbackFolder()), std::vector<std::string>{});
  EXPECT_EQ(Names(folder), std::vector<std::string>{"big.dat"});
  fs::permissions(folder, fs::perms::owner_all);
}

// A save in place stopped in the middle of the file, after which someone else changes the file:
// its copy is never written back. The file stays as the other left it, and the copy stays in
// the rollback folder under another name, out of the way of the next saves.
TEST_F(SaveInPlace, ACopyIsNeverWrittenOverAFileChangedSince) {
  struct Row {
    const char* what;
    std::function<void(const std::string& file, const std::string& other)> change;
  };
  const Row rows[] = {
      {"someone rewrote it in place", [](const std::string& file, const std::string& other) { WriteFile(file, other); }},
      {"another file took its name",
       [](const std::string& file, const std::string& other) {
         fs::rename(file, file + ".was");
         WriteFile(file, other);
       }},
  };
  TempDir dir;
  const std::string folder = dir / "closed/";
  const std::string file = folder + "big.dat";
  const std::string old = BigSheet();
  const auto change = [](IniFile& ini) { ini.WriteString("kugel0", "r", "0.25"); };
  for (const Row& row : rows) {
    fs::remove_all(folder);
    WriteFile(file, old);
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    const std::string copy = std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The first step after the file's first bytes changed.
    const int status = InChild([&] {
      if (geteuid() == 0 && !DropCapabilities()) return 10;
      SetSaveStepHook([&] {
        if (ReadFile(file).compare(0, 64, old, 0, 64) != 0) _exit(kKilled);
      });
      IniFile ini(file, TIniAccess::Update);
      change(ini);
      ini.UpdateFile();
      return 0;
    });
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_TRUE(Exited(status, kKilled)) << row.what << ": " << status;
    ASSERT_EQ(Copies(), std::vector<std::string>{copy});
    const std::string other = "[options]\r\nzoom=80\r\n";
    row.change(file, other);
    RecoverInterruptedSaves();
    IniFile{file};
    EXPECT_EQ(ReadFile(file), other) << row.what;
    EXPECT_EQ(Copies(), std::vector<std::string>{copy + ".kept-1"}) << row.what;
    // The file's next saves go on, in place too.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(Exited(SaveStoppedAt(file, change, 0), 0)) << row.what;
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(IniFile(file).ReadString("kugel0", "r", ""), "0.25") << row.what;
    fs::remove(RollbackFolder() + copy + ".kept-1");
  }
}

// A file a group shares (the class folder, the settings file given to a group of teachers)
// keeps its owner, group and permissions after the saves of its owner, of a member of the group
// and of root, whether the folder takes new files from them or not; the temporary files of the
// saves are gone and no rollback copy is left.
TEST_F(SaveInPlace, ASharedFileKeepsItsOwnerGroupAndPermissionsWhoeverSaves) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
  constexpr uid_t kTeacher = 61001, kPupil = 61002;
  constexpr gid_t kClass = 61100;
  struct Row {
    const char* what;
    uid_t folderOwner, fileOwner;
    mode_t folderMode;
    uid_t saver;
  };
  const Row rows[] = {
      {"class folder, its owner", kTeacher, kTeacher, 02775, kTeacher},
      {"class folder, a member", kTeacher, kTeacher, 02775, kPupil},
      {"class folder, root", kTeacher, kTeacher, 02775, 0},
      {"the owner's folder, its owner", kTeacher, kTeacher, 0755, kTeacher},
      {"the owner's folder, a member", kTeacher, kTeacher, 0755, kPupil},
      {"the owner's folder, root", kTeacher, kTeacher, 0755, 0},
      {"settings folder, root", 0, 0, 0755, 0},
      {"settings folder, a member", 0, 0, 0755, kPupil},
  };
  TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  for (uid_t user : {kTeacher, kPupil}) {
    const std::string state = dir / ("state" + std::to_string(user));
    fs::create_directory(state);
    ASSERT_EQ(chown(state.c_str(), user, user), 0);
  }
  for (const Row& row : rows) {
    const std::string folder = dir / "shared/";
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string file = folder + "ZF82.INI";
    WriteFile(file, "[options]\r\nzoom=100\r\n");
    ASSERT_EQ(chown(folder.c_str(), row.folderOwner, kClass), 0);
    ASSERT_EQ(chmod(folder.c_str(), row.folderMode), 0);
    ASSERT_EQ(chown(file.c_str(), row.fileOwner, kClass), 0);
    ASSERT_EQ(chmod(file.c_str(), 0664), 0);
    const std::string value = std::to_string(row.saver) + std::string(5000, 'x');
    const int status = SaveAs(row.saver, {kClass}, dir / ("state" + std::to_string(row.saver)), file, "options", value);
    EXPECT_TRUE(Exited(status, 0)) << row.what << ": " << status;
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, row.fileOwner) << row.what;
    EXPECT_EQ(st.st_gid, kClass) << row.what;
    EXPECT_EQ(st.st_mode & 07777, 0664u) << row.what;
    EXPECT_EQ(IniFile(file).ReadString("options", "by", ""), value) << row.what;
    EXPECT_EQ(Names(folder), std::vector<std::string>{"ZF82.INI"}) << row.what;
    for (uid_t user : {kTeacher, kPupil})
      EXPECT_EQ(Names(dir / ("state" + std::to_string(user)) + "/zifferon/rollback"), std::vector<std::string>{})
          << row.what;
  }
}

// An ACL entry that lets a pupil write a teacher's file survives the saves of the owner and of
// root, and the pupil, who is not in the file's group, saves through it.
TEST_F(SaveInPlace, AnAclEntrySurvivesASave) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as other users needs root";
  constexpr uid_t kTeacher = 61001, kPupil = 61003;
  constexpr gid_t kClass = 61100;
  TempDir dir;
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string folder = dir / "class/";
  fs::create_directory(folder);
  ASSERT_EQ(chown(folder.c_str(), kTeacher, kClass), 0);
  ASSERT_EQ(chmod(folder.c_str(), 02775), 0);
  const std::string file = folder + "sheet.dat";
  WriteFile(file, "[pyth]\r\na=3\r\n");
  ASSERT_EQ(chown(file.c_str(), kTeacher, kClass), 0);
  const std::string acl = AclGivingWrite(kPupil);
  if (setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "the file system keeps no ACLs: " << std::strerror(errno);
  const std::string set = AccessAcl(file);
  ASSERT_FALSE(set.empty());
  const std::string pupilState = dir / "pupil-state";
  fs::create_directory(pupilState);
  ASSERT_EQ(chown(pupilState.c_str(), kPupil, kPupil), 0);
  struct Saver {
    const char* what;
    uid_t uid;
    std::vector<gid_t> groups;
  };
  const Saver savers[] = {{"owner", kTeacher, {kClass}}, {"root", 0, {}}, {"pupil through the ACL", kPupil, {}}};
  for (const Saver& s : savers) {
    const std::string value = std::to_string(s.uid);
    const int status = SaveAs(s.uid, s.groups, pupilState, file, "pyth", value);
    EXPECT_TRUE(Exited(status, 0)) << s.what << ": " << status;
    EXPECT_EQ(AccessAcl(file), set) << s.what;
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kTeacher) << s.what;
    EXPECT_EQ(st.st_gid, kClass) << s.what;
    EXPECT_EQ(st.st_mode & 07777, 0664u) << s.what;  // the group bits are the mask, as before
    EXPECT_EQ(IniFile(file).ReadString("pyth", "by", ""), value) << s.what;
  }
  EXPECT_EQ(Names(folder), std::vector<std::string>{"sheet.dat"});
}

// A file with a second name, and one with an attribute of its own, are written where they stand:
// both names lead to the new content, the attribute stays.
TEST_F(SaveInPlace, ASaveKeepsTheFilesOtherNamesAndAttributes) {
  TempDir dir;
  const std::string file = dir / "sheet.dat", second = dir / "copy in the class folder.dat";
  WriteFile(file, "[pyth]\r\na=3\r\n");
  fs::create_hard_link(file, second);
  for (const std::string& name : {file, second}) {
    IniFile ini(name, TIniAccess::Update);
    ini.WriteString("pyth", "b", name);
    ini.UpdateFile();
    struct stat a {}, b {};
    ASSERT_EQ(stat(file.c_str(), &a), 0);
    ASSERT_EQ(stat(second.c_str(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(IniFile(second).ReadString("pyth", "b", ""), name);
    EXPECT_EQ(ReadFile(file), ReadFile(second));
  }
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"copy in the class folder.dat", "sheet.dat"}));

  const std::string tagged = dir / "tagged.dat";
  WriteFile(tagged, "[pyth]\r\na=3\r\n");
  if (setxattr(tagged.c_str(), "user.origin", "class 9b", 8, 0) != 0)
    GTEST_SKIP() << "the file system keeps no attributes of users: " << std::strerror(errno);
  IniFile ini(tagged, TIniAccess::Update);
  ini.WriteString("pyth", "a", "4");
  ini.UpdateFile();
  char origin[16] = {};
  EXPECT_EQ(getxattr(tagged.c_str(), "user.origin", origin, sizeof origin), 8);
  EXPECT_STREQ(origin, "class 9b");
  EXPECT_EQ(IniFile(tagged).ReadString("pyth", "a", ""), "4");
  EXPECT_EQ(Copies(), std::vector<std::string>{});
}

// Every failure of a save names the file on one line and the reason on the next, below its
// catalogue message: also for a file that could not be read (the reason of the read), beyond the
// size cap, in use, and beyond the file-size limit.
TEST_F(SaveInPlace, EveryFailureNamesTheFileAndTheReason) {
  TempDir dir;
  struct Row {
    const char* what;
    std::string file;
    std::function<void()> make;
    int message, reason;
    std::function<void()> limit = [] {};
  };
  const std::string unreadable = dir / "ZF82.INI", folder = dir / "folder.dat", fifo = dir / "fifo.dat",
                    large = dir / "large.dat", held = dir / "held.dat", limited = dir / "limited.dat",
                    nowhere = dir / "no folder/sheet.dat";
  const Row rows[] = {
      {"a settings file nobody may read", unreadable,
       [&] {
         WriteFile(unreadable, "[options]\r\nzoom=100\r\n");
         chmod(unreadable.c_str(), 0);
       },
       31, 40},
      {"a folder", folder, [&] { fs::create_directory(folder); }, 31, 46},
      {"a FIFO", fifo, [&] { mkfifo(fifo.c_str(), 0666); }, 31, 47},
      {"beyond the size cap", large,
       [&] {
         WriteFile(large, "[s]\r\n");
         fs::resize_file(large, kMaxTextFileSize + 1);
       },
       30, 42},
      {"in use by another program", held, [&] { WriteFile(held, "[s]\r\nk=1\r\n"); }, 31, 44},
      {"beyond the file-size limit", limited, [&] { WriteFile(limited, "[s]\r\nk=1\r\n"); }, 31, 42,
       [] {
         rlimit size{64, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &size);
         signal(SIGXFSZ, SIG_IGN);
       }},
      {"no such folder", nowhere, [] {}, 31, 45},
  };
  for (const Row& row : rows) {
    row.make();
    std::optional<FileHolder> holder;
    if (row.file == held) {
      holder.emplace(held, O_RDONLY, true);
      ASSERT_TRUE(holder->Holds());
    }
    const std::string out = dir / "text";
    const int status = InChild([&] {
      if (geteuid() == 0 && !DropCapabilities()) return 10;
      row.limit();
      try {
        IniFile ini(row.file, TIniAccess::Update, {}, std::chrono::milliseconds(20));
        ini.WriteString("s", "k", std::string(100, '2'));
        ini.UpdateFile();
      } catch (const IniFileError& e) {
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &none);
        WriteFile(out, e.FileText());
        return 0;
      }
      return 1;
    });
    ASSERT_TRUE(Exited(status, 0)) << row.what << ": " << status;
    EXPECT_EQ(ReadFile(out), MessageText(row.message) + "\r" + row.file + "\r" + GetText(IDatei, row.reason)) << row.what;
  }
  // A file that could not be read says why when it is read, too.
  for (const auto& [path, reason] : {std::pair{folder, 46}, std::pair{fifo, 47}, std::pair{large, 42}}) {
    const IniFile ini(path);
    EXPECT_EQ(FileFaultText(FileFaultMessage(ini.Fault()), ini.FileName(), ini.ReadError()),
              MessageText(path == large ? 30 : 31) + "\r" + path + "\r" + GetText(IDatei, reason));
  }
}
