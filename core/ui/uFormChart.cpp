/*
 * Draws lines, figures and function graphs into a chart model, and runs the dialog that edits the
 * chart's settings. The drawing functions take colour and width through PenScope, work out points
 * in data coordinates and pass them on as line segments; where a term cannot be evaluated the
 * curve has a gap. SetGrid runs the dialog's cycle: FillFrom loads the widgets, CheckInputs parses
 * the edits into checked_ on OK, and ApplyTo writes the result back. Curve colours, curve widths
 * and plot resolution are not kept in the chart but in shared settings, so what the dialog stores
 * there is picked up by later plots.
 */
#include "uFormChart.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/calc/UCalc.h"
#include "core/calc/UChartCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Umath.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/ui/UHelp.h"
#include "core/ui/ULayout.h"
#include "core/ui/Uopt.h"
#include "core/ui/UWorksheet.h"
#include "core/ui/Usetup.h"
#include "platform/ZfColor.h"

// First and last curve whose colour and width the dialog offers, both inclusive. FillFrom reads
// them, so SetColorRange has to run before SetGrid; a last below the first hides them all.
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
  // The members take the old colour and width before the body changes the chart, so the order of
  // saving and setting must stay.
  PenScope(RChartModel& chart, TColor colour) : chart_(chart), colour_(chart.DataColor), width_(chart.LineWidth) {
    chart.DataColor = colour;
  }
  // The delegated constructor has finished by the time the width is set, so width_ still holds the
  // old one.
  PenScope(RChartModel& chart, TColor colour, int width) : PenScope(chart, colour) { chart.LineWidth = width; }
  // Restores on every way out, which lets the drawing functions return early without tidying up.
  ~PenScope() {
    chart_.DataColor = colour_;
    chart_.LineWidth = width_;
  }
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;
  // A curve in the plot-area colour is not drawn at all.
  bool Visible() const { return chart_.DataColor != chart_.ChartColor; }

 private:
  RChartModel& chart_;
  TColor colour_;
  int width_;
};

// The returned function refers to the chart and does not copy it, so it must not outlive the
// chart.
TSegmentSink LineSink(RChartModel& chart) {
  return [&chart](Extended x1, Extended y1, Extended x2, Extended y2) {
    chart.Line(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2), static_cast<double>(y2));
  };
}

// The term's value at x; false unless it evaluates without a fault.
bool TermAt(const std::string& term, Extended x, Extended& y) {
  int code = 0;
  y = 0;
  Evaluate(term, y, code, x);
  // An infinite or NaN result counts as a fault even when Evaluate reports none; otherwise a
  // segment would be drawn to a point that has no place in the chart.
  return code == 0 && std::isfinite(y);
}

void Polyline(RChartModel& chart, const std::vector<TVec2>& points) {
  // Starts at 1 and looks back, so an empty list or a single point draws nothing and size() - 1 is
  // never formed on an empty vector.
  for (std::size_t i = 1; i < points.size(); ++i)
    chart.Line(static_cast<double>(points[i - 1].x), static_cast<double>(points[i - 1].y),
               static_cast<double>(points[i].x), static_cast<double>(points[i].y));
}

// The first and last pixel column of the plot area.
int LeftColumn(const RChartModel& chart) { return chart.LRim; }
int RightColumn(const RChartModel& chart) { return chart.Width() - chart.RRim; }

// The data x of a pixel column (layer 1).
double ColumnX(const RChartModel& chart, int column) {
  double x = 0, y = 0;
  // M2R converts a whole point; only x is wanted, so the top of the plot area serves as the row.
  chart.M2R(column, chart.PlotRect().top, x, y);
  return x;
}

// The pixel columns of x1 .. x2 inside the plot area (c1 > c2 when there are none).
bool Columns(const RChartModel& chart, Extended x1, Extended x2, int& c1, int& c2) {
  if (!chart.HasPlotArea() || !chart.Scale1X().Valid()) return false;
  const RPlotRect r = chart.PlotRect();
  auto pixel = [&](Extended x) {
    // Maps x by its fraction of the axis: with the left edge at 40, a width of 200 and a ToUnit
    // result of 0.5 the pixel is 140. The result stays a double, as x may lie outside the plot
    // area, and ColumnSpan gets the rim columns to limit it.
    return static_cast<double>(r.left + chart.Scale1X().ToUnit(static_cast<double>(x)) * r.width());
  };
  return ColumnSpan(pixel(x1), pixel(x2), LeftColumn(chart), RightColumn(chart), c1, c2);
}

}  // namespace

void EqualizeAxes(RChartModel& chart) {
  RScale& sx = chart.Scale1X();
  RScale& sy = chart.Scale1Y();
  // Hands the chart its present range first; the plot rectangle and the ranges below are read only
  // after this call, so they are what it leaves behind. If EqualizeRanges then declines, this
  // range stays.
  chart.SetRange(1, sx.RangeLow, sy.RangeLow, sx.RangeHigh, sy.RangeHigh);
  const RPlotRect r = chart.PlotRect();
  Extended xLo = sx.RangeLow, yLo = sy.RangeLow, xHi = sx.RangeHigh, yHi = sy.RangeHigh;
  if (!EqualizeRanges(r.width(), r.height(), xLo, yLo, xHi, yHi)) return;
  chart.SetRange(1, static_cast<double>(xLo), static_cast<double>(yLo), static_cast<double>(xHi),
                 static_cast<double>(yHi));
}

void InitChartScale(RChartModel& chart) {
  static constexpr TGridStyle styles[] = {gsNone, gsPoints, gsDotLines, gsLines};
  // A setting outside 0 to 3 leaves the chart's grid style as it is.
  if (GridStyleSetting >= 0 && GridStyleSetting <= 3) chart.GridStyle = styles[GridStyleSetting];
  for (RScale* s : {&chart.Scale1X(), &chart.Scale1Y()}) {
    s->Logarithmic = false;
    s->LabelType = ftNum;
    s->MinTicks = 5;
    s->ShortTicks = true;
    s->DecPlaces = -2;
  }
  chart.MouseAction = maPan;
  // The grid steps follow from the current ranges, so the ranges must be set before this function
  // is called.
  const Extended sx = ChartGridStep(static_cast<Extended>(chart.Scale1X().RangeHigh) - chart.Scale1X().RangeLow);
  const Extended sy = ChartGridStep(static_cast<Extended>(chart.Scale1Y().RangeHigh) - chart.Scale1Y().RangeLow);
  // Both directions get the smaller step, which keeps the spacing equal in data units: steps of 1
  // and 0.5 give 0.5 for both.
  chart.GridDx = chart.GridDy = static_cast<double>(std::fmin(sx, sy));
}

void InitChartColors(RChartModel& chart) {
  chart.GridColor = clSilver;
  chart.ChartColor = clWhite;
  chart.WindColor = clBtnFace;
  chart.ChartFrameColor = clBlack;
  chart.FontColor = clBlack;
  // These two are shared by all charts, so resetting one chart's colours also resets the curve
  // colours and widths for the others.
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
  // With a and b both zero the equation a*x + b*y = c describes no line, and c / a below would
  // divide by zero.
  if (!pen.Visible() || (a == 0 && b == 0)) return;
  if (b == 0) {
    const double x = static_cast<double>(c / a);
    chart.Line(x, -1000, x, 1000);
  } else {
    // Solves for y at x = -100 and x = 100. For x + 2y = 4 that gives (4 + 100) / 2 = 52 and (4 -
    // 100) / 2 = -48. The drawn segment ends at these two points.
    chart.Line(-100, static_cast<double>((c + 100 * a) / b), 100, static_cast<double>((c - 100 * a) / b));
  }
}

void DrawTriangle(RChartModel& chart, TVec2 A, TVec2 B, TVec2 C, TColor colour, int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return;
  const TVec2 sides[3][2] = {{A, B}, {B, C}, {C, A}};
  // On a logarithmic axis a straight side appears curved, so its end points alone are not enough;
  // one such axis suffices for the stepped drawing.
  const bool logarithmic = chart.Scale1X().Logarithmic || chart.Scale1Y().Logarithmic;
  for (const auto& [P, Q] : sides) {
    if (!logarithmic) {
      chart.Line(static_cast<double>(P.x), static_cast<double>(P.y), static_cast<double>(Q.x),
                 static_cast<double>(Q.y));
      continue;
    }
    chart.MoveTo(static_cast<double>(P.x), static_cast<double>(P.y));
    // Walks the side in hundredths from P; i = 100 lands on Q, so the next side starts where this
    // one ended.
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
  const std::vector<TVec2> arc = SectorArc(centre.x, centre.y, radius, angle);
  const double cx = static_cast<double>(centre.x), cy = static_cast<double>(centre.y);
  // Radius out to the start of the arc, the arc, then the radius back. front and back need at
  // least one point in the arc, so SectorArc must not return an empty list.
  chart.Line(cx, cy, static_cast<double>(arc.front().x), static_cast<double>(arc.front().y));
  Polyline(chart, arc);
  chart.Line(static_cast<double>(arc.back().x), static_cast<double>(arc.back().y), cx, cy);
}

void DrawChord(RChartModel& chart, TVec2 centre, TColor colour, Extended radius, Extended angle,
               int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return;
  // The angle comes in degrees and is counted from the point to the right of the centre: radius 2
  // and 90 degrees around (0, 0) join (2, 0) and (0, 2).
  const Extended a = angle * Pi / 180;
  chart.Line(static_cast<double>(centre.x + radius), static_cast<double>(centre.y),
             static_cast<double>(centre.x + radius * cosl(a)), static_cast<double>(centre.y + radius * sinl(a)));
}

void PlotTerm(const std::string& term, RChartModel& chart, TColor colour, int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible() || !chart.HasPlotArea()) return;
  // The sample count grows with the plot width and the chosen resolution: 400 columns at 2 samples
  // each make 800. Widened to long before multiplying, so that the product is formed in that type.
  const long n = static_cast<long>(chart.PlotRect().width()) * PlotSamplesPerColumn(PlotResolution);
  SampleGraph(chart.Scale1X().RangeLow, chart.Scale1X().RangeHigh, n,
              [&term](Extended x, Extended& y) { return TermAt(term, x, y); }, LineSink(chart));
}

// Samples the term once per pixel column between x1 and x2 and joins neighbours that both
// evaluated. The first point is x1 itself, not a column, so the curve and its start mark begin at
// the exact value.
void PlotTermRange(const std::string& term, RChartModel& chart, bool closedStart, Extended x1,
                   Extended x2, bool closedEnd, TColor colour, int width, bool showEnds) {
  PenScope pen(chart, colour, width);
  int c1 = 0, c2 = 0;
  if (!pen.Visible() || !Columns(chart, x1, x2, c1, c2)) return;
  double px = static_cast<double>(x1);
  Extended py = 0;
  bool prevOk = TermAt(term, x1, py);
  // The mark is drawn only if the term has a value at x1; closedStart merely selects which mark.
  if (showEnds && prevOk) chart.MarkAt(px, static_cast<double>(py), closedStart ? 24 : 11);
  for (int c = c1; c <= c2; ++c) {
    const double x = ColumnX(chart, c);
    Extended y = 0;
    const bool ok = TermAt(term, x, y);
    // Needs both ends valid. After a fault prevOk is false, so the next good point starts a new
    // piece instead of being joined across the gap.
    if (ok && prevOk) chart.Line(px, static_cast<double>(py), x, static_cast<double>(y));
    px = x;
    py = y;
    prevOk = ok;
  }
  // px and py now hold the last sampled column, so the end mark sits where the drawn curve stops,
  // and is left out if the term failed there.
  if (showEnds && prevOk) chart.MarkAt(px, static_cast<double>(py), closedEnd ? 24 : 12);
}

void PlotParametric(const std::string& xTerm, const std::string& yTerm, RChartModel& chart,
                    Extended t1, Extended t2, TColor colour, int width) {
  PenScope pen(chart, colour, width);
  if (!pen.Visible()) return;
  // TermAt supplies its argument as x, so both terms go through KToX before t can be passed that
  // way.
  const std::string xt = KToX(xTerm), yt = KToX(yTerm);
  SampleCurve(t1, t2, ParamSteps, [&](Extended t, Extended& x, Extended& y) {
    // A curve point needs both coordinates; if the x term fails, the y term is not evaluated.
    return TermAt(xt, t, x) && TermAt(yt, t, y);
  }, LineSink(chart));
}

void PlotSeriesSum(const std::string& term, RChartModel& chart, TColor colour, Extended k1,
                   Extended k2, Extended dy, int width) {
  PenScope pen(chart, colour, width);
  long long K1 = 0, K2 = 0;
  // SeriesBounds turns the limits into the whole numbers K1 and K2; when it refuses them nothing
  // is drawn.
  if (!pen.Visible() || !chart.HasPlotArea() || !chart.Scale1X().Valid() || !SeriesBounds(k1, k2, K1, K2)) return;
  const TSummand summand = [&term](long long K, Extended x, Extended& y) {
    // The term reads the summation index from the shared VarK, so it must be set before each
    // evaluation. It keeps the last index used after plotting.
    VarK = K;
    return TermAt(term, x, y);
  };
  double px = chart.Scale1X().RangeLow;
  Extended ps = 0;
  // The first sum is taken at the exact lower end of the axis, so the curve starts at the edge;
  // the loop then computes a fresh sum for each column, which makes long series costly.
  bool prevOk = SeriesSum(K1, K2, dy, px, summand, ps);
  for (int c = LeftColumn(chart); c <= RightColumn(chart); ++c) {
    const double x = ColumnX(chart, c);
    Extended s = 0;
    const bool ok = SeriesSum(K1, K2, dy, x, summand, s);
    if (ok && prevOk) chart.Line(px, static_cast<double>(ps), x, static_cast<double>(s));
    px = x;
    ps = s;
    prevOk = ok;
  }
}

void HatchArea(const std::string& term1, const std::string& term2, RChartModel& chart,
               Extended x1, Extended x2) {
  // Curve 3's colour and width settings serve for the hatching. Only the colour goes into the pen;
  // the width decides the distance between the hatch lines.
  PenScope pen(chart, GraphColors[3]);
  int c1 = 0, c2 = 0;
  if (!Columns(chart, x1, x2, c1, c2)) return;
  if (pen.Visible()) {
    const int step = HatchColumnStep(GraphWidths[3]);
    int c = c1;
    // The body runs before the test, so an area one column wide still gets a line. From column 10
    // to 20 with step 4 the lines fall on 10, 14 and 18. The step has to be positive for the loop
    // to end.
    do {
      const double x = ColumnX(chart, c);
      Extended y1 = 0, y2 = 0;
      // A column where either term fails is left without a hatch line, and the hatching goes on at
      // the next.
      if (TermAt(term1, x, y1) && TermAt(term2, x, y2))
        chart.Line(x, static_cast<double>(y1), x, static_cast<double>(y2));
      c += step;
    } while (c < c2);
  }
  // The grid again over the hatching, solid, whatever the grid style.
  chart.DataColor = chart.GridColor;
  // Checked anew because the pen's colour has just changed to the grid's. This part runs even if
  // the hatching itself was invisible, and pen still restores the original colour at the end.
  if (chart.DataColor != chart.ChartColor) {
    const RScale& sx = chart.Scale1X();
    const RScale& sy = chart.Scale1Y();
    const RPlotRect r = chart.PlotRect();
    // The grid lines cover the whole range of the axes, not just the span from x1 to x2.
    for (Extended x : HatchGridLines(sx.RangeLow, sx.RangeHigh, chart.GridDx, static_cast<int>(r.width()) + 2))
      chart.Line(static_cast<double>(x), sy.RangeLow, static_cast<double>(x), sy.RangeHigh);
    for (Extended y : HatchGridLines(sy.RangeLow, sy.RangeHigh, chart.GridDy, static_cast<int>(r.height()) + 2))
      chart.Line(sx.RangeLow, static_cast<double>(y), sx.RangeHigh, static_cast<double>(y));
  }
  // Last, so that the axes lie over both hatching and grid.
  DrawAxes(chart);
}

// ---- TColorPanel ----

TColorPanel::TColorPanel(QWidget* parent) : QPushButton(parent) {
  setAutoFillBackground(true);
  connect(this, &QPushButton::clicked, this, &TColorPanel::ChooseColor);
}

void TColorPanel::SetColor(TColor color) {
  color_ = color;
  const QColor c = ToQColor(color);
  // Keeps the caption readable on its own background: a lightness below 128 of 255 gets white
  // text, anything else black.
  const QColor text = c.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
  setStyleSheet(QStringLiteral("background-color: %1; color: %2; border: 1px solid gray;")
                    .arg(c.name(), text.name()));
}

void TColorPanel::ChooseColor() {
  const QColor c = QColorDialog::getColor(ToQColor(color_), this);
  // A cancelled colour dialog returns an invalid colour, and the panel then keeps its own. The
  // choice lives only in the panel until ApplyTo reads it.
  if (c.isValid()) SetColor(FromQColor(c));
}

// ---- TFFormChart ----

namespace {

// Paired by index with PrintFactorTexts, and the loops over them count to 6, so both tables and
// those loops have to change together.
constexpr double PrintFactors[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5};
const char* const PrintFactorTexts[] = {"100 %", "90 %", "80 %", "70 %", "60 %", "50 %"};
constexpr int MaxLineWidth = 50;

QString Range(int index) { return QString::fromStdString(GetText(IRange, index)); }

// A number as the edits show it: general format with 15 significant digits, "." as the
// decimal sign.
QString NumberText(double v) {
  char buf[64];
  // to_chars ignores the locale, so the decimal sign is a point everywhere. Fifteen digits hide
  // binary rounding: 0.1 + 0.2 shows as 0.3, and 1e20 as 1E+20.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  QString s = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
  return s.replace(QLatin1Char('e'), QLatin1Char('E'));
}

// The range an axis gets from its edits: a logarithmic axis starts at 0.1 and ends at 10 when its
// end lies below that.
void AxisRange(bool logarithmic, Extended lo, Extended hi, double& low, double& high) {
  low = static_cast<double>(lo);
  high = static_cast<double>(hi);
  if (!logarithmic) return;
  // The lower value entered is dropped, since a logarithmic axis cannot reach zero: -5 to 5
  // becomes 0.1 to 5, and -5 to 0.05 becomes 0.1 to 10. An upper end of exactly 0.1 stays and is
  // turned down later by CheckInputs.
  low = 0.1;
  if (low > high) high = 10;
}

}  // namespace

// Creates all widgets once and leaves captions, fonts and positions to relayout, which touches
// every one of them and so can only run at the end.
TFFormChart::TFFormChart(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no border icons
  Tabulator = new QTabWidget(this);
  for (int i = 0; i < 3; ++i) {
    TLegendPage& p = pages_[i];
    p = NewLegendPage();
    p.sheet->setObjectName(QStringLiteral("Tabsheet%1").arg(i + 1));
    p.legend->setObjectName(QStringLiteral("Legende%1").arg(i + 1));
    Tabulator->addTab(p.sheet, QString());
    // The three pages have their own buttons but share the handlers, so OK on any page checks and
    // applies all pages.
    connect(p.ok, &QPushButton::clicked, this, &TFFormChart::BtnOk1Click);
    connect(p.esc, &QPushButton::clicked, this, &TFFormChart::btnESC1Click);
    connect(p.help, &QPushButton::clicked, this, &TFFormChart::BtnHelp1Click);
  }
  QWidget* page1 = pages_[0].content;
  lblxvon = new QLabel(page1);
  lblxbis = new QLabel(page1);
  lblyvon = new QLabel(page1);
  lblybis = new QLabel(page1);
  edxvon = new QLineEdit(page1);
  edxbis = new QLineEdit(page1);
  edyvon = new QLineEdit(page1);
  edybis = new QLineEdit(page1);
  rbxAchse = new TRadioGroup(page1);
  rbyAchse = new TRadioGroup(page1);
  rbWinkel = new TRadioGroup(page1);

  QWidget* page2 = pages_[1].content;
  rblinestyle = new TRadioGroup(page2);
  gblinespace = new QGroupBox(page2);
  lbldx = new QLabel(gblinespace);
  lbldy = new QLabel(gblinespace);
  eddx = new QLineEdit(gblinespace);
  eddy = new QLineEdit(gblinespace);
  gbcolors = new QGroupBox(page2);
  // The table holds the addresses of the member pointers, so that the loop can assign the members
  // themselves.
  for (auto [label, panel] : {std::pair{&lblGridColor, &panGridColor}, {&lblChartColor, &panChartColor},
                              {&lblWindColor, &panWindColor}, {&lblAxisColor, &panAxisColor},
                              {&lblFontColor, &panFontColor}}) {
    *label = new QLabel(gbcolors);
    *panel = new TColorPanel(gbcolors);
  }

  QWidget* page3 = pages_[2].content;
  rgaufloesung = new TRadioGroup(page3);
  gbAusdruck = new QGroupBox(page3);
  cbFaktor = new QComboBox(gbAusdruck);
  // Free text can be typed here, but ApplyTo accepts only a text that equals one of the presets.
  cbFaktor->setEditable(true);
  for (const char* t : PrintFactorTexts) cbFaktor->addItem(QString::fromLatin1(t));
  cbFarbe = new QCheckBox(gbAusdruck);
  gbgrafcolor = new QGroupBox(page3);
  gbgrafwidth = new QGroupBox(page3);
  for (int i = 0; i < 11; ++i) {
    panCol[i] = new TColorPanel(gbgrafcolor);
    panCol[i]->setText(QString::number(i));
    edWid[i] = new QLineEdit(gbgrafwidth);
  }

  rbxAchse->setItems({Range(18), QStringLiteral(" logar.")});
  rbyAchse->setItems({Range(18), QStringLiteral(" logar.")});
  rbWinkel->setItems({QStringLiteral(" DEG"), QStringLiteral(" RAD"), QStringLiteral(" GON")});
  rblinestyle->setItems({Range(210), Range(211), Range(212), Range(213)});
  rgaufloesung->setItems({Range(401), Range(402), Range(403), Range(404)});
  // Set before the signals are connected below, so that preparing the buttons cannot run
  // rgaufloesungClick and overwrite PlotResolution.
  rblinestyle->setItemIndex(GridStyleSetting);
  rgaufloesung->setItemIndex(1);

  connect(rgaufloesung, &TRadioGroup::clicked, this, &TFFormChart::rgaufloesungClick);
  connect(cbFarbe, &QCheckBox::clicked, this, &TFFormChart::cbFarbeClick);
  connect(cbFaktor, &QComboBox::activated, this, &TFFormChart::cbFaktorChange);

  setFont(CaptionFont.font);
  resize(Zoomed(440), Zoomed(300));
  relayout();
}

void TFFormChart::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Laid out again at each showing, so that captions, fonts and sizes changed since the last one
  // take effect; the centring comes after it.
  relayout();
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// Puts captions, fonts and geometry on every widget and may be run repeatedly, since it creates
// nothing. The dialog's font and size must be settled first, because the label widths and page
// sizes are measured from them.
void TFFormChart::relayout() {
  setFont(CaptionFont.font);
  setWindowTitle(Range(0));
  Tabulator->setGeometry(rect());
  ApplyFont(Tabulator->tabBar(), CaptionFont);
  const int captions[3] = {10, 20, 30};
  for (int i = 0; i < 3; ++i) {
    TLegendPage& p = pages_[i];
    Tabulator->setTabText(i, Range(captions[i]));
    // The tab widget lays out only the page on view, so the hidden pages take their size from the
    // current one.
    p.sheet->resize(Tabulator->currentWidget()->size());
    SetLegendBox(p.sheet->width(), p);
    ApplyFont(p.content, CaptionFont);
  }

  // Page 1: the range rows, then the axis kinds and the angle unit as squares side by side.
  const int editWidth = EditWidth * 3 / 4;
  // The wider of the two captions sets the width for both rows, so that the edits line up below
  // each other.
  const int labelWidth = std::max(TextWidth(lblxvon, Range(12)), TextWidth(lblyvon, Range(13)));
  // The second column starts after label, edit and gap: with a left edge of 10, a label of 40, an
  // edit of 60 and a gap of 8 it starts at 118.
  const int bisLeft = ColLeft[1] + labelWidth + editWidth + Zoomed(8);
  const int bisWidth = TextWidth(lblxbis, Range(14));
  SetLabelEditShort(lblxvon, edxvon, ColLeft[1], RowTop[1], labelWidth, Range(12));
  SetLabelEditShort(lblxbis, edxbis, bisLeft, RowTop[1], bisWidth, Range(14));
  SetLabelEditShort(lblyvon, edyvon, ColLeft[1], RowTop[2], labelWidth, Range(13));
  SetLabelEditShort(lblybis, edybis, bisLeft, RowTop[2], bisWidth, Range(14));
  const int side = editWidth;
  const std::pair<TRadioGroup*, int> groups[3] = {{rbxAchse, 16}, {rbyAchse, 17}, {rbWinkel, 19}};
  for (int i = 0; i < 3; ++i) {
    TRadioGroup* g = groups[i].first;
    g->setTitle(Range(groups[i].second));
    ApplyFont(g, OptionFont);
    g->setGeometry(ColLeft[1] + i * (side + Zoomed(8)), RowTop[4], side, side);
    g->layoutItems(RowHeight);
  }

  // Page 2: line style, spacing and the chart colours.
  rblinestyle->setTitle(Range(21));
  ApplyFont(rblinestyle, OptionFont);
  rblinestyle->setGeometry(Zoomed(16), Zoomed(16), Zoomed(108), Zoomed(124));
  rblinestyle->layoutItems(RowHeight);
  gblinespace->setTitle(Range(23));
  gblinespace->setGeometry(Zoomed(128), Zoomed(16), Zoomed(100), Zoomed(124));
  const int spaceLabel = std::max(TextWidth(lbldx, QStringLiteral("dx = ")), TextWidth(lbldy, QStringLiteral("dy = ")));
  SetLabelEditFont2(lbldx, eddx, Zoomed(8), Zoomed(24), spaceLabel, Zoomed(56), QStringLiteral("dx = "), CaptionFont);
  SetLabelEditFont2(lbldy, eddy, Zoomed(8), Zoomed(56), spaceLabel, Zoomed(56), QStringLiteral("dy = "), CaptionFont);
  gbcolors->setTitle(Range(25));
  gbcolors->setGeometry(Zoomed(232), Zoomed(16), Zoomed(112), Zoomed(208));
  const std::pair<QLabel*, TColorPanel*> colours[5] = {{lblGridColor, panGridColor}, {lblChartColor, panChartColor},
                                                       {lblWindColor, panWindColor}, {lblAxisColor, panAxisColor},
                                                       {lblFontColor, panFontColor}};
  for (int i = 0; i < 5; ++i) {
    auto [label, panel] = colours[i];
    // Rows 32 apart with panels 24 high leave gaps of 8; the fifth starts at 152 and ends at 176,
    // inside the box's height of 208, all before zooming.
    const int top = Zoomed(24 + 32 * i);
    panel->setGeometry(Zoomed(64), top, Zoomed(24), Zoomed(24));
    ApplyFont(label, CaptionFont);
    label->setText(QString::fromStdString(GetTextColon(IRange, 250 + i)));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(Zoomed(2), top, Zoomed(60), Zoomed(24));
  }

  // Page 3: resolution, printing, the curve colours and their widths.
  rgaufloesung->setTitle(Range(40));
  ApplyFont(rgaufloesung, OptionFont);
  rgaufloesung->setGeometry(Zoomed(16), Zoomed(16), Zoomed(112), Zoomed(100));
  rgaufloesung->layoutItems(RowHeight);
  gbAusdruck->setTitle(Range(43));
  gbAusdruck->setGeometry(Zoomed(136), Zoomed(16), Zoomed(200), Zoomed(100));
  cbFaktor->setGeometry(Zoomed(16), Zoomed(24), Zoomed(96), RowHeight + Zoomed(4));
  cbFarbe->setText(Range(44));
  cbFarbe->setGeometry(Zoomed(16), Zoomed(60), Zoomed(160), RowHeight);
  gbgrafcolor->setTitle(Range(41));
  gbgrafcolor->setGeometry(Zoomed(16), Zoomed(128), Zoomed(320), Zoomed(48));
  gbgrafwidth->setTitle(Range(42));
  gbgrafwidth->setGeometry(Zoomed(16), Zoomed(184), Zoomed(320), Zoomed(48));
  for (int i = 0; i < 11; ++i) {
    // Panel and width edit of a curve share the same offset in their boxes, so they stand in one
    // column. The eleventh starts at 288 and ends at 312, within the box's 320.
    panCol[i]->setGeometry(Zoomed(8 + 28 * i), Zoomed(16), Zoomed(24), Zoomed(24));
    edWid[i]->setGeometry(Zoomed(8 + 28 * i), Zoomed(16), Zoomed(24), Zoomed(24));
  }
}

void TFFormChart::SetColorVisible(int index, bool visible) {
  // Curves are numbered 0 to 10; any other index is ignored rather than reaching past the arrays.
  if (index < 0 || index > 10) return;
  panCol[index]->setVisible(visible);
  edWid[index]->setVisible(visible);
}

// Loads the widgets from the chart and from the shared settings. It runs before each showing, so
// edits left over from a cancelled dialog are overwritten.
void TFFormChart::FillFrom(const RChartModel& chart) {
  // Long numbers show from their first digit.
  auto show = [](QLineEdit* edit, double v) {
    edit->setText(NumberText(v));
    edit->setCursorPosition(0);
  };
  show(edxvon, chart.Scale1X().RangeLow);
  show(edxbis, chart.Scale1X().RangeHigh);
  show(edyvon, chart.Scale1Y().RangeLow);
  show(edybis, chart.Scale1Y().RangeHigh);
  // The axis kinds last chosen in this dialog, in any worksheet, not the chart's own.
  rbxAchse->setItemIndex(LogScaleX);
  rbyAchse->setItemIndex(LogScaleY);
  rbWinkel->setItemIndex(AngleMode);
  // The cast works only while the grid styles are numbered in the order of the radio items, which
  // is also the order of the styles table in ApplyTo.
  rblinestyle->setItemIndex(static_cast<int>(chart.GridStyle));
  show(eddx, chart.GridDx);
  show(eddy, chart.GridDy);
  panGridColor->SetColor(chart.GridColor);
  panChartColor->SetColor(chart.ChartColor);
  panWindColor->SetColor(chart.WindColor);
  panAxisColor->SetColor(chart.ChartFrameColor);
  panFontColor->SetColor(chart.FontColor);
  // A PrintScale that equals none of the presets shows as 100 %. Exact comparison is enough, as
  // the dialog stores values taken from this same table.
  int factor = 0;
  for (int i = 0; i < 6; ++i)
    if (PrintScale == PrintFactors[i]) factor = i;
  cbFaktor->setCurrentIndex(factor);
  // The box means printing in colour, the setting the opposite. Setting it in code emits no
  // clicked, so cbFarbeClick does not run.
  cbFarbe->setChecked(!PrintBlackWhite);
  for (int i = 0; i < 11; ++i) {
    edWid[i]->setText(QString::number(GraphWidths[i]));
    panCol[i]->SetColor(GraphColors[i]);
    // Curves outside the range are filled as well and only hidden, because CheckInputs and ApplyTo
    // go through all eleven.
    SetColorVisible(i, i >= ChartColorFirst && i <= ChartColorLast);
  }
}

// Parses the edits page by page into a local Checked and stops at the first bad one. checked_ is
// replaced only when everything has passed, so it never holds a half-read set.
bool TFFormChart::CheckInputs() {
  // The first bad field: its page, the message and the focus; false.
  auto fail = [this](int page, QLineEdit* edit) {
    Tabulator->setCurrentIndex(page);
    ShowCatalogueMessage(this, 22);
    edit->setFocus();
    edit->selectAll();
    return false;
  };
  auto term = [](QLineEdit* edit, Extended& value) {
    int ok = 0;
    EvalCheck(edit->text().toStdString(), value, 'f', ok);
    // Only a result of exactly 1 from EvalCheck counts as a valid entry.
    return ok == 1;
  };
  Checked c;
  Extended xLo = 0, xHi = 0, yLo = 0, yHi = 0, dx = 0, dy = 0;
  for (auto [edit, value] : {std::pair{edxvon, &xLo}, {edxbis, &xHi}, {edyvon, &yLo}, {edybis, &yHi}})
    if (!term(edit, *value)) return fail(0, edit);
  // The kind of axis comes from the radio buttons as they stand now; LogScaleX and LogScaleY
  // change only in ApplyTo. On a logarithmic axis the lower edit must still parse, although its
  // value is replaced.
  AxisRange(rbxAchse->itemIndex() == 1, xLo, xHi, c.xLo, c.xHi);
  AxisRange(rbyAchse->itemIndex() == 1, yLo, yHi, c.yLo, c.yHi);
  // Written as a negated comparison so that NaN fails too, as do equal ends. The upper edit gets
  // the focus.
  if (!(c.xLo < c.xHi)) return fail(0, edxbis);
  if (!(c.yLo < c.yHi)) return fail(0, edybis);
  for (auto [edit, value] : {std::pair{eddx, &dx}, {eddy, &dy}})
    if (!term(edit, *value) || !(*value > 0)) return fail(1, edit);
  c.dx = static_cast<double>(dx);
  c.dy = static_cast<double>(dy);
  // Tested again after the conversion: a tiny positive Extended, such as 1e-400 where the type can
  // hold it, becomes 0 as a double.
  if (!(c.dx > 0)) return fail(1, eddx);
  if (!(c.dy > 0)) return fail(1, eddy);
  for (int i = 0; i < 11; ++i) {
    int w = 0;
    // Accepts whole numbers from 0 to MaxLineWidth, with blanks around them allowed. Hidden edits
    // are checked as well.
    if (!ParseInt(edWid[i]->text().trimmed().toStdString(), w) || w < 0 || w > MaxLineWidth) return fail(2, edWid[i]);
    c.widths[i] = w;
  }
  checked_ = c;
  return true;
}

// Writes the numbers from checked_ and everything else straight from the widgets, so it may run
// only after CheckInputs has succeeded. Besides the chart it updates the shared axis kinds, angle
// mode, curve settings and print settings.
void TFFormChart::ApplyTo(RChartModel& chart) const {
  RScale& sx = chart.Scale1X();
  RScale& sy = chart.Scale1Y();
  sx.RangeLow = checked_.xLo;
  sx.RangeHigh = checked_.xHi;
  sy.RangeLow = checked_.yLo;
  sy.RangeHigh = checked_.yHi;
  LogScaleX = rbxAchse->itemIndex() == 1 ? 1 : 0;
  LogScaleY = rbyAchse->itemIndex() == 1 ? 1 : 0;
  sx.Logarithmic = LogScaleX == 1;
  sy.Logarithmic = LogScaleY == 1;
  // An index of -1 means that nothing is chosen; the old mode then stays. The same guard below
  // keeps -1 from indexing the styles table.
  if (rbWinkel->itemIndex() >= 0) AngleMode = rbWinkel->itemIndex();
  static constexpr TGridStyle styles[] = {gsNone, gsPoints, gsDotLines, gsLines};
  if (rblinestyle->itemIndex() >= 0) chart.GridStyle = styles[rblinestyle->itemIndex()];
  chart.GridDx = checked_.dx;
  chart.GridDy = checked_.dy;
  chart.GridColor = panGridColor->Color();
  chart.ChartColor = panChartColor->Color();
  chart.WindColor = panWindColor->Color();
  chart.ChartFrameColor = panAxisColor->Color();
  chart.FontColor = panFontColor->Color();
  GraphWidths = checked_.widths;
  for (int i = 0; i < 11; ++i) GraphColors[i] = panCol[i]->Color();
  for (int i = 0; i < 6; ++i)
    if (cbFaktor->currentText() == QLatin1String(PrintFactorTexts[i])) PrintScale = PrintFactors[i];
  PrintBlackWhite = !cbFarbe->isChecked();
}

void TFFormChart::SetGrid(RChartModel& chart) {
  FillFrom(chart);
  // exec returns only when the dialog closes, and Accepted comes solely by way of accept, so the
  // inputs have been checked before they are applied.
  if (exec() == QDialog::Accepted) ApplyTo(chart);
}

void TFFormChart::accept() {
  // With a bad entry the dialog stays open, with the focus already on the field that CheckInputs
  // turned down.
  if (CheckInputs()) QDialog::accept();
}

void TFFormChart::BtnOk1Click() { accept(); }

void TFFormChart::btnESC1Click() { reject(); }

void TFFormChart::BtnHelp1Click() { ShowHelpContext(this, HelpContextOf(IRange)); }

// Takes effect at once, without waiting for OK; PlotTerm reads the value at its next call, and
// nothing is redrawn here.
void TFFormChart::rgaufloesungClick(int item) { PlotResolution = item; }

void TFFormChart::cbFarbeClick() { PrintBlackWhite = !cbFarbe->isChecked(); }

void TFFormChart::cbFaktorChange(int item) {
  // Text typed into an editable box can be added as a further item by Qt, so an index of 6 or more
  // is possible and has no factor in the table.
  if (item >= 0 && item < 6) PrintScale = PrintFactors[item];
}
