// What the worksheet benchmarks share: the program's start-up for worksheets without the main
// window (settings of a missing settings file, shared fonts, layout metrics), message boxes
// answered at once and counted, and a worksheet created by its section and shown offscreen.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <time.h>

#include <cstdlib>
#include <string>

#include "core/frame/SheetRegistry.h"
#include "core/frame/UMessage.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "core/settings/Uinit.h"

// Set for the brief run under CTest: the benchmarks then take small inputs.
inline bool SmokeRun() { return std::getenv("ZF_BENCH_SMOKE") != nullptr; }

// The message boxes shown since the start (each answered with OK at once).
inline int& MessagesShown() {
  static int n = 0;
  return n;
}

// Settings, fonts and layout as the program has them at start, from an empty settings folder.
inline void StartWorksheets() {
  static QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/";
  InitSettings({path, path, path, ""});
  SetSharedFonts();
  ApplyZoomLayout();
  SetMessageInterceptor([](const QString&, const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
    ++MessagesShown();
    return static_cast<int>(QMessageBox::Ok);
  });
}

// A new worksheet of the kind (nullptr for a kind without pages), shown at its default size.
inline TWorksheet* NewSheet(const SheetKind& kind) {
  auto* sheet = dynamic_cast<TWorksheet*>(kind.create(nullptr));
  if (!sheet) return nullptr;
  sheet->show();
  QApplication::processEvents();
  return sheet;
}

// The worksheet of the section (nullptr when there is none).
inline TWorksheet* NewSheet(const std::string& section) {
  const SheetKind* kind = FindSheetBySection(section);
  return kind ? NewSheet(*kind) : nullptr;
}

// Milliseconds of processor time of this thread: what a piece of work costs, which other
// processes on a busy machine do not lengthen.
inline double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
