#include "UStatVec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/calc/MathFault.h"

void TVector::MinMax(int LowElem, int HighElem, double& Minimum, double& Maximum) const {
  Minimum = 1.7e308;
  Maximum = -1.7e308;
  ClampRange(LowElem, HighElem);
  for (int i = LowElem; i <= HighElem; ++i) {
    const double x = vec_[i - 1];
    if (!(x >= Minimum)) Minimum = x;
    if (x > Maximum) Maximum = x;
  }
}

bool TVector::Quartiles(int LowElem, int HighElem, double& Q1, double& Q2, double& Q3) const {
  ClampRange(LowElem, HighElem);
  std::vector<double> a;
  try {
    a.assign(vec_.begin() + (LowElem - 1), vec_.begin() + HighElem);
  } catch (const std::bad_alloc&) {
    throw ESDLVectorError("Component \"" + Name + "\": not enough memory on heap");
  }
  const long n = static_cast<long>(a.size());
  // The places read, each as the sorted values have it: every place selected in ascending
  // order, each from the part above the one before (linear, where sorting all is not).
  std::vector<long> places{0, n - 1};
  places.reserve(8);
  long ks[3];
  long double fs[3];
  for (int j = 0; j < 3; ++j) {
    const long double pos = static_cast<long double>(n + 1) * (j + 1) / 4;
    ks[j] = static_cast<long>(pos);
    fs[j] = pos - ks[j];
    if (ks[j] >= 1 && ks[j] < n) {
      places.push_back(ks[j] - 1);
      places.push_back(ks[j]);
    }
  }
  std::sort(places.begin(), places.end());
  long from = 0;
  for (const long place : places) {
    if (place < from) continue;
    std::nth_element(a.begin() + from, a.begin() + place, a.end());
    from = place + 1;
  }
  double* q[3] = {&Q1, &Q2, &Q3};
  for (int j = 0; j < 3; ++j) {
    const long k = ks[j];
    if (n == 1 || k == 0)
      *q[j] = a.front();
    else if (k >= n)
      *q[j] = a.back();
    else
      *q[j] = static_cast<double>(a[k - 1] + (a[k] - a[k - 1]) * fs[j]);
  }
  return true;
}

double ClassPosition(double v, double lo, double b) {
  const double t = (v - lo) / b;
  // The rounding of v, lo and the quotient: a few units of the last place of the larger
  // magnitude, measured in classes; never more than a millionth of a class, so a width near
  // the resolution of the values (1 at 1e15) never moves a value into a class above its own.
  const double tol = std::fmin(1e-9 + 8 * DBL_EPSILON * (std::fabs(v) + std::fabs(lo)) / b, 1e-6);
  return std::floor(t + tol);
}

bool TVector::Histogram(int FirstElem, int LastElem, double FirstBin, double LastBin,
                        double BinWidth, TIntVector& Histo, int& Underflow, int& Overflow,
                        int& MaxCnt) const {
  if (!(BinWidth > 0)) return false;
  const double classes = std::nearbyint(std::fabs(LastBin - FirstBin) / BinWidth);
  if (!(classes <= 500)) return false;
  const int ne = static_cast<int>(classes);
  if (ne != Histo.NrOfElem()) Histo.Resize(ne);
  Histo.Clear();
  Underflow = Overflow = MaxCnt = 0;
  for (int i = FirstElem; i <= LastElem; ++i) {
    const double v = GetElement(i);
    const double k = ClassPosition(v, FirstBin, BinWidth) + 1;
    if (!(k >= 1))
      ++Underflow;
    else if (k > ne || v >= LastBin + BinWidth)
      ++Overflow;
    else {
      const int c = Histo.GetElement(static_cast<int>(k)) + 1;
      Histo.SetElement(static_cast<int>(k), c);
      MaxCnt = std::max(MaxCnt, c);
    }
  }
  return true;
}

void TCurveFit::Init() {
  sumx = sumxq = 0;
  MinX = MinY = 1.7e308;
  MaxX = MaxY = -1.7e308;
  x_.clear();
  y_.clear();
}

void TCurveFit::EnterStatValue(double x, double y) {
  sumx += x;
  sumxq += x * x;
  MinX = std::min(MinX, x);
  MaxX = std::max(MaxX, x);
  MinY = std::min(MinY, y);
  MaxY = std::max(MaxY, y);
  x_.push_back(x);
  y_.push_back(y);
}

double TCurveFit::MeanX() const {
  CheckMath(NumData() > 0, 3);
  return sumx / NumData();
}

double TCurveFit::StdDevX() const {
  const int n = NumData();
  if (n < 2) return 0;
  // Sums about the mean keep the digits that a large common part of the values would cancel.
  long double mean = 0;
  for (double x : x_) mean += x;
  mean /= n;
  long double s = 0;
  for (double x : x_) s += (x - mean) * (x - mean);
  return static_cast<double>(std::sqrt(s / (n - 1)));
}
