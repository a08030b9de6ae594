/*
 * Runs typed field texts through EvalCheck and CheckInt64 and compares both the verdict in ok and
 * the number left behind, then checks which cells BadGridCells reports and in which order. Most
 * cases sit in tables, with values taken from both sides of a class's or a type's bounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/calc/ExtendedNear.h"
#include "core/calc/UCheck.h"

namespace {

// value is expected even where ok is 0: a text that evaluates but breaks its class still delivers
// its number, as "3/2" in class 'Z' gives 1.5.
struct Row {
  const char* text;
  char cls;
  int ok;
  Extended value;
};

}  // namespace

TEST(EvalCheck, ClassesAndBounds) {
  // Class 'i' rounds instead of refusing, with halves going away from zero (2.5 to 3, -2.5 to -3),
  // but 2*10^15 is still refused.
  const Row rows[] = {
      {"3.0", 'n', 1, 3},      {"2.5", 'n', 0, 2.5L},   {"0", 'n', 0, 0},
      {"0", 'N', 1, 0},        {"-1", 'N', 0, -1},      {"2", 'M', 1, 2},
      {"20", 'M', 1, 20},      {"1", 'M', 0, 1},        {"21", 'M', 0, 21},
      {"-7", 'B', 1, -7},      {"501", 'B', 0, 501},    {"-90", 'r', 1, -90},
      {"90.5", 'r', 0, 90.5L}, {"2.4", 'i', 1, 2},      {"-2.6", 'i', 1, -3},
      {"2.5", 'i', 1, 3},      {"-2.5", 'i', 1, -3},    {"0", 'P', 1, 0},
      {"-0.1", 'P', 0, -0.1L}, {"0", 'p', 0, 0},        {"0.1", 'p', 1, 0.1L},
      {"3/2", 'Z', 0, 1.5L},   {"-4", 'Z', 1, -4},      {"10^15", 'e', 1, 1e15L},
      {"-10^15", 'f', 1, -1e15L}, {"10^16", 'e', 0, 1e16L}, {"2*10^15", 'i', 0, 2e15L},
      {"  7 ", 'n', 1, 7},     {"\t2\n", 'N', 1, 2},
  };
  for (const Row& r : rows) {
    Extended value = -1;
    // -1 is neither verdict, so a call that leaves ok unset fails the comparison.
    int ok = -1;
    EvalCheck(r.text, value, r.cls, ok);
    EXPECT_EQ(ok, r.ok) << '"' << r.text << "\" " << r.cls;
    EXPECT_EXT_NEAR(value, r.value, 1e-18L) << '"' << r.text << "\" " << r.cls;
  }
}

TEST(EvalCheck, EmptyFieldIsZeroAndFailedTermFailsInEveryClass) {
  for (char cls : std::string("BMNPZinpref")) {
    Extended value = 5;
    int ok = 0;
    EvalCheck(" \t", value, cls, ok);
    EXPECT_EQ(ok, 1) << cls;
    EXPECT_EQ(value, 0) << cls;
    // ok is 1 from the blank field before, so the 0 must come from this call. What a failed term
    // leaves in value is not checked.
    EvalCheck("1/0", value, cls, ok);
    EXPECT_EQ(ok, 0) << cls;
    EvalCheck("2+", value, cls, ok);
    EXPECT_EQ(ok, 0) << cls;
  }
}

TEST(CheckInt64, DigitsOnlyWithinRange) {
  struct Case {
    const char* text;
    int ok;
    std::int64_t value;
  } cases[] = {
      {"9223372036854775807", 1, INT64_MAX}, {"-9223372036854775808", 1, INT64_MIN},
      {"9223372036854775808", 0, 0},         {"-9223372036854775809", 0, 0},
      {"99999999999999999999", 0, 0},        {"12a4", 0, 0},
      {"", 0, 0},                            {"-", 0, 0},
      {"+42", 1, 42},                        {"-17", 1, -17},
      {" 5", 0, 0},                          {"2^3", 0, 0},
      {"007", 1, 7},
  };
  for (const Case& c : cases) {
    // 99 is no expected result: on refusal v has to be overwritten with 0, not left as it was.
    std::int64_t v = 99;
    int ok = 99;
    CheckInt64(c.text, v, ok);
    EXPECT_EQ(ok, c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(BadGridCells, ColumnByColumnSkippingTheHeaders) {
  // Header cells hold text that would fail; the bad data cells are (2,1) and (1,3).
  const std::vector<std::vector<std::string>> grid = {
      {"x", "y", "z"}, {"A", "1", "oops"}, {"B", "2", "3"}, {"C", "1/0", "4"}};
  // The callback gets the column first while grid is stored by rows, hence the swapped indices.
  // Column 1 is finished before column 2, so {1, 3} precedes {2, 1}.
  const auto bad = BadGridCells(3, 4, [&](int col, int row) { return grid[row][col]; });
  EXPECT_EQ(bad, (std::vector<GridCell>{{1, 3}, {2, 1}}));
  // A 1 by 1 grid is nothing but header, so even a failing text is not reported.
  EXPECT_TRUE(BadGridCells(1, 1, [](int, int) { return std::string("bad"); }).empty());
}
