// The number holders of the statistics and distribution worksheets:
//   TVector     a growable vector of values indexed from 1, with minimum and maximum,
//               quartiles and a histogram over classes of equal width;
//   TIntVector  the same vector of 32-bit integers (the class counts of a histogram);
//   TCurveFit   an accumulator of value pairs (x, y) in entry order, giving the count, the mean
//               and the sample variance and deviation of the x values.
// A vector always has at least one element. Reads outside 1 .. NrOfElem give 0 and writes
// there are ignored; callers rely on both.
//
// Every element is a double, and the statistics of typed values are exact: a value typed as a
// decimal is held as the decimal it writes (TExactList), a quotient or the value of a term with
// functions as a rational, and minimum, maximum, quartiles, classes, mean and variance are
// computed from those exactly; the doubles are their nearest values, for drawing. A value
// written as a double is that double exactly.
//
// Decimals m·10^-k are the fast path: a list of them is brought to one power of ten and
// computed with in whole numbers of 64 bits (sums of 128 and more). A list that holds any other
// value is computed with in rationals, more slowly; those computations take a poll (UPoll.h)
// and give up when it says stop.
#pragma once

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/UExact.h"
#include "core/calc/UPoll.h"

// An allocation of a vector failed: "Component "<name>": not enough memory[ on heap]".
class ESDLVectorError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Values held exactly, indexed from 0. A decimal m·10^-k (|m| below 10^18) is kept as its two
// whole numbers, any other value as a rational with the bound of its rounding (0: exact). A copy
// shares the values until either is changed.
class TExactList {
 public:
  TExactList() : d_(std::make_shared<Data>()) {}

  std::size_t Size() const { return d_->entries.size(); }
  // New values are 0.
  void Resize(std::size_t n);
  void Reserve(std::size_t n);
  void Zero();
  void PushDecimal(std::int64_t m, int k);
  void PushRational(const TTypedValue& v);
  void SetDecimal(std::size_t i, std::int64_t m, int k);
  void SetRational(std::size_t i, const TTypedValue& v);

  mpq_class Value(std::size_t i) const;
  // How far the value it stands for can lie from Value(i) (0 for a typed number).
  Extended Bound(std::size_t i) const;
  bool IsDecimal(std::size_t i) const { return d_->entries[i].k != kOther; }
  // Whether every value is a decimal and so is the fast path.
  bool AllDecimal() const { return d_->others == 0; }
  // Whether any value stands for another within a bound (the value of a term with functions).
  bool AnyBound() const { return d_->bounded != 0; }
  std::int64_t Mantissa(std::size_t i) const { return d_->entries[i].m; }
  int Scale(std::size_t i) const { return d_->entries[i].k; }

  // The smallest power of ten K that makes every value from..to-1 a whole number n_i = v_i·10^K,
  // when all are decimals and every n_i lies within 63 bits; false otherwise. Counts its work
  // against the meter.
  bool CommonScale(std::size_t from, std::size_t to, int& K, TStopMeter& meter) const;
  // n_i for a decimal value at such a K.
  std::int64_t Scaled(std::size_t i, int K) const;

 private:
  static constexpr std::int32_t kOther = INT32_MIN;
  struct Entry {
    std::int64_t m;  // the decimal's whole number, or the index of the rational
    std::int32_t k;  // its power of ten, kOther for a rational
  };
  struct Data {
    std::vector<Entry> entries;
    std::vector<TTypedValue> rationals;
    std::size_t others = 0, bounded = 0;
    // The common scale of all values, once found (every change forgets it).
    mutable bool scaleKnown = false, scaleFits = false;
    mutable int scale = 0;
  };
  Data& Own();
  bool FindCommonScale(std::size_t from, std::size_t to, int& K, TStopMeter& meter) const;
  void Release(Data& d, std::size_t i);
  std::shared_ptr<Data> d_;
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
      Resized();
    } catch (const std::bad_alloc&) {
      throw ESDLVectorError("Component \"" + Name + "\": not enough memory");
    }
    Changed();
    return true;
  }
  // Every element 0, IsEmpty true.
  void Clear() {
    std::fill(vec_.begin(), vec_.end(), T{});
    Cleared();
    empty_ = true;
    Changed();
  }
  T GetElement(int i) const { return i >= 1 && i <= NrOfElem() ? vec_[i - 1] : T{}; }
  void SetElement(int i, T v) {
    if (i < 1 || i > NrOfElem()) return;
    vec_[i - 1] = v;
    Written(i - 1, v);
    empty_ = false;
    Changed();
  }

 protected:
  virtual ~TVectorOf() = default;
  TVectorOf(const TVectorOf&) = default;
  TVectorOf(TVectorOf&&) noexcept = default;
  TVectorOf& operator=(const TVectorOf&) = default;
  TVectorOf& operator=(TVectorOf&&) noexcept = default;

  // What a derived vector keeps beside the elements follows them.
  virtual void Resized() {}
  virtual void Cleared() {}
  virtual void Written(std::size_t, T) {}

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
  void MarkWritten() { empty_ = false; }

 private:
  bool empty_ = true;
};

class TIntVector final : public TVectorOf<std::int32_t> {};

class TCurveFit;

class TVector final : public TVectorOf<double> {
 public:
  // Element i := the decimal m·10^-k (its nearest double as the element), held exactly.
  void SetDecimal(int i, std::int64_t m, int k);
  // Element i := v.q held exactly, standing for a value within v.bound of it.
  void SetRational(int i, const TTypedValue& v);
  // The size of daten and its x values in entry order, exact ones kept exact; false (the vector
  // as it was) when the poll stopped it.
  bool CopyX(const TCurveFit& daten, const TPoll& poll = {});
  // Element i exactly (0 outside 1 .. NrOfElem).
  mpq_class ExactElement(int i) const;

  // The smallest and largest element of the clamped range.
  void MinMax(int LowElem, int HighElem, double& Minimum, double& Maximum) const;
  // The same exactly, each with the bound of its rounding; false when the poll stopped it.
  bool MinMax(int LowElem, int HighElem, TTypedValue& Minimum, TTypedValue& Maximum, const TPoll& poll = {}) const;
  // The quartiles of the clamped range (Q2 the median): the sorted values a(1..n) read at the
  // positions (n + 1)·p for p = 1/4, 1/2, 3/4, interpolated between neighbours, a(1) below the
  // first and a(n) at or beyond the last. True; the exact form false when the poll stopped it.
  bool Quartiles(int LowElem, int HighElem, double& Q1, double& Q2, double& Q3) const;
  bool Quartiles(int LowElem, int HighElem, mpq_class& Q1, mpq_class& Q2, mpq_class& Q3,
                 const TPoll& poll = {}) const;
  // Counts the elements FirstElem .. LastElem into NE = round(|LastBin - FirstBin| / BinWidth)
  // classes of width BinWidth from FirstBin (halves to even): class k holds the values v with
  // FirstBin + (k-1)·BinWidth <= v < FirstBin + k·BinWidth (ClassPosition). Values below
  // FirstBin count in Underflow, values beyond the last class in Overflow; MaxCnt is the
  // largest class count. More than 500 classes (or a width not above 0): false, and nothing is
  // changed; the exact form also false when the poll stopped it (Histo and the counters then
  // hold nothing useful).
  bool Histogram(int FirstElem, int LastElem, double FirstBin, double LastBin, double BinWidth,
                 TIntVector& Histo, int& Underflow, int& Overflow, int& MaxCnt) const;
  bool Histogram(int FirstElem, int LastElem, const mpq_class& FirstBin, const mpq_class& LastBin,
                 const TTypedValue& BinWidth, TIntVector& Histo, int& Underflow, int& Overflow,
                 int& MaxCnt, const TPoll& poll = {}) const;

  // The counts of the elements FirstElem .. LastElem (clamped) in classes 0 .. classes - 1 of
  // width b from lo (ClassPosition) into counts; those below class 0 in Underflow, those beyond
  // the last in Overflow. False when the poll stopped it.
  bool ClassCounts(int FirstElem, int LastElem, const TTypedValue& lo, const TTypedValue& b, int classes,
                   std::vector<int>& counts, int& Underflow, int& Overflow, const TPoll& poll = {}) const;

 protected:
  void Resized() override;
  void Cleared() override;
  void Written(std::size_t i, double v) override;

 private:
  // The exact values: empty while every element is only its double.
  TExactList exact_;
  void MakeExact();
};

// The class of v among classes of width b > 0 from lo, counted from 0: floor((v - lo)/b),
// computed exactly; a value standing for another within its bound (or on an edge formed from
// a lo or b that stand for others) that lies within those bounds below the upper edge of its
// class opens the next class, as a value on an edge does. Beyond the range of int: INT_MAX or
// INT_MIN.
int ClassPosition(const TTypedValue& v, const TTypedValue& lo, const TTypedValue& b);
// The same class as a whole number of any size.
mpz_class ClassIndex(const TTypedValue& v, const TTypedValue& lo, const TTypedValue& b);

class TCurveFit {
 public:
  TCurveFit() { Init(); }

  // Empties the store; sums 0; the extremes +-1.7e308.
  void Init();
  // Adds the pair to the sums and the extremes and stores it as pair NumData; x is that double
  // exactly.
  void EnterStatValue(double x, double y);
  // The same for an x typed as the decimal m·10^-k (its nearest double as x), held exactly.
  void EnterDecimal(std::int64_t m, int k, double y = 0);
  // The same for an x held as v.q, standing for a value within v.bound of it.
  void EnterRational(const TTypedValue& v, double y = 0);
  int NumData() const { return static_cast<int>(x_.size()); }
  // The x of pair i (1 .. NumData), else 0.
  double StoredX(int i) const { return i >= 1 && i <= NumData() ? x_[i - 1] : 0; }
  // Room for n pairs, so that entering them moves none.
  void Reserve(std::size_t n);
  const TExactList& ExactX() const { return exactX_; }
  // The mean of the x values (nearest double); MathFault(3) for an empty store.
  double MeanX() const;
  // The sample standard deviation of the x values (nearest double); 0 below two values.
  double StdDevX() const;
  // The same exactly: false when the poll stopped it. MeanX throws MathFault(3) for an empty
  // store; VarianceX gives 0 below two values, and 0 when the x values may all be one value
  // (every value within its bound of a common one).
  bool MeanX(mpq_class& mean, const TPoll& poll = {}) const;
  bool VarianceX(mpq_class& variance, const TPoll& poll = {}) const;

  double sumx = 0, sumxq = 0;
  double MinX = 1.7e308, MaxX = -1.7e308, MinY = 1.7e308, MaxY = -1.7e308;

 private:
  void Enter(double x, double y);
  std::vector<double> x_, y_;
  TExactList exactX_;
  friend class TVector;
};

// A value typed as a plain decimal: [-]digits[(. or ,)digits][(e or E)[sign]digits], read as
// the evaluator reads it, as m·10^-k with |m| below 10^18 and the smallest k; false for any other
// text (then the evaluator's reading decides), and for more digits or a larger exponent than
// that holds.
bool PlainDecimalValue(std::string_view text, std::int64_t& m, int& k);
// q as such a decimal m·10^-k, when it is one.
bool DecimalValue(const mpq_class& q, std::int64_t& m, int& k);
