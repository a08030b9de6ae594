// The number holders of the statistics and distribution worksheets, in 64-bit doubles:
//   TVector     a growable vector of doubles indexed from 1, with minimum and maximum,
//               quartiles and a histogram over classes of equal width;
//   TIntVector  the same vector of 32-bit integers (the class counts of a histogram);
//   TCurveFit   an accumulator of value pairs (x, y) in entry order with running sums, giving
//               the count, the mean and the sample standard deviation of the x values.
// A vector always has at least one element. Reads outside 1 .. NrOfElem give 0 and writes
// there are ignored; callers rely on both.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// An allocation of a vector failed: "Component "<name>": not enough memory[ on heap]".
class ESDLVectorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class TVectorOf {
 public:
  TVectorOf() : vec_(1, T{}) {}

  // The vector's name in error messages ("" for one made in code).
  std::string Name;
  // Called after every change of size or content.
  std::function<void()> OnChange;

  int NrOfElem() const { return static_cast<int>(vec_.size()); }
  // Resizes to ne when ne is above 0 and differs from the count; otherwise nothing.
  void SetNrOfElem(int ne) {
    if (ne > 0 && ne != NrOfElem()) Resize(ne);
  }
  bool IsEmpty() const { return empty_; }

  // ne equal to the count: true, nothing changes; below 1: false, nothing changes; otherwise the
  // vector takes the new length (elements kept up to the smaller one, new ones 0).
  bool Resize(int ne) {
    if (ne == NrOfElem()) return true;
    if (ne < 1) return false;
    try {
      vec_.resize(static_cast<std::size_t>(ne), T{});
    } catch (const std::bad_alloc&) {
      throw ESDLVectorError("Component \"" + Name + "\": not enough memory");
    }
    Changed();
    return true;
  }
  // Every element 0, IsEmpty true.
  void Clear() {
    std::fill(vec_.begin(), vec_.end(), T{});
    empty_ = true;
    Changed();
  }
  T GetElement(int i) const { return i >= 1 && i <= NrOfElem() ? vec_[i - 1] : T{}; }
  void SetElement(int i, T v) {
    if (i < 1 || i > NrOfElem()) return;
    vec_[i - 1] = v;
    empty_ = false;
    Changed();
  }

 protected:
  std::vector<T> vec_;
  // Clamps a range to 1 .. NrOfElem and orders it.
  void ClampRange(int& low, int& high) const {
    const int n = NrOfElem();
    low = low < 1 ? 1 : (low > n ? n : low);
    high = high < 1 ? 1 : (high > n ? n : high);
    if (high < low) std::swap(low, high);
  }
  void Changed() {
    if (OnChange) OnChange();
  }

 private:
  bool empty_ = true;
};

using TIntVector = TVectorOf<std::int32_t>;

class TVector : public TVectorOf<double> {
 public:
  // The smallest and largest element of the clamped range.
  void MinMax(int LowElem, int HighElem, double& Minimum, double& Maximum) const;
  // The quartiles of the clamped range (Q2 the median): the sorted values a(1..n) read at the
  // positions (n + 1)·p for p = 1/4, 1/2, 3/4, interpolated between neighbours, a(1) below the
  // first and a(n) at or beyond the last. Always true.
  bool Quartiles(int LowElem, int HighElem, double& Q1, double& Q2, double& Q3) const;
  // Counts the elements FirstElem .. LastElem into NE = round(|LastBin - FirstBin| / BinWidth)
  // classes of width BinWidth from FirstBin: class k holds FirstBin + (k-1)·BinWidth <= v <
  // FirstBin + k·BinWidth, the position (v - FirstBin)/BinWidth taken with a tolerance of a
  // few rounding errors, so a value on a class edge opens the class that starts there. Values
  // below FirstBin count in Underflow, values beyond the last class in Overflow; MaxCnt is the
  // largest class count. More than 500 classes (or a width not above 0): false, and nothing is
  // changed.
  bool Histogram(int FirstElem, int LastElem, double FirstBin, double LastBin, double BinWidth,
                 TIntVector& Histo, int& Underflow, int& Overflow, int& MaxCnt) const;
};

// The class of v among classes of width b from lo, counted from 0: the integer part of
// (v - lo)/b, raised across a class edge that v misses by rounding alone. Negative below lo
// (NaN for NaN).
double ClassPosition(double v, double lo, double b);

class TCurveFit {
 public:
  TCurveFit() { Init(); }

  // Empties the store; sums 0; the extremes +-1.7e308.
  void Init();
  // Adds the pair to the sums and the extremes and stores it as pair NumData.
  void EnterStatValue(double x, double y);
  int NumData() const { return static_cast<int>(x_.size()); }
  // The x of pair i (1 .. NumData), else 0.
  double StoredX(int i) const { return i >= 1 && i <= NumData() ? x_[i - 1] : 0; }
  // The mean of the x values; MathFault(3) for an empty store.
  double MeanX() const;
  // The sample standard deviation of the x values, summed about their mean; 0 below two
  // values.
  double StdDevX() const;

  double sumx = 0, sumxq = 0;
  double MinX = 1.7e308, MaxX = -1.7e308, MinY = 1.7e308, MaxY = -1.7e308;

 private:
  std::vector<double> x_, y_;
};
