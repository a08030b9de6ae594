/*
 * Keeps lists of numbers both as doubles and as exact values, and computes extremes, quartiles,
 * class counts, mean and variance from the exact ones where they exist. TCurveFit collects the
 * values, TVector takes them over with CopyX, and both hold their exact side in a TExactList whose
 * data is shared until one holder writes. The exact computations first look for a common power of
 * ten that turns the range into 64-bit whole numbers, and fall back to GMP rationals when there is
 * none. Rounding to double comes last. The long loops report their work to a meter, and a stop
 * reaches the caller as the result false.
 */
#include "UStatVec.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/calc/MathFault.h"

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// 10^18 is the last power of ten that fits in 64 signed bits, so a shift by more than 18 places
// has no entry here.
constexpr std::int64_t kPow10[19] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};

// The powers of ten a decimal may carry on the fast path.
constexpr int kMinScale = -40, kMaxScale = 60;

mpz_class PowerOfTen(unsigned long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return p;
}

// Gives m·10^-k: m = 125, k = 2 is 125/100, reduced to 5/4, and k = -3 is 125000. GMP expects
// fractions in lowest terms, hence the canonicalize.
mpq_class Decimal(std::int64_t m, int k) {
  if (k >= 0) {
    mpq_class q(mpz_class(static_cast<long>(m)), PowerOfTen(static_cast<unsigned long>(k)));
    q.canonicalize();
    return q;
  }
  return mpq_class(mpz_class(static_cast<long>(m)) * PowerOfTen(static_cast<unsigned long>(-k)));
}

mpz_class Wide(i128 v) {
  const bool negative = v < 0;
  // Negated as an unsigned number, so that even the smallest 128-bit value has a magnitude; the
  // two 64-bit halves are then joined.
  u128 u = negative ? static_cast<u128>(0) - static_cast<u128>(v) : static_cast<u128>(v);
  const auto low = static_cast<unsigned long>(u), high = static_cast<unsigned long>(u >> 64);
  mpz_class z = high;
  z <<= 64;
  z += low;
  return negative ? mpz_class(-z) : z;
}

// The nearest double of m·10^-k.
double DecimalDouble(std::int64_t m, int k) {
  // Whole numbers below 2^53 and powers of ten up to 10^22 are exact as doubles.
  constexpr std::int64_t exactInDouble = std::int64_t{1} << 53;
  static constexpr double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (m > -exactInDouble && m < exactInDouble && k >= -22 && k <= 22) {
    // Both factors are exact doubles: one rounding.
    return k >= 0 ? static_cast<double>(m) / powers[k] : static_cast<double>(m) * powers[-k];
  }
  // Otherwise the number is written as text, such as 125e-30 for m = 125, k = 30, and from_chars
  // rounds it once; multiplying by an inexact power would round twice.
  char buf[48];
  auto r = std::to_chars(buf, buf + 24, m);
  *r.ptr++ = 'e';
  r = std::to_chars(r.ptr, buf + sizeof buf, -k);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

// The work of one operation on rationals, counted against the poll (UPoll.h): some times that of
// a character read.
constexpr std::size_t kRationalWork = 8;

// floor(a / d) for d > 0.
i128 FloorDiv(i128 a, std::int64_t d) {
  // Most of the work of a 128-bit division is saved when a fits in 64 bits. Division truncates
  // towards zero, so a negative quotient with a remainder goes one down: -7 / 2 gives -3, then -4.
  if (a >= INT64_MIN && a <= INT64_MAX) {
    const auto s = static_cast<std::int64_t>(a);
    std::int64_t q = s / d;
    if (s % d != 0 && s < 0) --q;
    return q;
  }
  i128 q = a / d;
  if (a % d != 0 && a < 0) --q;
  return q;
}

// Clamping keeps a far-off class index on its side, so it still counts as underflow or overflow
// instead of wrapping into a valid class.
int ClampToInt(i128 c) { return c > INT_MAX ? INT_MAX : (c < INT_MIN ? INT_MIN : static_cast<int>(c)); }

int ClampToInt(const mpz_class& c) {
  if (c > INT_MAX) return INT_MAX;
  if (c < INT_MIN) return INT_MIN;
  return static_cast<int>(c.get_si());
}

// Infinity has no rational form, so a bound that is not finite counts as 0 here; VarianceX tests
// for it beforehand.
mpq_class BoundRational(Extended b) { return std::isfinite(b) && b > 0 ? ExtendedRational(b) : mpq_class(0); }

// The quartile places of n sorted values: k (1-based, 0 below the first) and r with the
// position (n + 1)·(j + 1)/4 = k + r/4.
struct TQuartilePlace {
  long k;
  int r;
};
void QuartilePlaces(long n, TQuartilePlace (&places)[3]) {
  for (int j = 0; j < 3; ++j) {
    // For n = 10 the products are 11, 22 and 33, giving the places 2 + 3/4, 5 + 2/4 and 8 + 1/4.
    const long p = (n + 1) * (j + 1);
    places[j] = {p / 4, static_cast<int>(p % 4)};
  }
}

// Puts into place every element the quartiles read: each place selected in ascending order, each
// from the part above the one before (linear, where sorting all is not).
template <class T, class Less>
void SelectQuartilePlaces(std::vector<T>& a, const TQuartilePlace (&q)[3], Less less) {
  const long n = static_cast<long>(a.size());
  // The first and last places are always included, because a quartile outside the list is read
  // from the smallest or largest element.
  std::vector<long> places{0, n - 1};
  for (const TQuartilePlace& p : q)
    if (p.k >= 1 && p.k < n) {
      // Interpolation needs both neighbours, the 1-based elements k and k + 1, which are k - 1 and
      // k counted from 0.
      places.push_back(p.k - 1);
      places.push_back(p.k);
    }
  std::sort(places.begin(), places.end());
  long from = 0;
  for (const long place : places) {
    // Neighbouring quartiles can ask for the same place; it is already settled when from has moved
    // past it.
    if (place < from) continue;
    // Afterwards nothing behind this place is smaller than it, so the next selection may leave out
    // all that lies before. This holds only because the places ascend.
    std::nth_element(a.begin() + from, a.begin() + place, a.end(), less);
    from = place + 1;
  }
}

}  // namespace

// ---- TExactList ----

TExactList::Data& TExactList::Own() {
  // Every change to existing data passes through here: shared data is copied first, so other
  // holders keep their values, and the remembered scale is dropped because the change may make it
  // wrong.
  if (d_.use_count() > 1) d_ = std::make_shared<Data>(*d_);
  d_->scaleKnown = false;
  return *d_;
}

void TExactList::Resize(std::size_t n) {
  // Emptying takes new data instead of copying shared data only to discard it.
  if (n == 0) {
    d_ = std::make_shared<Data>();
    return;
  }
  Data& d = Own();
  // Entries about to be cut off must leave the counts of rationals and bounds first.
  for (std::size_t i = n; i < d.entries.size(); ++i) Release(d, i);
  d.entries.resize(n, Entry{0, 0});
  // Stored rationals are addressed by index, so they can be dropped only when no entry refers to
  // them any more; until then unused ones stay.
  if (d.others == 0) d.rationals.clear();
}

void TExactList::Reserve(std::size_t n) { Own().entries.reserve(n); }

void TExactList::Zero() {
  const std::size_t n = Size();
  d_ = std::make_shared<Data>();
  d_->entries.assign(n, Entry{0, 0});
}

void TExactList::Release(Data& d, std::size_t i) {
  // Only the counts change. The entry and its stored rational stay as they are, which SetRational
  // relies on to find the place again.
  if (d.entries[i].k != kOther) return;
  if (d.rationals[static_cast<std::size_t>(d.entries[i].m)].bound != 0) --d.bounded;
  --d.others;
}

void TExactList::PushDecimal(std::int64_t m, int k) { Own().entries.push_back({m, k}); }

void TExactList::PushRational(const TTypedValue& v) {
  Data& d = Own();
  // For a rational, k holds the mark kOther and m the index of the value in rationals. The index
  // is taken before the value is appended.
  d.entries.push_back({static_cast<std::int64_t>(d.rationals.size()), kOther});
  d.rationals.push_back(v);
  ++d.others;
  if (v.bound != 0) ++d.bounded;
}

void TExactList::SetDecimal(std::size_t i, std::int64_t m, int k) {
  Data& d = Own();
  Release(d, i);
  d.entries[i] = {m, k};
}

void TExactList::SetRational(std::size_t i, const TTypedValue& v) {
  Data& d = Own();
  Release(d, i);
  // Release left the old entry readable, so repeated writes of rationals to one element reuse one
  // slot instead of growing the store.
  if (d.entries[i].k == kOther) {  // its place is taken again
    d.rationals[static_cast<std::size_t>(d.entries[i].m)] = v;
  } else {
    d.entries[i] = {static_cast<std::int64_t>(d.rationals.size()), kOther};
    d.rationals.push_back(v);
  }
  ++d.others;
  if (v.bound != 0) ++d.bounded;
}

mpq_class TExactList::Value(std::size_t i) const {
  const Entry& e = d_->entries[i];
  if (e.k == kOther) return d_->rationals[static_cast<std::size_t>(e.m)].q;
  return Decimal(e.m, e.k);
}

Extended TExactList::Bound(std::size_t i) const {
  const Entry& e = d_->entries[i];
  // A decimal entry is exact, so its bound is 0.
  return e.k == kOther ? d_->rationals[static_cast<std::size_t>(e.m)].bound : 0;
}

bool TExactList::CommonScale(std::size_t from, std::size_t to, int& K, TStopMeter& meter) const {
  if (!AllDecimal()) return false;
  // Only the scale of the whole list is remembered; a part of it may allow a smaller one and is
  // searched anew. If the meter stops the search, nothing is remembered.
  const bool whole = from == 0 && to == Size();
  if (whole && d_->scaleKnown) {
    K = d_->scale;
    return d_->scaleFits;
  }
  const bool fits = FindCommonScale(from, to, K, meter);
  if (whole) {
    d_->scale = K;
    d_->scaleFits = fits;
    d_->scaleKnown = true;
  }
  return fits;
}

bool TExactList::FindCommonScale(std::size_t from, std::size_t to, int& K, TStopMeter& meter) const {
  const std::vector<Entry>& entries = d_->entries;
  K = INT_MIN;
  for (std::size_t i = from; i < to; ++i) {
    meter.Add(1);
    // The largest k wins: 1.5 (15, k = 1) and 0.25 (25, k = 2) get K = 2 and become 150 and 25.
    // Zeros fit any scale and have no say.
    if (entries[i].m != 0) K = std::max(K, entries[i].k);
  }
  if (K == INT_MIN) K = 0;
  // |m|·10^(K-k) must stay below 2^63.
  static const auto limits = [] {
    // Comparing with the limit divided beforehand tests the product without forming it, so the
    // test itself cannot overflow.
    std::array<std::int64_t, 19> l{};
    for (int d = 0; d <= 18; ++d) l[static_cast<std::size_t>(d)] = INT64_MAX / kPow10[d];
    return l;
  }();
  for (std::size_t i = from; i < to; ++i) {
    meter.Add(1);
    const Entry& e = entries[i];
    if (e.m == 0) continue;
    const int d = K - e.k;
    // No entry of the power table reaches that far. d is never negative, since K is the largest k
    // of the non-zero entries.
    if (d > 18) return false;
    const std::int64_t a = e.m < 0 ? -e.m : e.m;
    if (a > limits[static_cast<std::size_t>(d)]) return false;
  }
  return true;
}

std::int64_t TExactList::Scaled(std::size_t i, int K) const {
  const Entry& e = d_->entries[i];
  // K must come from a CommonScale that succeeded for a range with this element, otherwise the
  // product may overflow. Zero is taken out first because its k took no part in the search and K -
  // k may lie outside the table.
  return e.m == 0 ? 0 : e.m * kPow10[K - e.k];
}

// ---- Reading ----

bool PlainDecimalValue(std::string_view text, std::int64_t& m, int& k) {
  // Reads an optional minus, digits, an optional point or comma with digits, and an optional
  // exponent. For "-12,50e1" the digits are 1250 with scale 2 - 1 = 1; dropping the zero gives m =
  // -125, k = 0. On false m and k are left as they were.
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = i < n && text[i] == '-';
  if (negative) ++i;
  std::uint64_t digits = 0;
  int significant = 0, fraction = 0;
  auto readDigits = [&](bool afterPoint) {
    const std::size_t start = i;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      const int d = text[i] - '0';
      // Leading zeros do not use up the 18 digits that surely fit in 64 bits: 0.00012 counts two.
      // They still count as decimal places below.
      if (significant > 0 || d != 0) {
        if (++significant > 18) return false;
        digits = digits * 10 + static_cast<unsigned>(d);
      }
      if (afterPoint) ++fraction;
    }
    return i > start;
  };
  if (!readDigits(false)) return false;
  if (i < n && (text[i] == '.' || text[i] == ',')) {
    ++i;
    if (!readDigits(true)) return false;
  }
  int exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
    const std::size_t start = i;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      // Stops long before the exponent could overflow an int.
      if (exponent > 1000) return false;
    }
    if (i == start) return false;
    if (minus) exponent = -exponent;
  }
  if (i != n) return false;
  // Zero has one form whatever its places or exponent; it also must not reach the loop below,
  // which would never end for it.
  if (digits == 0) {
    m = 0;
    k = 0;
    return true;
  }
  int scale = fraction - exponent;
  // Dropping trailing zeros gives 2.5 and 2.50 the same pair (25, 1) and keeps the scale as small
  // as possible, which helps a common scale to fit.
  while (digits % 10 == 0) {
    digits /= 10;
    --scale;
  }
  if (scale < kMinScale || scale > kMaxScale) return false;
  m = negative ? -static_cast<std::int64_t>(digits) : static_cast<std::int64_t>(digits);
  k = scale;
  return true;
}

bool DecimalValue(const mpq_class& q, std::int64_t& m, int& k) {
  if (sgn(q) == 0) {
    m = 0;
    k = 0;
    return true;
  }
  // The denominator must be 2^a·5^b: then q·10^max(a, b) is whole.
  mpz_class d = q.get_den();
  // For 3/40 the denominator is 2³·5, so the scale is 3 and the numerator 3·1000/40 = 75, which
  // gives m = 75, k = 3. The fraction must be in lowest terms, or a factor shared with the
  // numerator could be taken for a foreign one.
  const auto twos = static_cast<long>(mpz_scan1(d.get_mpz_t(), 0));
  d >>= static_cast<unsigned long>(twos);
  long fives = 0;
  // The limit ends the loop early for a denominator with more fives than the accepted scale
  // allows.
  while (mpz_divisible_ui_p(d.get_mpz_t(), 5) && fives <= kMaxScale) {
    d /= 5;
    ++fives;
  }
  // Another prime factor, as in 1/3, means that no finite decimal exists.
  if (d != 1) return false;
  long scale = std::max(twos, fives);
  if (scale > kMaxScale) return false;
  mpz_class n = q.get_num() * PowerOfTen(static_cast<unsigned long>(scale)) / q.get_den();
  // Whole numbers shed their zeros into a negative scale: 1200 becomes m = 12, k = -2.
  while (scale > kMinScale && mpz_divisible_ui_p(n.get_mpz_t(), 10)) {
    n /= 10;
    --scale;
  }
  // Fewer than 19 digits, so the conversion to 64 bits below loses nothing.
  if (scale < kMinScale || abs(n) >= kPow10[18]) return false;
  m = n.get_si();
  k = static_cast<int>(scale);
  return true;
}

// ---- TVector ----

void TVector::MakeExact() {
  // The exact list is either empty, when only doubles are held, or as long as the vector. Built
  // here from the doubles, it takes each one's exact binary value, so 0.1 does not become one
  // tenth.
  if (exact_.Size() == vec_.size()) return;
  exact_.Resize(0);
  for (double v : vec_) {
    if (v == 0)
      exact_.PushDecimal(0, 0);
    else
      exact_.PushRational({ExtendedRational(v), 0});
  }
}

void TVector::Resized() {
  // An empty exact list stays empty: it is built only when an exact value is set or copied in.
  if (exact_.Size() != 0) exact_.Resize(vec_.size());
}

void TVector::Cleared() {
  if (exact_.Size() != 0) exact_.Zero();
}

void TVector::Written(std::size_t i, double v) {
  // i counts from 0 here, unlike in the setters below. The element is replaced on the exact side
  // too, or the statistics would go on using the old value.
  if (exact_.Size() != 0) exact_.SetRational(i, {ExtendedRational(v), 0});
}

void TVector::SetDecimal(int i, std::int64_t m, int k) {
  if (i < 1 || i > NrOfElem()) return;
  // The exact list must have a place for the element before it can be set. An index outside the
  // vector was ignored above.
  MakeExact();
  vec_[i - 1] = DecimalDouble(m, k);
  exact_.SetDecimal(static_cast<std::size_t>(i - 1), m, k);
  MarkWritten();
  Changed();
}

void TVector::SetRational(int i, const TTypedValue& v) {
  if (i < 1 || i > NrOfElem()) return;
  MakeExact();
  // The double is only the rounded view; v keeps the exact value together with its bound.
  vec_[i - 1] = static_cast<double>(ToExtended(v.q));
  exact_.SetRational(static_cast<std::size_t>(i - 1), v);
  MarkWritten();
  Changed();
}

bool TVector::CopyX(const TCurveFit& daten, const TPoll& poll) {
  const std::size_t n = daten.x_.size();
  if (n < 1) {
    Clear();
    return true;
  }
  // The doubles a part at a time (a million of them take a while to come into memory), the
  // exact values shared.
  std::vector<double> x;
  // Filled aside and moved in at the end, so that a stop leaves the vector with its old content.
  x.reserve(n);
  TPollMeter meter(poll);
  for (std::size_t i = 0; i < n; ++i) {
    if (meter.Add(1)) return false;
    x.push_back(daten.x_[i]);
  }
  vec_ = std::move(x);
  // Both lists refer to the same data now; the first write on either side makes its own copy.
  exact_ = daten.exactX_;
  MarkWritten();
  Changed();
  return true;
}

mpq_class TVector::ExactElement(int i) const {
  if (i < 1 || i > NrOfElem()) return 0;
  return exact_.Size() != 0 ? exact_.Value(static_cast<std::size_t>(i - 1)) : ExtendedRational(vec_[i - 1]);
}

void TVector::MinMax(int LowElem, int HighElem, double& Minimum, double& Maximum) const {
  // With exact values the extremes are found among them and rounded afterwards, so the doubles
  // cannot disagree with the exact overload.
  if (exact_.Size() != 0) {
    TTypedValue lo, hi;
    MinMax(LowElem, HighElem, lo, hi);
    Minimum = static_cast<double>(ToExtended(lo.q));
    Maximum = static_cast<double>(ToExtended(hi.q));
    return;
  }
  Minimum = 1.7e308;
  Maximum = -1.7e308;
  ClampRange(LowElem, HighElem);
  for (int i = LowElem; i <= HighElem; ++i) {
    const double x = vec_[i - 1];
    if (!(x >= Minimum)) Minimum = x;
    if (x > Maximum) Maximum = x;
  }
}

bool TVector::MinMax(int LowElem, int HighElem, TTypedValue& Minimum, TTypedValue& Maximum,
                     const TPoll& poll) const {
  ClampRange(LowElem, HighElem);
  const auto from = static_cast<std::size_t>(LowElem - 1), to = static_cast<std::size_t>(HighElem);
  if (exact_.Size() == 0) {
    double lo = vec_[from], hi = vec_[from];
    for (std::size_t i = from; i < to; ++i) {
      lo = std::min(lo, vec_[i]);
      hi = std::max(hi, vec_[i]);
    }
    Minimum = {ExtendedRational(lo), 0};
    Maximum = {ExtendedRational(hi), 0};
    return true;
  }
  std::size_t lo = from, hi = from;
  TStopMeter meter(poll);
  try {
    int K = 0;
    // At a common scale the order of the whole numbers is the order of the values, which spares a
    // rational comparison for each element.
    if (exact_.CommonScale(from, to, K, meter)) {
      std::int64_t nlo = exact_.Scaled(from, K), nhi = nlo;
      for (std::size_t i = from; i < to; ++i) {
        meter.Add(1);
        const std::int64_t v = exact_.Scaled(i, K);
        // The position is kept, not just the value, because the bound of that element is wanted as
        // well. Of equal values the first one stays.
        if (v < nlo) nlo = v, lo = i;
        if (v > nhi) nhi = v, hi = i;
      }
    } else {
      mpq_class vlo = exact_.Value(from), vhi = vlo;
      for (std::size_t i = from + 1; i < to; ++i) {
        meter.Add(kRationalWork);
        const mpq_class v = exact_.Value(i);
        if (v < vlo) vlo = v, lo = i;
        if (v > vhi) vhi = v, hi = i;
      }
    }
  } catch (const TPollStopped&) {
    return false;
  }
  // Set only after a complete pass; after a stop both results are unchanged.
  Minimum = {exact_.Value(lo), exact_.Bound(lo)};
  Maximum = {exact_.Value(hi), exact_.Bound(hi)};
  return true;
}

bool TVector::Quartiles(int LowElem, int HighElem, double& Q1, double& Q2, double& Q3) const {
  if (exact_.Size() != 0) {
    mpq_class q1, q2, q3;
    Quartiles(LowElem, HighElem, q1, q2, q3);
    Q1 = static_cast<double>(ToExtended(q1));
    Q2 = static_cast<double>(ToExtended(q2));
    Q3 = static_cast<double>(ToExtended(q3));
    return true;
  }
  ClampRange(LowElem, HighElem);
  std::vector<double> a;
  try {
    // Selecting reorders the elements, so it works on a copy of the range.
    a.assign(vec_.begin() + (LowElem - 1), vec_.begin() + HighElem);
  } catch (const std::bad_alloc&) {
    throw ESDLVectorError("Component \"" + Name + "\": not enough memory on heap");
  }
  TQuartilePlace places[3];
  QuartilePlaces(static_cast<long>(a.size()), places);
  SelectQuartilePlaces(a, places, std::less<double>());
  const long n = static_cast<long>(a.size());
  double* q[3] = {&Q1, &Q2, &Q3};
  // For 1, 2, 3, 4 the places are 1 + 1/4, 2 + 2/4 and 3 + 3/4, so the quartiles are 1.25, 2.5 and
  // 3.75. A place before the first or past the last element takes that element itself.
  for (int j = 0; j < 3; ++j) {
    const long k = places[j].k;
    if (n == 1 || k == 0)
      *q[j] = a.front();
    else if (k >= n)
      *q[j] = a.back();
    else
      *q[j] = static_cast<double>(a[k - 1] + (static_cast<long double>(a[k]) - a[k - 1]) * places[j].r / 4);
  }
  return true;
}

bool TVector::Quartiles(int LowElem, int HighElem, mpq_class& Q1, mpq_class& Q2, mpq_class& Q3,
                        const TPoll& poll) const {
  ClampRange(LowElem, HighElem);
  const auto from = static_cast<std::size_t>(LowElem - 1), to = static_cast<std::size_t>(HighElem);
  const long n = HighElem - LowElem + 1;
  TQuartilePlace places[3];
  QuartilePlaces(n, places);
  mpq_class* q[3] = {&Q1, &Q2, &Q3};
  // The quartile j from the sorted a(1..n) as a function of the place (0-based).
  auto read = [&](auto at) {
    // Shared by both ways below, which differ only in how an element is turned into a rational. It
    // may run only after the places have been selected, since other elements are not in order.
    for (int j = 0; j < 3; ++j) {
      const long k = places[j].k;
      if (n == 1 || k == 0)
        *q[j] = at(0);
      else if (k >= n)
        *q[j] = at(n - 1);
      else
        *q[j] = at(k - 1) + (at(k) - at(k - 1)) * mpq_class(places[j].r) / 4;
    }
  };
  TStopMeter meter(poll);
  int K = 0;
  try {
    if (exact_.Size() != 0 && exact_.CommonScale(from, to, K, meter)) {
      // The whole numbers a part at a time, then the places selected.
      std::vector<std::int64_t> scaled;
      scaled.reserve(to - from);
      for (std::size_t i = from; i < to; ++i) {
        meter.Add(1);
        scaled.push_back(exact_.Scaled(i, K));
      }
      SelectQuartilePlaces(scaled, places, [&](std::int64_t x, std::int64_t y) {
        // Comparisons are counted too, so a stop can leave the selection halfway; only the scratch
        // copy is disturbed, and the quartiles have not been written yet.
        meter.Add(1);
        return x < y;
      });
      // One of the two powers is always 1: for K = 2 the element is divided by 100, for K = -2
      // multiplied by 100.
      const mpz_class unit = PowerOfTen(static_cast<unsigned long>(std::max(K, 0)));
      const mpz_class big = PowerOfTen(static_cast<unsigned long>(std::max(-K, 0)));
      read([&](long i) {
        mpq_class v(mpz_class(static_cast<long>(scaled[static_cast<std::size_t>(i)])) * big, unit);
        v.canonicalize();
        return v;
      });
      return true;
    }
    // Also the way for a vector without exact values, whose doubles ExactElement converts one by
    // one.
    std::vector<mpq_class> a;
    a.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
      meter.Add(kRationalWork);
      a.push_back(ExactElement(static_cast<int>(i) + 1));
    }
    SelectQuartilePlaces(a, places, [&](const mpq_class& x, const mpq_class& y) {
      meter.Add(kRationalWork);
      return x < y;
    });
    read([&](long i) { return a[static_cast<std::size_t>(i)]; });
    return true;
  } catch (const std::bad_alloc&) {
    throw ESDLVectorError("Component \"" + Name + "\": not enough memory on heap");
  } catch (const TPollStopped&) {
    return false;
  }
}

int ClassPosition(const TTypedValue& v, const TTypedValue& lo, const TTypedValue& b) {
  return ClampToInt(ClassIndex(v, lo, b));
}

mpz_class ClassIndex(const TTypedValue& v, const TTypedValue& lo, const TTypedValue& b) {
  // Class c reaches from lo + c·b up to, but not including, lo + (c+1)·b, so a value on an edge
  // belongs to the upper class. b must not be zero.
  const mpq_class t = (v.q - lo.q) / b.q;
  mpz_class c;
  mpz_fdiv_q(c.get_mpz_t(), t.get_num_mpz_t(), t.get_den_mpz_t());
  if (v.bound != 0 || lo.bound != 0 || b.bound != 0) {
    const mpz_class next = c + 1;
    // A value that may have been rounded to just below an edge moves up one class. The bound of b
    // counts once for each width up to that edge. With lo = 0, b = 1 and v = 2.999999 known to
    // 0.00001, c is 2, the gap of 0.000001 lies within the bound, and the class becomes 3.
    const mpq_class gap = lo.q + mpq_class(next) * b.q - v.q;
    const mpq_class within =
        BoundRational(v.bound) + BoundRational(lo.bound) + mpq_class(abs(next)) * BoundRational(b.bound);
    if (gap <= within) c = next;
  }
  return c;
}

bool TVector::ClassCounts(int FirstElem, int LastElem, const TTypedValue& lo, const TTypedValue& b, int classes,
                          std::vector<int>& counts, int& Underflow, int& Overflow, const TPoll& poll) const {
  ClampRange(FirstElem, LastElem);
  const auto from = static_cast<std::size_t>(FirstElem - 1), to = static_cast<std::size_t>(LastElem);
  counts.assign(static_cast<std::size_t>(std::max(classes, 0)), 0);
  Underflow = Overflow = 0;
  auto count = [&](i128 c) {
    if (c < 0)
      ++Underflow;
    else if (c >= classes)
      ++Overflow;
    else
      ++counts[static_cast<std::size_t>(c)];
  };
  TStopMeter meter(poll);
  try {
    int K = 0;
    // Whole-number arithmetic has no place for bounds, so lo and b must be exact; the decimals of
    // the list are.
    if (exact_.Size() != 0 && lo.bound == 0 && b.bound == 0 && exact_.CommonScale(from, to, K, meter)) {
      // (v - lo)/b = (n·P - Q)/D with v = n/10^K, lo = a1/a2, b = b1/b2: P = a2·b2,
      // Q = a1·b2·10^K, D = a2·b1·10^K.
      const mpz_class tenK = PowerOfTen(static_cast<unsigned long>(std::max(K, 0)));
      // For a negative K the power of ten moves to P, so that all three factors stay whole.
      const mpz_class tenMinusK = PowerOfTen(static_cast<unsigned long>(std::max(-K, 0)));
      const mpz_class P = lo.q.get_den() * b.q.get_den() * tenMinusK;
      const mpz_class Q = lo.q.get_num() * b.q.get_den() * tenK;
      const mpz_class D = lo.q.get_den() * b.q.get_num() * tenK;
      // For v = 1.5, lo = 1/2 and b = 1/4, K is 1, n = 15, P = 8, Q = 40 and D = 20, which gives
      // class (120 - 40)/20 = 4. If a factor needs more than 64 bits, the slower loop below counts
      // instead; nothing has been counted by then.
      if (P.fits_slong_p() && Q.fits_slong_p() && D.fits_slong_p() && D > 0) {
        const std::int64_t p = P.get_si(), q = Q.get_si(), d = D.get_si();
        for (std::size_t i = from; i < to; ++i) {
          meter.Add(1);
          // Both factors are below 2^63 in magnitude, so product and difference fit in 128 bits.
          count(FloorDiv(static_cast<i128>(exact_.Scaled(i, K)) * p - q, d));
        }
        return true;
      }
    }
    for (std::size_t i = from; i < to; ++i) {
      meter.Add(kRationalWork);
      const TTypedValue v{ExactElement(static_cast<int>(i) + 1),
                          exact_.Size() != 0 ? exact_.Bound(i) : Extended{0}};
      count(ClassPosition(v, lo, b));
    }
  } catch (const TPollStopped&) {
    // The counts are incomplete at this point and must not be used.
    return false;
  }
  return true;
}

bool TVector::Histogram(int FirstElem, int LastElem, double FirstBin, double LastBin, double BinWidth,
                        TIntVector& Histo, int& Underflow, int& Overflow, int& MaxCnt) const {
  // Written as a negation so that a width that is not a number is refused as well; infinities have
  // no rational form.
  if (!(BinWidth > 0) || !std::isfinite(FirstBin) || !std::isfinite(LastBin) || !std::isfinite(BinWidth))
    return false;
  return Histogram(FirstElem, LastElem, ExtendedRational(FirstBin), ExtendedRational(LastBin),
                   {ExtendedRational(BinWidth), 0}, Histo, Underflow, Overflow, MaxCnt);
}

bool TVector::Histogram(int FirstElem, int LastElem, const mpq_class& FirstBin, const mpq_class& LastBin,
                        const TTypedValue& BinWidth, TIntVector& Histo, int& Underflow, int& Overflow,
                        int& MaxCnt, const TPoll& poll) const {
  if (sgn(BinWidth.q) <= 0) return false;
  // NE: |LastBin - FirstBin| / BinWidth to the nearest whole number, halves to even.
  const mpq_class t = abs(LastBin - FirstBin) / BinWidth.q;
  mpz_class ne;
  mpz_fdiv_q(ne.get_mpz_t(), t.get_num_mpz_t(), t.get_den_mpz_t());
  const mpq_class rest = t - mpq_class(ne);
  // From 0 to 10 with width 4, t is 2.5 and the even 2 stays; with width 3, 3.33 gives 3. Fewer
  // classes than the span needs leave the rest to the overflow.
  if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && mpz_odd_p(ne.get_mpz_t()))) ++ne;
  if (ne > 500) return false;
  const int classes = static_cast<int>(ne.get_si());
  // The elements FirstElem .. LastElem as they stand (outside the vector they read 0).
  const int first = std::max(FirstElem, 1), last = std::min(LastElem, NrOfElem());
  // Counted in local variables, so that a stop leaves the caller's histogram and totals unchanged.
  std::vector<int> counts(static_cast<std::size_t>(classes), 0);
  int under = 0, over = 0;
  if (last >= first && !ClassCounts(first, last, {FirstBin, 0}, BinWidth, classes, counts, under, over, poll))
    return false;
  if (LastElem >= FirstElem) {
    // A range of 1 to 8 on a vector of 5 elements adds 3 zeros, which all fall into the same class
    // and are added at once.
    const int zeros = (LastElem - FirstElem + 1) - std::max(0, last - first + 1);
    if (zeros > 0) {
      const int c = ClassPosition({0, 0}, {FirstBin, 0}, BinWidth);
      if (c < 0)
        under += zeros;
      else if (c >= classes)
        over += zeros;
      else
        counts[static_cast<std::size_t>(c)] += zeros;
    }
  }
  if (classes != Histo.NrOfElem()) Histo.Resize(classes);
  Histo.Clear();
  Underflow = under;
  Overflow = over;
  MaxCnt = 0;
  for (int k = 1; k <= classes; ++k) {
    const int c = counts[static_cast<std::size_t>(k - 1)];
    if (c != 0) Histo.SetElement(k, c);
    MaxCnt = std::max(MaxCnt, c);
  }
  return true;
}

// ---- TCurveFit ----

void TCurveFit::Init() {
  sumx = sumxq = 0;
  // The extremes start crossed, so that the first value entered replaces both.
  MinX = MinY = 1.7e308;
  MaxX = MaxY = -1.7e308;
  x_.clear();
  y_.clear();
  exactX_.Resize(0);
}

void TCurveFit::Reserve(std::size_t n) {
  x_.reserve(n);
  y_.reserve(n);
  exactX_.Reserve(n);
}

// Keeps sums, extremes and the doubles only. Each of the three entering methods below adds one
// exact value after it, which keeps x_ and exactX_ the same length; MeanX and VarianceX index both
// by the same n.
void TCurveFit::Enter(double x, double y) {
  sumx += x;
  sumxq += x * x;
  MinX = std::min(MinX, x);
  MaxX = std::max(MaxX, x);
  MinY = std::min(MinY, y);
  MaxY = std::max(MaxY, y);
  x_.push_back(x);
  y_.push_back(y);
}

void TCurveFit::EnterStatValue(double x, double y) {
  Enter(x, y);
  exactX_.PushRational({ExtendedRational(x), 0});
}

void TCurveFit::EnterDecimal(std::int64_t m, int k, double y) {
  Enter(DecimalDouble(m, k), y);
  exactX_.PushDecimal(m, k);
}

void TCurveFit::EnterRational(const TTypedValue& v, double y) {
  Enter(static_cast<double>(ToExtended(v.q)), y);
  exactX_.PushRational(v);
}

bool TCurveFit::MeanX(mpq_class& mean, const TPoll& poll) const {
  const std::size_t n = x_.size();
  // Tested before anything else, as the sum is divided by n.
  CheckMath(n > 0, 3);
  TStopMeter meter(poll);
  try {
    int K = 0;
    if (exactX_.CommonScale(0, n, K, meter)) {
      // Each whole number is below 2^63, so 128 bits hold the sum of any list that fits in memory.
      // For 1.5 and 0.25 it is 150 + 25 = 175; divided by 2 and then by 10^2 this is 0.875.
      i128 s = 0;
      for (std::size_t i = 0; i < n; ++i) {
        meter.Add(1);
        s += exactX_.Scaled(i, K);
      }
      mean = mpq_class(Wide(s), mpz_class(static_cast<unsigned long>(n)));
      mean.canonicalize();
      if (K >= 0)
        mean /= PowerOfTen(static_cast<unsigned long>(K));
      else
        mean *= PowerOfTen(static_cast<unsigned long>(-K));
      return true;
    }
    mpq_class s = 0;
    for (std::size_t i = 0; i < n; ++i) {
      meter.Add(kRationalWork);
      s += exactX_.Value(i);
    }
    mean = s / static_cast<unsigned long>(n);
  } catch (const TPollStopped&) {
    return false;
  }
  return true;
}

bool TCurveFit::VarianceX(mpq_class& variance, const TPoll& poll) const {
  const std::size_t n = x_.size();
  // Fewer than two values have the variance 0. After a stop the result is 0 as well, so the
  // returned flag has to be looked at.
  variance = 0;
  if (n < 2) return true;
  TStopMeter meter(poll);
  try {
    int K = 0;
    if (exactX_.CommonScale(0, n, K, meter)) {
      // The sums of the whole numbers and of their squares (up to 2^126 each: 192 bits).
      i128 sum = 0;
      u128 low = 0;
      std::uint64_t high = 0;
      for (std::size_t i = 0; i < n; ++i) {
        meter.Add(1);
        const std::int64_t v = exactX_.Scaled(i, K);
        sum += v;
        const u128 a = static_cast<u128>(v < 0 ? -static_cast<i128>(v) : static_cast<i128>(v));
        const u128 sq = a * a, t = low + sq;
        // An unsigned sum smaller than one of its summands has wrapped; the carry goes into the
        // upper 64 bits.
        if (t < low) ++high;
        low = t;
      }
      // The sum of squares is put together from its three 64-bit parts, highest first.
      mpz_class s1 = Wide(sum), s2 = static_cast<unsigned long>(high), unit2 = 1;  // unit2 = 10^2K
      s2 <<= 64;
      s2 += static_cast<unsigned long>(low >> 64);
      s2 <<= 64;
      s2 += static_cast<unsigned long>(low);
      if (K >= 0) {
        unit2 = PowerOfTen(static_cast<unsigned long>(2 * K));
      } else {
        s1 *= PowerOfTen(static_cast<unsigned long>(-K));
        s2 *= PowerOfTen(static_cast<unsigned long>(-2 * K));
      }
      const mpz_class N = static_cast<unsigned long>(n);
      // The divisor is n - 1. For 1.5 and 2.5 the sums are 40 and 850 at K = 1, so the variance is
      // (2·850 - 1600)/(2·1·100) = 1/2. The subtraction is exact, so close values lose no digits.
      variance = mpq_class(N * s2 - s1 * s1, N * (N - 1) * unit2);
      variance.canonicalize();
      return true;
    }
    mpq_class sum = 0, squares = 0;
    // Whether the values may all be one: the intervals value ± bound meet.
    const bool bounded = exactX_.AnyBound();
    mpq_class lowest, highest;  // the largest lower and the smallest upper end
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
      meter.Add(kRationalWork);
      const mpq_class v = exactX_.Value(i);
      sum += v;
      squares += v * v;
      if (bounded) {
        const Extended b = exactX_.Bound(i);
        // A value without a finite bound could be anything, so it does not narrow the common
        // interval.
        if (!std::isfinite(b)) continue;
        const mpq_class e = BoundRational(b), lo = v - e, hi = v + e;
        if (!any || lo > lowest) lowest = lo;
        if (!any || hi < highest) highest = hi;
        any = true;
      }
    }
    // If one number lies in all the intervals, the differences may be rounding alone and the
    // variance stays 0. For 0.333 and 0.334, each known to 0.001, the intervals meet from 0.333 to
    // 0.334.
    if (bounded && (!any || lowest <= highest)) return true;  // 0
    const mpq_class N = static_cast<unsigned long>(n);
    variance = (squares - sum * sum / N) / (N - 1);
  } catch (const TPollStopped&) {
    return false;
  }
  return true;
}

double TCurveFit::MeanX() const {
  mpq_class mean;
  MeanX(mean);
  return static_cast<double>(ToExtended(mean));
}

double TCurveFit::StdDevX() const {
  mpq_class variance;
  VarianceX(variance);
  // The variance is exact up to here; rounding happens only in the conversion and the root.
  return std::sqrt(static_cast<double>(ToExtended(variance)));
}
