// Regression: the computation of the regression worksheet.
//
// Up to RegrMaxPoints value pairs are fitted by least squares with one of six curve types: a
// line through the origin, a straight line, a power function (geometric), an exponential
// function, a logarithmic function and a polynomial of degree up to RegrMaxDegree. Every fit
// works on the shifted and stretched points X = (x + dx)·sx, Y = (y + dy)·sy (a stretch of 0
// counts as 1). The line types fit a straight line to (X, Y), (ln X, ln Y), (X, ln Y) or
// (ln X, Y); the polynomial solves its normal equations.
//
// Every typed number is held as the rational it writes (UExact.h), and the points, their shifts
// and stretches, the sums and the normal equations are formed and solved exactly, so a fit
// through points on a polynomial gives that polynomial and nothing else; each number shown is
// rounded once. Only where a value carries a rounding (a term with functions, a logarithm of the
// transformed types) is a coefficient that lies within what that rounding can move it 0.
//
// The result memo gives the equation, the coefficient of determination R², the correlation
// coefficient and the standard deviation of the residuals, and the inverse function where there is one; the value
// table lists the fitted function in equal steps; the chart shows the points and the curve,
// drawn into the chart model. Where the fitted function cannot be evaluated (a logarithm of a
// value not above 0, an overflow) the table shows "---" and the curve breaks.
//
// The worksheet's points also travel as text: the lines of its own CSV files (x, separator, y)
// and the lines of the grid menu's export and import (x;y).
#pragma once

#include <array>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/calc/UCsv.h"
#include "core/calc/UExact.h"
#include "core/calc/UPoll.h"
#include "core/calc/ZfTypes.h"
#include "platform/model/ChartModel.h"

constexpr int RegrGridRows = 1023;  // data rows of the worksheet's grid
constexpr int RegrMaxDegree = 20;
constexpr int RegrMinPoints = 3;

// The curve types in the order of the worksheet's choice.
enum TRegrType { rtOrigin, rtLine, rtGeometric, rtExponential, rtLogarithmic, rtPolynomial };

// The texts of one grid row as typed.
struct TRegrRow {
  std::string x, y;
  bool Blank() const;  // both cells blank after trimming
};

// A point as typed, each coordinate held exactly (or, for a term with functions, with the bound
// of its rounding).
struct TRegrPoint {
  TTypedValue x, y;
};
// A number exactly as the Extended it is.
TTypedValue TypedOf(Extended v);

// The points read from the grid rows in order: a row whose x cell is blank is skipped, an
// empty y cell counts as 0. badCol/badRow: the cell (1 for x, 2 for y) of the last row holding
// a term that is no plain value (the y cell when both are bad); badRow 0 when every cell is
// good.
struct TRegrPoints {
  std::vector<TRegrPoint> points;
  int badCol = 0, badRow = 0;
};
TRegrPoints ReadRegrRows(const std::vector<TRegrRow>& rows);
// A field's text as the fit reads it (the check of EvalCheck with class 'f', an empty field 0):
// false when it is no plain value.
bool ReadRegrField(const std::string& text, TTypedValue& v);

struct TRegrGivens {
  std::vector<TRegrPoint> points;
  int type = rtLine;
  int degree = 3;                     // the polynomial's degree, 1 to RegrMaxDegree
  TTypedValue dx{0, 0}, dy{0, 0}, sx{0, 0}, sy{0, 0};
};

struct TRegrFit {
  bool complete = true;               // false when the poll stopped the fit
  int type = rtLine;
  int count = 0;                      // number of points
  int degree = 0;                     // the fitted degree of the polynomial
  Extended r0 = 0, r1 = 0;            // intercept and slope of the line types (transformed)
  Extended r2 = 0;                    // coefficient of determination
  // The correlation coefficient: for the line types that of the pairs the line is fitted to
  // ((X, Y), (ln X, ln Y), ...), √R² with the sign of the slope; for the polynomial the
  // multiple correlation coefficient √R².
  Extended correlation = 0;
  Extended st = 0;                    // residual variance
  std::array<Extended, RegrMaxDegree + 1> koeff{};  // polynomial coefficients, index = power
  // The same polynomial in t = (x - centre) / scale, by which it is evaluated.
  Extended centre = 0, scale = 1;
  std::array<Extended, RegrMaxDegree + 1> tKoeff{};
  // The figures as computed exactly (from the logarithms as rounded for the transformed types):
  // intercept and slope, R², residual variance, the polynomial's coefficients. The Extended
  // fields above are their nearest values.
  mpq_class exactR0, exactR1, exactR2, exactSt;
  std::array<mpq_class, RegrMaxDegree + 1> exactKoeff;
  std::string regText;                // the equation of the line types
  std::string inverse;                // their inverse function, "" when there is none
  std::vector<std::string> polyText;  // the equation of the polynomial, one term a line
  std::vector<TVec2> points;          // the transformed points
  Extended x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // the chart range around the points
};

// The fit. Throws MathFault(3) for fewer than RegrMinPoints points and MathFault(21) for data
// the type cannot take: a logarithm of a value not above 0, all transformed x equal (all 0 for
// the line through the origin), all transformed y equal (all 0 there), a singular polynomial
// system or a result beyond the range. The polynomial's degree is lowered to count - 1. The
// poll is asked now and then (a fit of high degree to many long numbers takes a while); when it
// says stop the fit returns with complete false.
TRegrFit FitRegression(const TRegrGivens& g, const TPoll& poll = {});

// The result memo.
std::vector<std::string> RegrResultLines(const TRegrFit& f);

// The fitted function at x; false where it cannot be evaluated or is not finite.
bool RegrValue(const TRegrFit& f, Extended x, Extended& y);

// The value table from lo to hi in steps of step: two head lines, then one row of x and f(x)
// ("---" where it cannot be evaluated) for x = lo, lo + step, ... while x <= hi; the logarithmic
// type starts at step when lo is not above 0. Throws MathFault(22) for a step that is not
// above 0 and MathFault(39) for more rows than the sketching table allows.
std::vector<std::string> RegrValueTable(const TRegrFit& f, Extended lo, Extended hi, Extended step);

// The first drawing: the fit's range on layer 1, equal scaling, the default scale and colours.
void ResetRegrChart(RChartModel& chart, const TRegrFit& f);
// The axes, the fitted curve in graph colour 1 (one step per pixel column of the plot area,
// broken where it cannot be evaluated; nothing without a plot area) and the points as mark 17
// in graph colour 2.
void DrawRegrChart(RChartModel& chart, const TRegrFit& f);

// ---- The points as text ----

// The lines of the worksheet's CSV file: x, separator, y for every row that is not blank, the
// decimal sign of both cells turned into `decimal` ("." or ","). With "," as separator the
// numbers are written with ".", so that the file reads back as saved.
std::vector<std::string> RegrCsvLines(const std::vector<TRegrRow>& rows, const std::string& separator,
                                      const std::string& decimal);
// The grid rows once a CSV file's lines (at most RegrGridRows) are read into the rows held now
// (current): line i is split at its first separator into the x cell and the y cell of row i; a
// line without the separator leaves row i as it was. The rows after the last line are empty.
std::vector<TRegrRow> RegrCsvRows(const std::vector<std::string>& lines, const std::string& separator,
                                  const std::vector<TRegrRow>& current);
// The export lines: trimmed x, ";", trimmed y for every row whose trimmed x and y are both
// filled.
std::vector<std::string> RegrExportLines(const std::vector<TRegrRow>& rows);
// The grid rows once an imported table (at most RegrGridRows lines) is read into the rows held
// now: item 1 the x cell, item 2 the y cell, further items dropped; a line of one item (no ";")
// leaves its row as it was. The rows after the last line are empty.
std::vector<TRegrRow> RegrImportRows(const TCsvTable& table, const std::vector<TRegrRow>& current);
