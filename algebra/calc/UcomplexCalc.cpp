/*
 * Keeps a complex number as two entry texts and computes on the values parsed from them. Read
 * turns the texts into numbers through ComplexEntryValue; Write formats a result back into them
 * and calls Refresh, which derives modulus and argument. ApplyOperator handles the binary
 * operations and CalcKey the function keys. The unit of the argument hangs on AngleMode, which is
 * shared with the rest of the program.
 */
#include "UcomplexCalc.h"

#include <charconv>
#include <cmath>

#include "core/calc/UCalc.h"
#include "core/calc/UFracComplex.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"

namespace {

// The end of a run of digits from i.
std::size_t SkipDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return i;
}

}  // namespace

Extended ComplexEntryValue(const std::string& text) {
  // Checked against the entry grammar and copied with "." for the separator, then read.
  std::string plain;
  // i marks the start of the part being read and j the end of its digits. With "," as separator,
  // "-2,5E-3" is copied as "-2.5E-3" and gives -0.0025.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') plain += text[i++];
  std::size_t j = SkipDigits(text, i);
  if (j == i) throw MathFault(0, "no number");
  plain.append(text, i, j - i);
  // An empty separator would match at any place, hence the first test. Digits after the separator
  // may be missing, so a number that ends in it still reads as whole.
  if (!DecimalSeparator.empty() && text.compare(j, DecimalSeparator.size(), DecimalSeparator) == 0) {
    i = j + DecimalSeparator.size();
    j = SkipDigits(text, i);
    plain += '.';
    plain.append(text, i, j - i);
  }
  bool tiny = false;  // a negative exponent
  if (j < text.size() && text[j] == 'E') {
    plain += 'E';
    i = j + 1;
    if (i < text.size() && text[i] == '-') {
      plain += '-';
      tiny = true;
      ++i;
    }
    j = SkipDigits(text, i);
    if (j == i) throw MathFault(0, "no number");
    plain.append(text, i, j - i);
  }
  // Only the accepted parts reach plain, so a leftover such as a second separator would vanish
  // unnoticed without this test.
  if (j != text.size()) throw MathFault(0, "no number");
  Extended v = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  // from_chars reports too large and too small alike; the sign of the exponent tells them apart.
  // "1E-99999" becomes 0, "1E99999" throws below.
  if (ec == std::errc::result_out_of_range && tiny) return 0;
  if (ec != std::errc() || !std::isfinite(v)) throw MathFault(0, "beyond the range");
  return v;
}

TComplexCalc::TComplexCalc() : TPocketCalc(IComplex, 2) {
  AngleMode = 1;
  Clear();
}

void TComplexCalc::PhiClick() {
  if (InError()) return;
  if (AngleMode == 0)
    AngleMode = 1;
  else if (AngleMode == 1)
    AngleMode = 0;
  try {
    Refresh();
  } catch (const MathFault&) {
    SetStatus(TCalcStatus::CS_ERROR);
  }
  ShowStateText();
}

TComplex TComplexCalc::Read() const { return {ComplexEntryValue(re_), ComplexEntryValue(im_)}; }

// Both parts with 9 significant digits, exponents of at least two digits.
void TComplexCalc::Write(const TComplex& v) {
  fResult = {CheckFinite(v.re), CheckFinite(v.im)};
  re_ = GeneralFloatText(9, v.re, 2);
  im_ = GeneralFloatText(9, v.im, 2);
  Refresh();
}

void TComplexCalc::StartTexts() {
  re_ = "0";
  im_ = "0";
}

void TComplexCalc::Refresh() {
  // Reads the labels, not fResult: after Write, modulus and argument follow from the parts as
  // rounded to 9 digits. Read throws when a label holds no number, which PhiClick catches.
  const TComplex z = Read();
  const Extended r = hypotl(z.re, z.im);
  if (r == 0 || !std::isfinite(r)) {
    rho_.clear();
    phi_.clear();
    if (r != 0) SetStatus(TCalcStatus::CS_OVERFLOW);  // a modulus beyond the range
    return;
  }
  Extended phi = atan2l(z.im, z.re);
  // atan2l gives -π to π; the shift brings the argument into 0 to 2π. For 0 - 1i, -π/2 becomes
  // 3π/2, shown as 270° in degrees.
  if (phi < 0) phi += 2 * Pi;
  std::string unit;
  if (AngleMode == 0) {
    phi = phi * 180 / Pi;
    unit = "°";
  }
  rho_ = "ρ=" + GeneralFloatText(9, r, 2);
  phi_ = "φ=" + GeneralFloatText(9, phi, 2) + unit;
}

void TComplexCalc::ApplyOperator(const TComplex& v, Toperator op, TComplex& x) {
  AngleMode = 1;
  const char c = OperatorChar(op);
  if (c == 0) return;
  if (c == '/' && x.re == 0 && x.im == 0) {
    SetStatus(TCalcStatus::CS_ERROR);
    return;
  }
  // v is the left operand, x the right one and the target. The result goes through r, so a fault
  // leaves x as it was, and CheckFinite stands inside the try so that its fault also ends in the
  // overflow state.
  try {
    TComplex r;
    ComplexOperator(v, x, c, r);
    x = {CheckFinite(r.re), CheckFinite(r.im)};
  } catch (const MathFault&) {
    SetStatus(TCalcStatus::CS_OVERFLOW);
  }
}

void TComplexCalc::CalcKey(char32_t key) {
  if (key == ',' || key == '.') {
    if (ActiveText().find(DecimalSeparator) == std::string::npos) {
      SetStatus(TCalcStatus::CS_VALID);
      ActiveText() += DecimalSeparator;
    }
    return;
  }
  if (key == KeyTab) {
    SetColumn(1 - Spalte());
    return;
  }
  TComplex z = CalcResult();
  if (key == '#') {  // the active part; column and state stay
    (Spalte() == 1 ? z.im : z.re) = -(Spalte() == 1 ? z.im : z.re);
    Write(z);
    return;
  }
  // Starts as a copy because 'K' and 'P' set just one part: with the real column active, 'P' turns
  // 3 + 4i into π + 4i.
  TComplex r = z;
  switch (key) {
    case 'K': r.im = -z.im; break;
    case 'P': (Spalte() == 1 ? r.im : r.re) = Pi; break;
    case 'W': CSqrt(z, r); break;
    case 'Q': CMul(z, z, r); break;
    case 'I': CDiv({1, 0}, z, r); break;
    case 'S': CSin(z, r); break;
    case 'C': CCos(z, r); break;
    case 'T': CTan(z, r); break;
    case 'A': CArcTan(z, r); break;
    case 'L': CLn(z, r); break;
    case 'E': CExp(z, r); break;
    default: return;  // unknown keys do nothing
  }
  Write(r);  // a value beyond the range throws: the error state
  SelectColumn(0, true);
}
