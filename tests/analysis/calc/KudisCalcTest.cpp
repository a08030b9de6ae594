// Curve sketching: the findings against values computed independently (derivatives by a
// computer algebra system, the roots of f, f' and f'' to 40 digits), written as the result
// lines show them; the head lines, the value table and the bounds of every loop.
#include "analysis/calc/UkudisCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/text/UText.h"
#include "tests/ChartSettingsGuard.h"

namespace {

using Lines = std::vector<std::string>;

TKudisGivens Givens(const std::string& term, Extended from, Extended to, int angleMode = 1,
                    int accuracy = 1) {
  TKudisGivens g;
  g.term = term;
  g.xvon = from;
  g.xbis = to;
  g.fromText = std::to_string(static_cast<long long>(from));
  g.toText = std::to_string(static_cast<long long>(to));
  g.angleMode = angleMode;
  g.accuracy = accuracy;
  return g;
}

// The lines of a section: after its heading and underline up to the empty line.
Lines Section(const Lines& memo, int heading) {
  Lines out;
  const std::string title = GetTextDe(IKudis, heading);
  std::size_t i = 0;
  while (i < memo.size() && memo[i] != title) ++i;
  for (i += 2; i < memo.size() && !memo[i].empty(); ++i) out.push_back(memo[i]);
  return out;
}

int MathFaultOf(const TKudisGivens& g) {
  try {
    Discuss(g);
  } catch (const MathFault& e) {
    return e.message();
  }
  return 0;
}

struct Sketch {
  const char* term;
  Extended from, to;
  Lines zeros, extrema, inflections;
};

// Reference values: sympy for f' and f'', mpmath roots on a fine grid refined to 40 digits,
// shown with six significant digits.
const Sketch kSketches[] = {
    {"x^3-3x", -10, 10,
     {"  N1(-1.73205|0)         m = + 6", "  N2(0|0)                m = - 3",
      "  N3(1.73205|0)          m = + 6"},
     {"  H1(-1|2)               m = 0", "  T1(1|-2)               m = 0"},
     {"  W1(0|0)                m = - 3"}},
    // The zero at 0 is a touching one: f keeps its sign, f' changes it where f is 0.
    {"x^4-2x^2", -10, 10,
     {"  N1(-1.41421|0)         m = - 5.65685", "  N2(0|0)                m = + 0",
      "  N3(1.41421|0)          m = + 5.65685"},
     {"  T1(-1|-1)              m = 0", "  H1(0|0)                m = 0",
      "  T2(1|-1)               m = 0"},
     {"  W1(-0.57735|-0.555556) m = + 1.5396", "  W2(0.57735|-0.555556)  m = - 1.5396"}},
    {"sin(x)", -5, 5,
     {"  N1(-3.14159|0)         m = - 1", "  N2(0|0)                m = + 1",
      "  N3(3.14159|0)          m = - 1"},
     {"  H1(-4.71239|1)         m = 0", "  T1(-1.5708|-1)         m = 0",
      "  H2(1.5708|1)           m = 0", "  T2(4.71239|-1)         m = 0"},
     {"  W1(-3.14159|0)         m = - 1", "  W2(0|0)                m = + 1",
      "  W3(3.14159|0)          m = - 1"}},
    {"(x^2-1)/(x^2+1)", -10, 10,
     {"  N1(-1|0)               m = - 1", "  N2(1|0)                m = + 1"},
     {"  T1(0|-1)               m = 0"},
     {"  W1(-0.57735|-0.5)      m = - 1.29904", "  W2(0.57735|-0.5)       m = + 1.29904"}},
    {"x*e^(-x)", -10, 10,
     {"  N1(0|0)                m = + 1"},
     {"  H1(1|0.367879)         m = 0"},
     {"  W1(2|0.270671)         m = - 0.135335"}},
    {"x^2+1", -10, 10, {}, {"  T1(0|1)                m = 0"}, {}},
    // The pole at 1: f and f'' change sign across it, but their values grow while the
    // bracket shrinks, so neither is a zero or an inflection point.
    {"(x+1)/(x-1)", -10, 10, {"  N1(-1|0)               m = - 0.5"}, {}, {}},
    {"tan(x)", -2, 2, {"  N1(0|0)                m = + 1"}, {}, {"  W1(0|0)                m = + 1"}},
};

TEST(KudisCalc, FindingsAgainstIndependentValues) {
  for (const Sketch& s : kSketches) {
    const TKudisResult r = Discuss(Givens(s.term, s.from, s.to));
    EXPECT_EQ(Section(r.lines, 31), s.zeros) << s.term;
    EXPECT_EQ(Section(r.lines, 32), s.extrema) << s.term;
    EXPECT_EQ(Section(r.lines, 33), s.inflections) << s.term;
    EXPECT_EQ(AngleMode, 1);
  }
}

// Terms without angle functions give the same memo in every angle mode, at every accuracy.
TEST(KudisCalc, AngleModeAndAccuracyKeepThePositions) {
  for (const Sketch& s : kSketches) {
    if (std::string(s.term).find("sin") != std::string::npos ||
        std::string(s.term).find("tan") != std::string::npos)
      continue;
    const Lines radians = Discuss(Givens(s.term, s.from, s.to)).lines;
    EXPECT_EQ(Discuss(Givens(s.term, s.from, s.to, 0)).lines, radians) << s.term;
    EXPECT_EQ(Discuss(Givens(s.term, s.from, s.to, 2, 3)).lines, radians) << s.term;
  }
}

// In degrees sin has its zeros, extrema and inflection points at the same places counted in
// degrees, and f' is the slope per degree, pi/180 cos x. The grid of [-400; 400] meets 0, 180
// and 360 exactly: each of them is listed once.
TEST(KudisCalc, SineInDegrees) {
  const TKudisResult r = Discuss(Givens("sin(x)", -400, 400, 0));
  const char* slope = "0.0174533";
  auto zeroLines = [&](char letter) {
    Lines out;
    const int at[] = {-360, -180, 0, 180, 360};
    for (int i = 0; i < 5; ++i) {
      std::string p = std::string(1, letter) + std::to_string(i + 1) + "(" + std::to_string(at[i]) + "|0)";
      p.resize(22, ' ');
      out.push_back("  " + p + " m = " + (i % 2 == 0 ? "+ " : "- ") + slope);
    }
    return out;
  };
  EXPECT_EQ(Section(r.lines, 31), zeroLines('N'));
  EXPECT_EQ(Section(r.lines, 32),
            (Lines{"  H1(-270|1)             m = 0", "  T1(-90|-1)             m = 0",
                   "  H2(90|1)               m = 0", "  T2(270|-1)             m = 0"}));
  EXPECT_EQ(Section(r.lines, 33), zeroLines('W'));
  EXPECT_EQ(AngleMode, 1);
  // Radians again: the derivative follows the mode it is asked in.
  EXPECT_EQ(Section(Discuss(Givens("sin(x)", -5, 5)).lines, 31), kSketches[2].zeros);
}

// Only points inside the interval where f is defined are listed: the grid's cells beyond the
// ends and the places where only the derivatives are defined give none.
TEST(KudisCalc, PointsOutsideTheIntervalOrTheDomainAreLeftOut) {
  const Sketch cases[] = {
      // f' changes sign at 0 and f'' at -1 and 1, but f is defined nowhere.
      {"ln(-x^2-1)", -10, 10, {}, {}, {}},
      {"x+0.003", 0, 1, {}, {}, {}},
      {"x-1.003", 0, 1, {}, {}, {}},
      {"x", 0, 1, {"  N1(0|0)                m = + 1"}, {}, {}},
      {"x^2-1", -1, 1, {"  N1(-1|0)               m = - 2", "  N2(1|0)                m = + 2"},
       {"  T1(0|-1)               m = 0"}, {}},
  };
  for (const Sketch& s : cases) {
    const TKudisResult r = Discuss(Givens(s.term, s.from, s.to));
    EXPECT_EQ(Section(r.lines, 31), s.zeros) << s.term;
    EXPECT_EQ(Section(r.lines, 32), s.extrema) << s.term;
    EXPECT_EQ(Section(r.lines, 33), s.inflections) << s.term;
  }
}

TEST(KudisCalc, WholeMemo) {
  TKudisGivens g = Givens("x^2-1", -10, 10);
  g.fromText = " -10 ";
  const Lines expected = {
      "Funktion :",
      "==========",
      "  f (x) = x^2-1",
      "  Untersuchung im Bereich von  -10  bis  10",
      "",
      "Ableitungen :",
      "=============",
      "  f'(x) = 2*x",
      "  f\"(x) = 2",
      "",
      "Nullstellen :",
      "=============",
      "  N1(-1|0)               m = - 2",
      "  N2(1|0)                m = + 2",
      "",
      "Extrema :",
      "=========",
      "  T1(0|-1)               m = 0",
      "",
      "Wendepunkte :",
      "=============",
      "",
  };
  const TKudisResult r = Discuss(g);
  EXPECT_EQ(r.lines, expected);
  EXPECT_EQ(r.chartLo.x, -10);
  EXPECT_EQ(r.chartLo.y, -5);
  EXPECT_EQ(r.chartHi.x, 10);
  EXPECT_EQ(r.chartHi.y, 5);
}

TEST(KudisCalc, TermPreparation) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"},           {"   ", "0"},           {"2x", "2*x"},
      {"1,5x", "1.5*x"},   {"3sin(2x)", "3*sin(2*x)"}, {"2e^x", "2*e^x"},
      {"4(x+1)", "4*(x+1)"}, {"x2", "x2"},         {"2int(x)", "2int(x)"},
      // the e of a number's exponent, as the evaluator reads it
      {"2e5x", "2e5*x"},   {"1,5e-3x", "1.5e-3*x"}, {"2E+2", "2E+2"},     {"2e-x", "2*e-x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(KudisTerm(in), out) << in;
}

TEST(KudisCalc, EdgeCases) {
  // x^2 has no sign change, but f' changes sign where f is 0: a touching zero and a minimum.
  TKudisResult r = Discuss(Givens("x^2", -10, 10));
  EXPECT_EQ(Section(r.lines, 31), Lines{"  N1(0|0)                m = + 0"});
  EXPECT_EQ(Section(r.lines, 32), Lines{"  T1(0|0)                m = 0"});
  // 1/x changes sign across its pole only.
  r = Discuss(Givens("1/x", -1, 1));
  EXPECT_TRUE(r.zeros.empty() && r.extrema.empty() && r.inflections.empty());
  // An empty term is 0 with derivatives 0 and nothing to list.
  r = Discuss(Givens(" ", -10, 10));
  EXPECT_EQ(r.f0, "0");
  EXPECT_EQ(r.f1, "0");
  EXPECT_EQ(r.f2, "0");
  EXPECT_TRUE(Section(r.lines, 31).empty() && Section(r.lines, 32).empty() &&
              Section(r.lines, 33).empty());
  // A zero exactly on a grid point (step 2 from -102) is one zero, not one per cell.
  r = Discuss(Givens("x", -100, 100, 1, 0));
  EXPECT_EQ(Section(r.lines, 31), Lines{"  N1(0|0)                m = + 1"});
}

TEST(KudisCalc, DerivativesTheLibraryCannotGive) {
  // Deeper than the library's bound: both derivatives are "Fehler", so the zeros have no slope
  // and the extrema and inflection points cannot be determined.
  std::string term = "x-1";
  for (int i = 0; i < 1100; ++i) term += "+0*x";
  const TKudisResult r = Discuss(Givens(term, -10, 10));
  EXPECT_EQ(r.f1, "Fehler");
  EXPECT_EQ(Section(r.lines, 31), Lines{"  N1(1|0)                m = ---"});
  EXPECT_FALSE(r.zeros.at(0).slopeOk);
  const Lines cannot{"  " + GetTextDe(IKudis, 41)};
  EXPECT_EQ(Section(r.lines, 32), cannot);
  EXPECT_EQ(Section(r.lines, 33), cannot);
}

TEST(KudisCalc, IntervalFaults) {
  EXPECT_EQ(MathFaultOf(Givens("x", 5, 5)), 22);
  EXPECT_EQ(MathFaultOf(Givens("x", 5, -5)), 22);
  // Cells finer than the numbers near 9e14 can tell apart: the grid cannot advance.
  TKudisGivens g = Givens("x", 9e14L, 9e14L + 0.0001220703125L, 0);
  EXPECT_EQ(MathFaultOf(g), 39);
  EXPECT_EQ(AngleMode, 1);
  // Far out the bisection ends at neighbouring numbers; the place shows at the interval's scale.
  const TKudisResult r = Discuss(Givens("x-123456789012.3", 120000000000LL, 130000000000LL));
  EXPECT_EQ(Section(r.lines, 31), Lines{"  N1(1.23457E11|0)       m = + 1"});
}

TEST(KudisCalc, Bisect) {
  Extended m = 0;
  EXPECT_TRUE(Bisect("x^2-2", 1, 2, m));
  EXPECT_NEAR(static_cast<double>(m), 1.41421356237, 1e-8);
  EXPECT_TRUE(Bisect("x-0.5", 0, 1, m));  // the first midpoint is the zero
  EXPECT_EQ(m, 0.5L);
  EXPECT_FALSE(Bisect("1/(x-0.3)", 0, 1, m));   // a pole
  EXPECT_FALSE(Bisect("sqrt(x)-1", -1, 3, m));  // an end without a value
  // The last bracket: an exact zero at an end is that end; where the term reaches rounding
  // level (a removable gap, a triple zero written out) the bracket is the noise around it.
  Extended lo = 0, hi = 0;
  EXPECT_TRUE(Bisect("x^2-1", -1, 0, m, lo, hi));
  EXPECT_TRUE(m == -1 && lo == -1 && hi == -1);
  const struct {
    const char* term;
    Extended widest;
  } noisy[] = {{"(x^2-2x+1)/(x-1)", 1e-8L}, {"x^3-3x^2+3x-1", 1e-4L}, {"x*x*x-1", 1e-8L}};
  for (const auto& n : noisy) {
    // A midpoint on the gap itself has no value: no bisection.
    const bool found = Bisect(n.term, 0.9L, 1.2L, m, lo, hi);
    EXPECT_TRUE(found || n.term[0] == '(') << n.term;
    if (!found) continue;
    EXPECT_TRUE(lo <= 1 && hi >= 1 && hi - lo < n.widest) << n.term << ": " << lo << " " << hi;
    EXPECT_EQ(SimplestIn(lo, hi, m), 1) << n.term;
  }
}

// The number of fewest digits in a bracket: where the exact zero of a term with short numbers lies.
TEST(KudisCalc, SimplestIn) {
  const struct {
    Extended lo, hi, simplest;
  } cases[] = {{0.99999999L, 1.00000001L, 1},          {-3e-9L, 5e-9L, 0},
               {1.4142135623L, 1.4142135625L, 1.4142135623L}, {-2.0000000001L, -1.99999999L, -2},
               {999998.99999999L, 999999.00000001L, 999999}, {1.23456e12L, 1.23458e12L, 1.23456e12L},
               {0.30000000001L, 0.30000000002L, 0.30000000001L}, {1e-12L - 1e-21L, 1e-12L + 1e-21L, 1e-12L}};
  for (const auto& c : cases)
    EXPECT_EQ(SimplestIn(c.lo, c.hi, c.lo), c.simplest) << static_cast<double>(c.lo);
}

TEST(KudisCalc, TableStep) {
  const struct {
    Extended from, to, step;
  } cases[] = {{-10, 10, 1}, {0, 1000, 10}, {0, 15, 0.1L}, {5, 5, 1}, {0, 16, 1},
               {-1e15L, 1e15L, 1e10L}, {0, 1e-20L, 1e-22L}};
  for (const auto& c : cases)
    EXPECT_EQ(KudisTableStep(c.from, c.to), c.step) << static_cast<double>(c.to);
}

TKudisTable Table(const std::string& f0, Extended start, Extended end, Extended step) {
  TKudisTable t;
  t.f0 = f0;
  t.fromText = "a";
  t.toText = "b";
  t.start = start;
  t.end = end;
  t.step = step;
  return t;
}

TEST(KudisCalc, ValueTable) {
  TKudisTable t = Table("x^2-1", -10, 10, 1);
  Lines L = ValueTable(t);
  EXPECT_EQ(t.f1, "2*x");  // fetched when missing
  ASSERT_EQ(L.size(), 7u + 21u);
  EXPECT_EQ(L[0], "Wertetabelle");
  EXPECT_EQ(L[1], "============");
  EXPECT_EQ(L[2], "  f(x) = x^2-1");
  EXPECT_EQ(L[3], "  von a bis b");
  EXPECT_EQ(L[5], "  x:        f(x):       f'(x):      f\"(x):      ");
  EXPECT_EQ(L[6], "  --------- ----------- ----------- -----------");
  EXPECT_EQ(L[7], "  -10       99          -20         2           ");
  EXPECT_EQ(L[27], "  10        99          20          2           ");
  // Tenths from -1 reach 1 exactly, and 0 is shown as 0.
  t = Table("x", -1, 1, 0.1L);
  L = ValueTable(t);
  ASSERT_EQ(L.size(), 7u + 21u);
  EXPECT_EQ(L[17].substr(0, 5), "  0  ");
  EXPECT_EQ(L.back().substr(0, 5), "  1  ");
  // A column shows "---" unless it and every column to its left have a value.
  t = Table("sqrt(x)", -1, 1, 1);
  L = ValueTable(t);
  EXPECT_EQ(L[7], "  -1        ---         ---         ---         ");
  EXPECT_EQ(L[8].substr(0, 26), "  0         0           --");
  // A start above the end still shows its row; a column as wide as its cell keeps a blank.
  t = Table("x/1000000", 5, 1, 1);
  ASSERT_EQ(ValueTable(t).size(), 8u);
  t = Table("x", -0.000046455899L, 0, 1);
  EXPECT_EQ(ValueTable(t)[7].substr(0, 34), "  -0.000046455899 -0.000046455899 ");
}

TEST(KudisCalc, ValueTableBounds) {
  const struct {
    Extended start, end, step;
    int message;
  } cases[] = {{0, 10, 0, 22}, {0, 10, -1, 22}, {-1e15L, 1e15L, 1e10L, 39},
               {0, 1, 1e-30L, 39}};
  for (const auto& c : cases) {
    TKudisTable t = Table("x", c.start, c.end, c.step);
    int message = 0;
    try {
      ValueTable(t);
    } catch (const MathFault& e) {
      message = e.message();
    }
    EXPECT_EQ(message, c.message) << static_cast<double>(c.step);
  }
}

}  // namespace

// The chart of a discussion drawn into a bare chart model: the start range at equal scale, the
// axes and the chosen graphs, each sample on its curve, in the graph's colour; the angle mode of
// the worksheet while the terms are sampled, radians after.
TEST(KudisChart, RangesAndGraphsWithoutADisplay) {
  ChartSettingsGuard settings;
  RChartModel chart;  // a plot area of 400 x 320 pixels
  chart.SetSize(470, 380);
  const TKudisResult parabola = Discuss(Givens("x^2-1", -2, 2));
  ResetKudisChart(chart, parabola);
  // The start range -2 .. 2 by -1 .. 1; the y range fills the 320 pixels, x widens about 0.
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeLow, -1);
  EXPECT_DOUBLE_EQ(chart.Scale1Y().RangeHigh, 1);
  EXPECT_DOUBLE_EQ(chart.Scale1X().RangeLow, -1.25);
  EXPECT_DOUBLE_EQ(chart.Scale1X().RangeHigh, 1.25);

  const struct {
    TKudisResult result;
    int angleMode;
    std::array<bool, 3> graphs;
    double (*f[3])(double);  // the curve of graph 1, 2 and 3
  } cases[] = {
      {parabola, 1, {true, false, true},
       {[](double x) { return x * x - 1; }, [](double x) { return 2 * x; }, [](double) { return 2.0; }}},
      {Discuss(Givens("sin(x)", -400, 400, 0)), 0, {false, true, false},
       {[](double x) { return std::sin(x * M_PI / 180); }, [](double x) { return M_PI / 180 * std::cos(x * M_PI / 180); },
        [](double x) { return -M_PI * M_PI / 32400 * std::sin(x * M_PI / 180); }}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result.f0);
    GraphColors[1] = clRed;
    GraphColors[2] = clGreen;
    GraphColors[3] = clNavy;
    const TColor colours[3] = {clRed, clGreen, clNavy};
    ResetKudisChart(chart, c.result);
    for (int i = 1; i <= 3; ++i) GraphColors[i] = colours[i - 1];
    DrawKudisChart(chart, c.result, c.angleMode, c.graphs);
    EXPECT_EQ(AngleMode, 1);
    ASSERT_GE(chart.Items().size(), 2u);
    EXPECT_EQ(chart.Items()[0].color, chart.ChartFrameColor);  // the axes first
    EXPECT_EQ(chart.Items()[1].color, chart.ChartFrameColor);
    int lines[3] = {0, 0, 0};
    for (std::size_t k = 2; k < chart.Items().size(); ++k) {
      const RChartItem& item = chart.Items()[k];
      const int g = static_cast<int>(std::find(colours, colours + 3, item.color) - colours);
      ASSERT_LT(g, 3);
      ++lines[g];
      EXPECT_NEAR(item.y1, c.f[g](item.x1), 1e-12);
      EXPECT_NEAR(item.y2, c.f[g](item.x2), 1e-12);
    }
    for (int g = 0; g < 3; ++g) EXPECT_EQ(lines[g] > 0, c.graphs[g]) << "graph " << g + 1;
  }
}

// Every place at every scale: grid points where f' or f" is exactly 0 without a change of sign,
// steep zeros, zeros at the ends of the domain, close zeros, tiny extrema; each case also scaled
// to 1e-6 and 1e6 and shifted far from 0. Places from mpmath (30 digits), each found to within
// 1e-15 of the interval's width and of its own size.
struct Places {
  const char* term;
  Extended from, to;
  std::vector<long double> zeros, extrema, inflections;
};

const Places kPlaces[] = {
    // an exact 0 of f' or f" on a grid point is a change only where the signs on its sides differ
    {"x^3", 0, 2, {0}, {}, {0}},
    {"x^4", 0, 2, {0}, {0}, {}},
    {"x^4-4x^3+6x^2", 0, 100, {0}, {0}, {}},
    {"(x-2)^3", 0, 100, {2}, {}, {2}},
    {"(x-2e-6)^3", 0, 1e-4L, {2e-6L}, {}, {2e-6L}},
    {"(x-2e6)^3", 0, 1e8L, {2e6L}, {}, {2e6L}},
    {"(x-1000002)^3", 1e6L, 1e6L + 100, {1000002}, {}, {1000002}},
    // steep zeros
    {"e^x-1e8", 0, 25, {18.4206807439523654721L}, {}, {}},
    {"e^(x-1e6)-1e8", 1e6L, 1e6L + 25, {1000018.42068074395236547L}, {}, {}},
    {"x^3-3e12x", -3e6L, 3e6L, {-1732050.80756887729352745L, 0, 1732050.80756887729352745L}, {-1e6L, 1e6L}, {0}},
    {"1e8*(3x-1)", -1, 1, {0.333333333333333333333L}, {}, {}},
    {"1e8*(3x-1e-6)", -1e-6L, 1e-6L, {3.33333333333333333333e-7L}, {}, {}},
    {"1e8*(3x-1e6)", -1e6L, 1e6L, {333333.333333333333333L}, {}, {}},
    // zeros where the domain ends
    {"sqrt(1-x^2)", -1, 1, {-1, 1}, {0}, {}},
    {"sqrt(4-x^2)", -3, 3, {-2, 2}, {0}, {}},
    {"sqrt(x+2)", -5, 5, {-2}, {}, {}},
    {"sqrt(1e-12-x^2)", -2e-6L, 2e-6L, {-1e-6L, 1e-6L}, {0}, {}},
    {"sqrt(x-1e6)", 1e6L - 5, 1e6L + 5, {1e6L}, {}, {}},
    // close zeros stay two
    {"(x-1e-6)(x-1.05e-6)", 0, 2e-6L, {1e-6L, 1.05e-6L}, {1.025e-6L}, {}},
    {"(x-1)(x-1.05)", 0, 2, {1, 1.05L}, {1.025L}, {}},
    {"(x-1e6)(x-1.05e6)", 0, 2e6L, {1e6L, 1.05e6L}, {1.025e6L}, {}},
    // no zero where f is small but not 0: x^3-3e-6x is ∓2e-9 at its extrema ±0.001
    {"x^3-3e-6x", -0.003L, 0.003L, {-0.00173205080756887725434L, 0, 0.00173205080756887725434L}, {-0.001L, 0.001L}, {0}},
    {"x^3-3x", -3, 3, {-1.73205080756887729353L, 0, 1.73205080756887729353L}, {-1, 1}, {0}},
    // controls that keep their points
    {"x^3", -2, 2, {0}, {}, {0}},
    {"x^3-3e-8x", -0.0003L, 0.0003L, {-0.000173205080756887731165L, 0, 0.000173205080756887731165L}, {-1e-4L, 1e-4L}, {0}},
};

TEST(KudisCalc, PlacesAtEveryScale) {
  for (const Places& c : kPlaces) {
    const TKudisResult r = Discuss(Givens(c.term, c.from, c.to));
    const Extended span = c.to - c.from;
    auto check = [&](const std::vector<TKudisPoint>& found, const std::vector<long double>& exact, const char* what) {
      std::string shown;
      for (const TKudisPoint& p : found) shown += " " + std::to_string(static_cast<double>(p.x));
      ASSERT_EQ(found.size(), exact.size()) << c.term << " " << what << ":" << shown;
      for (std::size_t i = 0; i < exact.size(); ++i)
        EXPECT_LE(fabsl(found[i].x - exact[i]), 1e-15L * std::max(span, fabsl(exact[i])))
            << c.term << " " << what << " " << i << ": " << static_cast<double>(found[i].x);
    };
    check(r.zeros, c.zeros, "zeros");
    check(r.extrema, c.extrema, "extrema");
    check(r.inflections, c.inflections, "inflections");
  }
}

// The lines: places with the digits that tell them apart at the interval's scale (a
// ten-thousandth of its width), y the value at the place and 0 where it is 0 within rounding
// (the place's own included), slopes where f' is unbounded "---". Places from mpmath.
TEST(KudisCalc, LinesShowTheirPlaces) {
  const struct {
    const char* term;
    Extended from, to;
    int heading;
    Lines lines;
  } cases[] = {
      {"sin(1e6x)", 0, 1e-5L, 33,
       {"  W1(0|0)                m = + 1E6", "  W2(0.00000314159|0)    m = - 1E6",
        "  W3(0.00000628319|0)    m = + 1E6", "  W4(0.00000942478|0)    m = - 1E6"}},
      {"1e6sin(x)", -10, 10, 33,
       {"  W1(-9.42478|0)         m = - 1E6", "  W2(-6.28319|0)         m = + 1E6",
        "  W3(-3.14159|0)         m = - 1E6", "  W4(0|0)                m = + 1E6",
        "  W5(3.14159|0)          m = - 1E6", "  W6(6.28319|0)          m = + 1E6",
        "  W7(9.42478|0)          m = - 1E6"}},
      {"(x-123456.7)^2-1", 123450, 123460, 31,
       {"  N1(123455.7|0)         m = - 2", "  N2(123457.7|0)         m = + 2"}},
      {"(x-123456.7)^2-1", 123450, 123460, 32, {"  T1(123456.7|-1)        m = 0"}},
      // kπ for k = 318310 to 318313
      {"sin(x)", 1000000, 1000010, 31,
       {"  N1(1000000.358|0)      m = + 1", "  N2(1000003.499|0)      m = - 1",
        "  N3(1000006.641|0)      m = + 1", "  N4(1000009.782|0)      m = - 1"}},
      {"sqrt(x+2)", -5, 5, 31, {"  N1(-2|0)               m = ---"}},
      {"sqrt(1-x^2)", -1, 1, 31, {"  N1(-1|0)               m = ---", "  N2(1|0)                m = ---"}},
      {"x^3-3e-8x", -0.0003L, 0.0003L, 32,
       {"  H1(-0.0001|0.000000000002) m = 0", "  T1(0.0001|-0.000000000002) m = 0"}},
      {"x^3-3e-6x", -0.003L, 0.003L, 31,
       {"  N1(-0.00173205|0)      m = + 6E-6", "  N2(0|0)                m = - 3E-6",
        "  N3(0.00173205|0)       m = + 6E-6"}},
      {"e^x-1e8", 0, 25, 31, {"  N1(18.4207|0)          m = + 1E8"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Section(Discuss(Givens(c.term, c.from, c.to)).lines, c.heading), c.lines) << c.term;
}
