#include "UstatCalc.h"

#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

// The number of classes from lo that hold every value up to hi; MathFault(22) for a width not
// above 0 or more than MaxStatClasses classes.
int ClassCount(double lo, double hi, double width) {
  CheckMath(width > 0, 22);
  const double last = ClassPosition(hi, lo, width);
  CheckMath(last >= 0 && last < MaxStatClasses, 22);
  return static_cast<int>(last) + 1;
}

}  // namespace

TStatRead ReadStatData(const std::vector<std::string>& lines, TCurveFit& daten, TVector& vec1,
                       const TPoll& poll) {
  TStatRead read;
  TCurveFit values;
  TPollMeter meter(poll);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    std::size_t start = 0;
    while (start <= line.size()) {
      std::size_t end = line.find_first_of(" \t;\\", start);
      if (end == std::string::npos) end = line.size();
      const std::size_t at = start, length = end - start;
      start = end + 1;
      if (length == 0) continue;
      if (meter.Add(length + 1)) return {false};
      // Each value once: read anew, not kept compiled. The check of a field of any class.
      const std::string token = line.substr(at, length);
      Extended value = 0;
      int ok = 1;
      EvalCheck(token, value, 'e', ok);
      if (ok) {
        values.EnterStatValue(static_cast<double>(value), 0);
        continue;
      }
      int code = 0;
      EvaluateUncached(token, value, code, 0);
      if (code == 0 || code == 1) {  // read to its end, but no value that is accepted
        read.badLine = static_cast<int>(n);
        read.badStart = at;
        read.badLength = length;
        return read;
      }
    }
  }
  daten = std::move(values);
  vec1.Clear();
  vec1.Resize(daten.NumData());
  for (int i = 1; i <= daten.NumData(); ++i) vec1.SetElement(i, daten.StoredX(i));
  return read;
}

std::vector<std::string> StatLines(const std::vector<std::string>& lines, const TCurveFit& daten,
                                   const TVector& vec1, double width) {
  const int n = daten.NumData();
  CheckMath(n > 0, 3);
  double mini, maxi, q1, median, q3;
  vec1.MinMax(1, n, mini, maxi);
  vec1.Quartiles(1, n, q1, median, q3);
  const int rows = ClassCount(mini, maxi, width);

  std::vector<std::string> out = {GetText(IStat, 20)};
  for (const std::string& line : lines) {
    std::string t = Trim(line);
    if (t.empty()) continue;
    for (char& c : t)
      if (c == '.') c = ',';
    out.push_back(t);
  }
  const double sd = daten.StdDevX();
  out.push_back("");
  out.push_back(GetText(IStat, 21) + std::to_string(n));
  const Extended values[] = {maxi, mini, daten.MeanX(), median, static_cast<Extended>(sd) * sd, sd};
  for (int i = 0; i < 6; ++i) {
    out.push_back("");
    out.push_back(GetText(IStat, 22 + i) + FloatText(8, values[i]));
  }
  out.push_back("");

  std::vector<int> counts(rows, 0);
  for (int i = 1; i <= n; ++i) {
    const double c = ClassPosition(vec1.GetElement(i), mini, width);
    if (c >= 0 && c < rows) ++counts[static_cast<int>(c)];
  }
  // The class edges min + i·width, each with the digits that show it exactly (UDistCalc.h);
  // the first column widened to them.
  std::vector<std::string> los, his;
  std::size_t loWidth = 16, hiWidth = 9;
  for (int i = 0; i < rows; ++i) {
    const TGridValue lo = GridValue(mini, width, i), hi = GridValue(mini, width, i + 1);
    los.push_back(ScaledFloatText(lo.digits, lo.value, 0) + " <= x < ");
    his.push_back(ScaledFloatText(hi.digits, hi.value, 0));
    loWidth = std::max(loWidth, los.back().size());
    hiWidth = std::max(hiWidth, his.back().size() + 1);
  }
  const std::size_t xWidth = loWidth + hiWidth;
  const std::string frame = "+" + std::string(xWidth, '-') + "+---------------+---------------+";
  out.push_back(frame);
  out.push_back("|" + PadCenter("x", static_cast<int>(xWidth)) + "|       H       |       h       |");
  out.push_back(frame);
  for (int i = 0; i < rows; ++i)
    out.push_back("|" + PadLeft(los[i], static_cast<int>(loWidth)) + PadColumn(his[i], static_cast<int>(hiWidth)) +
                  "|" + PadCenter(FloatText(6, counts[i]), 15) + "|" +
                  PadCenter(FloatText(6, static_cast<Extended>(counts[i]) / n), 15) + "|");
  out.push_back(frame);
  return out;
}

TStatChart StatChart(const TCurveFit& daten, const TVector& vec1, double width) {
  TStatChart c;
  c.count = daten.NumData();
  CheckMath(c.count > 0, 3);
  double mini, maxi;
  vec1.MinMax(1, c.count, mini, maxi);
  ClassCount(mini, maxi, width);
  c.width = width;
  c.mini1 = ClassPosition(mini, 0, width) * width;
  c.maxi1 = (ClassPosition(maxi, 0, width) + 1) * width;
  int under, over;
  CheckMath(vec1.Histogram(1, c.count, c.mini1, c.maxi1, width, c.histo, under, over, c.maxCnt), 22);
  c.x = WidenedRange(c.mini1 - 2 * width, c.maxi1 + 2 * width);
  const double high = static_cast<double>(c.maxCnt * 125) / c.count;
  c.y = WidenedRange(-0.1 * high, high);
  return c;
}

std::vector<TBar> StatBars(const TStatChart& chart, bool coloured, int angle) {
  std::vector<TBar> bars;
  const int classes = static_cast<int>(std::lround((chart.maxi1 - chart.mini1) / chart.width)) + 1;
  for (int j = 1; j <= classes; ++j) {
    const int c = angle >= 90 ? classes + 1 - j : j;
    const int count = chart.histo.GetElement(c);
    if (count == 0) continue;
    const double x = chart.mini1 + (c - 1) * chart.width;
    bars.push_back({x - 0.4 * chart.width, 0, x + 0.4 * chart.width,
                    count * 100.0 / chart.count, coloured ? c % 10 + 1 : -1});
  }
  return bars;
}
