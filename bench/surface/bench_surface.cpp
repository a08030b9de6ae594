// Frames per second of the surface plot: a 99 x 99 surface computed (9,801 evaluations) and
// rendered into a 600 x 520 image, the rendering alone (what a rotation by the mouse costs),
// and beside them a plain fill of the same 9,801 quads in one colour without sorting, in the
// same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <vector>

#include "analysis/calc/Uplot3dCalc.h"
#include "platform/Plot3D.h"

namespace {

constexpr int W = 600, H = 520;

TPlot3dGivens Givens() {
  TPlot3dGivens g;
  g.f = "sin(u)/u";
  g.u = "sqrt(x^2+y^2)";
  g.x1 = g.y1 = -10;
  g.x2 = g.y2 = 10;
  g.z1 = -1;
  g.z2 = 1;
  g.n = 99;
  g.colour = true;
  return g;
}

Plot3DModel Model() {
  Plot3DModel plot;
  plot.SetSize(W, H);
  ComputeSurface(Givens(), plot);
  return plot;
}

void Fps(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SurfaceComputeAndRender(benchmark::State& state) {
  QImage image(W, H, QImage::Format_RGB32);
  const QFont font = QApplication::font();
  Plot3DModel plot;
  plot.SetSize(W, H);
  for (auto _ : state) {
    ComputeSurface(Givens(), plot);
    QPainter p(&image);
    PaintSurface(p, plot, font, false);
  }
  Fps(state);
}

void BM_SurfaceRender(benchmark::State& state) {
  QImage image(W, H, QImage::Format_RGB32);
  const QFont font = QApplication::font();
  Plot3DModel plot = Model();
  double angle = 15;
  for (auto _ : state) {
    plot.SetViewAngles(60, angle += 1);
    QPainter p(&image);
    PaintSurface(p, plot, font, false);
  }
  Fps(state);
}

void BM_PlainQuadFill(benchmark::State& state) {
  QImage image(W, H, QImage::Format_RGB32);
  const Plot3DModel plot = Model();
  std::vector<QPolygonF> quads;
  const int n = plot.GridSize();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      // The same count of quads (n x n), each one grid cell wide, at the surface's points.
      const int i1 = i + 1 < n ? i + 1 : i - 1, j1 = j + 1 < n ? j + 1 : j - 1;
      QPolygonF q;
      for (const auto& [a, b] : {std::pair{i, j}, {i1, j}, {i1, j1}, {i, j1}}) {
        const ScreenPoint s = plot.Project(plot.GridX(a), plot.GridY(b), plot.Value(a, b));
        q << QPointF(s.x, s.y);
      }
      quads.push_back(q);
    }
  for (auto _ : state) {
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::gray);
    for (const QPolygonF& q : quads) p.drawConvexPolygon(q);
  }
  state.SetLabel(std::to_string(quads.size()) + " quads");
  Fps(state);
}

}  // namespace

BENCHMARK(BM_SurfaceComputeAndRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQuadFill)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
