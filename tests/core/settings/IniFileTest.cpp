#include "core/settings/IniFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>

#include "TempDir.h"

namespace {

const std::string kSheet =
    "; worksheet file\n"
    "[Kreis]\n"
    "  R = 1,5  \n"
    "f=sin(x)\n"
    "empty=\n"
    "eq=a=b\n"
    "\n"
    "[kreis]\n"
    "r=from the second section\n"
    "[Prisma]\n"
    "n=3\n"
    "n=4\n"
    "no equals sign\n";

}  // namespace

TEST(IniFile, ReadsAsTheProfileFunctionsDo) {
  TempDir dir;
  WriteFile(dir / "a.dat", kSheet);
  const IniFile ini(dir / "a.dat");
  struct Case {
    const char *section, *key, *value;
  };
  const Case cases[] = {
      {"kreis", "r", "1,5"},      // names ignore case; the value is trimmed and kept as typed
      {"KREIS", "F", "sin(x)"},
      {"Kreis", "empty", ""},     // present but empty is not the default
      {"Kreis", "eq", "a=b"},     // the first "=" splits
      {"Prisma", "n", "3"},       // the first of two keys counts
      {"Kreis", "n", "default"},  // keys of another section do not count
      {"Lgs", "n", "default"},
      {"Prisma", "no equals sign", "default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.value) << c.section << "/" << c.key;
  EXPECT_TRUE(ini.SectionExists("PRISMA"));
  EXPECT_FALSE(ini.SectionExists("lgs"));
  EXPECT_TRUE(ini.ValueExists("kreis", "EMPTY"));
  EXPECT_FALSE(ini.ValueExists("kreis", "x"));

  const IniFile missing(dir / "missing.dat");
  EXPECT_EQ(missing.ReadString("Kreis", "r", "d"), "d");
}

TEST(IniFile, ListsTheKeysOfASectionInFileOrder) {
  TempDir dir;
  WriteFile(dir / "a.dat", kSheet);
  const IniFile ini(dir / "a.dat");
  using Values = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(ini.ReadSectionValues("KREIS"),
            (Values{{"R", "1,5"}, {"f", "sin(x)"}, {"empty", ""}, {"eq", "a=b"}}));
  EXPECT_EQ(ini.ReadSectionValues("prisma"), (Values{{"n", "3"}, {"n", "4"}}));
  EXPECT_TRUE(ini.ReadSectionValues("missing").empty());
}

TEST(IniFile, ReadsIntegers) {
  const std::pair<const char*, int> cases[] = {
      {"42", 42}, {"-7", -7}, {"+5", 5}, {"007", 7}, {"2147483647", 2147483647},
      {"2147483648", -1}, {"1.5", -1}, {"12a", -1}, {"", -1}, {"+-3", -1}, {"0x10", -1},
      {"  8  ", 8},  // the value is trimmed before it is read
  };
  TempDir dir;
  for (auto [text, value] : cases) {
    WriteFile(dir / "i.ini", std::string("[s]\nk=") + text + "\n");
    EXPECT_EQ(IniFile(dir / "i.ini").ReadInteger("s", "k", -1), value) << '"' << text << '"';
  }
}

TEST(IniFile, WriteChangesOneLineAndKeepsTheRest) {
  TempDir dir;
  const std::string file = dir / "a.dat";
  WriteFile(file, kSheet);
  {
    IniFile ini(file);
    ini.WriteString("KREIS", "r", "2");             // in place, in the first section
    ini.WriteString("kreis", "u", "3 ");            // appended after the last non-blank line
    ini.WriteString("prisma", "N", "5");            // the first of the two keys
    ini.WriteInteger("Lgs", "n", -3);               // a new section at the end
    ini.UpdateFile();
  }
  EXPECT_EQ(ReadFile(file),
            "; worksheet file\n"
            "[Kreis]\n"
            "r=2\n"
            "f=sin(x)\n"
            "empty=\n"
            "eq=a=b\n"
            "u=3 \n"
            "\n"
            "[kreis]\n"
            "r=from the second section\n"
            "[Prisma]\n"
            "N=5\n"
            "n=4\n"
            "no equals sign\n"
            "[Lgs]\n"
            "n=-3\n");
  EXPECT_EQ(IniFile(file).ReadString("kreis", "u", ""), "3");
}

TEST(IniFile, LineEndsOfTheFileAreKept) {
  TempDir dir;
  const std::string file = dir / "a.ini";
  WriteFile(file, "[a]\r\nx=1\r\n[b]\ny=2");  // the last line has no end
  {
    IniFile ini(file);
    ini.WriteString("b", "z", "3");
    ini.WriteString("c", "w", "4");
  }  // the destructor writes what is pending
  EXPECT_EQ(ReadFile(file), "[a]\r\nx=1\r\n[b]\ny=2\r\nz=3\r\n[c]\r\nw=4\r\n");

  IniFile fresh(dir / "new.ini");
  fresh.WriteString("options", "zoom", "100");
  fresh.UpdateFile();
  EXPECT_EQ(ReadFile(dir / "new.ini"), "[options]\r\nzoom=100\r\n");
}

TEST(IniFile, LineBreaksInAValueCannotSplitTheLine) {
  TempDir dir;
  const std::string file = dir / "a.ini";
  {
    IniFile ini(file);
    ini.WriteString("s", "k", "1\r\n[options]\nzoom=0");
    ini.UpdateFile();
  }
  const IniFile ini(file);
  EXPECT_EQ(ini.ReadString("s", "k", ""), "1  [options] zoom=0");
  EXPECT_FALSE(ini.SectionExists("options"));
}

TEST(IniFile, EraseSectionLeavesNoOldKeyBehind) {
  TempDir dir;
  const std::string file = dir / "m.dat";
  WriteFile(file, "[lgs]\nn=3\na0101=1\n[matinv]\nn=2\n[Lgs]\na0404=old\n");
  {
    IniFile ini(file);
    ini.EraseSection("LGS");
    ini.EraseSection("none");
    ini.WriteString("lgs", "n", "2");
    ini.UpdateFile();
  }
  EXPECT_EQ(ReadFile(file), "[matinv]\nn=2\n[lgs]\nn=2\n");
}

TEST(IniFile, ReadsEncodingsAndWritesUtf8) {
  TempDir dir;
  // Windows-1252 (not valid UTF-8).
  std::filesystem::copy_file(ZF_TEST_DATA_DIR "/settings/cp1252.ini", dir / "w.ini");
  {
    IniFile ini(dir / "w.ini");
    EXPECT_EQ(ini.ReadString("größe", "Breite", ""), "12 €");
    EXPECT_EQ(ini.ReadString("Größe", "Name", ""), "Müller");
    ini.WriteString("Größe", "Name", "Maier");
    ini.UpdateFile();
  }
  // The lines the write did not touch stay in their old code page.
  EXPECT_EQ(ReadFile(dir / "w.ini"), "[Gr\xF6\xDF" "e]\r\nBreite=12 \x80\r\nName=Maier\r\n");

  // UTF-16 with its byte-order mark, little and big endian.
  WriteFile(dir / "le.ini", std::string("\xFF\xFE[\0s\0]\0\n\0k\0=\0\xE4\0", 16));
  EXPECT_EQ(IniFile(dir / "le.ini").ReadString("s", "k", ""), "ä");
  WriteFile(dir / "be.ini", std::string("\xFE\xFF\0[\0s\0]\0\n\0k\0=\0\xE4", 16));
  EXPECT_EQ(IniFile(dir / "be.ini").ReadString("s", "k", ""), "ä");

  // A UTF-8 byte-order mark is read past and kept.
  WriteFile(dir / "bom.ini", "\xEF\xBB\xBF[s]\nk=ü\n");
  {
    IniFile ini(dir / "bom.ini");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "ü");
    ini.WriteString("s", "k", "ö");
    ini.UpdateFile();
  }
  EXPECT_EQ(ReadFile(dir / "bom.ini"), "\xEF\xBB\xBF[s]\nk=ö\n");
}

TEST(IniFile, WritesThroughASymbolicLink) {
  TempDir dir;
  WriteFile(dir / "real.ini", "[s]\nk=1\n");
  std::filesystem::create_symlink(dir / "real.ini", dir / "link.ini");
  {
    IniFile ini(dir / "link.ini");
    ini.WriteString("s", "k", "2");
    ini.UpdateFile();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadFile(dir / "real.ini"), "[s]\nk=2\n");

  // A relative link to a file not there yet: the file is made where the link points.
  std::filesystem::create_directory(dir / "sub");
  std::filesystem::create_symlink("../new.ini", dir / "sub/ahead.ini");
  {
    IniFile ini(dir / "sub/ahead.ini");
    ini.WriteString("s", "k", "3");
    ini.UpdateFile();
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "sub/ahead.ini"));
  EXPECT_EQ(ReadFile(dir / "new.ini"), "[s]\r\nk=3\r\n");
}

// A name of 255 bytes, the longest a folder takes, is saved like any other.
TEST(IniFile, SavesAFileWithTheLongestName) {
  TempDir dir;
  const std::string file = dir / (std::string(251, 'n') + ".dat");
  WriteFile(file, "[s]\nk=1\n");
  IniFile ini(file);
  ini.WriteString("s", "k", "2");
  ASSERT_NO_THROW(ini.UpdateFile());
  EXPECT_EQ(ReadFile(file), "[s]\nk=2\n");
}

// A save that cannot finish, because the process dies in the middle of writing or the write
// fails, leaves the old file as it was.
TEST(IniFile, AnInterruptedSaveLeavesTheOldFile) {
  TempDir dir;
  const std::string file = dir / "sheet.dat";
  const std::string old = "[Kreis]\nr=1\n";
  WriteFile(file, old);
  const std::string big(1 << 20, 'x');

  for (bool killed : {true, false}) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Files may grow to 64 KiB: the next write beyond it kills the process (SIGXFSZ) or,
      // with the signal ignored, fails.
      rlimit core{0, 0}, size{1 << 16, 1 << 16};
      setrlimit(RLIMIT_CORE, &core);
      setrlimit(RLIMIT_FSIZE, &size);
      if (!killed) signal(SIGXFSZ, SIG_IGN);
      IniFile ini(file);
      ini.WriteString("Kreis", "r", big);
      try {
        ini.UpdateFile();
      } catch (const IniFileError&) {
        _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (killed) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    }
    EXPECT_EQ(ReadFile(file), old);
  }
  // The failed write cleaned up after itself; the killed one left at most its temporary file.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    ++entries;
    EXPECT_TRUE(e.path().filename() == "sheet.dat" ||
                e.path().filename().string().rfind(".sheet.dat.", 0) == 0);
  }
  EXPECT_LE(entries, 2);
}

TEST(IniFile, AFailedSaveIsReported) {
  TempDir dir;
  IniFile ini(dir / "no such folder/sheet.dat");
  ini.WriteString("s", "k", "v");
  EXPECT_THROW(ini.UpdateFile(), IniFileError);
}

// Each line is read in its own encoding, and a save writes back every line it does not change
// byte for byte: one stray Windows-1252 byte does not turn the UTF-8 sections into mojibake.
TEST(IniFile, EncodingIsDecidedLineByLine) {
  TempDir dir;
  const std::string file = dir / "mixed.dat";
  const std::string old =
      "[alt]\r\nname=M\xFCller\r\n\r\n"     // one stray byte: Windows-1252
      "[neu]\r\nname=M\xC3\xBCller\r\n";  // UTF-8
  WriteFile(file, old);
  {
    IniFile ini(file);
    EXPECT_EQ(ini.ReadString("alt", "name", ""), "Müller");
    EXPECT_EQ(ini.ReadString("neu", "name", ""), "Müller");
    ini.WriteString("pyth", "a", "3");
    ini.UpdateFile();
  }
  EXPECT_EQ(ReadFile(file), old + "[pyth]\r\na=3\r\n");
}

// Only a regular file is read, and a file that could not be read is never written: the save
// throws with the message that reports it and the path stays as it was.
TEST(IniFile, FilesThatCannotBeReadAreNeitherReadNorSavedOver) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder.dat");
  ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0666), 0);
  WriteFile(dir / "large.dat", "[s]\nk=1\n");
  std::filesystem::resize_file(dir / "large.dat", kMaxTextFileSize + 1);  // sparse
  WriteFile(dir / "locked.dat", "[s]\nk=1\n");
  std::filesystem::permissions(dir / "locked.dat", std::filesystem::perms::none);
  struct Case {
    std::string path;
    TFileFault fault;
    int message;
  } cases[] = {
      {dir / "folder.dat", TFileFault::NotRegular, 31},
      {dir / "fifo.dat", TFileFault::NotRegular, 31},  // opening it does not wait for a writer
      {"/dev/zero", TFileFault::NotRegular, 31},
      {"/proc/self/clear_refs", TFileFault::Unreadable, 31},  // opens, but reading fails
      {dir / "large.dat", TFileFault::TooLarge, 30},
      {dir / "locked.dat", TFileFault::Unreadable, 31},
  };
  for (const Case& c : cases) {
    if (c.path == dir / "locked.dat" && geteuid() == 0) continue;  // root reads it
    SCOPED_TRACE(c.path);
    struct stat before{};
    ASSERT_EQ(stat(c.path.c_str(), &before), 0);
    IniFile ini(c.path);
    EXPECT_EQ(ini.Fault(), c.fault);
    EXPECT_FALSE(ini.Readable());
    EXPECT_EQ(ini.ReadString("s", "k", "default"), "default");
    EXPECT_EQ(FileFaultMessage(ini.Fault()), c.message);
    ini.WriteString("s", "k", "2");
    try {
      ini.UpdateFile();
      ADD_FAILURE() << "saved";
    } catch (const IniFileError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    struct stat after{};
    ASSERT_EQ(stat(c.path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
  }
  const IniFile missing(dir / "missing.dat");
  EXPECT_EQ(missing.Fault(), TFileFault::Missing);
  EXPECT_TRUE(missing.Readable());
}

// A file nobody may write is not replaced, whoever saves; a writable file in a folder that
// takes no new file is written where it stands.
TEST(IniFile, WritePermissionsOfTheFileDecide) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::string locked = dir / "locked.dat";
  WriteFile(locked, "[s]\nk=1\n");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  IniFile ini(locked);
  ini.WriteString("s", "k", "2");
  try {
    ini.UpdateFile();
    ADD_FAILURE() << "saved";
  } catch (const IniFileError& e) {
    EXPECT_EQ(e.Message(), 31);
  }
  EXPECT_EQ(ReadFile(locked), "[s]\nk=1\n");

  const std::string folder = dir / "closed/";
  WriteFile(folder + "open.dat", "[s]\nk=1\n");
  struct stat before{};
  ASSERT_EQ(stat((folder + "open.dat").c_str(), &before), 0);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    IniFile open(folder + "open.dat");
    open.WriteString("s", "k", "22");
    EXPECT_NO_THROW(open.UpdateFile());
  }
  EXPECT_EQ(ReadFile(folder + "open.dat"), "[s]\nk=22\n");
  struct stat after{};
  ASSERT_EQ(stat((folder + "open.dat").c_str(), &after), 0);
  if (geteuid() != 0) {  // root may still create files there
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
  fs::permissions(folder, fs::perms::owner_all);
}
