// Descriptive statistics: a list of values typed as lines of a memo gives its count, extremes,
// mean, median, sample variance and deviation, a table of the classes of a chosen width, and
// the relative frequencies as three-dimensional bars.
//
// Every value is held as the number it writes (UStatVec.h): extremes, median, mean, variance and
// the classes are computed exactly and each shown number is rounded once. A value lies in class
// floor((v - min)/width) (from the minimum on the result page, from the multiple of the width at
// or below it on the chart), so that a value on a class edge opens the class that starts there
// however many digits it has; only the value of a term with functions is placed within the
// rounding it carries.
#pragma once

#include <string>
#include <vector>

#include "analysis/calc/UStatVec.h"
#include "analysis/calc/UDistCalc.h"
#include "core/calc/UPoll.h"

// Most classes of a table or chart.
constexpr int MaxStatClasses = 500;

// How reading the list went: done false when the poll stopped it; otherwise, for a value beyond
// the accepted range (a term that reads to its end but gives no value within 1e15 in
// magnitude), its line (0-based) and its place in the line (refused; nothing is read then).
struct TStatRead {
  bool done = true;
  int badLine = -1;
  std::size_t badStart = 0, badLength = 0;
  bool Refused() const { return badLine >= 0; }
};
// Reads the lines: blanks, tabs, ";" and "\" separate the values; each is a term (in the
// current angle mode), held exactly where it writes a number (TypedRational); a token that
// cannot be read as a term, and an empty one, is left out.
// daten receives every value as (value, 0), vec1 a copy in entry order (its old size when there
// is none). The poll is asked now and then (UPoll.h); daten and vec1 stay as they were unless
// the whole list was read.
TStatRead ReadStatData(const std::vector<std::string>& lines, TCurveFit& daten, TVector& vec1,
                       const TPoll& poll = {});

// The result memo: the data lines as typed with the user's decimal sign (DecimalSeparator), the
// figures and the class table. Throws MathFault(3) for an empty list and MathFault(22) for a
// width that is not above 0 or that would give more than MaxStatClasses classes; empty when the
// poll stopped it.
std::vector<std::string> StatLines(const std::vector<std::string>& lines, const TCurveFit& daten,
                                   const TVector& vec1, const TTypedValue& width, const TPoll& poll = {});

// The chart: classes of the width from the multiple of the width at or below the minimum;
// mini1 and maxi1 the start of the first and the end of the last class.
struct TStatChart {
  bool complete = true;  // false when the poll stopped it
  double mini1 = 0, maxi1 = 0, width = 1;
  int count = 0;   // the number of values
  TIntVector histo;
  int maxCnt = 0;
  TRange x, y;     // the chart's start ranges: two classes around, the value axis "& %"
};

// Throws as StatLines does.
TStatChart StatChart(const TCurveFit& daten, const TVector& vec1, const TTypedValue& width,
                      const TPoll& poll = {});

// The bars in drawing order: ascending classes below an angle of 90, descending from 90 on;
// each centred on the lower edge of its class, 0.8 classes wide, as high as its share in
// percent; classes without values draw nothing. Colour index (c mod 10) + 1 of the curve
// colours when coloured, else white.
std::vector<TBar> StatBars(const TStatChart& chart, bool coloured, int angle);
