// The worksheet test driver: runs one worksheet offscreen on a worksheet file and prints the
// lines of a page, or of every page, with the items of the page's chart or scene on request,
// and saves the worksheet afterwards on request. The usage text below says how.
#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UWorksheet.h"
#include "geometry3d/USceneSheet.h"
#include "platform/Plot3D.h"
#include "platform/RChart.h"
#include "platform/Rot3D.h"
#include "tools/sheetdriver/SheetDriver.h"

namespace {

const char kUsage[] =
    "usage: sheetrun [--lang N] [--items] [--save OUT] [--settings INI] FILE SECTION [PAGE]\n"
    "\n"
    "Creates the worksheet that owns the section SECTION, loads FILE into it as the main\n"
    "window's Load does, moves on with OK as far as page PAGE and prints the lines that page\n"
    "shows, one a line. When the worksheet shows a message box instead, it prints\n"
    "\"MESSAGE n: text\" and stops there.\n"
    "\n"
    "  SECTION     a worksheet-file section, or a menu command of the main window (MAbstPE):\n"
    "              the worksheet that command opens; where two worksheets share a section\n"
    "              (\"abstandPG\"), the section opens the first of them (point and line)\n"
    "  PAGE        a page number, 1 being the input page (default 2); or \"all\": every page\n"
    "              in turn as far as OK takes the worksheet, each after a line\n"
    "              \"PAGE <n> <caption>\"\n"
    "  --lang N    the language of the texts, 0 to 3 (default 0)\n"
    "  --items     after a page's lines the line \"ITEMS\", then every item of the chart or the\n"
    "              scene that page shows (none when it shows neither), one a line:\n"
    "                chart: <kind> <layer> <x1> <y1> <x2> <y2>  (data coordinates), and last\n"
    "                       RANGE <xlo> <xhi> <ylo> <yhi>  (layer 1)\n"
    "                scene: <kind> <x1> <y1> <z1> <x2> <y2> <z2>  (world coordinates)\n"
    "                surface: line <x1> <y1> <z1> <x2> <y2> <z2>, one per mesh edge between\n"
    "                       two neighbouring grid points with a value (the function's\n"
    "                       coordinates)\n"
    "              kind: line, moveto, drawto, mark or bar; moveto, drawto and mark repeat\n"
    "              their point; numbers with 17 significant digits\n"
    "  --save OUT  after the run saves the worksheet into the file OUT as the main window's\n"
    "              Save does (a worksheet may choose its format by OUT's name); the other\n"
    "              sections of OUT stay as they are\n"
    "  --settings INI  the program settings are read from the file INI before the worksheet\n"
    "              is created; without it they are those of a missing settings file\n"
    "\n"
    "Exit code: 0; 1 when the save failed; 2 for wrong arguments or an unknown FILE or SECTION.\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

struct Options {
  int language = 0;
  bool items = false;
  bool all = false;
  int page = 2;
  std::string save;  // empty: no save
  std::string settings;  // empty: the settings of a missing settings file
  std::string file, section;
};

// Reads the arguments; false when they are wrong. Options may stand anywhere; an option's
// value never starts with "--".
bool ParseArgs(const std::vector<std::string>& args, Options& o) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      positional.push_back(a);
      continue;
    }
    if (a == "--items") {
      o.items = true;
      continue;
    }
    if (a != "--lang" && a != "--save" && a != "--settings") return false;
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) return false;
    const std::string& value = args[++i];
    if (a == "--lang") {
      if (!ParseInt(value, o.language) || o.language < 0 || o.language > 3) return false;
    } else if (a == "--settings") {
      if (!QFileInfo(QString::fromStdString(value)).isFile()) return false;
      o.settings = value;
    } else {
      if (QFileInfo(QString::fromStdString(value)).isDir()) return false;
      o.save = value;
    }
  }
  if (positional.size() < 2 || positional.size() > 3) return false;
  o.file = positional[0];
  o.section = positional[1];
  if (positional.size() == 3) {
    if (positional[2] == "all")
      o.all = true;
    else if (!ParseInt(positional[2], o.page) || o.page < 1)
      return false;
  }
  return true;
}

// The general format with 17 significant digits, independent of the locale.
template <typename T>
std::string Num(T v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
  return std::string(buf, r.ptr);
}

const char* KindName(int kind) {
  static const char* const names[] = {"line", "moveto", "drawto", "mark", "bar"};
  return kind >= 0 && kind < 5 ? names[kind] : "?";
}

void PrintChartItems(const RChartModel& chart) {
  for (const RChartItem& it : chart.Items()) {
    const bool twoPoints = it.kind == RChartItem::kLine || it.kind == RChartItem::kBar;
    std::cout << KindName(it.kind) << ' ' << it.layer << ' ' << Num(it.x1) << ' ' << Num(it.y1) << ' '
              << Num(twoPoints ? it.x2 : it.x1) << ' ' << Num(twoPoints ? it.y2 : it.y1) << '\n';
  }
  const RLayer& l = chart.Layer(1);
  std::cout << "RANGE " << Num(l.X.RangeLow) << ' ' << Num(l.X.RangeHigh) << ' ' << Num(l.Y.RangeLow)
            << ' ' << Num(l.Y.RangeHigh) << '\n';
}

// The scene holds scale times the world coordinates.
void PrintSceneItems(const Rot3DModel& scene, Extended scale) {
  auto world = [scale](double v) { return Num(static_cast<Extended>(v) / scale); };
  for (const Rot3DItem& it : scene.Items()) {
    const bool twoPoints = it.kind == Rot3DItem::kLine;
    std::cout << KindName(it.kind) << ' ' << world(it.x1) << ' ' << world(it.y1) << ' ' << world(it.z1)
              << ' ' << world(twoPoints ? it.x2 : it.x1) << ' ' << world(twoPoints ? it.y2 : it.y1) << ' '
              << world(twoPoints ? it.z2 : it.z1) << '\n';
  }
}

// The lines of the page and, with items, its ITEMS block.
void PrintPage(const TWorksheet& sheet, int page, bool items) {
  for (const QString& line : sheet.PageLines(page)) std::cout << line.toStdString() << '\n';
  if (!items) return;
  std::cout << "ITEMS\n";
  const QWidget* content = sheet.Content(page);
  if (const auto* chart = content->findChild<const RChart*>()) {
    PrintChartItems(*chart);
  } else if (const auto* scene = content->findChild<const Rot3D*>()) {
    const auto* frame = dynamic_cast<const TSceneWorksheet*>(&sheet);
    PrintSceneItems(*scene, frame ? frame->SceneScale() : 1);
  } else if (const auto* surface = content->findChild<const Plot3D*>()) {
    for (const Plot3DModel::Edge& e : surface->MeshEdges())
      std::cout << "line " << Num(e.x1) << ' ' << Num(e.y1) << ' ' << Num(e.z1) << ' ' << Num(e.x2) << ' '
                << Num(e.y2) << ' ' << Num(e.z2) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(std::vector<std::string>(argv + 1, argv + argc), o)) return Usage();

  // As the program: a write beyond the file-size limit fails (EFBIG) instead of ending the run.
  signal(SIGXFSZ, SIG_IGN);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The settings are read from a folder of their own, which holds nothing but a copy of the
  // settings file given (or nothing at all).
  QTemporaryDir settingsDir;
  if (!settingsDir.isValid()) {
    std::cerr << "sheetrun: no folder for the settings\n";
    return 2;
  }
  const QString folder = settingsDir.path() + QLatin1Char('/');
  if (!o.settings.empty() &&
      !QFile::copy(QString::fromStdString(o.settings), folder + QStringLiteral("ZF82.INI"))) {
    std::cerr << "sheetrun: cannot read the settings file " << o.settings << "\n";
    return 2;
  }
  StartSheetRun(folder.toStdString(), o.language);

  if (!FindSheetByCommand(o.section) && !FindSheetBySection(o.section)) {
    std::cerr << "sheetrun: no worksheet has the section " << o.section << "\n";
    return 2;
  }
  if (!QFileInfo(QString::fromStdString(o.file)).isFile()) {
    std::cerr << "sheetrun: no file " << o.file << "\n";
    return 2;
  }

  TSheetRun run;
  std::string error;
  if (!run.Open(o.section, error)) {
    std::cerr << "sheetrun: " << error << "\n";
    return 2;
  }
  run.Load(o.file);
  if (o.all) {
    // Each page OK reaches once; the run ends back on the input page, on a page shown before
    // (a worksheet may send OK back) or at a message box.
    std::vector<bool> shown(run.PageCount(), false);
    for (int page = run.CurrentPage(); run.Messages().empty() && page >= 0 && !shown[page];
         page = run.CurrentPage()) {
      shown[page] = true;
      std::cout << "PAGE " << page + 1 << ' ' << run.PageCaption(page) << '\n';
      PrintPage(run.Sheet(), page, o.items);
      run.Ok();
      if (run.CurrentPage() == 0) break;
    }
  } else {
    const int target = std::min(o.page, run.PageCount()) - 1;
    for (int i = 0; i < target && run.Messages().empty(); ++i) run.Ok();
    if (run.Messages().empty()) PrintPage(run.Sheet(), run.CurrentPage(), o.items);
  }
  for (const auto& m : run.Messages()) std::cout << m << "\n";
  int result = 0;
  if (!o.save.empty()) {
    run.ClearMessages();
    if (!run.Save(o.save)) result = 1;
    for (const auto& m : run.Messages()) std::cout << m << "\n";
  }
  std::cout.flush();
  return result;
}
