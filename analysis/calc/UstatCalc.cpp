#include "UstatCalc.h"

#include <algorithm>
#include <cmath>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/UExact.h"
#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

// The number of classes from lo that hold every value up to hi; MathFault(22) for a width not
// above 0 or more than MaxStatClasses classes.
int ClassCount(const TTypedValue& lo, const TTypedValue& hi, const TTypedValue& width) {
  CheckMath(sgn(width.q) > 0, 22);
  const int last = ClassPosition(hi, lo, width);
  CheckMath(last >= 0 && last < MaxStatClasses, 22);
  return last + 1;
}

// Whether m·10^-k lies within the accepted magnitude, 10^15.
bool WithinInputRange(std::int64_t m, int k) {
  if (m == 0) return true;
  const std::string digits = std::to_string(m < 0 ? -static_cast<unsigned long long>(m)
                                                  : static_cast<unsigned long long>(m));
  const int magnitude = static_cast<int>(digits.size()) - k;  // 10^(magnitude-1) <= |v| < 10^magnitude
  return magnitude <= 15 || (magnitude == 16 && digits == "1");
}

// A number shown with Digits significant digits, rounded once; tiny values keep their digits.
std::string Shown(int digits, const mpq_class& q) { return ScaledFloatText(digits, ShownValue(q, digits), 0); }

mpq_class Ratio(long a, long b) {
  mpq_class q{mpz_class(a), mpz_class(b)};
  q.canonicalize();
  return q;
}

// A class edge with the digits that show it exactly (at most 18); one that is no such decimal
// with 15.
std::string EdgeText(const mpq_class& q) {
  std::int64_t m = 0;
  int k = 0;
  int digits = 15;
  if (DecimalValue(q, m, k)) {
    const std::string d = std::to_string(m < 0 ? -static_cast<unsigned long long>(m) : static_cast<unsigned long long>(m));
    digits = std::clamp(static_cast<int>(d.size()) + std::max(-k, 0), 2, 18);
  }
  return Shown(digits, q);
}

// The data line as typed, each decimal sign the user's.
std::string DataLine(std::string t) {
  std::string out;
  for (char c : t) {
    if (c == '.' || c == ',')
      out += DecimalSeparator;
    else
      out += c;
  }
  return out;
}

}  // namespace

TStatRead ReadStatData(const std::vector<std::string>& lines, TCurveFit& daten, TVector& vec1,
                       const TPoll& poll) {
  TStatRead read;
  TCurveFit values;
  // Room for every value there can be (a value and its separator take two characters at
  // least), so that none is moved while the list is read.
  std::size_t room = 0;
  for (const std::string& line : lines) room += line.size() / 2 + 1;
  values.Reserve(room);
  TPollMeter meter(poll);
  const mpq_class largest = 1000000000000000L;  // the accepted magnitude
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
      const std::string_view token(line.data() + at, length);
      std::int64_t m = 0;
      int k = 0;
      bool accepted = true;
      if (PlainDecimalValue(token, m, k)) {
        accepted = WithinInputRange(m, k);
        if (accepted) values.EnterDecimal(m, k);
      } else {
        // Each value once: read anew, not kept compiled.
        TTypedValue v;
        int code = 0;
        if (ReadTypedValue(std::string(token), v, code)) {
          accepted = abs(v.q) <= largest;
          if (!accepted) {
          } else if (v.Exact() && DecimalValue(v.q, m, k)) {
            values.EnterDecimal(m, k);
          } else {
            values.EnterRational(v);
          }
        } else {
          accepted = code != 1;  // read to its end, but no value: refused; unreadable: left out
        }
      }
      if (!accepted) {
        read.badLine = static_cast<int>(n);
        read.badStart = at;
        read.badLength = length;
        return read;
      }
    }
  }
  TVector copy;
  if (!copy.CopyX(values, poll)) return {false};
  daten = std::move(values);
  vec1 = std::move(copy);
  return read;
}

std::vector<std::string> StatLines(const std::vector<std::string>& lines, const TCurveFit& daten,
                                   const TVector& vec1, const TTypedValue& width, const TPoll& poll) {
  const int n = daten.NumData();
  CheckMath(n > 0, 3);
  TTypedValue mini, maxi;
  if (!vec1.MinMax(1, n, mini, maxi, poll)) return {};
  const int rows = ClassCount(mini, maxi, width);
  mpq_class q1, median, q3, mean, variance;
  std::vector<int> counts;
  int under = 0, over = 0;
  if (!vec1.Quartiles(1, n, q1, median, q3, poll) || !daten.MeanX(mean, poll) ||
      !daten.VarianceX(variance, poll) || !vec1.ClassCounts(1, n, mini, width, rows, counts, under, over, poll))
    return {};

  std::vector<std::string> out = {GetText(IStat, 20)};
  TPollMeter meter(poll);
  for (const std::string& line : lines) {
    if (meter.Add(line.size() + 1)) return {};
    const std::string t = Trim(line);
    if (!t.empty()) out.push_back(DataLine(t));
  }
  out.push_back("");
  out.push_back(GetText(IStat, 21) + std::to_string(n));
  const std::string figures[] = {Shown(8, maxi.q),  Shown(8, mini.q),     Shown(8, mean),
                                 Shown(8, median),  Shown(8, variance),
                                 ScaledFloatText(8, ShownSqrt(variance, 8), 0)};
  for (int i = 0; i < 6; ++i) {
    out.push_back("");
    out.push_back(GetText(IStat, 22 + i) + figures[i]);
  }
  out.push_back("");

  // The class edges min + i·width, each with the digits that show it exactly; the first column
  // widened to them.
  std::vector<std::string> los, his;
  std::size_t loWidth = 16, hiWidth = 9;
  mpq_class edge = mini.q;
  std::string loText = EdgeText(edge);
  for (int i = 0; i < rows; ++i) {
    edge += width.q;
    const std::string hiText = EdgeText(edge);
    los.push_back(loText + " <= x < ");
    his.push_back(hiText);
    loText = hiText;
    loWidth = std::max(loWidth, los.back().size());
    hiWidth = std::max(hiWidth, his.back().size() + 1);
  }
  const std::size_t xWidth = loWidth + hiWidth;
  const std::string frame = "+" + std::string(xWidth, '-') + "+---------------+---------------+";
  out.push_back(frame);
  out.push_back("|" + PadCenter("x", static_cast<int>(xWidth)) + "|       H       |       h       |");
  out.push_back(frame);
  for (int i = 0; i < rows; ++i) {
    const int h = counts[static_cast<std::size_t>(i)];
    out.push_back("|" + PadLeft(los[static_cast<std::size_t>(i)], static_cast<int>(loWidth)) +
                  PadColumn(his[static_cast<std::size_t>(i)], static_cast<int>(hiWidth)) + "|" +
                  PadCenter(FloatText(6, h), 15) + "|" + PadCenter(Shown(6, Ratio(h, n)), 15) + "|");
  }
  out.push_back(frame);
  return out;
}

TStatChart StatChart(const TCurveFit& daten, const TVector& vec1, const TTypedValue& width, const TPoll& poll) {
  TStatChart c;
  c.count = daten.NumData();
  CheckMath(c.count > 0, 3);
  TTypedValue mini, maxi;
  if (!vec1.MinMax(1, c.count, mini, maxi, poll)) {
    c.complete = false;
    return c;
  }
  ClassCount(mini, maxi, width);
  // From the multiple of the width at or below the minimum to the one above the maximum.
  const TTypedValue zero{0, 0};
  const mpq_class first = mpq_class(ClassIndex(mini, zero, width)) * width.q;
  const mpq_class last = mpq_class(ClassIndex(maxi, zero, width) + 1) * width.q;
  c.width = static_cast<double>(ToExtended(width.q));
  c.mini1 = static_cast<double>(ToExtended(first));
  c.maxi1 = static_cast<double>(ToExtended(last));
  int under, over;
  if (!vec1.Histogram(1, c.count, first, last, width, c.histo, under, over, c.maxCnt, poll)) {
    // More classes than a histogram takes were refused above: only the poll stops it here.
    c.complete = false;
    return c;
  }
  c.x = WidenedRange(c.mini1 - 2 * c.width, c.maxi1 + 2 * c.width);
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
