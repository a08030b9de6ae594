// Start-up state of the program: settings from "ZF82.INI", folders, the external language file,
// the help file, and the shared settings every window reads.
//
// InitSettings runs once before any window exists; FreeSettings once after the main window is
// gone. The options dialog and the chart settings dialog change some of the values during the
// run. The catalogue's own state (Language, ExternName, ExternTexts) is declared in UText.h.
#pragma once

#include <array>
#include <string>

#include "core/text/UText.h"

// ---- Shared state ----

extern int LogScaleX, LogScaleY;  // 0 linear axes at start
extern int PlotResolution;        // 1 at start
// The curve colours ($00BBGGRR) and line widths in pixels of every chart, the defaults at start.
// Setting a chart up (InitChartColors) gives them the defaults again; the chart settings dialog
// changes them.
constexpr std::array<int, 11> DefaultGraphColors = {
    0x000000, 0xFF0000, 0x0000FF, 0x008000, 0x800000, 0x000080,  // black blue red green navy maroon
    0x808000, 0xFFFF00, 0xFF00FF, 0x00FF00, 0x00FFFF};           // teal aqua fuchsia lime yellow
constexpr int DefaultGraphWidth = 1;
extern std::array<int, 11> GraphColors;
extern std::array<int, 11> GraphWidths;
extern int ParamSteps;            // steps of a parametric curve, 400
extern int BiDi;                  // 0 left to right, 1 right to left

// Folders, each with a trailing "/".
extern std::string ProgramDir;       // the program folder (settings, help, languages)
extern std::string ProgramFilesDir;  // the installed product folder (accessories, DEMO.DAT)
extern std::string LocalDataDir;     // the user's product folder: XDG data home + "/zifferon/"
extern std::string DataDir;          // start folder of the file dialogs
extern std::string AccessoryDir;     // where DEMO.DAT is copied from
extern std::string IniFileName;      // the settings file in ProgramDir
// The user's own settings file: XDG config home + "/zifferon/ZF82.INI"; "" when there is no
// config home. In a local installation whose settings file this process may not write (one
// installed for all users), its keys overlay that file's and the options are saved into it.
extern std::string UserIniFileName;
extern std::string HelpFile;         // the help file of the language

extern std::string CsvSeparator;  // ";" or ","
extern std::string DecimalSign;   // "." or ","
extern int Zoom;                  // percentage, 1 to 1000
extern bool UseMDI, StartMaximized;
extern bool UseBigFont, PortableMode;
extern int GridStyleSetting;  // 0 none, 1 points, 2 dashes, 3 lines
extern double PrintScale;     // 1.0, 0.9, ..., 0.5
extern bool PrintBlackWhite, CopyBlackWhite;
extern std::string SheetFileName;  // the worksheet file of the next load or save
// The catalogue message for a settings file that exists but could not be read (a folder, a
// device, no read right, beyond the size cap), 0 otherwise; the program then starts with the
// defaults (of that file) and the main window shows the message once. SettingsFaultFile names
// the file, SettingsFaultError is the system's error number where opening or reading it failed
// (0 otherwise).
extern int SettingsFault;
extern int SettingsFaultError;
extern std::string SettingsFaultFile;

// ---- Start-up ----

// The folders InitSettings works from. Tests pass their own; the program takes DefaultFolders().
struct SettingsFolders {
  std::string programDir;       // with a trailing "/"
  std::string programFilesDir;  // the installed product folder, with a trailing "/"
  std::string localDataDir;     // the user's product folder, with a trailing "/"
  std::string userConfigDir;    // the user's settings folder, with a trailing "/"; "" for none
};
SettingsFolders DefaultFolders();
// The folders of the program whose executable lies in exeDir. Installed (exeDir is <prefix>/bin
// with <prefix>/share/zifferon beside it), its settings, help pages and accessories are in that
// product folder, which is then also the program folder; anywhere else the executable's folder is
// both. The user's product folder is "zifferon" in the XDG data home (a folder of that name in
// another letter case, such as an earlier "Zifferon", while there is none in lower case), so a
// program installed into the user's own prefix (~/.local) keeps its files and the user's in one
// folder; the user's settings folder is "zifferon" in the XDG config home.
SettingsFolders FoldersOf(const std::string& exeDir);

// Puts back the files whose saves in place were stopped (RecoverInterruptedSaves), gives the
// shared state its start values, reads the settings file, chooses the help file, loads
// the external language file and copies "DEMO.DAT" into the data folder when it is missing there.
// In a local installation whose settings file this process may not write, the keys of the user's
// own settings file replace those of the program folder's, one by one; `Portable` is read from
// the program folder's file alone (a portable installation keeps everything in its folder).
void InitSettings();
void InitSettings(const SettingsFolders& folders);
// Empties the external texts and every shared string.
void FreeSettings();

// The help file of a language: ProgramDir + "ZF82d.chm" (0), "ZF82f.chm" (2), else "ZF82e.chm".
std::string HelpFileOf(int language);
// The help context number of a topic (1000 for topics without a page of their own).
int HelpContextOf(TTextIndex topic);

// ---- Folders and rights ----

// The executable's folder with a trailing "/".
std::string ApplicationPath();
// A folder by its number, without a trailing "/"; "" when unknown:
// 26 the user's config home (XDG), 28 the user's data home (XDG), 38 the installation's shared
// data folder when the program is installed (<prefix>/share).
std::string FolderPath(int csidl);
// Whether this process may write the settings file (the file, or its folder while the file does
// not exist yet). A file without any write permission bit is never replaced, not even by root.
bool IsAdmin();
// The settings file the options dialog saves into: the program folder's when this process may
// write it; otherwise, in a local installation, the user's own (its folder is made, open to the
// user alone, when missing); "" when only the program folder's file will do (a portable
// installation, chosen in the dialog or still so in the program folder's file, which alone
// decides at the next start) and it may not be written. folderError, when given, receives the system's error
// number where the user's folder could not be made, else 0.
std::string OptionsSaveFile(int* folderError = nullptr);
// The file `name` in `folder`, found whatever its letter case; "" when there is none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);
// The picture of the external language (ProgramDir + ExternName + ".bmp", any case); "" when
// there is none or no external file is loaded.
std::string ExternPictureFile();
