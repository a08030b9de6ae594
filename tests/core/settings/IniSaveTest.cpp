// Saves that fail, overlap or were killed: the old file stays whole, both changes of two saves
// land, leftovers of killed saves go and nothing else does, a lock that another program keeps
// ends the wait after a few seconds, and a failure says why in the interface language.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/settings/IniFile.h"
#include "tests/ChildProcess.h"

namespace fs = std::filesystem;

namespace {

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
// their turn, and the changes of all three are in the file. (They are given minutes to wait,
// so that a slow machine cannot make them give up.)
TEST(IniSave, OverlappingSavesOfOneFileAllLand) {
  TempDir dir;
  const std::string file = dir / "shared.dat";
  WriteFile(file, Sheet());
  int go[2], waiting[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(waiting), 0);
  std::vector<pid_t> saves;
  for (int k = 0; k < 2; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(go[1]);
      close(waiting[0]);
      char c;
      if (read(go[0], &c, 1) != 1) _exit(5);
      bool told = false;
      // The first poll: the save found the file locked and waits.
      const TPoll poll = [&] {
        if (!told) told = write(waiting[1], "w", 1) == 1;
        return false;
      };
      try {
        IniFile ini(file, TIniAccess::Update, poll, std::chrono::minutes(10));
        ini.WriteString("save" + std::to_string(k), "k", std::to_string(k));
        ini.UpdateFile();
      } catch (const IniFileError&) {
        _exit(3);
      }
      _exit(told ? 0 : 4);
    }
    saves.push_back(child);
  }
  close(go[0]);
  close(waiting[1]);
  {
    IniFile held(file, TIniAccess::Update);
    ASSERT_EQ(write(go[1], "gg", 2), 2);  // both saves start now
    char both[2];
    ASSERT_EQ(read(waiting[0], both, 1), 1);  // until both wait for the lock
    ASSERT_EQ(read(waiting[0], both + 1, 1), 1);
    held.WriteString("options", "zoom", "80");
    held.UpdateFile();
  }
  close(go[1]);
  close(waiting[0]);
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
// it, and nothing else. Every look-alike stays: names a person or another program may choose
// (among them the shape of the temporary files of earlier versions), a temporary file that a
// running save locks, one that another process has open for writing, one with a second name,
// one that is no regular file, and one of another user.
TEST(IniSave, TheNextSaveRemovesOnlyLeftoversOfKilledSaves) {
  TempDir dir;
  const std::string file = dir / "demo.dat";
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
  const std::string prefix = TemporaryPrefix(file);
  EXPECT_EQ(prefix, ".demo.dat.zifferon-save-");
  const std::vector<std::string> left = Names(dir.path());
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(left[0].rfind(prefix, 0), 0u);
  EXPECT_EQ(left[0].size(), prefix.size() + 6);

  struct LookAlike {
    const char* what;  // for the reader
    std::string name;
  };
  std::vector<LookAlike> lookAlikes = {
      {"the user's backup", ".demo.dat.backup"},
      {"the user's notes", ".demo.dat.Notes1"},
      {"the earlier shape", ".demo.dat.AbC123"},
      {"the earlier shape, open for writing in another process", ".demo.dat.Wri123"},
      {"a letter short", prefix + "AbC12"},
      {"another file's", ".other.dat.zifferon-save-AbC123"},
      {"locked by a running save", prefix + "Run123"},
      {"open for writing in another process", prefix + "Wri123"},
      {"with a second name", prefix + "Lnk123"},
      {"a symbolic link", prefix + "Sym123"},
      {"a folder", prefix + "Dir123"},
      {"another user's", prefix + "Usr123"},  // made only where the test runs as root
  };
  const bool root = geteuid() == 0;
  if (!root) lookAlikes.pop_back();
  for (const LookAlike& l : lookAlikes)
    if (l.name.find("Dir") == std::string::npos && l.name.find("Sym") == std::string::npos) WriteFile(dir / l.name, "x");
  fs::create_directory(dir / (prefix + "Dir123"));
  fs::create_symlink(dir / ".demo.dat.backup", dir / (prefix + "Sym123"));
  fs::create_hard_link(dir / (prefix + "Lnk123"), dir / "second name.dat");
  if (root) ASSERT_EQ(chown((dir / (prefix + "Usr123")).c_str(), 65534, 65534), 0);
  const FileHolder running(dir / (prefix + "Run123"), O_RDONLY, true);
  const FileHolder writing(dir / (prefix + "Wri123"), O_WRONLY, false);
  const FileHolder writingOld(dir / ".demo.dat.Wri123", O_WRONLY, false);
  ASSERT_TRUE(running.Holds() && writing.Holds() && writingOld.Holds());
  {
    IniFile ini(file, TIniAccess::Update);
    ini.WriteString("kugel1", "r", "2");
    ini.UpdateFile();
  }
  std::vector<std::string> expected = {"demo.dat", "second name.dat"};
  for (const LookAlike& l : lookAlikes) expected.push_back(l.name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir.path()), expected);
  EXPECT_EQ(IniFile(file).ReadString("kugel1", "r", ""), "2");
}

// A save waits a few seconds at most for a lock that another process keeps for ever, asking its
// poll meanwhile; then it fails with "in use by another program" and the file stays as it was.
// A poll that says stop ends the wait at once.
TEST(IniSave, ASaveGivesUpOnALockHeldForEver) {
  TempDir dir;
  const std::string file = dir / "held.dat";
  const std::string old = Sheet();
  WriteFile(file, old);
  const FileHolder holder(file, O_RDONLY, true);
  ASSERT_TRUE(holder.Holds());
  int polls = 0;
  const auto start = std::chrono::steady_clock::now();
  try {
    IniFile ini(file, TIniAccess::Update, [&] {
      ++polls;
      return false;
    });
    ADD_FAILURE() << "the save did not wait for the lock";
  } catch (const IniFileError& e) {
    EXPECT_EQ(e.Error(), EWOULDBLOCK);
    EXPECT_EQ(e.Text(), MessageText(31) + "\r" + GetText(IDatei, 44));
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, SaveLockWait);
  EXPECT_LT(waited, std::chrono::minutes(1));  // not for ever
  EXPECT_GT(polls, 1);

  try {
    IniFile ini(file, TIniAccess::Update, [] { return true; });
    ADD_FAILURE() << "the poll did not stop the wait";
  } catch (const IniFileError& e) {
    EXPECT_EQ(e.Error(), ECANCELED);
  }
  EXPECT_EQ(ReadFile(file), old);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"held.dat"});
}

// Beyond a file-size limit (with SIGXFSZ ignored, as the program has it) a save fails with
// "file too large", leaves the file as it was, byte for byte, and leaves nothing beside it.
TEST(IniSave, ASaveBeyondTheFileSizeLimitLeavesNothingBehind) {
  TempDir dir;
  const std::string file = dir / "sheet.dat";
  const std::string old = Sheet();
  WriteFile(file, old);
  const int status = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit size{old.size() + 1000, old.size() + 1000};
    setrlimit(RLIMIT_FSIZE, &size);
    IniFile ini(file, TIniAccess::Update);
    ini.WriteString("kugel20", "r", std::string(1 << 16, '7'));
    try {
      ini.UpdateFile();
    } catch (const IniFileError& e) {
      return e.Error() == EFBIG && e.Text() == MessageText(31) + "\r" + GetText(IDatei, 42) ? 3 : 4;
    }
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_TRUE(ReadFile(file) == old);
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"sheet.dat"});
}

// A failed save says what went wrong in the interface language: the catalogue message and the
// reason on a line of its own; an error the catalogue has no words for in the system's words.
TEST(IniSave, AFailureSaysWhyInTheInterfaceLanguage) {
  struct Case {
    int error;
    std::string de, en, fr;
  };
  const Case cases[] = {
      {EACCES, "Zugriff verweigert", "Permission denied", "Accès refusé"},
      {EPERM, "Zugriff verweigert", "Permission denied", "Accès refusé"},
      {ENOSPC, "Datenträger voll", "Disk full", "Disque plein"},
      {EDQUOT, "Datenträger voll", "Disk full", "Disque plein"},
      {EFBIG, "Datei zu groß", "File too large", "Fichier trop volumineux"},
      {EROFS, "Schreibgeschütztes Dateisystem", "Read-only file system",
       "Système de fichiers en lecture seule"},
      {EWOULDBLOCK, "Die Datei wird von einem anderen Programm benutzt", "The file is in use by another program",
       "Le fichier est utilisé par un autre programme"},
      {ENOENT, "Ordner nicht gefunden", "Folder not found", "Dossier introuvable"},
      {ENOTDIR, "Ordner nicht gefunden", "Folder not found", "Dossier introuvable"},
      {EISDIR, "Ist ein Ordner", "Is a folder", "C'est un dossier"},
      {EINVAL, "Keine gewöhnliche Datei", "Not a regular file", "Pas un fichier ordinaire"},
      {EIO, std::strerror(EIO), std::strerror(EIO), std::strerror(EIO)},
      {ECANCELED, "", "", ""},  // given up by the user: nothing to report
  };
  const int language = Language;
  for (const Case& c : cases) {
    const std::string reasons[] = {c.de, c.en, c.fr};
    for (int l = 0; l < 3; ++l) {
      Language = l;
      const std::string message = MessageText(31);
      const std::string reason = reasons[l];
      EXPECT_EQ(IniFileError("x", 31, c.error).Text(), reason.empty() ? message : message + "\r" + reason)
          << c.error << " " << l;
      // Where the window title may not be seen, the file is named on a line between them.
      EXPECT_EQ(FileFaultText(31, "/home/u/ZF82.INI", c.error),
                message + "\r/home/u/ZF82.INI" + (reason.empty() ? "" : "\r" + reason))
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
    EXPECT_EQ(e.Text(), MessageText(31) + "\r" + GetText(IDatei, 45));
    EXPECT_EQ(e.FileName(), dir / "no such folder/sheet.dat");
  }
}
