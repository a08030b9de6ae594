/*
 * Draws axes, lines, figures, term graphs, series sums and hatched areas into a chart model, and
 * prepares its ranges, grid and colours. The drawing helpers share one pattern: a scope object
 * swaps in the colour, an invisible colour ends the work early, and data coordinates go to the
 * model as double. Plots turn pixel columns or equal steps into x values, evaluate compiled terms
 * there and join neighbouring valid samples, while a poll meter decides whether to go on. Ranges
 * must be set before the grid spacing is computed, since that is derived from them.
 */
#include "core/draw/UChartDraw.h"

#include <algorithm>
#include <cmath>

#include "core/calc/UCalc.h"
#include "core/calc/UChartCalc.h"
#include "core/calc/Umath.h"
#include "core/settings/Uinit.h"

int ChartColorFirst = 0, ChartColorLast = 0;

void SetColorRange(int first, int last) {
  ChartColorFirst = first;
  ChartColorLast = last;
}

namespace {

// The ends of the axes that DrawAxes draws: far beyond any range, clipped by the chart.
constexpr double AxisEnd = 2147483647;

// Keeps the chart's data colour (and line width) for the time a helper draws in its own.
class PenScope {
 public:
  // Both old values are saved before the body changes the colour. Without a width argument the
  // line width in force stays, which DrawAxes and HatchArea rely on.
  PenScope(RChartModel& chart, TColor colour) : chart_(chart), colour_(chart.DataColor), width_(chart.LineWidth) {
    chart.DataColor = colour;
  }
  // The delegated constructor has already saved the old width when the new one is written here, so
  // the destructor puts back the caller's value.
  PenScope(RChartModel& chart, TColor colour, int width) : PenScope(chart, colour) { chart.LineWidth = width; }
  // Runs on every way out of a helper, early returns and stopped plots included, so callers find
  // their pen unchanged.
  ~PenScope() {
    chart_.DataColor = colour_;
    chart_.LineWidth = width_;
  }
  // A copy would restore the pen a second time, possibly over a colour set in between.
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;
  // A curve in the plot-area colour is not drawn at all.
  bool Visible() const { return chart_.DataColor != chart_.ChartColor; }

 private:
  RChartModel& chart_;
  TColor colour_;
  int width_;
};

// The returned function holds a reference to the chart and must not outlive it. It narrows
// Extended to double only at the moment of drawing.
TSegmentSink LineSink(RChartModel& chart) {
  return [&chart](Extended x1, Extended y1, Extended x2, Extended y2) {
    chart.Line(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2));
  };
}

// The term's value at x; false unless it evaluates without a fault.
bool TermAt(const std::string& term, Extended x, Extended& y) {
  // The fault code alone does not decide: a result that is infinite or NaN with code 0 also counts
  // as failed, because it has no place on the chart.
  int code = 0;
  y = 0;
  Evaluate(term, y, code, x);
  return code == 0 && std::isfinite(y);
}

// The same test for a term compiled beforehand, used by the loops that evaluate one term at many
// places.
bool TermAt(const TCompiledTerm& term, Extended x, Extended& y) {
  int code = 0;
  y = 0;
  term.Evaluate(x, y, code);
  return code == 0 && std::isfinite(y);
}

void Polyline(RChartModel& chart, const std::vector<TVec2>& points) {
  // Starting at 1 pairs each point with its predecessor, so an empty list or a single point draws
  // nothing and the index never runs below 0.
  for (std::size_t i = 1; i < points.size(); ++i)
    chart.Line(static_cast<double>(points[i - 1].x), static_cast<double>(points[i - 1].y),
               static_cast<double>(points[i].x), static_cast<double>(points[i].y));
}

// The first and last pixel column of the plot area.
int LeftColumn(const RChartModel& chart) { return chart.LRim; }
// Loops treat this column as inclusive: they run up to and including it.
int RightColumn(const RChartModel& chart) { return chart.Width() - chart.RRim; }

// The data x of a pixel column (layer 1).
double ColumnX(const RChartModel& chart, int column) {
  // M2R converts a pixel pair, so some row has to be given; the top of the plot area serves and
  // the resulting y is dropped.
  double x = 0, y = 0;
  chart.M2R(column, chart.PlotRect().top, x, y);
  return x;
}

// The pixel columns of x1 .. x2 inside the plot area (c1 > c2 when there are none).
bool Columns(const RChartModel& chart, Extended x1, Extended x2, int& c1, int& c2) {
  // False means that no column can be computed at all. True may still come with c1 > c2, so
  // callers have to cope with an empty span themselves.
  if (!chart.HasPlotArea() || !chart.Scale1X().Valid()) return false;
  const RPlotRect r = chart.PlotRect();
  // The scale's unit position is stretched over the plot width: with left = 40, width = 400 and a
  // unit value of 0.25 the pixel is 40 + 0.25 * 400 = 140.
  auto pixel = [&](Extended x) {
    return static_cast<double>(r.left + chart.Scale1X().ToUnit(static_cast<double>(x)) * r.width());
  };
  return ColumnSpan(pixel(x1), pixel(x2), LeftColumn(chart), RightColumn(chart), c1, c2);
}

}  // namespace

void EqualizeAxes(RChartModel& chart) {
  RScale& sx = chart.Scale1X();
  RScale& sy = chart.Scale1Y();
  // The ranges are set once more and read back afterwards, so that EqualizeRanges works with the
  // bounds and plot area the chart then has. When it returns false, this range stays.
  chart.SetRange(1, sx.RangeLow, sy.RangeLow, sx.RangeHigh, sy.RangeHigh);
  const RPlotRect r = chart.PlotRect();
  Extended xLo = sx.RangeLow, yLo = sy.RangeLow, xHi = sx.RangeHigh, yHi = sy.RangeHigh;
  if (!EqualizeRanges(r.width(), r.height(), xLo, yLo, xHi, yHi)) return;
  chart.SetRange(1, static_cast<double>(xLo), static_cast<double>(yLo), static_cast<double>(xHi),
                 static_cast<double>(yHi));
}

void InitChartScale(RChartModel& chart) {
  static constexpr TGridStyle styles[] = {gsNone, gsPoints, gsDotLines, gsLines};
  // The setting is an index into the four styles; a value outside 0 to 3 leaves the chart's
  // present style alone.
  if (GridStyleSetting >= 0 && GridStyleSetting <= 3) chart.GridStyle = styles[GridStyleSetting];
  for (RScale* s : {&chart.Scale1X(), &chart.Scale1Y()}) {
    s->Logarithmic = false;
    s->LabelType = ftNum;
    s->MinTicks = 5;
    s->ShortTicks = true;
    s->DecPlaces = -2;
  }
  chart.MouseAction = maPan;
  // Widening to Extended before the subtraction keeps the span of very large double bounds from
  // overflowing.
  const Extended sx = ChartGridStep(static_cast<Extended>(chart.Scale1X().RangeHigh) - chart.Scale1X().RangeLow);
  const Extended sy = ChartGridStep(static_cast<Extended>(chart.Scale1Y().RangeHigh) - chart.Scale1Y().RangeLow);
  // One spacing serves both directions: steps of 2 and 0.5 give 0.5 for x and y. It does not
  // follow later range changes, so a new range needs a new call.
  chart.GridDx = chart.GridDy = static_cast<double>(std::fmin(sx, sy));
}

void InitChartColors(RChartModel& chart) {
  chart.GridColor = clSilver;
  chart.ChartColor = clWhite;
  chart.WindColor = clBtnFace;
  chart.ChartFrameColor = clBlack;
  chart.FontColor = clBlack;
  // These two tables are not part of the chart: resetting them also changes what other drawings
  // read from them, such as the hatching colour and spacing in HatchArea.
  GraphColors = DefaultGraphColors;
  GraphWidths.fill(DefaultGraphWidth);
}

void DrawAxes(RChartModel& chart) {
  PenScope pen(chart, chart.ChartFrameColor);
  if (!pen.Visible()) return;
  chart.Line(-AxisEnd, 0, AxisEnd, 0);
  chart.Line(0, -AxisEnd, 0, AxisEnd);
}

void DrawLineEq(RChartModel& chart, TColor colour, int width, Extended a, Extended b, Extended c) {
  PenScope pen(chart, colour, width);
  // With a and b both 0 there is no direction to draw, and the divisions below would have a zero
  // divisor. Past this test, b == 0 implies a != 0.
  if (!pen.Visible() || (a == 0 && b == 0)) return;
  // The fixed stretch, extended to the ranges of the drawing layer widened by their span on
  // each side, so that a chart centred far from the origin shows the line and panning by a
  // chart's width keeps it in view.
  const RLayer& layer = chart.Layer(chart.DataLayer);
  // Example for fixed = 100 and a range from 5000 to 5020: the span is 20, so lo = min(-100, 4980)
  // = -100 and hi = max(100, 5040) = 5040. A bound that overflows double is ignored and the fixed
  // end kept.
  auto stretch = [](const RScale& s, double fixed, double& lo, double& hi) {
    lo = -fixed;
    hi = fixed;
    const double span = s.RangeHigh - s.RangeLow;
    if (!std::isfinite(span)) return;
    if (const double l = s.RangeLow - std::fabs(span); std::isfinite(l)) lo = std::min(lo, l);
    if (const double h = s.RangeHigh + std::fabs(span); std::isfinite(h)) hi = std::max(hi, h);
  };
  double lo, hi;
  if (b == 0) {
    stretch(layer.Y, 1000, lo, hi);
    const double x = static_cast<double>(c / a);
    chart.Line(x, lo, x, hi);
  } else {
    // Solving for y gives (c - x*a)/b at both ends: 2x + 4y = 8 over -100 to 100 runs from y =
    // 208/4 = 52 to y = -192/4 = -48.
    stretch(layer.X, 100, lo, hi);
    chart.Line(lo, static_cast<double>((c - lo * a) / b), hi, static_cast<double>((c - hi * a) / b));
  }
}

void DrawTriangle(RChartModel& chart, TVec2 A, TVec2 B, TVec2 C, TColor colour, int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return;
  const TVec2 sides[3][2] = {{A, B}, {B, C}, {C, A}};
  // A segment straight in data coordinates is bent on a logarithmic axis, so joining just the two
  // corners would show the wrong side.
  const bool logarithmic = chart.Scale1X().Logarithmic || chart.Scale1Y().Logarithmic;
  for (const auto& [P, Q] : sides) {
    if (!logarithmic) {
      chart.Line(static_cast<double>(P.x), static_cast<double>(P.y), static_cast<double>(Q.x),
                 static_cast<double>(Q.y));
      continue;
    }
    // MoveTo sets the start of each side anew; otherwise the first DrawTo would continue from
    // wherever the pen was left.
    chart.MoveTo(static_cast<double>(P.x), static_cast<double>(P.y));
    for (int i = 1; i <= 100; ++i)
      chart.DrawTo(static_cast<double>(P.x + i * (Q.x - P.x) / 100), static_cast<double>(P.y + i * (Q.y - P.y) / 100));
  }
}

void DrawCircle(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, int width) {
  PenScope pen(chart, colour, width);
  if (pen.Visible()) Polyline(chart, CirclePoints(centre.x, centre.y, radius));
}

void DrawSector(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, Extended angle,
                int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return;
  // front() and back() below need a non-empty arc, which SectorArc provides by giving at least one
  // chord.
  const std::vector<TVec2> arc = SectorArc(centre.x, centre.y, radius, angle);
  const double cx = static_cast<double>(centre.x), cy = static_cast<double>(centre.y);
  chart.Line(cx, cy, static_cast<double>(arc.front().x), static_cast<double>(arc.front().y));
  Polyline(chart, arc);
  chart.Line(static_cast<double>(arc.back().x), static_cast<double>(arc.back().y), cx, cy);
}

void DrawChord(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, Extended angle,
               int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return;
  // The angle comes in degrees while cosl and sinl take radians. Radius 2 about the origin with 90
  // degrees joins (2, 0) to (0, 2), up to rounding.
  const Extended a = angle * Pi / 180;
  chart.Line(static_cast<double>(centre.x + radius), static_cast<double>(centre.y),
             static_cast<double>(centre.x + radius * cosl(a)), static_cast<double>(centre.y + radius * sinl(a)));
}

bool PlotTerm(const std::string& term, RChartModel& chart, TColor colour, int width, const TPoll& poll) {
  // The temporary compiled term lives until the call returns, long enough for the whole plot.
  return PlotTerm(TCompiledTerm(term), chart, colour, width, poll);
}

bool PlotTerm(const TCompiledTerm& term, RChartModel& chart, TColor colour, int width, const TPoll& poll) {
  PenScope pen(chart, colour, width);
  // True here means "not stopped", not "something was drawn": an invisible colour or a missing
  // plot area is no interruption.
  if (!pen.Visible() || !chart.HasPlotArea()) return true;
  // A plot 400 pixels wide with 2 samples per column gives n = 800 steps and therefore 801
  // samples.
  const long n = static_cast<long>(chart.PlotRect().width()) * PlotSamplesPerColumn(PlotResolution);
  if (n < 1) return true;
  // n equal steps from lo to hi (the last sample at hi), evaluated a block at a time; the
  // samples that evaluate in a row are joined, a failing one breaks the curve. A long term
  // takes smaller blocks, so the poll is asked about as often as for a short one.
  const Extended lo = chart.Scale1X().RangeLow, hi = chart.Scale1X().RangeHigh;
  const Extended step = (hi - lo) / n;
  constexpr long MaxBlock = 256;
  const std::size_t length = std::max<std::size_t>(term.Text().size(), 1);
  // 2^20 characters of term per block, held between 16 and 256 samples: length 10 gives 256,
  // length 10000 gives 104, length 100000 would give 10 and is raised to 16. The upper limit also
  // guards the fixed arrays.
  const long block = std::clamp(static_cast<long>((std::size_t{1} << 20) / length), 16L, MaxBlock);
  Extended xs[MaxBlock], ys[MaxBlock];
  int codes[MaxBlock];
  // The points of the curve since its last break, the first one kept from the block before.
  double px[MaxBlock + 1], py[MaxBlock + 1];
  std::size_t run = 0;
  TPollMeter meter(poll);
  for (long start = 0; start <= n; start += block) {
    // n + 1 samples in total: for n = 800 and blocks of 256 the last block starts at 768 and holds
    // 33.
    const long m = std::min(block, n + 1 - start);
    for (long j = 0; j < m; ++j) {
      const long i = start + j;
      // Each x is computed from its index instead of by repeated adding, so errors do not pile up,
      // and both ends are taken exactly.
      xs[j] = i == 0 ? lo : i == n ? hi : lo + i * step;
      ys[j] = 0;
    }
    term.EvaluateMany(xs, ys, codes, static_cast<std::size_t>(m));
    for (long j = 0; j < m; ++j) {
      if (codes[j] == 0 && std::isfinite(ys[j])) {
        px[run] = static_cast<double>(xs[j]);
        py[run] = static_cast<double>(ys[j]);
        ++run;
      } else {
        // A failed sample ends the run: what was gathered is drawn, and the next valid sample
        // starts a new piece without a joining segment.
        chart.Polyline(px, py, run);
        run = 0;
      }
    }
    chart.Polyline(px, py, run);
    // The last point moves to the front so that the next block's first segment starts there;
    // without it a gap would appear at each block border. After a failure at the block's end, run
    // is 0 and nothing is carried over.
    if (run > 0) {
      px[0] = px[run - 1];
      py[0] = py[run - 1];
      run = 1;
    }
    // Asked after the block has been drawn, so a stopped plot keeps its finished part. The cost
    // counted is samples times term length.
    if (meter.Add(static_cast<std::size_t>(m) * length)) return false;
  }
  return true;
}

bool PlotTermRange(const std::string& term, RChartModel& chart, bool closedStart, Extended x1,
                   Extended x2, bool closedEnd, TColor colour, int width, bool showEnds, const TPoll& poll) {
  PenScope pen(chart, colour, width);
  int c1 = 0, c2 = 0;
  if (!pen.Visible() || !Columns(chart, x1, x2, c1, c2)) return true;
  // Only the columns inside [x1, x2]: a section never samples its term beyond its ends.
  if (c1 <= c2 && ColumnX(chart, c1) < x1) ++c1;
  // Rounding to pixels can put an end column slightly outside the section. The repeated c1 <= c2
  // test matters because dropping the first column may already have emptied the span.
  if (c1 <= c2 && ColumnX(chart, c2) > x2) --c2;
  const TCompiledTerm f(term);
  const std::size_t length = std::max<std::size_t>(term.size(), 1);
  TPollMeter meter(poll);
  double px = static_cast<double>(x1);
  Extended py = 0;
  // The start is sampled at x1 itself, not at a column, so the first segment begins exactly there.
  bool prevOk = TermAt(f, x1, py);
  if (showEnds && prevOk) chart.MarkAt(px, static_cast<double>(py), closedStart ? 24 : 11);
  for (int c = c1; c <= c2; ++c) {
    if (meter.Add(length)) return false;
    const double x = ColumnX(chart, c);
    Extended y = 0;
    const bool ok = TermAt(f, x, y);
    if (ok && prevOk) chart.Line(px, static_cast<double>(py), x, static_cast<double>(y));
    // The position advances past failed samples too; prevOk keeps such a point from becoming the
    // start of a segment.
    px = x;
    py = y;
    prevOk = ok;
  }
  // px is the last sampled position: the last column inside the section, or x1 when no column was
  // left. A stopped plot returns earlier and gets no end mark.
  if (showEnds && prevOk) chart.MarkAt(px, static_cast<double>(py), closedEnd ? 24 : 12);
  return true;
}

bool PlotParametric(const std::string& xTerm, const std::string& yTerm, RChartModel& chart,
                    Extended t1, Extended t2, TColor colour, int width, const TPoll& poll) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return true;
  // KToX rewrites the parameter as x, which lets the curve parameter t be passed in the place of
  // x.
  const TCompiledTerm xt(KToX(xTerm)), yt(KToX(yTerm));
  TPollMeter meter(poll);
  const std::size_t length = xt.Text().size() + yt.Text().size() + 1;
  // The meter is asked before either term is evaluated, so a stop skips that work and reaches
  // SampleCurve as a failing sample. That looks like a gap in the curve, hence the separate
  // question to the meter at the end.
  SampleCurve(t1, t2, ParamSteps, [&](Extended t, Extended& x, Extended& y) {
    return !meter.Add(length) && TermAt(xt, t, x) && TermAt(yt, t, y);
  }, LineSink(chart));
  return !meter.Stopped();
}

namespace {

// The most instructions the summands of a series keep compiled one per K (about 8 MB).
constexpr std::size_t MaxFixedInstructions = std::size_t{1} << 18;
// Points summed together.
constexpr std::size_t SeriesBlock = 64;

}  // namespace

bool TSeriesSummands::Compile(const std::string& term, long long K1, long long K2, const TPoll& poll) {
  // Cleared first and set again only at the end, so a compilation that is stopped leaves an object
  // that Holds rejects and Sum marks as failed.
  complete_ = false;
  fixed_.clear();
  term_ = term;
  K1_ = K1;
  K2_ = K2;
  shared_ = TCompiledTerm(term);
  const long long count = K2 >= K1 ? K2 - K1 + 1 : 0;
  // Dividing the limit avoids a product that could overflow. For 100 summands the term may have up
  // to 262144 / 100 = 2621 instructions; beyond 262144 summands the quotient is 0 and the shared
  // term is used.
  if (count > 0 && shared_.Size() > 0 &&
      shared_.Size() <= MaxFixedInstructions / static_cast<std::size_t>(count)) {
    TPollMeter meter(poll);
    fixed_.reserve(static_cast<std::size_t>(count));
    for (long long K = K1; K <= K2; ++K) {
      fixed_.push_back(shared_.WithK(static_cast<Extended>(K)));
      if (meter.Add(term.size() + 1)) {
        fixed_.clear();
        return false;
      }
    }
  }
  // Also reached for an empty range of K, whose sum is then just dy with every point valid.
  complete_ = true;
  return true;
}

bool TSeriesSummands::Sum(const Extended* x, std::size_t n, Extended dy, Extended* sum, bool* ok,
                          TPollMeter& meter) const {
  // The points whose summands all evaluated so far, gathered for the next K.
  std::size_t live[SeriesBlock];
  Extended xs[SeriesBlock], ys[SeriesBlock];
  int codes[SeriesBlock];
  const std::size_t length = term_.size() + 1;
  for (std::size_t start = 0; start < n; start += SeriesBlock) {
    const std::size_t m = std::min(SeriesBlock, n - start);
    std::size_t count = 0;
    for (std::size_t j = start; j < start + m; ++j) {
      // Each point starts at dy and counts as valid until a summand fails. Without complete
      // summands it is marked failed at once.
      sum[j] = dy;
      ok[j] = complete_;
      live[count++] = j;
    }
    if (!complete_) continue;
    // Ends early once no point of the block is left, sparing the remaining K.
    for (long long K = K1_; K <= K2_ && count > 0; ++K) {
      for (std::size_t i = 0; i < count; ++i) {
        xs[i] = x[live[i]];
        ys[i] = 0;
      }
      // The shared term reads K from this variable, so it has to be set before the evaluation.
      VarK = static_cast<Extended>(K);
      (fixed_.empty() ? shared_ : fixed_[static_cast<std::size_t>(K - K1_)]).EvaluateMany(xs, ys, codes, count);
      // Surviving indices are packed to the front in place; kept never passes i, so no unread
      // entry is overwritten. If point 1 of {0, 1, 2, 3} fails, live becomes {0, 2, 3} and later K
      // skip it.
      std::size_t kept = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = live[i];
        if (codes[i] == 0 && std::isfinite(ys[i])) {
          sum[j] += ys[i];
          live[kept++] = j;
        } else {
          ok[j] = false;
        }
      }
      const std::size_t evaluated = count;
      count = kept;
      // Charged for the points evaluated, including those that just failed. After false the sums
      // are partial and later blocks have not been filled, so the caller must not use them.
      if (meter.Add(evaluated * length)) return false;
    }
  }
  return true;
}

TSeriesDrawn PlotSeriesSum(const std::string& term, RChartModel& chart, TColor colour, Extended k1,
                           Extended k2, Extended dy, int width, const TPoll& poll) {
  long long K1 = 0, K2 = 0;
  TSeriesSummands summands;
  // Rejected bounds return the defaults, done and anyPoint both true, so they are reported neither
  // as a stop nor as a curve without points.
  if (!SeriesBounds(k1, k2, K1, K2)) return {};
  if (!summands.Compile(term, K1, K2, poll)) return {false, true};
  return PlotSeriesSum(summands, chart, colour, dy, width, poll);
}

TSeriesDrawn PlotSeriesSum(const TSeriesSummands& summands, RChartModel& chart, TColor colour, Extended dy,
                           int width, const TPoll& poll) {
  PenScope pen(chart, colour, width);
  TSeriesDrawn drawn;
  if (!pen.Visible() || !chart.HasPlotArea() || !chart.Scale1X().Valid()) return drawn;
  // Set only after the early return, so a plot that was never evaluated is not mistaken for one in
  // which all points failed.
  drawn.anyPoint = false;
  // The left end of the range, then the x of every pixel column, all taken before the drawing
  // (a pan while the drawing runs leaves it as it began).
  std::vector<Extended> xs{chart.Scale1X().RangeLow};
  for (int c = LeftColumn(chart); c <= RightColumn(chart); ++c) xs.push_back(ColumnX(chart, c));
  TPollMeter meter(poll);
  Extended sums[SeriesBlock];
  bool oks[SeriesBlock];
  // The previous point is kept outside the block loop, so the segment between the last point of
  // one block and the first of the next is drawn as well.
  double px = 0, ps = 0;
  bool prevOk = false;
  for (std::size_t start = 0; start < xs.size(); start += SeriesBlock) {
    const std::size_t m = std::min(SeriesBlock, xs.size() - start);
    if (!summands.Sum(xs.data() + start, m, dy, sums, oks, meter)) {
      drawn.done = false;
      return drawn;
    }
    for (std::size_t j = 0; j < m; ++j) {
      const double x = static_cast<double>(xs[start + j]);
      const double s = static_cast<double>(sums[j]);
      if (oks[j] && prevOk) chart.Line(px, ps, x, s);
      drawn.anyPoint = drawn.anyPoint || oks[j];
      px = x;
      ps = s;
      prevOk = oks[j];
    }
  }
  return drawn;
}

void HatchArea(const std::string& term1, const std::string& term2, RChartModel& chart,
               Extended x1, Extended x2) {
  // Holds the caller's colour until the end, also across the direct change to the grid colour
  // further down.
  PenScope pen(chart, GraphColors[3]);
  int c1 = 0, c2 = 0;
  if (!Columns(chart, x1, x2, c1, c2)) return;
  if (pen.Visible()) {
    const int step = HatchColumnStep(GraphWidths[3]);
    // The body runs at least once, so a span of a single column is still tried. From c1 = 10 to c2
    // = 20 with step 5, columns 10 and 15 are visited and 20 is not.
    int c = c1;
    do {
      const double x = ColumnX(chart, c);
      Extended y1 = 0, y2 = 0;
      // A column rounded to the end of the span may lie just outside it: never hatched.
      if (x >= x1 && x <= x2 && TermAt(term1, x, y1) && TermAt(term2, x, y2))
        chart.Line(x, static_cast<double>(y1), x, static_cast<double>(y2));
      c += step;
    } while (c < c2);
  }
  // The grid again over the hatching, solid, whatever the grid style.
  chart.DataColor = chart.GridColor;
  if (chart.DataColor != chart.ChartColor) {
    const RScale& sx = chart.Scale1X();
    const RScale& sy = chart.Scale1Y();
    const RPlotRect r = chart.PlotRect();
    for (Extended x : HatchGridLines(sx.RangeLow, sx.RangeHigh, chart.GridDx, static_cast<int>(r.width()) + 2))
      chart.Line(static_cast<double>(x), sy.RangeLow, static_cast<double>(x), sy.RangeHigh);
    for (Extended y : HatchGridLines(sy.RangeLow, sy.RangeHigh, chart.GridDy, static_cast<int>(r.height()) + 2))
      chart.Line(sx.RangeLow, static_cast<double>(y), sx.RangeHigh, static_cast<double>(y));
  }
  // Drawn last so that the axes lie over the grid lines.
  DrawAxes(chart);
}

void SetUpChart(RChartModel& chart, Extended xLo, Extended yLo, Extended xHi, Extended yHi) {
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  chart.SetRange(1, static_cast<double>(xLo), static_cast<double>(yLo), static_cast<double>(xHi),
                 static_cast<double>(yHi));
  // Must come before InitChartScale, which takes the grid spacing from the ranges as they are
  // then. InitChartScale also replaces gsNone when the grid setting is in its range.
  EqualizeAxes(chart);
  InitChartScale(chart);
  InitChartColors(chart);
}

void SetUpChartWhole(RChartModel& chart, int layer, Extended x1, Extended y1, Extended x2, Extended y2) {
  chart.ClearGraf();
  chart.GridStyle = gsNone;
  chart.SetRange(layer, static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                 static_cast<double>(y2));
  const RPlotRect plot = chart.PlotRect();
  const Extended w = plot.width(), h = plot.height();
  // Excludes division by an empty plot area and keeps infinite or NaN bounds out of the centre and
  // unit.
  if (w > 0 && h > 0 && std::isfinite(x1) && std::isfinite(x2) && std::isfinite(y1) && std::isfinite(y2)) {
    // The larger of the two units per pixel serves both axes.
    const Extended unit = fmaxl((x2 - x1) / w, (y2 - y1) / h);
    // Example: bounds (0, 0) to (10, 10) on 400 x 200 pixels give unit = max(0.025, 0.05) = 0.05.
    // The x range becomes 5 ± 0.05 * 200, that is -5 to 15, and y stays 0 to 10.
    const Extended xc = (x1 + x2) / 2, yc = (y1 + y2) / 2;
    chart.SetRange(layer, static_cast<double>(xc - unit * w / 2), static_cast<double>(yc - unit * h / 2),
                   static_cast<double>(xc + unit * w / 2), static_cast<double>(yc + unit * h / 2));
  }
  InitChartScale(chart);
  InitChartColors(chart);
}
