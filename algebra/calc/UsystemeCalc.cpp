/*
 * Runs a whole-number calculator whose value appears in two bases. Typed text and results pass
 * through WriteDisplay1, which checks length, digits and range before display1_ changes; Refresh
 * then derives shown2_ and display2_ from it. BaseValue and BaseText convert between text and
 * number, and ApplyOperator works in 64 bits so that it can check the range before storing.
 */
#include "UsystemeCalc.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Lower-case letters give -1. The alphabet runs past F, so G gives 16, which BaseValue refuses
// through d >= b in the bases up to 16.
int DigitOf(char c) {
  for (int i = 0; Alphabet[i] != 0; ++i)
    if (Alphabet[i] == c) return i;
  return -1;
}

int ClampBase(int b) { return std::clamp(b, 2, 16); }

}  // namespace

std::optional<std::int32_t> BaseValue(const std::string& text, int b) {
  const bool negative = !text.empty() && text[0] == '-';
  std::int64_t value = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    const int d = DigitOf(text[i]);
    if (d < 0 || d >= b) return std::nullopt;
    value = value * b + d;
    // Stopping here keeps value at 2^31 or less before the next multiplication, so the 64-bit
    // product cannot overflow. 2^31 itself passes and is refused below unless the text is
    // negative.
    if (value > std::int64_t{1} << 31) return std::nullopt;  // -2^31 is the last one
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string BaseText(std::int64_t v, int b) {
  b = ClampBase(b);
  // Negating as unsigned also handles the smallest 64-bit value, whose signed negation would
  // overflow.
  std::uint64_t a = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string s;
  // The loop body runs at least once, so 0 gives "0". For 10 in base 2 the digits 0, 1, 0, 1 go in
  // at the front and give "1010".
  do {
    s.insert(s.begin(), Alphabet[a % b]);
    a /= b;
  } while (a > 0);
  return v < 0 ? "-" + s : s;
}

TSystemeCalc::TSystemeCalc() : TPocketCalc(ISysteme, 1) { Clear(); }

void TSystemeCalc::SetBase1(int b) {
  base1_ = ClampBase(b);
  if (InError()) return;
  // base1_ must be set first, because WriteDisplay1 checks the text against it. A value can become
  // too long here: 131072 needs 18 digits in base 2 and overflows.
  WriteDisplay1(BaseText(fResult, base1_));
  ShowStateText();
}

void TSystemeCalc::SetBase2(int b) {
  base2_ = ClampBase(b);
  if (!InError()) display2_ = BaseText(shown2_, base2_);
}

std::int32_t TSystemeCalc::Read() const { return BaseValue(display1_, base1_).value_or(0); }

void TSystemeCalc::Write(const std::int32_t& v) {
  fResult = v;
  WriteDisplay1(BaseText(v, base1_));
}

void TSystemeCalc::StartTexts() { display1_ = "0"; }

void TSystemeCalc::Refresh() {
  if (const auto v = BaseValue(display1_, base1_)) shown2_ = *v;
  display2_ = BaseText(shown2_, base2_);
}

void TSystemeCalc::WriteDisplay1(const std::string& text) {
  if (text.size() > MaxChars || !BaseValue(text, base1_)) {
    SetStatus(TCalcStatus::CS_OVERFLOW);  // display 2 keeps the value shown before
    return;
  }
  display1_ = text;
  Refresh();
}

// v is the left operand; x is the right one and receives the result. On an error or overflow x
// keeps its value.
void TSystemeCalc::ApplyOperator(const std::int32_t& v, Toperator op, std::int32_t& x) {
  std::int64_t r = x;
  switch (op) {
    case Toperator::plus: r = std::int64_t{v} + x; break;
    case Toperator::minus: r = std::int64_t{v} - x; break;
    case Toperator::mal: r = std::int64_t{v} * x; break;
    case Toperator::durch:
      if (x == 0) {
        SetStatus(TCalcStatus::CS_ERROR);
        return;
      }
      // In 64 bits -2^31 / -1 gives 2^31, which the range check below catches.
      r = std::int64_t{v} / x;  // toward zero
      break;
    default: return;
  }
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) {
    SetStatus(TCalcStatus::CS_OVERFLOW);
    return;
  }
  x = static_cast<std::int32_t>(r);
}

void TSystemeCalc::CalcKey(char32_t key) {
  if (key != '#') return;  // the decimal separator keys and unknown keys do nothing
  const std::int32_t v = CalcResult();
  // The smallest value has no positive counterpart in 32 bits, so it must not reach the negation.
  if (v == std::numeric_limits<std::int32_t>::min()) {
    SetStatus(TCalcStatus::CS_OVERFLOW);
    return;
  }
  Write(-v);  // the state stays: a number being typed goes on
}

bool TSystemeCalc::IsDigit(char32_t key) const {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F');
}

bool TSystemeCalc::TakesDigit(char32_t key) const {
  return DigitOf(static_cast<char>(key)) < base1_;
}
