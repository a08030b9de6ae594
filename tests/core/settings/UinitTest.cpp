#include "core/settings/Uinit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "core/calc/UCalc.h"
#include "tests/ChildProcess.h"
#include "tests/EvaluatorGuard.h"

namespace {

// A program folder, an installed product folder and a user's data folder in a temporary
// folder; restores the shared state afterwards.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    folders_ = {dir_ / "program/", dir_ / "share/zifferon/", dir_ / "home/.local/share/zifferon/", ""};
    std::filesystem::create_directories(folders_.programDir);
    std::filesystem::create_directories(folders_.programFilesDir);
  }
  void TearDown() override {
    FreeSettings();
    Language = savedLanguage_;
    ExternName = savedName_;
  }
  void Start(std::optional<std::string> ini, const std::string& iniName = "ZF82.INI") {
    if (ini) WriteFile(folders_.programDir + iniName, *ini);
    InitSettings(folders_);
  }

  TempDir dir_;
  SettingsFolders folders_;

 private:
  int savedLanguage_ = Language;
  std::string savedName_ = ExternName;
  EvaluatorGuard evaluator_;
};

// The settings a start gives, with the values of a start without "ZF82.INI".
struct Expected {
  int language = 0;
  const char* help = "ZF82d.chm";
  int zoom = 100;
  bool mdi = true, max = true, bigFont = false, portable = false;
  int gridStyle = 3;
  double printScale = 1.0;
  bool blackWhite = false;
  const char *csv = ";", *decimal = ".";
};

struct SettingsCase {
  const char* name;
  std::optional<std::string> ini;
  Expected expected;
};

// Checks the shared settings a start gave.
void ExpectSettings(const Expected& e, const std::string& programDir) {
  EXPECT_EQ(Language, e.language);
  EXPECT_EQ(HelpFile, programDir + e.help);
  EXPECT_EQ(Zoom, e.zoom);
  EXPECT_EQ(UseMDI, e.mdi);
  EXPECT_EQ(StartMaximized, e.max);
  EXPECT_EQ(UseBigFont, e.bigFont);
  EXPECT_EQ(PortableMode, e.portable);
  EXPECT_EQ(GridStyleSetting, e.gridStyle);
  EXPECT_EQ(PrintScale, e.printScale);
  EXPECT_EQ(PrintBlackWhite, e.blackWhite);
  EXPECT_EQ(CopyBlackWhite, e.blackWhite);
  EXPECT_EQ(CsvSeparator, e.csv);
  EXPECT_EQ(DecimalSign, e.decimal);
  EXPECT_EQ(BiDi, 0);
}

}  // namespace

TEST_F(Startup, SettingsFileKeys) {
  const SettingsCase cases[] = {
      {"no settings file", std::nullopt, {}},
      {"empty settings file", "", {}},
      {"separator s", "[regression]\nseperator=semicolon\n", {}},
      {"separator other", "[regression]\nseperator=Tab\n", {.csv = ","}},
      {"separator blank", "[regression]\nseperator=\n", {.csv = ","}},
      {"decimal comma", "[regression]\ndecimal=Komma\n", {.decimal = ","}},
      {"decimal p", "[regression]\nseperator=x\ndecimal=point\n", {.csv = ","}},
      {"English", "[options]\nlanguage=1\n", {.language = 1, .help = "ZF82e.chm"}},
      {"French", "[options]\nlanguage=2\n", {.language = 2, .help = "ZF82f.chm"}},
      {"language 7", "[options]\nlanguage=7\n", {.language = 3, .help = "ZF82e.chm"}},
      {"language -1", "[options]\nlanguage=-1\n", {.language = 3, .help = "ZF82e.chm"}},
      {"language blank", "[options]\nlanguage=\n", {}},
      {"language no integer", "[options]\nlanguage=English\n", {}},
      {"names in any case", "[OPTIONS]\nLANGUAGE=1\nZoom=120\n",
       {.language = 1, .help = "ZF82e.chm", .zoom = 120}},
      {"zoom 80", "[options]\nzoom=80\n", {.zoom = 80}},
      {"zoom 1000", "[options]\nzoom=1000\n", {.zoom = 1000}},
      {"zoom 0", "[options]\nzoom=0\n", {}},
      {"zoom negative", "[options]\nzoom=-50\n", {}},
      {"zoom 1001", "[options]\nzoom=1001\n", {}},
      {"zoom no integer", "[options]\nzoom=big\n", {}},
      {"MDI true", "[options]\nMDI=true\nMAX=0\n", {.mdi = false, .max = false}},
      {"MDI blank", "[options]\nMDI=\nMAX=\n", {}},
      {"BigFont", "[options]\nBigFont=True\n", {.bigFont = true}},
      {"BigFont 1", "[options]\nBigFont=1\n", {}},
      {"gridstyle no integer", "[grid]\ngridstyle=lines\n", {}},
      {"gridstyle 7", "[grid]\ngridstyle=7\n", {.gridStyle = 7}},
      {"printsize 0", "[grid]\nprintsize=0\n", {}},
      {"printsize 9", "[grid]\nprintsize=9\n", {}},
      {"printsize 4", "[grid]\nprintsize=4\n", {.printScale = 0.7}},
      {"printsize 6", "[grid]\nprintsize=6\n", {.printScale = 0.5}},
      {"printsize no integer", "[grid]\nprintsize=4.5\n", {}},
      {"printcol blank", "[grid]\nprintcol=\n", {.blackWhite = true}},
      {"printcol false", "[grid]\nprintcol=false\n", {.blackWhite = true}},
      {"printcol true", "[grid]\nprintcol=true\n", {}},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folders_.programDir + "ZF82.INI");
    AngleMode = 0;
    Start(c.ini);
    EXPECT_EQ(AngleMode, 1);  // radians at start
    ExpectSettings(c.expected, folders_.programDir);
  }
}

// A settings path that is no readable file starts the program with the defaults and leaves the
// message the main window shows; a settings file that is read leaves none.
TEST_F(Startup, UnreadableSettingsGiveTheDefaultsAndAMessage) {
  const std::string ini = folders_.programDir + "ZF82.INI";
  Start("[options]\nzoom=90\n");
  EXPECT_EQ(SettingsFault, 0);
  std::filesystem::remove(ini);
  std::filesystem::create_directory(ini);
  Start(std::nullopt);
  EXPECT_EQ(SettingsFault, 31);
  EXPECT_EQ(SettingsFaultError, EISDIR);  // the reason: a folder
  EXPECT_EQ(Zoom, 100);
  EXPECT_EQ(Language, 0);
  EXPECT_EQ(IniFileName, ini);
  std::filesystem::remove(ini);
  ASSERT_EQ(mkfifo(ini.c_str(), 0666), 0);
  Start(std::nullopt);
  EXPECT_EQ(SettingsFault, 31);
  EXPECT_EQ(SettingsFaultError, EINVAL);  // the reason: no regular file
  EXPECT_EQ(Zoom, 100);

  // A file this user may not read gives the reason too (in a child without the rights of root).
  std::filesystem::remove(ini);
  Start("[options]\nzoom=90\n");
  ASSERT_EQ(chmod(ini.c_str(), 0), 0);
  const int status = InChild([&] {
    if (geteuid() == 0 && !DropCapabilities()) return 10;
    InitSettings(folders_);
    return SettingsFault == 31 && SettingsFaultError == EACCES && SettingsFaultFile == ini && Zoom == 100 ? 0 : 1;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(Startup, SettingsFileFoundWhateverItsCase) {
  Start("[options]\nzoom=90\n", "zf82.ini");
  EXPECT_EQ(Zoom, 90);
  EXPECT_EQ(IniFileName, folders_.programDir + "zf82.ini");
  FreeSettings();
  std::filesystem::remove(folders_.programDir + "zf82.ini");
  Start(std::nullopt);
  EXPECT_EQ(IniFileName, folders_.programDir + "ZF82.INI");
}

TEST_F(Startup, ExternalLanguageFile) {
  const std::string program = folders_.programDir;
  std::string utf16 = "\xFF\xFE";  // "[IQuit]\n0=Q" in UTF-16 LE
  for (char c : std::string("[IQuit]\n0=Q")) utf16 += std::string{c, '\0'};
  WriteFile(program + "Klingon.TXT", utf16);
  WriteFile(dir_ / "outside.txt", utf16);
  WriteFile(program + "klingon.bmp", "BM");
  struct Case {
    const char* value;
    const char* name;  // ExternName afterwards
  };
  const Case cases[] = {
      {"Klingon", "Klingon"},
      {"klingon", "klingon"},  // the file is found whatever its case
      {"Vulcan", "None"},      // no such file
      {"", "None"},
      {"../outside", "None"},  // only files in the program folder
      {"sub/x", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FreeSettings();
    std::filesystem::remove(program + "ZF82.INI");
    Start("[options]\nlanguage=3\nextern=" + std::string(c.value) + "\n");
    EXPECT_EQ(ExternName, c.name);
    EXPECT_EQ(Language, 3);
    EXPECT_EQ(HelpFile, program + "ZF82e.chm");
    bool loaded = ExternName != std::string("None");
    EXPECT_EQ(GetText(IQuit, 0), loaded ? "Q " : "Quit");
    EXPECT_EQ(ExternPictureFile(), loaded ? program + "klingon.bmp" : "");
  }
}

TEST_F(Startup, MayWriteTheSettingsFile) {
  Start(std::nullopt);
  EXPECT_TRUE(IsAdmin());  // no file yet: the program folder counts
  WriteFile(IniFileName, "");
  EXPECT_TRUE(IsAdmin());
  chmod(IniFileName.c_str(), 0444);  // never replaced, whoever runs the program
  EXPECT_FALSE(IsAdmin());
  IniFileName = dir_ / "no such folder/ZF82.INI";
  EXPECT_FALSE(IsAdmin());
}

// Installed for all users, the program folder's settings file may not be written: in a local
// installation the user's own file overlays it key by key and takes the options; a portable
// installation reads and saves the program folder's file alone.
TEST_F(Startup, UserSettingsOverlayAReadOnlySharedFile) {
  const std::string shared = folders_.programDir + "ZF82.INI";
  folders_.userConfigDir = dir_ / "home/.config/zifferon/";
  const std::string user = folders_.userConfigDir + "ZF82.INI";
  WriteFile(user, "[options]\r\nzoom=90\r\nPortable=true\r\nlanguage=x\r\n[grid]\r\nprintcol=false\r\n");
  struct Case {
    const char* name;
    const char* shared;
    bool readOnly;
    Expected expected;
    const char* saveFile;  // "shared", "user" or ""
  };
  const Case cases[] = {
      // The user's keys win, also a value that is no integer (its default); Portable is the
      // program folder's.
      {"read-only, local", "[options]\nlanguage=2\nzoom=120\n[grid]\ngridstyle=1\n", true,
       {.zoom = 90, .gridStyle = 1, .blackWhite = true}, "user"},
      {"writable", "[options]\nlanguage=2\nzoom=120\n", false,
       {.language = 2, .help = "ZF82f.chm", .zoom = 120}, "shared"},
      {"read-only, portable", "[options]\nPortable=TRUE\nzoom=120\n", true,
       {.zoom = 120, .portable = true}, ""},
      {"writable, portable", "[options]\nPortable=TRUE\n", false, {.portable = true}, "shared"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(shared);
    WriteFile(shared, c.shared);
    chmod(shared.c_str(), c.readOnly ? 0444 : 0644);
    InitSettings(folders_);
    EXPECT_EQ(UserIniFileName, user);
    ExpectSettings(c.expected, folders_.programDir);
    EXPECT_EQ(SettingsFault, 0);
    const std::string expected = c.saveFile == std::string("shared") ? shared
                                 : c.saveFile == std::string("user") ? user
                                                                     : "";
    EXPECT_EQ(OptionsSaveFile(), expected);
  }
}

// The user's settings folder is made when the options are first saved, open to the user alone;
// a user's file that cannot be read is reported, and the program folder's settings hold.
TEST_F(Startup, UserSettingsFolderAndFaults) {
  const std::string shared = folders_.programDir + "ZF82.INI";
  WriteFile(shared, "[options]\nlanguage=1\n");
  chmod(shared.c_str(), 0444);
  folders_.userConfigDir = dir_ / "home/.config/zifferon/";
  InitSettings(folders_);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "home/.config"));  // a start makes nothing
  EXPECT_EQ(OptionsSaveFile(), folders_.userConfigDir + "ZF82.INI");
  for (const char* folder : {"home/.config", "home/.config/zifferon"}) {
    struct stat st {};
    ASSERT_EQ(stat((dir_ / folder).c_str(), &st), 0) << folder;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }

  std::filesystem::create_directory(folders_.userConfigDir + "ZF82.INI");  // no file
  InitSettings(folders_);
  EXPECT_EQ(SettingsFault, 31);
  EXPECT_EQ(SettingsFaultFile, folders_.userConfigDir + "ZF82.INI");
  EXPECT_EQ(Language, 1);

  folders_.userConfigDir.clear();  // no config home: only the shared file
  InitSettings(folders_);
  EXPECT_EQ(UserIniFileName, "");
  EXPECT_EQ(OptionsSaveFile(), "");

  // A settings folder that cannot be made says why: a file in its place up the path, or a
  // folder up the path this user may not write (in a child without the rights of root).
  WriteFile(dir_ / "plain", "x");
  folders_.userConfigDir = dir_ / "plain/zifferon/";
  InitSettings(folders_);
  int error = -1;
  EXPECT_EQ(OptionsSaveFile(&error), folders_.userConfigDir + "ZF82.INI");
  EXPECT_EQ(error, ENOTDIR);
  std::filesystem::create_directories(dir_ / "closed");
  ASSERT_EQ(chmod((dir_ / "closed").c_str(), 0555), 0);
  folders_.userConfigDir = dir_ / "closed/config/zifferon/";
  InitSettings(folders_);
  const int status = InChild([&] {
    if (geteuid() == 0 && !DropCapabilities()) return 10;
    int err = -1;
    return OptionsSaveFile(&err) == folders_.userConfigDir + "ZF82.INI" && err == EACCES ? 0 : 1;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  chmod((dir_ / "closed").c_str(), 0755);
}

TEST_F(Startup, PortableUsesTheProgramFolder) {
  WriteFile(folders_.programFilesDir + "DEMO.DAT", "[Kreis]\n");
  Start("[options]\nPortable=true\n");
  EXPECT_TRUE(PortableMode);
  EXPECT_EQ(DataDir, folders_.programDir);
  EXPECT_EQ(AccessoryDir, folders_.programDir);
  EXPECT_FALSE(std::filesystem::exists(folders_.localDataDir));
  EXPECT_FALSE(std::filesystem::exists(folders_.programDir + "DEMO.DAT"));
}

TEST_F(Startup, DemoSheetIsCopiedOnceIntoTheDataFolder) {
  const std::string local = folders_.localDataDir;
  // No demonstration sheet to copy: the folder is made, nothing else happens.
  Start(std::nullopt);
  EXPECT_EQ(DataDir, local);
  EXPECT_EQ(AccessoryDir, folders_.programFilesDir);
  EXPECT_TRUE(std::filesystem::is_directory(local));
  EXPECT_FALSE(std::filesystem::exists(local + "DEMO.DAT"));

  FreeSettings();
  WriteFile(folders_.programFilesDir + "demo.dat", "[Kreis]\nr=1\n");
  Start(std::nullopt);
  EXPECT_EQ(ReadFile(local + "DEMO.DAT"), "[Kreis]\nr=1\n");

  // The user's copy is not overwritten.
  FreeSettings();
  WriteFile(local + "DEMO.DAT", "mine");
  WriteFile(folders_.programFilesDir + "demo.dat", "[Kreis]\nr=2\n");
  Start(std::nullopt);
  EXPECT_EQ(ReadFile(local + "DEMO.DAT"), "mine");
}

TEST_F(Startup, FreeSettingsEmptiesTheSharedStrings) {
  Start("[options]\nlanguage=1\n");
  SheetFileName = "x.dat";
  ExternTexts = {"[IQuit]"};
  FreeSettings();
  for (const std::string* s : {&ProgramDir, &DataDir, &AccessoryDir, &IniFileName, &HelpFile,
                               &CsvSeparator, &DecimalSign, &SheetFileName})
    EXPECT_TRUE(s->empty());
  EXPECT_TRUE(ExternTexts.empty());
}

// Sets environment variables for a test and gives them back their values afterwards.
class EnvGuard {
 public:
  explicit EnvGuard(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const char* v = std::getenv(n);
      saved_.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
    }
  }
  ~EnvGuard() {
    for (const auto& [name, value] : saved_)
      value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  static void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The user's folders follow the XDG variables (absolute values only, else the home folder's
// defaults). The data folder is "zifferon", or a folder of that name in another case that an
// earlier version made while there is none in lower case; a program installed into the user's
// own prefix has one folder for its files and the user's.
TEST(Folders, UserFolders) {
  TempDir dir;
  EnvGuard env({"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"});
  const std::string home = dir / "home";
  EnvGuard::Set("HOME", home);
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_CONFIG_HOME");
  SettingsFolders f = DefaultFolders();
  EXPECT_EQ(f.localDataDir, home + "/.local/share/zifferon/");
  EXPECT_EQ(f.userConfigDir, home + "/.config/zifferon/");
  EXPECT_EQ(f.programDir, ApplicationPath());
  EXPECT_EQ(f.programFilesDir, f.programDir);  // a build tree is its own product folder
  EXPECT_TRUE(std::filesystem::exists(f.programDir + "test_core_settings"));

  EnvGuard::Set("XDG_DATA_HOME", "/tmp/data-home");
  EnvGuard::Set("XDG_CONFIG_HOME", "/tmp/config-home/");
  f = DefaultFolders();
  EXPECT_EQ(f.localDataDir, "/tmp/data-home/zifferon/");
  EXPECT_EQ(f.userConfigDir, "/tmp/config-home/zifferon/");
  EnvGuard::Set("XDG_DATA_HOME", "relative");  // not absolute: ignored
  EnvGuard::Set("XDG_CONFIG_HOME", "relative");
  f = DefaultFolders();
  EXPECT_EQ(f.localDataDir, home + "/.local/share/zifferon/");
  EXPECT_EQ(f.userConfigDir, home + "/.config/zifferon/");

  EnvGuard::Set("XDG_DATA_HOME", dir / "data");
  std::filesystem::create_directories(dir / "data/Zifferon");
  EXPECT_EQ(DefaultFolders().localDataDir, dir / "data/Zifferon/");
  std::filesystem::create_directories(dir / "data/zifferon");
  EXPECT_EQ(DefaultFolders().localDataDir, dir / "data/zifferon/");

  unsetenv("XDG_DATA_HOME");
  std::filesystem::create_directories(home + "/.local/bin");
  std::filesystem::create_directories(home + "/.local/share/zifferon");
  f = FoldersOf(home + "/.local/bin/");
  EXPECT_EQ(f.programDir, home + "/.local/share/zifferon/");
  EXPECT_EQ(f.localDataDir, f.programDir);
}

TEST(Folders, HelpContextNumbers) {
  const std::pair<TTextIndex, int> cases[] = {
      {IAbstGE, 1390}, {IAbstand, 1390}, {IRange, 1180}, {IOpt, 1175}, {IWinCalc, 1000},
      {IAlg, 1200},    {IPrim, 1205},    {IHuge, 1250},  {IComplex, 1265}, {IGeo, 1300},
      {IDrei3, 1313},  {IAbb, 1323},     {IAbb2, 1000},  {IKreis, 1326},   {IKoSys, 1330},
      {IIkosa, 1345},  {IKoerp, 1350},   {IKugel1, 1355}, {IGetVGl, 1358}, {IKugel2, 1363},
      {IX2d, 1370},    {IXKreis, 1373},  {IXKugel, 1386}, {IAna, 1400},    {IPolDiv, 1405},
      {IFPlot1, 1410}, {IKudis, 1430},   {IPlot3d, 1450}, {ISto, 1500},    {IStat, 1510},
      {IRegr, 1520},   {IKombi, 1540},   {INormVer, 1570}, {ILinAlg, 1600}, {ILGS, 1610},
      {IPseudo, 1680}, {IMat, 1000},     {IVorlage, 1000}, {IMeldung, 1000},
  };
  for (auto [topic, number] : cases) EXPECT_EQ(HelpContextOf(topic), number) << TopicIdentifier(topic);
}

// An installed program (<prefix>/bin beside <prefix>/share/zifferon) reads its settings and help
// from the product folder and copies the demonstration file from there; a bin folder without the
// product folder beside it, or any other folder, is its own product folder.
TEST_F(Startup, InstalledProgramUsesItsProductFolder) {
  const std::string prefix = dir_ / "usr/";
  WriteFile(prefix + "share/zifferon/ZF82.INI", "[options]\r\nlanguage=1\r\n");
  WriteFile(prefix + "share/zifferon/DEMO.DAT", "[Kreis]\r\nr=3\r\n");
  std::filesystem::create_directories(prefix + "bin");
  std::filesystem::create_directories(dir_ / "opt/bin");

  const struct {
    std::string exeDir, programDir;
  } cases[] = {{prefix + "bin/", prefix + "share/zifferon/"},
               {prefix + "bin", prefix + "share/zifferon/"},
               {dir_ / "opt/bin/", dir_ / "opt/bin/"},
               {prefix, prefix}};
  for (const auto& c : cases) {
    SettingsFolders f = FoldersOf(c.exeDir);
    EXPECT_EQ(f.programDir, c.programDir) << c.exeDir;
    EXPECT_EQ(f.programFilesDir, c.programDir) << c.exeDir;
  }

  SettingsFolders f = FoldersOf(prefix + "bin/");
  f.localDataDir = dir_ / "data/zifferon/";
  InitSettings(f);
  EXPECT_EQ(IniFileName, prefix + "share/zifferon/ZF82.INI");
  EXPECT_EQ(Language, 1);
  EXPECT_EQ(HelpFile, prefix + "share/zifferon/ZF82e.chm");
  EXPECT_EQ(ReadFile(dir_ / "data/zifferon/DEMO.DAT"), "[Kreis]\r\nr=3\r\n");
  EXPECT_EQ(DataDir, dir_ / "data/zifferon/");
}
