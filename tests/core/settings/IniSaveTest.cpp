// Saves that fail, overlap or were killed: the old file stays whole, both changes of two saves
// land, leftovers of killed saves go, and a failure says why in the interface language.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TempDir.h"
#include "core/settings/IniFile.h"

namespace fs = std::filesystem;

namespace {

// Runs `body` in a child process and returns its exit status as waitpid gives it.
template <class Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    _exit(body());
  }
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return status;
}

// Lets the folder permissions bind this process also when it runs as root.
bool DropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[2] = {};
  return syscall(SYS_capset, &header, none) == 0;
}

// The saves that wait for the lock of the file (blocked flock requests in /proc/locks).
int SavesWaitingFor(const std::string& file) {
  struct stat st{};
  if (stat(file.c_str(), &st) != 0) return 0;
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  std::ifstream locks("/proc/locks");
  int waiting = 0;
  for (std::string line; std::getline(locks, line);)
    waiting += line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos;
  return waiting;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A worksheet file of several sections.
std::string Sheet() {
  std::string s;
  for (int i = 0; i < 40; ++i)
    s += "[kugel" + std::to_string(i) + "]\r\nr=" + std::to_string(i) + ".5\r\nm=1,2,3\r\n\r\n";
  return s;
}

}  // namespace

// A writable file in a folder that takes no new file is written where it stands. A write that
// a file-size limit stops part-way (as a full disk or a quota would) fails before the first
// byte of the file changes: the file stays as it was, byte for byte.
TEST(IniSave, AStoppedWriteInAClosedFolderLeavesTheFileWhole) {
  TempDir dir;
  const std::string folder = dir / "closed/";
  const std::string file = folder + "sheet.dat";
  const std::string old = Sheet();
  WriteFile(file, old);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const int status = InChild([&] {
    if (geteuid() == 0 && !DropCapabilities()) return 10;
    const int probe = open((folder + "probe").c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (probe >= 0) return 11;  // the folder takes new files after all
    rlimit size{old.size() + 1000, old.size() + 1000};
    setrlimit(RLIMIT_FSIZE, &size);
    signal(SIGXFSZ, SIG_IGN);
    IniFile ini(file, TIniAccess::Update);
    ini.WriteString("kugel20", "r", std::string(1 << 16, '7'));
    try {
      ini.UpdateFile();
    } catch (const IniFileError& e) {
      return e.Error() == EFBIG && e.Message() == 31 ? 3 : 4;
    }
    return 0;
  });
  fs::permissions(folder, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);  // the save failed with "file too large"
  const std::string kept = ReadFile(file);
  EXPECT_TRUE(kept == old) << kept.size() << " bytes instead of " << old.size();
  EXPECT_EQ(Names(folder), std::vector<std::string>{"sheet.dat"});

  // Within the limit the same save goes through in place.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const int fits = InChild([&] {
    if (geteuid() == 0 && !DropCapabilities()) return 10;
    IniFile ini(file, TIniAccess::Update);
    ini.WriteString("kugel20", "r", "8");
    ini.UpdateFile();
    return 0;
  });
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(WIFEXITED(fits) && WEXITSTATUS(fits) == 0) << fits;
  IniFile after(file);
  EXPECT_EQ(after.ReadString("kugel20", "r", ""), "8");
  EXPECT_EQ(after.ReadString("kugel39", "m", ""), "1,2,3");
}

// Two saves of one file started while a third holds it, each in its own process: they wait
// their turn, and the changes of all three are in the file.
TEST(IniSave, OverlappingSavesOfOneFileAllLand) {
  TempDir dir;
  const std::string file = dir / "shared.dat";
  WriteFile(file, Sheet());
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> saves;
  for (int k = 0; k < 2; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(go[1]);
      char c;
      if (read(go[0], &c, 1) != 1) _exit(5);
      IniFile ini(file, TIniAccess::Update);
      ini.WriteString("save" + std::to_string(k), "k", std::to_string(k));
      try {
        ini.UpdateFile();
      } catch (const IniFileError&) {
        _exit(3);
      }
      _exit(0);
    }
    saves.push_back(child);
  }
  close(go[0]);
  {
    IniFile held(file, TIniAccess::Update);
    ASSERT_EQ(write(go[1], "gg", 2), 2);  // both saves start now
    // Wait until both wait for the lock (bounded, in case they never do).
    for (int i = 0; i < 1000 && SavesWaitingFor(file) < 2; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    held.WriteString("options", "zoom", "80");
    held.UpdateFile();
  }
  close(go[1]);
  for (pid_t child : saves) {
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const IniFile after(file);
  EXPECT_EQ(after.ReadString("options", "zoom", ""), "80");
  EXPECT_EQ(after.ReadString("save0", "k", ""), "0");
  EXPECT_EQ(after.ReadString("save1", "k", ""), "1");
  EXPECT_EQ(after.ReadString("kugel39", "r", ""), "39.5");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"shared.dat"});
}

// A save killed while it writes leaves its temporary file; the next save of that file removes
// it. A temporary file a running save holds, and the files of other names, stay.
TEST(IniSave, TheNextSaveRemovesLeftoversOfKilledSaves) {
  TempDir dir;
  const std::string file = dir / "sheet.dat";
  WriteFile(file, Sheet());
  const int killed = InChild([&] {
    rlimit size{1 << 16, 1 << 16};
    setrlimit(RLIMIT_FSIZE, &size);
    IniFile ini(file, TIniAccess::Update);
    ini.WriteString("kugel1", "r", std::string(1 << 17, '9'));
    ini.UpdateFile();
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGXFSZ) << killed;
  std::vector<std::string> left = Names(dir.path());
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(left[0].rfind(".sheet.dat.", 0), 0u);
  EXPECT_EQ(left[0].size(), std::string(".sheet.dat.").size() + 6);

  const std::string running = dir / ".sheet.dat.Run123";
  WriteFile(running, "a save in progress");
  const int held = open(running.c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  for (const char* other : {".other.dat.AbC123", ".sheet.dat.bak", ".sheet.dat.AbC12", "sheet.dat.AbC123"})
    WriteFile(dir / other, "x");
  {
    IniFile ini(file, TIniAccess::Update);
    ini.WriteString("kugel1", "r", "2");
    ini.UpdateFile();
  }
  close(held);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{".other.dat.AbC123", ".sheet.dat.AbC12", ".sheet.dat.Run123",
                                                         ".sheet.dat.bak", "sheet.dat", "sheet.dat.AbC123"}));
  EXPECT_EQ(IniFile(file).ReadString("kugel1", "r", ""), "2");
}

// A failed save says what went wrong in the interface language: the catalogue message and the
// reason on a line of its own, where the system's error has one.
TEST(IniSave, AFailureSaysWhyInTheInterfaceLanguage) {
  struct Case {
    int error;
    const char *de, *en, *fr;
  };
  const Case cases[] = {
      {EACCES, "Zugriff verweigert", "Permission denied", "Accès refusé"},
      {EPERM, "Zugriff verweigert", "Permission denied", "Accès refusé"},
      {ENOSPC, "Datenträger voll", "Disk full", "Disque plein"},
      {EDQUOT, "Datenträger voll", "Disk full", "Disque plein"},
      {EFBIG, "Datei zu groß", "File too large", "Fichier trop volumineux"},
      {EROFS, "Schreibgeschütztes Dateisystem", "Read-only file system",
       "Système de fichiers en lecture seule"},
      {EIO, "", "", ""},
  };
  const int language = Language;
  for (const Case& c : cases) {
    const char* reasons[] = {c.de, c.en, c.fr};
    for (int l = 0; l < 3; ++l) {
      Language = l;
      const std::string message = MessageText(31);
      const std::string reason = reasons[l];
      EXPECT_EQ(IniFileError("x", 31, c.error).Text(), reason.empty() ? message : message + "\r" + reason)
          << c.error << " " << l;
    }
  }
  Language = language;

  // The reasons of real failures.
  TempDir dir;
  const std::string locked = dir / "locked.dat";
  WriteFile(locked, "[s]\nk=1\n");
  fs::permissions(locked, fs::perms::owner_read);
  IniFile ini(locked, TIniAccess::Update);
  ini.WriteString("s", "k", "2");
  try {
    ini.UpdateFile();
    ADD_FAILURE() << "saved";
  } catch (const IniFileError& e) {
    EXPECT_EQ(e.Error(), EACCES);
  }
  IniFile nowhere(dir / "no such folder/sheet.dat", TIniAccess::Update);
  nowhere.WriteString("s", "k", "2");
  try {
    nowhere.UpdateFile();
    ADD_FAILURE() << "saved";
  } catch (const IniFileError& e) {
    EXPECT_EQ(e.Error(), ENOENT);
    EXPECT_EQ(e.Text(), MessageText(31));
  }
}
