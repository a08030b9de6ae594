#include "UbruchCalc.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/calc/UFracComplex.h"
#include "core/calc/Uformat.h"

namespace {

// A whole number's digits, exact ("-" for a negative one).
std::string WholeText(Extended v) {
  const std::string digits = std::to_string(static_cast<unsigned long long>(fabsl(v)));
  return v < 0 ? "-" + digits : digits;
}

// The value of a label: an optional "-" and 1 to 19 digits; anything else is no number.
Extended LabelValue(const std::string& text) {
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t digits = text.size() - start;
  if (digits < 1 || digits > TBruchCalc::MaxDigits ||
      text.find_first_not_of("0123456789", start) != std::string::npos)
    throw MathFault(0, "no number");
  const Extended v = static_cast<Extended>(std::stoull(text.substr(start)));
  return start == 1 ? -v : v;
}

}  // namespace

std::string ExactQuotientText(int Digits, Extended z, Extended n, unsigned scale) {
  using U128 = unsigned __int128;
  const U128 num = U128{static_cast<unsigned long long>(fabsl(z))} * scale;
  const U128 den = static_cast<unsigned long long>(fabsl(n));
  const bool negative = (z < 0) != (n < 0) && z != 0;
  // The first Digits + 1 significant digits of num/den; the first dropped one rounds.
  std::string digits;
  int exponent = -1;  // the place of the first significant digit
  for (U128 q = num / den; q != 0; q /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(q % 10)));
    ++exponent;
  }
  U128 rem = num % den;
  for (int i = 1; static_cast<int>(digits.size()) <= Digits && rem != 0 && i <= 64; ++i) {
    rem *= 10;
    const int d = static_cast<int>(rem / den);
    rem %= den;
    if (digits.empty() && d == 0) continue;  // zeros before the first significant digit
    if (digits.empty()) exponent = -i;
    digits += static_cast<char>('0' + d);
  }
  if (digits.empty()) return "0";
  const bool roundUp = static_cast<int>(digits.size()) > Digits && digits[Digits] >= '5';
  if (static_cast<int>(digits.size()) > Digits) digits.resize(Digits);
  unsigned long long m = std::stoull(digits) + (roundUp ? 1 : 0);
  const int e = exponent - static_cast<int>(digits.size()) + 1;  // the quotient is m·10^e
  // m·10^e as Extended lies within a few units of its last place: far closer to m·10^e than
  // half a step of Digits significant digits, so the formatter writes exactly the digits of m.
  const Extended p = powl(10, std::abs(e));
  const Extended value = e >= 0 ? m * p : m / p;
  return GeneralFloatText(Digits, negative ? -value : value);
}

TBruchCalc::TBruchCalc() : TPocketCalc(IBruch, 2) { Clear(); }

void TBruchCalc::SetMode(int mode) {
  mode_ = mode < BM_FRACTION || mode > BM_PERCENT ? BM_FRACTION : mode;
  try {
    Refresh();
  } catch (const MathFault&) {  // a label that holds no number: the upper display stays
  }
}

TBruch TBruchCalc::Read() const { return {LabelValue(zaehler_), LabelValue(nenner_)}; }

void TBruchCalc::Write(const TBruch& v) {
  fResult = v;
  WriteLabel(zaehler_, v.z);
  WriteLabel(nenner_, v.n);
  Refresh();
}

void TBruchCalc::WriteLabel(std::string& label, Extended v) {
  if (!(fabsl(v) < 1e10L)) {  // beyond ten characters
    SetStatus(TCalcStatus::CS_OVERFLOW);
    return;
  }
  const std::string text = WholeText(v);
  if (static_cast<int>(text.size()) > MaxChars)
    SetStatus(TCalcStatus::CS_OVERFLOW);
  else
    label = text;
}

void TBruchCalc::StartTexts() {
  zaehler_ = "0";
  nenner_ = "1";
}

void TBruchCalc::TypeText(const std::string& text) {
  const std::size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
  if (static_cast<int>(digits) > MaxDigits)
    SetStatus(TCalcStatus::CS_OVERFLOW);  // the label keeps its digits
  else
    ActiveText() = text;
}

void TBruchCalc::Refresh() {
  if (nenner_ == ErrText() || nenner_ == OflText()) return;
  TBruch b = Read();
  if (b.z != 0 || b.n != 0) ReduceBruch(b);  // 0/0 has no quotient: it stays, and is no 0/1
  const bool negative = (b.z < 0) != (b.n < 0) && b.z != 0;
  const std::string sign = negative ? "-" : "";
  const Extended z = fabsl(b.z), n = fabsl(b.n);
  if (mode_ == BM_FRACTION) {
    dezimal_ = WholeText(b.z) + " / " + WholeText(b.n);
  } else if (n == 0) {
    dezimal_ = ErrText();  // the quotient is not defined
  } else if (mode_ == BM_MIXED) {
    const auto uz = static_cast<unsigned long long>(z), un = static_cast<unsigned long long>(n);
    dezimal_ = sign + std::to_string(uz / un) + "   " + std::to_string(uz % un) + " / " + std::to_string(un);
  } else if (mode_ == BM_DECIMAL) {
    dezimal_ = ExactQuotientText(15, b.z, b.n);
  } else {
    dezimal_ = ExactQuotientText(15, b.z, b.n, 100) + " %";
  }
}

void TBruchCalc::ApplyOperator(const TBruch& v, Toperator op, TBruch& x) {
  const char c = OperatorChar(op);
  if (c == 0) return;
  TBruch e = x;
  ReduceBruch(e);
  if (v.n == 0 || x.n == 0 || (c == '/' && x.z == 0) || (c == '^' && fabsl(e.n) != 1)) {
    SetStatus(TCalcStatus::CS_ERROR);  // no quotient, or a fractional exponent
    return;
  }
  try {
    TBruch r;
    BruchOperator(v, x, c, r);
    x = r;
  } catch (const MathFault&) {
    SetStatus(TCalcStatus::CS_OVERFLOW);
  }
}

void TBruchCalc::CalcKey(char32_t key) {
  switch (key) {
    case KeyTab:
      SetColumn(1 - Spalte());
      return;
    case '#': {
      const TBruch b = CalcResult();
      Write({-b.z, b.n});
      break;
    }
    case 'K':
      std::swap(zaehler_, nenner_);
      Refresh();
      break;
    case 'Q': {
      const TBruch b = CalcResult();
      Write({b.z * b.z, b.n * b.n});
      break;
    }
    default:
      return;  // the decimal separator keys and unknown keys do nothing
  }
  SelectColumn(0, true);
}

void TBruchCalc::ResultWritten(const TBruch& x) {
  if (x.n == 0) SetStatus(TCalcStatus::CS_ERROR);
}
