// The redraw of every chart and scene worksheet: the worksheet loads its section of the
// demonstration file and goes with OK to its drawing page; each iteration then enters that page
// again (as OK does: the page computed and drawn anew) and paints the drawing on the screen.
// One benchmark per worksheet, drawing page and size: the worksheet's default size and a
// maximised window of 1500 x 950. Counter ms_per_redraw: milliseconds of the program's own
// thread per redraw and paint (one 60 Hz frame is 16.7 ms), which other processes on a busy
// machine do not lengthen; the wall time per redraw is the benchmark's time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/SheetBench.h"
#include "core/settings/IniFile.h"
#include "platform/Plot3D.h"
#include "platform/RChart.h"
#include "platform/Rot3D.h"

namespace {

constexpr int MaxWidth = 1500, MaxHeight = 950;

// The chart, scene or surface plot of a page (nullptr for none).
QWidget* Drawing(const TWorksheet& sheet, int page) {
  QWidget* content = sheet.Content(page);
  if (auto* c = content->findChild<RChart*>()) return c;
  if (auto* s = content->findChild<Rot3D*>()) return s;
  if (auto* p = content->findChild<Plot3D*>()) return p;
  return nullptr;
}

void Redraw(benchmark::State& state, const SheetKind& kind, int page, bool maximised) {
  std::unique_ptr<TWorksheet> sheet(NewSheet(kind));
  if (!sheet) {
    state.SkipWithError("no worksheet");
    return;
  }
  if (maximised) sheet->resize(MaxWidth, MaxHeight);
  QApplication::processEvents();
  SheetFileName = ZF_DEMO_DAT;
  sheet->LoadSheet();
  const int before = MessagesShown();
  for (int i = 0; i < page && MessagesShown() == before; ++i) {
    sheet->Legende1BtnOkClick();
    QApplication::processEvents();
  }
  QWidget* drawing = Drawing(*sheet, page);
  if (MessagesShown() != before || sheet->Tabulator()->currentIndex() != page || !drawing) {
    state.SkipWithError("the demonstration does not reach its drawing");
    return;
  }
  double ms = 0;
  for (auto _ : state) {
    const double start = ThreadMs();
    sheet->TabulatorClick();
    drawing->repaint();
    ms += ThreadMs() - start;
  }
  if (MessagesShown() != before) state.SkipWithError("a message box came up");
  state.counters["ms_per_redraw"] = ms / static_cast<double>(state.iterations());
  state.SetLabel(std::to_string(drawing->width()) + " x " + std::to_string(drawing->height()));
}

// Registers a benchmark for every drawing page of every worksheet whose section the
// demonstration file holds.
void RegisterAll() {
  const IniFile demo(ZF_DEMO_DAT);
  std::map<std::string, int> sections;
  for (const SheetKind& kind : RegisteredSheets()) ++sections[kind.section];
  for (const SheetKind& kind : RegisteredSheets()) {
    if (kind.section.empty() || !demo.SectionExists(kind.section)) continue;
    std::vector<int> pages;
    {
      std::unique_ptr<TWorksheet> sheet(NewSheet(kind));
      if (!sheet) continue;
      for (int p = 1; p < sheet->PageCount(); ++p)
        if (Drawing(*sheet, p)) pages.push_back(p);
    }
    for (int page : pages)
      for (bool maximised : {false, true}) {
        // Worksheets that share a section are told apart by their command.
        std::string name = "BM_Redraw/" + kind.section;
        if (sections[kind.section] > 1) name += ":" + kind.command;
        if (pages.size() > 1) name += "/page" + std::to_string(page + 1);
        name += maximised ? "/maximised" : "/default";
        benchmark::RegisterBenchmark(name.c_str(), [&kind, page, maximised](benchmark::State& s) {
          Redraw(s, kind, page, maximised);
        })->Unit(benchmark::kMillisecond)->UseRealTime();
      }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartWorksheets();
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
