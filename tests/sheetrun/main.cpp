// sheetrun [--lang N] FILE SECTION [PAGE]
//
// Creates the worksheet that owns the worksheet-file section SECTION, loads FILE into it as
// the main window's Load does, moves to page PAGE (1-based; default 2, the first page after the
// input page) as the OK button does, and prints the lines that page shows, one per line. When
// the worksheet shows a message box instead, it prints "MESSAGE n: text". Runs offscreen;
// exits 0, or 2 when FILE or SECTION is unknown or the arguments are wrong.
#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/ui/SheetRegistry.h"
#include "core/ui/UMessage.h"
#include "core/ui/UWorksheet.h"
#include "core/ui/Usetup.h"

namespace {
int Usage() {
  std::cerr << "usage: sheetrun [--lang N] FILE SECTION [PAGE]\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int language = 0;
  if (args.size() >= 2 && args[0] == "--lang") {
    if (!ParseInt(args[1], language) || language < 0 || language > 3) return Usage();
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2 || args.size() > 3) return Usage();
  int page = 2;
  if (args.size() == 3 && (!ParseInt(args[2], page) || page < 1)) return Usage();

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Language = language;
  SetSharedFonts();
  ApplyZoomLayout();

  const SheetKind* kind = FindSheetBySection(args[1]);
  if (!kind) {
    std::cerr << "sheetrun: no worksheet has the section " << args[1] << "\n";
    return 2;
  }
  if (!QFileInfo(QString::fromStdString(args[0])).isFile()) {
    std::cerr << "sheetrun: no file " << args[0] << "\n";
    return 2;
  }
  SheetFileName = args[0];

  std::vector<std::string> messages;
  SetMessageInterceptor([&](const QString& caption, const QString& text, TMsgDlgType, QMessageBox::StandardButtons) {
    messages.push_back("MESSAGE " + std::to_string(LastCatalogueMessage()) + ": " + text.toStdString());
    return static_cast<int>(QMessageBox::Ok);
  });

  auto* sheet = dynamic_cast<TWorksheet*>(kind->create(nullptr));
  if (!sheet) {
    std::cerr << "sheetrun: the section " << args[1] << " belongs to no worksheet with pages\n";
    return 2;
  }
  sheet->show();
  QApplication::processEvents();
  sheet->SendWorksheetMessage(WM_LOADSHEET);
  const int target = std::min(page, sheet->PageCount()) - 1;
  for (int i = 0; i < target && messages.empty(); ++i) {
    sheet->Legende1BtnOkClick();
    QApplication::processEvents();
  }
  if (messages.empty())
    for (const QString& line : sheet->PageLines(sheet->Tabulator()->currentIndex()))
      std::cout << line.toStdString() << "\n";
  for (const auto& m : messages) std::cout << m << "\n";
  std::cout.flush();
  sheet->SendWorksheetMessage(0);
  delete sheet;
  return 0;
}
