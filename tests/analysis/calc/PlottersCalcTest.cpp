// The function plotter's written-out rows against functions worked out by hand, the rows that
// must draw nothing, the piecewise plotter's ends and first range, the parametric curve and the
// members of a family of curves, all on a bare chart model.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/calc/Ufplot1Calc.h"
#include "analysis/calc/Ufplot2Calc.h"
#include "analysis/calc/Ufplot3Calc.h"
#include "analysis/calc/UscharCalc.h"
#include "core/calc/UCalc.h"
#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"

namespace {

using Fn = std::function<long double(long double)>;
// Carries 36 significant digits, more than an 80-bit long double holds, so the constant adds no
// error of its own beyond normal rounding.
const long double Pi = 3.14159265358979323846264338327950288L;

// The term's value at x in the angle mode.
long double ValueAt(const std::string& term, long double x, int angleMode = 1) {
  // The mode has to be in place before the term is read, since the same text sin(x) gives another
  // value in degrees. Here 1 means radians and 0 degrees.
  AngleModeScope angle(angleMode);
  Extended v = 0;
  int code = 0;
  Evaluate(term, v, code, x);
  // A function that returns a value cannot use ASSERT, so a term that fails to evaluate is
  // reported here and v is still handed back to the caller.
  EXPECT_EQ(code, 0) << term << " at " << static_cast<double>(x);
  return v;
}

// The bound is absolute near zero and relative for large values: for b = 0 it is 1e-14, for b =
// 1e6 about 1e-8. A NaN on either side compares false and so counts as not near.
bool Near(long double a, long double b) { return std::fabs(a - b) <= 1e-14L * (1 + std::fabs(b)); }

// Fills from row 1 downwards and leaves the rows after the list as constructed. The list must not
// be longer than the plotter's number of rows.
TFPlot1Terms Rows(std::initializer_list<std::string> rows) {
  TFPlot1Terms t;
  std::size_t i = 0;
  for (const std::string& r : rows) t[i++] = r;
  return t;
}

RChartModel BareChart() {
  RChartModel m;
  m.SetSize(470, 380);
  return m;
}

// The lines of one colour.
std::vector<RChartItem> Lines(const RChartModel& m, TColor colour) {
  std::vector<RChartItem> out;
  // Pieces that start at 1e9 or beyond are left out, and so are those starting at NaN, because the
  // comparison is then false. The far end is not tested, so a piece may still end outside that
  // bound.
  for (const RChartItem& it : m.Items())
    if (it.kind == RChartItem::kLine && it.color == colour && std::fabs(it.x1) < 1e9 && std::fabs(it.y1) < 1e9)
      out.push_back(it);
  return out;
}

// One row of a set of terms together with the function it must equal. The angle mode applies both
// while the rows are written out and while the resulting text is evaluated.
struct Expansion {
  const char* name;
  TFPlot1Terms rows;
  int row;    // 1-based
  int angleMode;
  Fn f;
};

TEST(FPlot1Expansion, RowsAgainstFunctionsWorkedOutByHand) {
  std::string tail = "f1(x)";
  // The sixty additions sum to 0.6, which is why the case built on this text expects x + 0.6.
  for (int i = 0; i < 60; ++i) tail += "+0.01";  // 300 characters after the composition
  // In the chain cases y1' is 3x^2, so row 2 becomes x^3 + 3x^2 and its derivative in row 3 is
  // 3x^2 + 6x. At x = 3 that makes 54 for row 2 and 45 for row 3.
  const Expansion cases[] = {
      {"shifted parabola", Rows({"x^2", "f1(x-2)"}), 2, 1, [](long double x) { return (x - 2) * (x - 2); }},
      {"value", Rows({"x+1", "2*y1"}), 2, 1, [](long double x) { return 2 * x + 2; }},
      {"value, capital Y", Rows({"x^2", "3Y1"}), 2, 1, [](long double x) { return 3 * x * x; }},
      {"first derivative", Rows({"x^2", "y1'"}), 2, 1, [](long double x) { return 2 * x; }},
      {"second derivative", Rows({"x^2", "y1\""}), 2, 1, [](long double) { return 2.0L; }},
      {"chain, second row", Rows({"x^3", "f1(x)+y1'", "y2'"}), 2, 1,
       [](long double x) { return x * x * x + 3 * x * x; }},
      {"chain, third row", Rows({"x^3", "f1(x)+y1'", "y2'"}), 3, 1, [](long double x) { return 3 * x * x + 6 * x; }},
      {"composition with exp", Rows({"exp(x)+x", "f1(2x)"}), 2, 1,
       [](long double x) { return std::exp(2 * x) + 2 * x; }},
      {"nested composition", Rows({"x^2", "f1(f1(x)+1)"}), 2, 1,
       [](long double x) { return (x * x + 1) * (x * x + 1); }},
      {"composition of a value", Rows({"x^2", "x+1", "f1(y2)"}), 3, 1,
       [](long double x) { return (x + 1) * (x + 1); }},
      {"long text after a composition", Rows({"x", tail}), 2, 1, [](long double x) { return x + 0.6L; }},
      {"slope in degrees", Rows({"sin(x)", "y1'"}), 2, 0,
       [](long double x) { return std::cos(x * Pi / 180) * Pi / 180; }},
      {"row ten", Rows({"x", "", "", "", "", "", "", "", "", "f1(x)*2"}), 10, 1, [](long double x) { return 2 * x; }},
  };
  for (const Expansion& c : cases) {
    // ExpandFunctions takes no mode as an argument, yet the text of a derivative depends on it: in
    // degrees the slope of sin(x) carries the factor Pi/180.
    AngleModeScope angle(c.angleMode);
    const TFPlot1Expansion e = ExpandFunctions(c.rows);
    // The text of a row that is not drawn is not worth evaluating, so the test stops here instead
    // of adding misleading failures.
    ASSERT_TRUE(e.drawn[c.row - 1]) << c.name;
    for (long double x : {-2.5L, -1.0L, 0.5L, 3.0L})
      EXPECT_TRUE(Near(ValueAt(e.text[c.row - 1], x, c.angleMode), c.f(x))) << c.name << " at " << static_cast<double>(x);
  }
}

TEST(FPlot1Expansion, RowsThatDrawNothing) {
  // Each of the eight compositions puts the text inside it in place of four x's, so 33 typed
  // characters grow to 65536 x's. The bound must therefore apply to the text as it grows, not as
  // it was typed.
  const std::string grows = "f1(f1(f1(f1(f1(f1(f1(f1(x))))))))";  // 4^8 copies of x*x*x*x
  std::string longRow = "x";
  // Row 1 with this text is still drawn, while f1(x) below it is refused. The bound thus concerns
  // text written out from other rows, not what the user typed.
  for (int i = 0; i < 15000; ++i) longRow += "+1";  // 30001 characters as typed
  const struct {
    const char* name;
    TFPlot1Terms rows;
    // May be shorter than the set of rows; rows past its end are not checked. In "through the rows
    // above" row 1 refers downwards and is refused, and row 2 falls with it because it uses row 1.
    std::vector<bool> drawn;  // rows 1 .. n
  } cases[] = {
      {"composition of itself", Rows({"f1(x)", "x"}), {false, true}},
      {"value of itself", Rows({"x", "y2+1"}), {true, false}},
      {"row below", Rows({"x", "y3'", "x"}), {true, false, true}},
      {"empty row", Rows({"", "f1(x)", "y1"}), {false, false, false}},
      {"through the rows above", Rows({"y2", "f1(x)", "x"}), {false, false, true}},
      {"row zero and a long number", Rows({"y0", "y123"}), {false, false}},
      {"text past the bound", Rows({"x*x*x*x", grows, "y1"}), {true, false, true}},
      {"long row as typed", Rows({longRow, "f1(x)"}), {true, false}},
  };
  for (const auto& c : cases) {
    const TFPlot1Expansion e = ExpandFunctions(c.rows);
    for (std::size_t i = 0; i < c.drawn.size(); ++i) EXPECT_EQ(e.drawn[i], c.drawn[i]) << c.name << ", row " << i + 1;
  }
}

// A row the evaluator cannot read is the row refused, not a row below it that uses it.
TEST(FPlot1Expansion, FirstUnreadableRowIsTheOneThatCannotBeRead) {
  // The result is a 0-based index, or -1 when all rows can be read. Here row 2 uses the unreadable
  // x2, but index 0 is expected, so the message points at the cause.
  EXPECT_EQ(FirstUnreadableRow(ExpandFunctions(Rows({"x2", "f1(x-2)+1"}))), 0);
  EXPECT_EQ(FirstUnreadableRow(ExpandFunctions(Rows({"x^2", "f1(x-2)+1", "sin^2(x)"}))), 2);
  EXPECT_EQ(FirstUnreadableRow(ExpandFunctions(Rows({"x^2", "f1(x-2)+1"}))), -1);
}

// Writing the rows out lets the window have its turn after each row with a term, and stops where
// the poll says so: the kept rows are then none, and the next drawing writes them all out.
TEST(FPlot1Expansion, AsksThePollAfterEachRow) {
  // Row 2 is empty and earns no poll, so the four rows lead to three calls.
  const TFPlot1Terms rows = Rows({"x", "", "x^2", "y1+y3"});
  int asked = 0;
  bool stopped = true;
  // The poll counts its calls and never asks to stop. The flag starts as true so that the test
  // notices if ExpandFunctions fails to clear it.
  TFPlot1Expansion e = ExpandFunctions(rows, [&] { return ++asked < 0; }, stopped);
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(e.drawn[3]);

  asked = 0;
  TFPlot1Curves kept;
  // The poll says stop on its second call, which comes after x^2 in row 3, so y1+y3 is never
  // reached. The count staying at 2 shows that no further poll follows a stop.
  EXPECT_FALSE(KeptExpansion(kept, rows, 1, [&] { return ++asked == 2; }));
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(kept.known);
  EXPECT_FALSE(kept.expansion.drawn[3]);
  RChartModel m = BareChart();
  m.SetRange(1, -2, -2, 2, 2);
  // With known still false, drawing must write the rows out again, this time with an empty poll.
  // Row 4 has colour index 4, so lines in that colour prove the last row was completed.
  DrawFPlot1(m, rows, 1, {}, &kept);
  EXPECT_TRUE(kept.known);
  EXPECT_TRUE(kept.expansion.drawn[3]);
  EXPECT_FALSE(Lines(m, GraphColors[4]).empty());
}

// Each row the derivative of the row above: sin, cos, -sin, ...; each derivative asked once.
TEST(FPlot1Expansion, TenRowsChainedThroughDerivatives) {
  TFPlot1Terms rows;
  rows[0] = "sin(x)";
  // The index i is 0-based but the name in the text is 1-based, so rows[3] = "y3'" refers to
  // rows[2], the row directly above.
  for (int i = 1; i < FPlot1Rows; ++i) rows[i] = "y" + std::to_string(i) + "'";
  const TFPlot1Expansion e = ExpandFunctions(rows);
  // Ten rows need nine derivatives when each starts from the finished text of the row above.
  // Starting again from sin(x) for every row would take 1 + 2 + ... + 9 = 45.
  EXPECT_EQ(e.derivativeCalls, 9);
  for (int i = 0; i < FPlot1Rows; ++i) {
    ASSERT_TRUE(e.drawn[i]) << i;
    // Each derivative of sine shifts it by a quarter turn, so row index 1 is sin(x + Pi/2) =
    // cos(x) and index 2 is -sin(x).
    for (long double x : {-1.0L, 0.25L, 2.0L})
      EXPECT_TRUE(Near(ValueAt(e.text[i], x), std::sin(x + i * Pi / 2))) << "row " << i + 1;
  }
}

TEST(FPlot1Chart, EachRowInItsColourOnItsFunctionAngleModeBack) {
  RChartModel m = BareChart();
  NewFPlot1Chart(m);
  EXPECT_EQ(m.Layer(1).Y.RangeLow, -5);
  EXPECT_EQ(m.Layer(1).Y.RangeHigh, 5);
  EXPECT_EQ(m.Layer(1).X.RangeLow, -m.Layer(1).X.RangeHigh);
  // Drawn in degrees while the global mode is radians, so the next check shows that drawing puts
  // the mode back. The terms are polynomials, so the mode does not alter the curves.
  const TFPlot1Expansion e = DrawFPlot1(m, Rows({"x^2", "f1(x-2)", "y2"}), 0);
  EXPECT_EQ(AngleMode, 1);
  const Fn f[3] = {[](long double x) { return x * x; }, [](long double x) { return (x - 2) * (x - 2); },
                   [](long double x) { return (x - 2) * (x - 2); }};
  for (int i = 0; i < 3; ++i) {
    const std::vector<RChartItem> lines = Lines(m, GraphColors[i + 1]);
    // Without a minimum count the loop below would pass on a curve that drew nothing at all.
    EXPECT_GT(lines.size(), 400u) << i;
    for (const RChartItem& l : lines) {
      EXPECT_TRUE(Near(l.y1, static_cast<double>(f[i](l.x1)))) << i;
      EXPECT_TRUE(Near(l.y2, static_cast<double>(f[i](l.x2)))) << i;
    }
  }
}

// The separator must match the one given, and neither names nor arithmetic are accepted. Size
// matters too: 1e-5000 underflows to 0 and is accepted, whereas 1e16 is refused although a long
// double could hold it.
TEST(FPlot2Ends, PlainNumbersOnly) {
  const struct {
    const char* text;
    const char* separator;
    bool ok;
    long double value;
  } cases[] = {
      {"1.5", ".", true, 1.5L},   {" -2 ", ".", true, -2},   {"+.5", ".", true, 0.5L},
      {"1,5", ",", true, 1.5L},   {"1e3", ".", true, 1000},  {"2.5E-1", ".", true, 0.25L},
      {"1e-5000", ".", true, 0},  {"1,5", ".", false, 0},    {"1.5", ",", false, 0},
      {"", ".", false, 0},        {"pi", ".", false, 0},     {"2*3", ".", false, 0},
      {"1.000,5", ",", false, 0}, {"1e", ".", false, 0},     {"1e16", ".", false, 0},
      {"1e5000", ".", false, 0},  {"-", ".", false, 0},      {"1..2", ".", false, 0},
  };
  for (const auto& c : cases) {
    Extended v = 0;
    EXPECT_EQ(ReadPlainNumber(c.text, c.separator, v), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(v, c.value) << c.text;
  }
}

std::array<TFPlot2Row, FPlot2Sections> Sections(std::initializer_list<TFPlot2Row> rows) {
  std::array<TFPlot2Row, FPlot2Sections> a;
  std::size_t i = 0;
  for (const TFPlot2Row& r : rows) a[i++] = r;
  return a;
}

TEST(FPlot2Sections, FirstEndThatIsNoNumberAndTheFirstRange) {
  TFPlot2Sections s;
  // Rows and columns are reported 1-based, with the term as column 1 and the two ends as columns 2
  // and 3. Row 3 is bad as well, but the empty upper end in row 2 comes first.
  EXPECT_FALSE(ReadSections(Sections({{"x", "0", "1"}, {"x", "2", ""}, {"x", "a", "b"}}), ".", s));
  EXPECT_EQ(s.badRow, 2);
  EXPECT_EQ(s.badCol, 3);
  EXPECT_FALSE(ReadSections(Sections({{"x", "", "1"}}), ".", s));
  EXPECT_EQ(s.badCol, 2);
  EXPECT_TRUE(ReadSections(Sections({{" ", "a", "b"}}), ".", s));  // a row without a term

  // The height is a quarter of the x span on either side of zero: -4 to 8 spans 12 and gives 3.
  // The range also reaches at least to 1 on the left and -1 on the right, and a span of zero is
  // widened by 10 each way, so 1 becomes -9 to 11.
  const struct {
    const char* name;
    std::array<TFPlot2Row, FPlot2Sections> rows;
    long double xLo, xHi, yHi;
  } ranges[] = {
      {"x^2 on [2;5] starts at 1", Sections({{"x^2", "2", "5"}}), 1, 5, 1},
      {"[-5;-2] ends at -1", Sections({{"x", "-5", "-2"}}), -5, -1, 1},
      {"two sections", Sections({{"x", "-4", "0"}, {"1", "3", "8"}}), -4, 8, 3},
      {"no section", Sections({}), -10, 10, 5},
      {"no span", Sections({{"x", "1", "1"}}), -9, 11, 5},
  };
  for (const auto& r : ranges) {
    ASSERT_TRUE(ReadSections(r.rows, ".", s)) << r.name;
    Extended xLo = 0, yLo = 0, xHi = 0, yHi = 0;
    FPlot2Range(s, xLo, yLo, xHi, yHi);
    EXPECT_EQ(xLo, r.xLo) << r.name;
    EXPECT_EQ(xHi, r.xHi) << r.name;
    EXPECT_EQ(yLo, -r.yHi) << r.name;
    EXPECT_EQ(yHi, r.yHi) << r.name;
  }
}

TEST(FPlot2Chart, SectionsOnTheirIntervalsWithTheirEndMarks) {
  TFPlot2Sections s;
  // The third section runs from 3 down to 2 and must add nothing; the count of four marks and the
  // checks on each line would show it otherwise.
  TFPlot2Row f1{"x", "-2", "0"}, f2{"2-x", "0", "2"}, f3{"x^2", "3", "2"};
  f2.leftBracket = "[";
  f2.rightBracket = "]";
  ASSERT_TRUE(ReadSections(Sections({f1, f2, f3}), ".", s));
  EXPECT_TRUE(s.s[0].lab);   // " [" is closed on the left ...
  EXPECT_FALSE(s.s[0].rab);  // ... and open on the right
  RChartModel m;
  m.SetSize(1000, 300);  // wide enough that the isometric range keeps x from -2 to 2
  NewFPlot2Chart(m, s, true);
  EXPECT_LE(m.Layer(1).X.RangeLow, -2);
  DrawFPlot2(m, s, 1, true);
  std::vector<RChartItem> marks;
  for (const RChartItem& it : m.Items()) {
    if (it.kind == RChartItem::kMark) marks.push_back(it);
    if (it.kind != RChartItem::kLine || std::fabs(it.x1) > 1e9 || std::fabs(it.y1) > 1e9) continue;
    EXPECT_EQ(it.color, GraphColors[1]);
    // The first section is open at 0, so its pieces start left of 0 and those of the second start
    // at 0 or later. The sign of the start is enough to tell them apart.
    const bool first = it.x1 < 0;  // every point of a section inside its interval
    ASSERT_TRUE(first ? it.x1 >= -2 && it.x2 <= 0 : it.x2 <= 2) << it.x1 << " " << it.x2;
    EXPECT_EQ(it.y2, first ? it.x2 : 2 - it.x2);
  }
  // Two marks for each section drawn, left end before right end, in the order of the sections.
  // Mark 24 stands for a closed end and 12 for an open one.
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0].mark, 24);  // [-2
  EXPECT_EQ(marks[0].x1, -2);
  EXPECT_EQ(marks[1].mark, 12);  // 0[ at the last column before 0
  EXPECT_NEAR(marks[1].x1, 0, 0.05);
  EXPECT_EQ(marks[2].mark, 24);  // [0
  EXPECT_EQ(marks[2].y1, 2);
  EXPECT_EQ(marks[3].mark, 24);  // 2]
  // A right-hand mark sits at the last column drawn, which need not fall exactly on the end, hence
  // the tolerance. The left end of the first section is compared exactly.
  EXPECT_NEAR(marks[3].x1, 2, 0.05);
}

// The first view shows the stretch the sections span whole, whatever the chart's shape: the axis
// that has room to spare is widened about its centre, so that a unit is as long on x as on y,
// and the other keeps its range exactly.
TEST(FPlot2Chart, FirstViewWidensNeverCuts) {
  TFPlot2Sections s;
  ASSERT_TRUE(ReadSections(Sections({{"x", "-2", "0"}, {"2-x", "0", "2"}, {"1", "2", "4"}}), ".", s));
  // Runs from a wide chart to a tall one, so that each axis gets its turn at being widened. The
  // first pair names its type because the list's element type is deduced from it.
  for (const auto& [w, h] : {std::pair{1000, 300}, {700, 500}, {400, 400}, {300, 900}}) {
    RChartModel m;
    m.SetSize(w, h);
    NewFPlot2Chart(m, s, true);
    const RLayer& l = m.Layer(1);
    const RPlotRect r = m.PlotRect();
    const std::string at = std::to_string(w) + " x " + std::to_string(h);
    EXPECT_LE(l.X.RangeLow, -2) << at;
    EXPECT_GE(l.X.RangeHigh, 4) << at;
    EXPECT_LE(l.Y.RangeLow, -1.5) << at;
    EXPECT_GE(l.Y.RangeHigh, 1.5) << at;
    // The sections span 6 units in x, which asks for 3 in y. On a plot three times as wide as
    // high, y would stay at -1.5 to 1.5 and x would grow to 9 units, from -3.5 to 5.5.
    EXPECT_TRUE((l.X.RangeLow == -2 && l.X.RangeHigh == 4) || (l.Y.RangeLow == -1.5 && l.Y.RangeHigh == 1.5)) << at;
    EXPECT_NEAR((l.X.RangeHigh - l.X.RangeLow) / r.width(), (l.Y.RangeHigh - l.Y.RangeLow) / r.height(), 1e-12) << at;
    // The sum of the two ends is twice the centre, so 2 here means x is still centred on 1, the
    // middle of -2 to 4.
    EXPECT_NEAR(l.X.RangeLow + l.X.RangeHigh, 2, 1e-12) << at;
    EXPECT_NEAR(l.Y.RangeLow + l.Y.RangeHigh, 0, 1e-12) << at;
  }
}

TEST(FPlot3Chart, UnitCircleAtTheParameterValuesAndTheKOfFak) {
  RChartModel m = BareChart();
  m.SetRange(1, FPlot3XLo, FPlot3YLo, FPlot3XHi, FPlot3YHi);
  NewFPlot3Chart(m);
  DrawFPlot3(m, "cos(k)", "sin(K)", -Pi, Pi);
  const std::vector<RChartItem> lines = Lines(m, GraphColors[1]);
  ASSERT_EQ(lines.size(), 400u);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // The curve takes 400 equal steps in k, and piece n ends at step n + 1. Piece 99, for example,
    // ends at k = -Pi/2, the lowest point of the circle.
    const long double k = -Pi + (n + 1) * 2 * Pi / 400;
    EXPECT_NEAR(lines[n].x2, std::cos(k), 1e-15);
    EXPECT_NEAR(lines[n].y2, std::sin(k), 1e-15);
  }
  // Drawing again must replace the circle, or the count below would be 800. The k inside the name
  // fak has to survive while the free k takes its value, so y is 3! + k = 6 + x.
  DrawFPlot3(m, "k", "fak(3)+k", 0, 1);
  const std::vector<RChartItem> line = Lines(m, GraphColors[1]);
  ASSERT_EQ(line.size(), 400u);
  for (const RChartItem& l : line) EXPECT_NEAR(l.y2, 6 + l.x2, 1e-14);
}

TEST(ScharMembers, ListItemsRangeAndMembers) {
  // Blanks, semicolons and backslashes all separate items, and blanks at either end add none. Two
  // semicolons in a row, as in the next check, do enclose an empty item.
  EXPECT_EQ(ScharListItems(" 1 2;3\\4 "), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(ScharListItems("1;;2"), (std::vector<std::string>{"1", "", "2"}));
  EXPECT_TRUE(ScharListItems("   ").empty());

  // Both k and K take the value 3 while the name fak stays whole: 6 + 2*3 = 12.
  EXPECT_NEAR(static_cast<double>(ValueAt(ScharMember("fak(k)+x*K", "3"), 2)), 12, 1e-15);
  EXPECT_EQ(ScharMember("k*x", "2k"), "");  // an item holding k itself
  EXPECT_EQ(ScharMember("k*x", ""), "");
  EXPECT_NEAR(static_cast<double>(ValueAt(ScharMember("k*x", "fak(3)"), 2)), 12, 1e-15);

  // The term is x+k, so at x = 0 the last member gives the last k itself. Eleven members from 0 to
  // 1 show that rounding in the step of 0.1 must not lose the end value; a negative step never
  // passes kmax, so the cap of 30 ends it at -29.
  const struct {
    const char* name;
    Extended kmin, kmax, kstep;
    std::size_t count;
    long double last;
  } ranges[] = {
      {"-2 to 2", -2, 2, 1, 5, 2},       {"capped at 30", 0, 100, 1, 30, 29},
      {"step 0 is 1", -1, 1, 0, 3, 1},   {"0 to 1 in tenths", 0, 1, 0.1L, 11, 1},
      {"downwards", 0, 5, -1, 30, -29},  {"empty", 3, 2, 1, 0, 0},
  };
  for (const auto& r : ranges) {
    TScharGivens g;
    g.term = "x+k";
    g.range = true;
    g.kmin = r.kmin;
    g.kmax = r.kmax;
    g.kstep = r.kstep;
    const std::vector<std::string> members = ScharMembers(g);
    ASSERT_EQ(members.size(), r.count) << r.name;
    // An empty range has no last member, and calling back() on an empty vector is undefined.
    if (r.count) EXPECT_NEAR(static_cast<double>(ValueAt(members.back(), 0)), static_cast<double>(r.last), 1e-12) << r.name;
  }
}

// The list 1;;2: the empty item draws nothing but takes blue, so the member for 2 is red.
TEST(ScharChart, ColoursFromBlackOnAnEmptyItemKeepsItsColour) {
  RChartModel m = BareChart();
  NewScharChart(m);
  EXPECT_EQ(m.Layer(1).Y.RangeLow, -4);
  EXPECT_EQ(m.Layer(1).Y.RangeHigh, 4);
  TScharGivens g;
  g.term = "k*x";
  g.list = "1;;2";
  DrawSchar(m, g);
  const std::vector<RChartItem> black = Lines(m, GraphColors[0]), blue = Lines(m, GraphColors[1]),
                                red = Lines(m, GraphColors[2]);
  EXPECT_GT(black.size(), 400u);
  EXPECT_TRUE(blue.empty());
  // ASSERT keeps the loop below from passing on an empty list, which is what would happen if the
  // member for 2 had moved up into blue.
  ASSERT_GT(red.size(), 400u);
  for (const RChartItem& l : red) EXPECT_EQ(l.y2, 2 * l.x2);
}

}  // namespace
