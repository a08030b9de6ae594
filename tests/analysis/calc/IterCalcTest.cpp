// Newton iteration: the tables of x^2-2 from 1, cos(x)-x from 0 and x^3-2x-5 from 2 against
// iterates computed independently (50 digits, shown with eight significant digits), and how a
// table ends.
#include "analysis/calc/UiterCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/UCalc.h"
#include "tests/EvaluatorGuard.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kHead = "         x               f(x)            f\u00b4(x)           ";
const std::string kRule = "---------------------------------------------------------";

Lines Table(const std::string& f, const std::string& start, const Lines& rows) {
  Lines out = {"  f(x) = " + f, "", kHead, kRule, "   x0  = " + start};
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

// The table ends with the first iterate that shows the digits of the one before it. For
// cos(x)-x, f at x3 takes 15 characters: the columns still line up, a blank apart. For
// x^3-2x-5, f at the settled x is rounding noise that changes its sign from row to row
// (±1.7E-18): the table ends at x4 all the same.
TEST(IterCalc, TablesEndOnceTheIterateSettles) {
  const struct {
    const char* f;
    Extended x0;
    const char* start;
    Lines rows;
    long double x;  // the last iterate
  } cases[] = {
      {"x^2-2", 1, "1               ",
       {"   x1  = 1.5             -1              2               ",
        "   x2  = 1.4166667       0.25            3               ",
        "   x3  = 1.4142157       0.0069444444    2.8333333       ",
        "   x4  = 1.4142136       6.0073049E-6    2.8284314       ",
        "   x5  = 1.4142136       4.5109504E-12   2.8284271       "},
       1.4142135623730950488L},
      {"cos(x)-x", 0, "0               ",
       {"   x1  = 1               1               -1              ",
        "   x2  = 0.75036387      -0.45969769     -1.841471       ",
        "   x3  = 0.73911289      -0.018923074    -1.681905       ",
        "   x4  = 0.73908513      -0.000046455899 -1.6736325      ",
        "   x5  = 0.73908513      -2.8472045E-10  -1.673612       "},
       0.73908513321516064166L},
      {"x^3-2x-5", 2, "2               ",
       {"   x1  = 2.1             -1              10              ",
        "   x2  = 2.0945681       0.061           11.23           ",
        "   x3  = 2.0945515       0.00018572317   11.161647       ",
        "   x4  = 2.0945515       1.7397636E-9    11.161438       "},
       2.0945514815423265915L},
  };
  for (const auto& c : cases) {
    const TNewtonResult r = NewtonTable(c.f, c.x0);
    EXPECT_EQ(r.lines, Table(c.f, c.start, c.rows)) << c.f;
    EXPECT_TRUE(r.settled) << c.f;
    EXPECT_NEAR(static_cast<double>(r.x), static_cast<double>(c.x), 1e-15) << c.f;
  }
}

TEST(IterCalc, HowATableEnds) {
  const struct {
    const char* f;
    Extended x0;
    Lines rows;
  } cases[] = {
      {"x^2-4", 2, {}},  // the start value is a zero
      {"x^2", 0, {}},
      {"x^2-1", 0, {"   divergent"}},  // f'(0) = 0
      // Neither is a zero where f has no value: the iteration term fails at once.
      {"1/x", 0, {"   divergent"}},
      {"ln(x)", 0, {"   divergent"}},
      {"1,5x-3", 0,
       {"   x1  = 2               -3              1.5             ",
        "   x2  = 2               0               1.5             "}},
  };
  for (const auto& c : cases) {
    const TNewtonResult r = NewtonTable(c.f, c.x0);
    const Lines rows(r.lines.begin() + 5, r.lines.end());
    EXPECT_EQ(rows, c.rows) << c.f;
  }
  EXPECT_EQ(NewtonTable("1,5x-3", 0).lines[0], "  f(x) = 1.5x-3");
}

// x^2+1 has no real zero: the iterates wander until row 30 cuts the table.
TEST(IterCalc, WanderingIterates) {
  const TNewtonResult r = NewtonTable("x^2+1", 2);
  ASSERT_EQ(r.lines.size(), 5u + 30u);
  EXPECT_EQ(r.lines[5], "   x1  = 0.75            5               4               ");
  EXPECT_EQ(r.lines[14].substr(0, 9), "   x10 = ");
  EXPECT_EQ(r.lines.back(), "   x30 =  ...");
  EXPECT_FALSE(r.settled);
  EXPECT_FALSE(r.divergent);
}

// The table follows the angle mode it is built in.
TEST(IterCalc, DegreeMode) {
  const TNewtonResult r = [] {
    EvaluatorGuard degrees(0);
    return NewtonTable("sin(x)", 170);
  }();
  EXPECT_TRUE(r.settled);
  EXPECT_NEAR(static_cast<double>(r.x), 180, 1e-9);
}

}  // namespace
