/*
 * Works out where the program's settings, data and help files lie, reads the settings into global
 * variables, and tells callers where changed options may be saved. InitSettings drives it: it
 * recovers interrupted saves, resets globals, fixes the folder and file names, then calls
 * ReadSettings, which relies on all of that being done. Two settings files may take part, the
 * program folder's and the user's, and the user's is left out when the installation is portable or
 * the program folder's file is writable. OptionsSaveFile applies the same conditions, so options
 * are saved to a file that the next start reads. Path lookups ignore ASCII letter case, and the
 * rest of the code shares the results through the globals.
 */
#include "Uinit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "IniFile.h"
#include "UFolders.h"
#include "URollback.h"
#include "core/calc/UCalc.h"

namespace fs = std::filesystem;

int LogScaleX = 0, LogScaleY = 0;
int PlotResolution = 1;
std::array<int, 11> GraphColors = DefaultGraphColors;
std::array<int, 11> GraphWidths = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
int ParamSteps = 400;
int BiDi = 0;
// Once InitSettings has run, each of these folders ends in "/", so file names are appended
// directly.
std::string ProgramDir, ProgramFilesDir, LocalDataDir, DataDir, AccessoryDir, IniFileName;
// Empty when there is no configuration folder for the user; then only the program folder's file is
// read.
std::string UserIniFileName;
std::string HelpFile;
std::string CsvSeparator, DecimalSign;
int Zoom = 100;
bool UseMDI = true, StartMaximized = true;
bool UseBigFont = false, PortableMode = false;
int GridStyleSetting = 3;
double PrintScale = 1.0;
bool PrintBlackWhite = true, CopyBlackWhite = true;
std::string SheetFileName;
// 0 while no settings file had a read fault; otherwise the message number of the first one, with
// its system error and file name in the two variables below.
int SettingsFault = 0;
int SettingsFaultError = 0;
std::string SettingsFaultFile;

namespace {

constexpr int kCsidlAppData = 26;
constexpr int kCsidlLocalAppData = 28;
constexpr int kCsidlProgramFiles = 38;
constexpr int kMaxZoom = 1000;

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names pass through
// untouched and "ä" does not match "Ä".
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// An empty string becomes "/", the root folder; this is why InitSettings tests userConfigDir for
// emptiness before calling it.
std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// The installation prefix when the executable's folder is <prefix>/bin with
// <prefix>/share/zifferon beside it; "" in a build tree.
std::string InstallPrefix(const std::string& exeDir) {
  std::error_code ec;
  // The slash is added first so that parent_path() strips just that: "/usr/bin" gives bin
  // "/usr/bin" and then prefix "/usr".
  fs::path bin = fs::path(WithSlash(exeDir)).parent_path();
  fs::path prefix = bin.parent_path();
  if (bin.filename() == "bin" && fs::is_directory(prefix / "share" / "zifferon", ec))
    return prefix.string();
  return {};
}

// The program's folder in the user's data home: "zifferon", or a folder of that name in another
// letter case while there is none in lower case.
std::string UserProductFolder(const std::string& dataHome) {
  const std::string wanted = dataHome + "/zifferon";
  std::error_code ec;
  if (!fs::is_directory(wanted, ec)) {
    // A data home that is missing or unreadable sets ec, which skips the loop and leaves the
    // lower-case name, whether or not that folder exists yet.
    fs::directory_iterator it(dataHome, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      if (Upper(name) == "ZIFFERON" && it->is_directory(ec)) return dataHome + "/" + name + "/";
    }
  }
  return wanted + "/";
}

// An external language name may only name a file in the program folder.
bool SafeExternName(const std::string& name) {
  // The explicit length 2 keeps the NUL in the searched set; without it the string would end at
  // the slash. Two dots are refused anywhere, even in "a..b". An empty name passes, so the caller
  // tests for that itself.
  return name.find_first_of(std::string("/\0", 2)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

// Needs DataDir and AccessoryDir set. A demo sheet already there under any letter case is kept, so
// the user's changes to it survive the next start.
void CopyDemoSheet() {
  if (!FindFileNoCase(DataDir, "DEMO.DAT").empty()) return;
  std::string source = FindFileNoCase(AccessoryDir, "DEMO.DAT");
  std::error_code ec;
  // Comes before the test of source, so the data folder is made even when there is no sheet to
  // copy. Errors are ignored: a failure here does not stop the start.
  fs::create_directories(DataDir, ec);
  if (source.empty()) return;
  fs::copy_file(source, DataDir + "DEMO.DAT", fs::copy_options::overwrite_existing, ec);
}

// The settings as they are read: a key of the user's own file, when one is read, replaces that
// key of the program folder's file.
class SettingsReader {
 public:
  // Keeps a reference and a pointer, not copies: both files must outlive the reader. A null user
  // means that the shared file answers every request.
  SettingsReader(const IniFile& shared, const IniFile* user) : shared_(shared), user_(user) {}
  std::string String(const char* section, const char* key, const char* def) const {
    return From(section, key).ReadString(section, key, def);
  }
  int Integer(const char* section, const char* key, int def) const {
    return From(section, key).ReadInteger(section, key, def);
  }

 private:
  // Chosen anew for each key, so a user's file holding just "zoom" changes the zoom and leaves all
  // other settings to the shared file.
  const IniFile& From(const char* section, const char* key) const {
    return user_ && user_->ValueExists(section, key) ? *user_ : shared_;
  }
  const IniFile& shared_;
  const IniFile* user_;
};

// Notes the first settings file that exists but could not be read.
void NoteFault(const IniFile& file) {
  if (SettingsFault != 0) return;
  // A result of 0 means no fault and leaves the slot open for the next file. The shared file is
  // noted first, so its fault wins when both have one.
  SettingsFault = FileFaultMessage(file.Fault());
  if (SettingsFault == 0) return;
  SettingsFaultFile = file.FileName();
  SettingsFaultError = file.ReadError();
}

// Only the program folder's file makes an installation portable.
bool SaysPortable(const IniFile& shared) { return Upper(shared.ReadString("options", "Portable", "FALSE")) == "TRUE"; }

void ReadSettings() {
  // A settings file that cannot be read gives the defaults; the main window says so.
  const IniFile shared(IniFileName);
  NoteFault(shared);
  // Must be known before the user's file is considered, since a portable installation does not
  // read that one.
  PortableMode = SaysPortable(shared);
  std::optional<IniFile> user;
  if (!PortableMode && !UserIniFileName.empty() && !IsAdmin()) {
    user.emplace(UserIniFileName);
    NoteFault(*user);
  }
  const SettingsReader ini(shared, user ? &*user : nullptr);

  std::string sep = Upper(ini.String("regression", "seperator", "S"));
  // Just the first letter counts, in either case: "semicolon" gives ";", while "comma" or an empty
  // value gives ",".
  CsvSeparator = (!sep.empty() && sep[0] == 'S') ? ";" : ",";
  std::string dec = Upper(ini.String("regression", "decimal", "P"));
  DecimalSign = (!dec.empty() && dec[0] == 'P') ? "." : ",";

  int language = ini.Integer("options", "language", 0);
  // Values outside 0 to 2 all become 3, for which HelpFileOf returns its default file.
  Language = (language >= 0 && language <= 2) ? language : 3;
  HelpFile = HelpFileOf(Language);
  BiDi = 0;

  ExternName = ini.String("options", "extern", "None");
  // Tested before the name becomes part of a path in the lines below and in ExternPictureFile.
  if (ExternName.empty() || !SafeExternName(ExternName)) ExternName = "None";
  std::string externFile =
      ExternName == "None" ? std::string() : FindFileNoCase(ProgramDir, ExternName + ".txt");
  std::vector<std::string> lines;
  // ExternName keeps a name other than "None" only once its text file has loaded, so later code
  // can take "None" as the sole sign that no external language is in use.
  if (externFile.empty() || !LoadUtf16Lines(externFile, lines))
    ExternName = "None";
  ExternTexts = std::move(lines);

  Zoom = ini.Integer("options", "zoom", 100);
  // An out-of-range zoom falls back to 100 instead of the nearest limit: 1000 is kept, 1001 gives
  // 100.
  if (Zoom <= 0 || Zoom > kMaxZoom) Zoom = 100;

  std::string mdi = ini.String("options", "MDI", "1");
  // Only "1" or an empty value turns this on, so "TRUE" gives false here, whereas BigFont below
  // accepts just "TRUE".
  UseMDI = mdi.empty() || mdi == "1";
  std::string max = ini.String("options", "MAX", "1");
  StartMaximized = max.empty() || max == "1";
  std::string big = Upper(ini.String("options", "BigFont", "FALSE"));
  UseBigFont = big == "TRUE";

  // In portable mode both folders are the program's own, so there is no demo sheet to copy.
  if (PortableMode) {
    AccessoryDir = ProgramDir;
    DataDir = ProgramDir;
  } else {
    AccessoryDir = ProgramFilesDir;
    DataDir = LocalDataDir;
    CopyDemoSheet();
  }

  GridStyleSetting = ini.Integer("grid", "gridstyle", 3);
  int printSize = ini.Integer("grid", "printsize", 1);
  // Each size step takes off a tenth: 1 gives 1.0, 3 gives 0.8 and 6 gives 0.5. Other values leave
  // the 1.0 that InitSettings has set.
  if (printSize >= 1 && printSize <= 6) PrintScale = (10 - (printSize - 1)) / 10.0;
  // The stored flag is the reverse of the variable: "TRUE", also the default for a missing key,
  // gives false.
  PrintBlackWhite = Upper(ini.String("grid", "printcol", "TRUE")) != "TRUE";
  CopyBlackWhite = PrintBlackWhite;
}

}  // namespace

std::string ApplicationPath() {
  std::error_code ec;
  // The link leads to the real executable, so a start through a symbolic link still finds the
  // files beside the program. If it cannot be read, the current folder serves.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return WithSlash(exe.parent_path().string());
}

// Results carry no trailing "/". Empty means an unknown id, no usable base folder, or, for the
// program files, a program that is not installed under a prefix.
std::string FolderPath(int csidl) {
  if (csidl == kCsidlAppData) return XdgFolder("XDG_CONFIG_HOME", ".config");
  if (csidl == kCsidlLocalAppData) return XdgFolder("XDG_DATA_HOME", ".local/share");
  if (csidl == kCsidlProgramFiles) {
    std::string prefix = InstallPrefix(ApplicationPath());
    return prefix.empty() ? std::string() : prefix + "/share";
  }
  return {};
}

SettingsFolders DefaultFolders() { return FoldersOf(ApplicationPath()); }

SettingsFolders FoldersOf(const std::string& exeDir) {
  SettingsFolders f;
  std::string prefix = InstallPrefix(exeDir);
  // With /opt/zf/bin and /opt/zf/share/zifferon present this is "/opt/zf/share/zifferon/";
  // otherwise it is the executable's own folder.
  f.programDir = prefix.empty() ? WithSlash(exeDir) : prefix + "/share/zifferon/";
  f.programFilesDir = f.programDir;
  f.localDataDir = UserProductFolder(FolderPath(kCsidlLocalAppData));
  std::string config = FolderPath(kCsidlAppData);
  if (!config.empty()) f.userConfigDir = config + "/zifferon/";
  return f;
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
  std::string dir = WithSlash(folder);
  std::error_code ec;
  // The exact spelling is tried first, so it wins over variants in other letter case and saves the
  // scan. The scan returns the name as it is spelled on the disk, or "" when nothing matches or
  // the folder cannot be read.
  if (fs::is_regular_file(dir + name, ec)) return dir + name;
  std::string wanted = Upper(name);
  fs::directory_iterator it(dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (Upper(candidate) == wanted && it->is_regular_file(ec)) return dir + candidate;
  }
  return {};
}

std::string ExternPictureFile() {
  if (ExternName == "None") return {};
  return FindFileNoCase(ProgramDir, ExternName + ".bmp");
}

// Tells whether this process may write the program folder's settings file; it does not ask for a
// user or group.
bool IsAdmin() {
  if (IniFileName.empty()) return false;
  struct stat st {};
  // The permission bits are tested as well because access() grants root writing even to a file of
  // mode 0444; such a file counts as not writable here.
  if (stat(IniFileName.c_str(), &st) == 0)
    return (st.st_mode & 0222) != 0 && access(IniFileName.c_str(), W_OK) == 0;
  // With no file yet, the right to create one in its folder decides; a bare file name has an empty
  // parent, which stands for the current folder.
  std::string folder = fs::path(IniFileName).parent_path().string();
  return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

// Returns "" when there is no file that the next start would read. The user's file name is
// returned even if its folder could not be made, so callers need folderError to learn of that.
std::string OptionsSaveFile(int* folderError) {
  if (folderError) *folderError = 0;
  if (IsAdmin()) return IniFileName;
  // The user's own file is read at the next start only while the program folder's file does
  // not make the installation portable, whatever the dialog now shows.
  if (PortableMode || UserIniFileName.empty() || SaysPortable(IniFile(IniFileName))) return {};
  const int err = MakePrivateFolder(fs::path(UserIniFileName).parent_path());
  if (folderError) *folderError = err;
  return UserIniFileName;
}

std::string HelpFileOf(int language) {
  switch (language) {
    case 0: return ProgramDir + "ZF82d.chm";
    case 2: return ProgramDir + "ZF82f.chm";
    default: return ProgramDir + "ZF82e.chm";
  }
}

int HelpContextOf(TTextIndex topic) {
  // Runs of topics whose numbers rise by a fixed step.
  struct Run {
    // Both ends are inclusive and the numbers follow the order of TTextIndex: a topic inserted
    // inside a run shifts the help numbers of those after it.
    TTextIndex first, last;
    int number, step;
  };
  static constexpr Run kRuns[] = {
      {IOpt, IOpt, 1175, 0},          {IRange, IRange, 1180, 0},
      {IAlg, IAlg, 1200, 0},          {IPrim, IComplex, 1205, 5},
      {IGeo, IGeo, 1300, 0},          {IDrei, IDrei3, 1310, 1},
      {IPoly1, IAbb, 1321, 1},        {IKreis, IKreis, 1326, 0},
      {IKoSys, IKoSys, 1330, 0},      {IPLaton, IIkosa, 1340, 1},
      {IKoerp, IKugel1, 1350, 1},     {IGetAB, IGetVGl, 1356, 1},
      {IGerade, IKugel2, 1361, 1},    {IX2d, IXKreis, 1370, 1},
      {IX3d, IXKugel, 1380, 1},       {IAbstand, IAbstEE, 1390, 0},
      {IAna, IAna, 1400, 0},          {IPolDiv, IPolDiv, 1405, 0},
      {IFPlot1, IPlot3d, 1410, 5},    {ISto, ISto, 1500, 0},
      {IStat, IStat, 1510, 0},        {IRegr, IRegr, 1520, 0},
      {IKombi, INormVer, 1540, 10},   {ILinAlg, ILinAlg, 1600, 0},
      {ILGS, IPseudo, 1610, 10},
  };
  for (const Run& r : kRuns)
    if (topic >= r.first && topic <= r.last) return r.number + (topic - r.first) * r.step;
  return 1000;
}

void InitSettings() { InitSettings(DefaultFolders()); }

void InitSettings(const SettingsFolders& folders) {
  // Files whose saves in place were stopped (the settings file among them) are put back first.
  RecoverInterruptedSaves();
  ExternTexts.clear();
  // Has to be 0 before ReadSettings, because NoteFault records nothing while an earlier fault
  // stands.
  SettingsFault = 0;
  SettingsFaultError = 0;
  SettingsFaultFile.clear();
  AngleMode = 1;
  LogScaleX = 0;
  LogScaleY = 0;
  PlotResolution = 1;
  BiDi = 0;
  PrintScale = 1.0;
  PrintBlackWhite = true;
  CopyBlackWhite = true;

  ProgramDir = WithSlash(folders.programDir);
  ProgramFilesDir = WithSlash(folders.programFilesDir);
  LocalDataDir = WithSlash(folders.localDataDir);
  IniFileName = FindFileNoCase(ProgramDir, "ZF82.INI");
  // A missing file still gets a name, which IsAdmin and OptionsSaveFile need to decide whether and
  // where it can be created.
  if (IniFileName.empty()) IniFileName = ProgramDir + "ZF82.INI";
  UserIniFileName.clear();
  if (!folders.userConfigDir.empty()) {
    const std::string config = WithSlash(folders.userConfigDir);
    UserIniFileName = FindFileNoCase(config, "ZF82.INI");
    if (UserIniFileName.empty()) UserIniFileName = config + "ZF82.INI";
  }

  ReadSettings();
}

void FreeSettings() {
  // clear() alone keeps the vector's memory; shrink_to_fit() asks for its release. Numbers and
  // flags keep their values, but with the file names empty IsAdmin gives false and OptionsSaveFile
  // "" until InitSettings runs again.
  ExternTexts.clear();
  ExternTexts.shrink_to_fit();
  for (std::string* s : {&ProgramDir, &ProgramFilesDir, &LocalDataDir, &DataDir, &AccessoryDir,
                         &IniFileName, &UserIniFileName, &SettingsFaultFile, &HelpFile, &CsvSeparator, &DecimalSign, &ExternName,
                         &SheetFileName})
    s->clear();
}
