// PlotTerm of six school terms into a chart whose plot area is 1000 pixels wide at 8 samples
// per pixel column, against muparser evaluating the same points, in samples per second; and one
// full drawing of the function plotter with ten rows, each the sum of the first and second
// derivative of the row above. BM_ExtendedFloor gives the rate of the same terms written out in
// Extended by hand: no evaluator that computes in Extended can pass it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <muParser.h>
#include <string>
#include <vector>

#include "bench/SchoolTerms.h"
#include "analysis/calc/Ufplot1Calc.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

namespace {

const auto& Terms = SchoolTerms;
constexpr double XLo = 0.01, XHi = 10;  // inside every term's domain
constexpr int Columns = 1000;

RChartModel Chart() {
  RChartModel m;
  m.SetSize(Columns + m.LRim + m.RRim, 400);
  m.SetRange(1, XLo, -10, XHi, 10);
  InitChartColors(m);
  PlotResolution = 3;  // 8 samples per column
  return m;
}

// The x of every sample PlotTerm takes, read back from its lines (so both sides evaluate the
// same points); aborts unless every sample was drawn.
std::vector<double> SamplePoints(const char* term) {
  RChartModel m = Chart();
  PlotTerm(term, m, clBlue, 1);
  std::vector<double> xs;
  for (const RChartItem& it : m.Items()) {
    if (xs.empty()) xs.push_back(it.x1);
    xs.push_back(it.x2);
  }
  if (xs.size() < 8 * Columns) {
    std::fprintf(stderr, "%s: %zu samples drawn\n", term, xs.size());
    std::abort();
  }
  return xs;
}

void BM_PlotTerm(benchmark::State& state) {
  const char* term = Terms[state.range(0)];
  const std::size_t samples = SamplePoints(term).size();
  RChartModel m = Chart();
  for (auto _ : state) {
    m.ClearGraf();
    PlotTerm(term, m, clBlue, 1);
    benchmark::DoNotOptimize(m.Items().data());
  }
  state.SetLabel(term);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
}

void BM_MuParserSamePoints(benchmark::State& state) {
  const char* term = Terms[state.range(0)];
  const std::vector<double> xs = SamplePoints(term);
  mu::Parser p;
  double x = 0;
  p.DefineVar("x", &x);
  p.SetExpr(term);
  for (auto _ : state) {
    for (double xi : xs) {
      x = xi;
      benchmark::DoNotOptimize(p.Eval());
    }
  }
  state.SetLabel(term);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * xs.size()));
}

// The term written out by hand: no chart item, no interpretation.
template <int Term>
void BM_ExtendedFloor(benchmark::State& state) {
  const std::vector<double> xs = SamplePoints(Terms[Term]);
  std::vector<Extended> ex(xs.begin(), xs.end());
  std::vector<double> ys(xs.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < ex.size(); ++i) ys[i] = static_cast<double>(NativeSchoolTerm(Term, ex[i]));
    benchmark::DoNotOptimize(ys.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(Terms[Term]);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * xs.size()));
}

BENCHMARK(BM_PlotTerm)->DenseRange(0, 5);
BENCHMARK(BM_MuParserSamePoints)->DenseRange(0, 5);
BENCHMARK(BM_ExtendedFloor<0>);
BENCHMARK(BM_ExtendedFloor<1>);
BENCHMARK(BM_ExtendedFloor<2>);
BENCHMARK(BM_ExtendedFloor<3>);
BENCHMARK(BM_ExtendedFloor<4>);
BENCHMARK(BM_ExtendedFloor<5>);

// Ten rows: f1 = x^3/6 + sin(x), f<i> = y<i-1>' + y<i-1>"/2. The chart as the worksheet's
// (about 600 by 400 pixels) at the default resolution, 2 samples per column.
void BM_FunctionPlotterTenRows(benchmark::State& state) {
  TFPlot1Terms rows;
  rows[0] = "x^3/6+sin(x)";
  for (int i = 1; i < FPlot1Rows; ++i)
    rows[i] = "y" + std::to_string(i) + "'+y" + std::to_string(i) + "\"/2";
  RChartModel m;
  m.SetSize(670, 420);
  PlotResolution = 1;
  NewFPlot1Chart(m);
  TFPlot1Expansion e = DrawFPlot1(m, rows, 1);
  std::size_t length = 0;
  for (int i = 0; i < FPlot1Rows; ++i) {
    if (!e.drawn[i]) {
      std::fprintf(stderr, "row %d draws nothing\n", i + 1);
      std::abort();
    }
    length += e.text[i].size();
  }
  for (auto _ : state) {
    e = DrawFPlot1(m, rows, 1);
    benchmark::DoNotOptimize(m.Items().data());
  }
  state.counters["derivative_calls"] = e.derivativeCalls;
  state.counters["text_length"] = static_cast<double>(length);
  state.counters["lines"] = static_cast<double>(m.Items().size());
}

BENCHMARK(BM_FunctionPlotterTenRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
