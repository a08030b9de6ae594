// Heavy inputs of the worksheets, each run as a user runs it: the givens typed, OK pressed (the
// work runs to its end), then what a user does next (a pan of the chart, or OK to the next page).
// And a save into a file that another program keeps locked: the save waits for it a few seconds,
// then says that the file is in use.
// Counters:
//   max_gap_ms  the longest time the window went without handling its events, over the whole
//               run (the goal is below 100 ms: the window answers, paints and takes ESC);
//   total_ms    from OK until the work has ended (wall time);
//   later_ms    the same for the step after it (0 where there is none);
//   total_cpu_ms, later_cpu_ms  the processor time of the program's thread in these steps,
//               which other processes on a busy machine do not lengthen.
// The events are watched by an event posted anew each time it is handled: the gap between two
// of them is a time in which no event was handled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/calc/UregrCalc.h"
#include "bench/SheetBench.h"
#include "core/calc/UCalc.h"
#include "core/frame/URadioGroup.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UUpDown.h"
#include "platform/RChart.h"
#include "tests/ChildProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The longest time between two handled events while it watches.
class GapMeter : public QObject {
 public:
  void Start() {
    watching_ = true;
    last_ = Clock::now();
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }
  // Handles the events once more, so that the time up to now counts.
  void Stop() {
    QCoreApplication::processEvents();
    watching_ = false;
    QCoreApplication::processEvents();
  }
  double MaxGap() const { return maxGap_; }

 protected:
  void customEvent(QEvent*) override {
    const Clock::time_point now = Clock::now();
    if (!watching_) return;
    maxGap_ = std::max(maxGap_, Ms(now - last_));
    last_ = now;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
  }

 private:
  bool watching_ = false;
  Clock::time_point last_;
  double maxGap_ = 0;
};

// A term of about `length` characters: school terms joined by "+" (all defined everywhere).
std::string LongTerm(std::size_t length, bool withK, bool withY) {
  const char* const inX[] = {"x^2-3*x+2",   "sin(x)^2+cos(2*x)", "sqrt(x^2+1)/(x^2+2)",
                             "exp(-x^2/2)", "ln(x^2+5)*x^3",     "2*x^3-4*x+1/(x^2+1)"};
  const char* const inXY[] = {"x^2-3*y+2",         "sin(x*y)^2+cos(2*x)", "sqrt(x^2+y^2+1)/(y^2+2)",
                              "exp(-(x^2+y^2)/2)", "ln(x^2+5)*y^3",       "2*x^3-4*y+1/(x^2+1)"};
  const char* const* pieces = withY ? inXY : inX;
  std::string t;
  for (std::size_t i = 0;; ++i) {
    std::string piece = withK && i % 6 == 0 ? "k*x^2-3*x+k" : pieces[i % 6];
    if (!t.empty() && t.size() + 1 + piece.size() > length) break;
    if (!t.empty()) t += '+';
    t += piece;
  }
  return t;
}

std::size_t TermLength() { return SmokeRun() ? 300 : 30000; }

template <class T>
T* Child(TWorksheet& sheet, const char* name) {
  return sheet.findChild<T*>(QString::fromLatin1(name));
}

void SetEdit(TWorksheet& sheet, const char* name, const std::string& text) {
  Child<QLineEdit>(sheet, name)->setText(QString::fromStdString(text));
}

// Moves the chart's x range by a fifth of its width and releases the mouse over it, as a pan
// by the mouse ends.
void Pan(TWorksheet& sheet) {
  auto* chart = sheet.findChild<RChart*>();
  const RLayer& l = chart->Layer(1);
  const double d = (l.X.RangeHigh - l.X.RangeLow) / 5;
  chart->SetRange(1, l.X.RangeLow + d, l.Y.RangeLow, l.X.RangeHigh + d, l.Y.RangeHigh);
  emit chart->mouseReleased(Qt::LeftButton, QPoint(chart->width() / 2, chart->height() / 2));
}

void Ok(TWorksheet& sheet) { sheet.Legende1BtnOkClick(); }

// A worksheet file of `lines` lines: sections of ten lines of other worksheets, the series
// section of the demonstration at the end.
std::string BigSheetFile(const QTemporaryDir& folder, int lines) {
  const std::string name = folder.path().toStdString() + "/big.dat";
  std::ofstream out(name, std::ios::binary);
  const int sections = lines / 10 - 1;
  for (int s = 0; s < sections; ++s) {
    out << "[sheet" << s << "]\r\n";
    for (int k = 0; k < 8; ++k) out << 'k' << k << '=' << s * 8 + k << ",5\r\n";
    out << "\r\n";
  }
  out << "[reihen]\r\nfkt=x^k/fak(k)\r\nf1_von=0\r\nf1_bis=3\r\nf1_dy=0\r\nf2_von=0\r\nf2_bis=6\r\n"
         "f2_dy=0\r\nf3_von=0\r\nf3_bis=9\r\n";
  return name;
}

struct Row {
  std::string section;
  std::function<void(TWorksheet&)> givens;
  std::function<void(TWorksheet&)> first = Ok;   // the measured step
  std::function<void(TWorksheet&)> later;        // the step after it, if any
  int messages = 0;  // the message boxes each round is to show (a series beyond fak(1754))
};

struct Took {
  double wall = 0, cpu = 0;
};

// Runs the step and waits until the worksheet has ended its work.
Took Step(TWorksheet& sheet, const std::function<void(TWorksheet&)>& step) {
  const Clock::time_point start = Clock::now();
  const double cpu = ThreadMs();
  step(sheet);
  while (sheet.Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  return {Ms(Clock::now() - start), ThreadMs() - cpu};
}

void RunRow(benchmark::State& state, const Row& row) {
  std::unique_ptr<TWorksheet> sheet(NewSheet(row.section));
  if (!sheet) {
    state.SkipWithError("no worksheet");
    return;
  }
  row.givens(*sheet);
  QApplication::processEvents();
  const int messages = MessagesShown();
  double gap = 0;
  Took total, later;
  for (auto _ : state) {
    GapMeter meter;
    meter.Start();
    const Took first = Step(*sheet, row.first);
    total.wall += first.wall;
    total.cpu += first.cpu;
    QCoreApplication::processEvents();  // as between two things a user does
    if (row.later) {
      const Took next = Step(*sheet, row.later);
      later.wall += next.wall;
      later.cpu += next.cpu;
    }
    meter.Stop();
    gap = std::max(gap, meter.MaxGap());
    // Back to the input page for the next round.
    state.PauseTiming();
    while (sheet->Tabulator()->currentIndex() != 0) Step(*sheet, Ok);
    state.ResumeTiming();
  }
  if (MessagesShown() - messages != row.messages * static_cast<int>(state.iterations()))
    state.SkipWithError("a message box came up");
  const double n = static_cast<double>(state.iterations());
  state.counters["max_gap_ms"] = gap;
  state.counters["total_ms"] = total.wall / n;
  state.counters["total_cpu_ms"] = total.cpu / n;
  state.counters["later_ms"] = later.wall / n;
  state.counters["later_cpu_ms"] = later.cpu / n;
}

void Series(TWorksheet& s, int rows, int kmax) {
  SetEdit(s, "ed_fkt", "x^k/fak(k)");
  for (int r = 1; r <= rows; ++r) {
    const std::string e = "Edit" + std::to_string(r);
    SetEdit(s, (e + "1").c_str(), "0");
    SetEdit(s, (e + "2").c_str(), std::to_string(kmax));
    SetEdit(s, (e + "3").c_str(), std::to_string(r - 1));
  }
}

// A size up-down set as by a click, and the grid's rows x cols data cells filled with decimals of
// 15 significant digits.
void FillDecimals(TWorksheet& s, const std::vector<std::pair<const char*, int>>& sizes, int rows, int cols) {
  for (const auto& [name, size] : sizes) {
    auto* upDown = Child<TUpDown>(s, name);
    upDown->SetPosition(size);
    emit upDown->Click();
  }
  auto* grid = Child<TStringGrid>(s, "Matrix1");
  unsigned long long v = 15;
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) {
      v = v * 6364136223846793005ULL + 1442695040888963407ULL;
      std::string t = std::to_string(100000000000000ULL + (v >> 11) % 900000000000000ULL);
      t.insert(1, ".");
      grid->SetCell(j, i, QString::fromStdString((v >> 63 ? "-" : "") + t));
    }
}

void RegisterRows() {
  const bool smoke = SmokeRun();
  auto add = [](const char* name, Row row) {
    benchmark::RegisterBenchmark(name, [row](benchmark::State& s) { RunRow(s, row); })
        ->Iterations(SmokeRun() ? 1 : 2)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  // Beyond k = 1754 no point of x^k/fak(k) evaluates: OK says so (the pan does not again).
  for (int kmax : {1000, 3000})
    add(kmax == 1000 ? "BM_Series/k0_1000" : "BM_Series/k0_3000",
        {"reihen", [kmax, smoke](TWorksheet& s) { Series(s, 1, smoke ? kmax / 100 : kmax); }, Ok, Pan,
         kmax > MaxFactorial && !smoke ? 1 : 0});
  add("BM_Series/three_rows_k0_9999",
      {"reihen", [smoke](TWorksheet& s) { Series(s, 3, smoke ? 99 : 9999); }, Ok, Pan, smoke ? 0 : 1});
  add("BM_Family/30_members_30000_chars", {"schar", [](TWorksheet& s) {
        SetEdit(s, "ed_fkt", LongTerm(TermLength(), true, false));
        SetEdit(s, "edkmin", "1");
        SetEdit(s, "edkmax", "30");
        SetEdit(s, "edkStep", "1");
      }, Ok, Pan});
  add("BM_FunctionPlotter/10_rows_30000_chars", {"fplot1", [](TWorksheet& s) {
        auto* grid = Child<TStringGrid>(s, "Funktionen");
        for (int r = 0; r < 10; ++r)
          grid->SetCell(1, r, QString::fromStdString(LongTerm(TermLength() - 3, false, false) + "+" + std::to_string(r)));
      }, Ok, Pan});
  add("BM_Surface/n99_30000_chars", {"plot3d", [](TWorksheet& s) {
        SetEdit(s, "Editf1", LongTerm(TermLength(), false, true));
        for (const char* e : {"Editx1", "Edity1", "Editz1"}) SetEdit(s, e, "-10");
        for (const char* e : {"Editx2", "Edity2", "Editz2"}) SetEdit(s, e, "10");
        Child<TUpDown>(s, "udSpin")->SetPosition(99);
      }, Ok, {}});
  add("BM_Statistics/1e6_values", {"stat", [smoke](TWorksheet& s) {
        const int lines = smoke ? 10 : 1000, perLine = smoke ? 100 : 1000;
        std::string text;
        unsigned v = 12345;
        for (int i = 0; i < lines; ++i) {
          for (int j = 0; j < perLine; ++j) {
            v = v * 1103515245u + 12345u;
            const unsigned x = (v >> 8) % 1000;
            text += std::to_string(x / 10) + "." + std::to_string(x % 10) + (j + 1 < perLine ? " " : "\n");
          }
        }
        Child<QPlainTextEdit>(s, "Memo1")->setPlainText(QString::fromStdString(text));
      }, Ok, Ok});
  // Exact elimination of decimals of 15 significant digits: a system of 25 equations, the
  // inverse of order 30, the pseudo-inverses of a 30 x 25 matrix.
  const int order = smoke ? 4 : 30, equations = smoke ? 4 : 25, columns = smoke ? 3 : 25;
  add("BM_LinearSystem/25_decimals", {"lgs", [equations](TWorksheet& s) {
        FillDecimals(s, {{"udSpin", equations}}, equations, equations + 1);
      }, Ok, {}});
  add("BM_MatrixInversion/30_decimals", {"matinv", [order](TWorksheet& s) {
        FillDecimals(s, {{"udSpin", order}}, order, order);
      }, Ok, {}});
  add("BM_PseudoInverse/30x25_decimals", {"pseudo", [order, columns](TWorksheet& s) {
        FillDecimals(s, {{"udSpin1", order}, {"udSpin2", columns}}, order, columns);
      }, Ok, {}});
  // A polynomial fitted to typed points, exactly: 200 points of three decimals and degree 8,
  // and the heaviest the worksheet takes, 1023 points of 15 digits and degree 20.
  auto regression = [smoke](int points, int degree, int digits) {
    return [=](TWorksheet& s) {
      auto* grid = Child<TStringGrid>(s, "sgWerte");
      const int n = smoke ? std::min(points, 50) : points;
      unsigned v = 4321;
      for (int i = 0; i < n; ++i) {
        v = v * 1103515245u + 12345u;
        char x[48], y[48];
        std::snprintf(x, sizeof x, "%.*f", digits - 4, 1000 + i * 0.731);
        std::snprintf(y, sizeof y, "%.*f", digits - 4, 1000 + ((v >> 8) % 1000000) / 997.0);
        grid->SetCell(1, i + 1, QString::fromLatin1(x));
        grid->SetCell(2, i + 1, QString::fromLatin1(y));
      }
      Child<TRadioGroup>(s, "rgRegrTyp")->setItemIndex(rtPolynomial);
      Child<TUpDown>(s, "udSpin")->SetPosition(degree);
    };
  };
  add("BM_Regression/degree8_200_points", {"regr", regression(200, 8, 7), Ok, Ok});
  add("BM_Regression/degree20_1023_points_15_digits", {"regr", regression(1023, 20, 15), Ok, Ok});
  static QTemporaryDir folder;
  static const std::string file = BigSheetFile(folder, smoke ? 1000 : 1000000);
  add("BM_SheetFile/1e6_lines", {"reihen", [](TWorksheet&) { SheetFileName = file; },
                                 [](TWorksheet& s) { s.LoadSheet(); }, {}});
  // Another process holds the lock of the file for as long as the benchmark runs.
  static const std::string held = folder.path().toStdString() + "/held.dat";
  { std::ofstream(held, std::ios::binary) << "[pyth]\r\na=3\r\nb=4\r\n"; }
  static FileHolder holder(held, O_RDONLY, true);
  add("BM_SaveSheet/file_in_use", {"pyth", [](TWorksheet&) { SheetFileName = held; },
                                   [](TWorksheet& s) { s.SaveSheet(); }, {}, holder.Holds() ? 1 : 0});
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  StartWorksheets();
  RegisterRows();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
