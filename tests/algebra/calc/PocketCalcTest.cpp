// The pocket calculators without a display: key sequences in, display texts, state and stack out.
// Expected values were worked out independently (exact integers and fractions; complex
// functions in double precision, shown to 9 digits).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "algebra/calc/UbruchCalc.h"
#include "algebra/calc/UcomplexCalc.h"
#include "algebra/calc/UsystemeCalc.h"
#include "core/calc/UCalc.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

namespace {

// Keys as typed: '\t' Tab, '\b' Backspace, U'\u0153' CE and U'\u0147' AC of the key pad.
template <class C>
void Press(C& c, std::u32string_view keys) {
  // Keys go in one at a time, so Status(), Pending() and the beep count build up over successive
  // calls on the same calculator.
  for (char32_t k : keys) c.KeyPress(k);
}

// Counts the beeps of a calculator and keeps AngleMode and the decimal separator.
template <class C>
struct Counted : C {
  // The lambda holds the address of this object, so a Counted has to stay where it was built; a
  // copied Beep would go on counting in the source.
  Counted() { this->Beep = [this] { ++beeps; }; }
  int beeps = 0;
};

// Saves three globals and puts them back in the destructor, which also runs when an ASSERT leaves
// the test early. Language is also set to 1, so the tests can expect "Error" and "Overflow".
// AngleMode and DecimalSeparator are not set here, so the tests start from whatever values the
// program holds.
class Restore {
 public:
  Restore() : angle_(AngleMode), separator_(DecimalSeparator), language_(Language) { Language = 1; }
  ~Restore() {
    AngleMode = angle_;
    DecimalSeparator = separator_;
    Language = language_;
  }

 private:
  int angle_;
  std::string separator_;
  int language_;
};

// The three calculators under the shared key pad; the number-base one in base 10.
struct Systeme {
  using Calc = Counted<TSystemeCalc>;
  // Without this the calculator reads entries in base 2 (see BasesAndDigits) and would drop most
  // digits of the shared key sequences.
  static void Setup(Calc& c) {
    c.SetBase1(10);
    c.SetBase2(10);
  }
  static std::string Shown(const Calc& c) { return c.Display1(); }
  static std::string ErrorLabel(const Calc& c) { return c.Display1(); }
  // The displays beside the error label.
  static std::vector<std::string> Beside(const Calc& c) { return {c.Display2()}; }
  static constexpr char32_t CE = KeyCE, AC = KeyAC;
};
struct Bruch {
  using Calc = Counted<TBruchCalc>;
  static void Setup(Calc&) {}
  // A denominator of 1 is left out, so that 14/1 compares equal to the plain "14" the shared tests
  // expect.
  static std::string Shown(const Calc& c) { return c.Nenner() == "1" ? c.Zaehler() : c.Zaehler() + "/" + c.Nenner(); }
  // This calculator writes its error text over the denominator; the numerator label may still hold
  // digits then, which is why Beside() leaves it out.
  static std::string ErrorLabel(const Calc& c) { return c.Nenner(); }
  static std::vector<std::string> Beside(const Calc& c) { return {c.Dezimal()}; }
  static constexpr char32_t CE = KeyCE, AC = KeyAC;
};
struct Complex {
  using Calc = Counted<TComplexCalc>;
  static void Setup(Calc&) {}
  // An imaginary part of "0" is left out, so real results read like those of the other two
  // calculators.
  static std::string Shown(const Calc& c) { return c.Im() == "0" ? c.Re() : c.Re() + "+" + c.Im() + "i"; }
  static std::string ErrorLabel(const Calc& c) { return c.Im(); }
  static std::vector<std::string> Beside(const Calc& c) { return {c.Re(), c.Rho(), c.Phi()}; }
  // Here letters clear: X does the work of CE and Y that of AC, so the shared tests take both keys
  // from the traits type instead of writing them out.
  static constexpr char32_t CE = 'X', AC = 'Y';
};

// Each test gets a new fixture. restore_ is declared before c_, so the globals are saved before
// the calculator is built and put back after it is gone.
template <class K>
class KeyPad : public testing::Test {
 protected:
  Restore restore_;
  typename K::Calc c_;
  void SetUp() override { K::Setup(c_); }
};
using Calculators = testing::Types<Systeme, Bruch, Complex>;
TYPED_TEST_SUITE(KeyPad, Calculators);

}  // namespace

TYPED_TEST(KeyPad, PrecedenceAndParentheses) {
  // Less obvious cases: in "2+(3*4=" the '=' stops at the open parenthesis, giving 12 and not 14,
  // and the waiting 2+ is dropped. In "2+*3=" the second operator takes the shown 2 as its
  // operand, so 2+2*3 = 8. After '=', an operator goes on with the result (5*4 = 20) while a digit
  // starts a new number.
  const struct {
    std::u32string keys;
    std::string shown;
  } cases[] = {
      {U"2+3*4=", "14"}, {U"2*3+4=", "10"},   {U"8-3-2=", "3"},  {U"2+(3*4)=", "14"},
      {U"2+(5)=", "7"},  {U"2+(3*4=", "12"},  {U"2+*3=", "8"},   {U"2+3==", "5"},
      {U"2+3=*4=", "20"}, {U"2+3=7", "7"},    {U"2*(3+4)-1=", "13"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.keys.begin(), k.keys.end()));
    // One calculator runs through all the cases, so AC has to clear the result and state of the
    // case before.
    Press(this->c_, std::u32string(1, TypeParam::AC) + k.keys);
    EXPECT_EQ(TypeParam::Shown(this->c_), k.shown);
    EXPECT_EQ(this->c_.Pending(), 0);
  }
  EXPECT_EQ(this->c_.beeps, 0);
}

TYPED_TEST(KeyPad, DivisionByZeroLocksAllButClearEntry) {
  auto& c = this->c_;
  Press(c, U"5/0=");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_ERROR);
  EXPECT_EQ(TypeParam::ErrorLabel(c), "Error");
  EXPECT_EQ(c.beeps, 1);
  // The error state swallows digits, operators, parentheses and even AC; CE alone leads out of it,
  // to a zero that the next digit replaces.
  Press(c, std::u32string(U"7+") + TypeParam::AC + U"(");
  EXPECT_EQ(TypeParam::ErrorLabel(c), "Error");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_ERROR);
  Press(c, std::u32string(1, TypeParam::CE));
  EXPECT_EQ(TypeParam::Shown(c), "0");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_FIRST);
  Press(c, U"42");
  EXPECT_EQ(TypeParam::Shown(c), "42");
}

// Beside the error and overflow texts no display shows a number, whatever came before (a value
// in every display, a base or language changed meanwhile); the text follows the language; CE
// shows the zero value again.
TYPED_TEST(KeyPad, NoNumberBesideTheErrorText) {
  auto& c = this->c_;
  // "1+" takes one stack entry and 98 parentheses fill the stack to 99, so the last of the 99
  // parentheses is refused and brings the overflow.
  const std::u32string toError = U"12+34=9/0=", toOverflow = std::u32string(U"1+") + std::u32string(99, U'(');
  for (const std::u32string& keys : {toError, toOverflow}) {
    SCOPED_TRACE(std::string(keys.begin(), keys.end()));
    // The order matters: in the second round the calculator is still locked by the error and would
    // ignore AC, so CE comes first. AC then clears what CE may leave on the stack.
    Press(c, std::u32string(1, TypeParam::CE) + std::u32string(1, TypeParam::AC) + keys);
    ASSERT_NE(c.Status(), TCalcStatus::CS_VALID);
    const std::string text = keys == toError ? "Error" : "Overflow";
    EXPECT_EQ(TypeParam::ErrorLabel(c), text);
    for (const std::string& shown : TypeParam::Beside(c)) EXPECT_EQ(shown, "");
    Language = 0;
    // A change of Language reaches the labels through UpdateTexts(), which must pick the text for
    // the current state and not fill the number displays again.
    c.UpdateTexts();
    EXPECT_EQ(TypeParam::ErrorLabel(c), keys == toError ? "Fehler" : "Überlauf");
    Language = 1;
    c.UpdateTexts();
    EXPECT_EQ(TypeParam::ErrorLabel(c), text);
    for (const std::string& shown : TypeParam::Beside(c)) EXPECT_EQ(shown, "");
  }
  Press(c, std::u32string(1, TypeParam::CE));
  EXPECT_EQ(TypeParam::Shown(c), "0");
}

TYPED_TEST(KeyPad, BackspaceAndTyping) {
  auto& c = this->c_;
  // Deleting the last digit leaves a zero that still counts as an entry (CS_VALID, not CS_FIRST).
  // The next digits replace that zero: 123, then 12, then 124, with no leading 0.
  Press(c, U"7\b");
  EXPECT_EQ(TypeParam::Shown(c), "0");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_VALID);
  Press(c, U"123\b4");
  EXPECT_EQ(TypeParam::Shown(c), "124");
}

// ')' with nothing open changes nothing; the stack takes 99 entries and refuses the 100th.
TYPED_TEST(KeyPad, UnopenedParenthesisAndFullStack) {
  auto& c = this->c_;
  Press(c, U"2+3)");
  EXPECT_EQ(TypeParam::Shown(c), "3");
  // The 2+ is still waiting, since the stray ')' must not work it out; only the '=' below turns it
  // into 5.
  EXPECT_EQ(c.Pending(), 1);
  EXPECT_EQ(c.Status(), TCalcStatus::CS_VALID);
  Press(c, U"))=");
  EXPECT_EQ(TypeParam::Shown(c), "5");

  Press(c, U"1+");
  // One entry for "1+" and 98 for the parentheses make 99, the largest number that still leaves
  // the calculator usable.
  for (int i = 0; i < 98; ++i) c.KeyPress('(');
  EXPECT_EQ(c.Pending(), 99);
  EXPECT_EQ(c.Status(), TCalcStatus::CS_FIRST);
  c.KeyPress('(');
  EXPECT_EQ(c.Status(), TCalcStatus::CS_OVERFLOW);
  // The refused parenthesis must leave no entry behind, or the 98 closing ones below would no
  // longer match.
  EXPECT_EQ(c.Pending(), 99);
  EXPECT_EQ(TypeParam::ErrorLabel(c), "Overflow");
  EXPECT_EQ(c.beeps, 1);
  // CE lifts the overflow but keeps the stack, so the calculation can go on: 2 is typed inside the
  // parentheses, 98 times ')' closes them, and '=' adds the waiting 1 to give 3.
  Press(c, std::u32string(1, TypeParam::CE) + U"2" + std::u32string(98, U')') + U"=");
  EXPECT_EQ(TypeParam::Shown(c), "3");
  EXPECT_EQ(c.Pending(), 0);
}

// ---- Number bases ----

TEST(Systeme, BasesAndDigits) {
  Restore r;
  // No base is set, so this also fixes the starting bases: entry in base 2, second display in base
  // 10.
  TSystemeCalc c;
  Press(c, U"101");
  EXPECT_EQ(c.Display1(), "101");
  EXPECT_EQ(c.Display2(), "5");
  Press(c, U"29AF1");  // base 2 takes 0 and 1 only
  EXPECT_EQ(c.Display1(), "1011");
  // A new base rewrites the shown value and does not read the digits again: binary 1011 is 11,
  // which is B in base 16.
  c.SetBase1(16);
  EXPECT_EQ(c.Display1(), "B");
  Press(c, U"\u0153ff");
  EXPECT_EQ(c.Display1(), "FF");
  EXPECT_EQ(c.Display2(), "255");
  c.SetBase2(2);
  EXPECT_EQ(c.Display2(), "11111111");
  c.SetBase1(2);
  c.SetBase2(10);
  Press(c, U"\u0147");
  // Seventeen ones are 2^17 - 1 = 131071. The eighteenth is refused although 2^18 - 1 = 262143 is
  // far inside 32 bits, so a base 2 entry ends well before the value range does.
  Press(c, std::u32string(17, U'1'));
  EXPECT_EQ(c.Display2(), "131071");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_VALID);
  Press(c, U"1");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_OVERFLOW);
  EXPECT_EQ(c.Display1(), "Overflow");
  EXPECT_EQ(c.Display2(), "");
  c.SetBase1(10);  // the overflow text stays, with no number beside it
  c.SetBase2(16);
  EXPECT_EQ(c.Display1(), "Overflow");
  EXPECT_EQ(c.Display2(), "");
  Press(c, U"1+");
  EXPECT_EQ(c.Display1(), "Overflow");
  Press(c, U"\u0153");
  EXPECT_EQ(c.Display1(), "0");
  EXPECT_EQ(c.Display2(), "0");
}

TEST(Systeme, WholeNumberArithmetic) {
  Restore r;
  // Division binds tighter than multiplication: 2*3/2 is 2*(3/2) = 2*1 = 2, as 3/2 drops its
  // remainder. '#' changes the sign of the entry and typing goes on behind it, hence 5#3 gives
  // -53. The overflow cases sit at the edges of 32 bits: -2147483648 has no positive counterpart,
  // so both negating it and dividing it by -1 overflow, and 65536*65536 = 2^32 would wrap to 0.
  const struct {
    int base;
    std::u32string keys;
    std::string display1, display2;
    TCalcStatus status;
  } cases[] = {
      {10, U"7/2=", "3", "3", TCalcStatus::CS_FIRST},
      {10, U"0-7/2=", "-3", "-3", TCalcStatus::CS_FIRST},
      {10, U"2*3/2=", "2", "2", TCalcStatus::CS_FIRST},  // 3/2 first
      {10, U"6/2*3=", "9", "9", TCalcStatus::CS_FIRST},
      {10, U"0#", "0", "0", TCalcStatus::CS_VALID},
      {10, U"5#", "-5", "-5", TCalcStatus::CS_VALID},
      {10, U"5#3", "-53", "-53", TCalcStatus::CS_VALID},
      {10, U"2147483647", "2147483647", "2147483647", TCalcStatus::CS_VALID},
      {10, U"2147483647+1=", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {10, U"2147483648", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {16, U"7FFFFFFF#-1=", "-80000000", "-2147483648", TCalcStatus::CS_FIRST},
      {16, U"80000000", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {10, U"0-2147483647-1=/1#=", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {10, U"0-2147483647-1=#", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {10, U"65536*65536=", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {10, U"2147483647*2=", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {10, U"9/0=", "Error", "", TCalcStatus::CS_ERROR},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.keys.begin(), k.keys.end()));
    // A new calculator for each case, because an overflow or error would lock out the keys of the
    // next one.
    TSystemeCalc c;
    c.SetBase1(k.base);
    c.SetBase2(10);
    Press(c, k.keys);
    EXPECT_EQ(c.Display1(), k.display1);
    EXPECT_EQ(c.Display2(), k.display2);
    EXPECT_EQ(c.Status(), k.status);
  }
}

TEST(Systeme, TextAndValue) {
  EXPECT_EQ(BaseText(-2147483648LL, 16), "-80000000");
  EXPECT_EQ(BaseText(0, 2), "0");
  EXPECT_EQ(BaseText(35, 16), "23");
  // Written as a difference because 2147483648 does not fit an int. With the minus sign the text
  // is just in range; without it, it is one too large.
  EXPECT_EQ(BaseValue("-80000000", 16), std::int32_t{-2147483647 - 1});
  EXPECT_EQ(BaseValue("80000000", 16), std::nullopt);
  EXPECT_EQ(BaseValue("FFFFFFFFFFFFFFFFF", 16), std::nullopt);  // no wrap-around
  EXPECT_EQ(BaseValue("12", 2), std::nullopt);
  // A lone minus reads as 0 here, whereas ComplexEntryValue throws on it.
  EXPECT_EQ(BaseValue("-", 10), 0);
}

// ---- Fractions ----

namespace {
// The keys, then what the numerator label, the denominator label and the upper display must show.
// The first two hold the fraction as typed or computed; the third shows the same value in the
// current mode.
struct FracCase {
  std::u32string keys;
  std::string zaehler, nenner, dezimal;
  TCalcStatus status;
};

// The mode is set before the first key, so the whole entry runs in it. Each case has its own
// calculator because many end in a locked state.
void RunFractions(std::initializer_list<FracCase> cases, int mode = BM_FRACTION) {
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.keys.begin(), k.keys.end()));
    TBruchCalc c;
    c.SetMode(mode);
    Press(c, k.keys);
    EXPECT_EQ(c.Zaehler(), k.zaehler);
    EXPECT_EQ(c.Nenner(), k.nenner);
    EXPECT_EQ(c.Dezimal(), k.dezimal);
    EXPECT_EQ(c.Status(), k.status);
  }
}
}  // namespace

TEST(Bruch, ExactArithmetic) {
  Restore r;
  // After an operator, typing a numerator keeps the old denominator: 1/2*3 becomes 1/2 * 3/2 =
  // 3/4. A negative exponent turns the fraction over, (2/3)^-2 = 9/4, and 4/2 is accepted as
  // exponent because it reduces to 2. Bases 1 and -1 take an exponent of any size that can be
  // typed, with an odd one keeping the minus sign.
  RunFractions({
      {U"1\t2+1\t3=", "5", "6", "5 / 6", TCalcStatus::CS_FIRST},
      {U"2\t4", "2", "4", "1 / 2", TCalcStatus::CS_VALID},
      {U"2\t4=", "2", "4", "1 / 2", TCalcStatus::CS_FIRST},  // only the arithmetic reduces
      {U"2\t4+0=", "1", "2", "1 / 2", TCalcStatus::CS_FIRST},
      {U"1\t2*3=", "3", "4", "3 / 4", TCalcStatus::CS_FIRST},  // 3 over the old denominator
      {U"3\t4K", "4", "3", "4 / 3", TCalcStatus::CS_FIRST},
      {U"2\t3q", "4", "9", "4 / 9", TCalcStatus::CS_FIRST},
      {U"2\t3#", "-2", "3", "-2 / 3", TCalcStatus::CS_FIRST},
      {U"2\t3^3\t1=", "8", "27", "8 / 27", TCalcStatus::CS_FIRST},
      {U"2\t3^2#\t1=", "9", "4", "9 / 4", TCalcStatus::CS_FIRST},
      {U"2\t3^4\t2=", "4", "9", "4 / 9", TCalcStatus::CS_FIRST},
      {U"1\t1^9999999999999999999\t1=", "1", "1", "1 / 1", TCalcStatus::CS_FIRST},
      {U"1#\t1^9999999999999999999\t1=", "-1", "1", "-1 / 1", TCalcStatus::CS_FIRST},
      // 9999999967, 9999999943 and 9999999929 are primes: the products need 67 bits.
      {U"9999999967\t9999999943*9999999943\t9999999929=", "9999999967", "9999999929",
       "9999999967 / 9999999929", TCalcStatus::CS_FIRST},
  });
}

// Beside the error and overflow texts the upper display shows no number: what the labels hold
// then is no value (a refused numerator keeps the operand's).
TEST(Bruch, ErrorsAndOverflow) {
  Restore r;
  // A zero denominator may be typed and is refused only once '=' or an operator uses it; CE then
  // clears the message but not a waiting 1/0, so the later '=' fails again. Entries may have 19
  // digits, but a result part has room for 10 characters with its sign: 123456*100000 =
  // 12345600000 takes 11.
  RunFractions({
      {U"1\t2/0\t5=", "0", "Error", "", TCalcStatus::CS_ERROR},
      {U"1\t2/0\t5=1+(\u0147", "0", "Error", "", TCalcStatus::CS_ERROR},
      {U"1\t2/0\t5=\u0153", "0", "1", "0 / 1", TCalcStatus::CS_FIRST},
      {U"5\t0=", "5", "Error", "", TCalcStatus::CS_ERROR},
      {U"1\t0*", "1", "Error", "", TCalcStatus::CS_ERROR},
      {U"\t0", "0", "0", "0 / 0", TCalcStatus::CS_VALID},  // no quotient: not reduced to 0/1
      {U"\t0=", "0", "Error", "", TCalcStatus::CS_ERROR},
      {U"1\t0*\u01532\t3=", "2", "Error", "", TCalcStatus::CS_ERROR},  // no product with 1/0
      {U"2\t3^7\t2=", "7", "Error", "", TCalcStatus::CS_ERROR},  // fractional exponent
      {U"2\t3^9999999999=", "9999999999", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      {U"123456*100000=", "100000", "Overflow", "", TCalcStatus::CS_OVERFLOW},
      // The difference is -1/99999999950000000006: beyond 2^64.
      {U"9999999999\t9999999998-9999999998\t9999999997=", "9999999998", "Overflow",
       "", TCalcStatus::CS_OVERFLOW},
      {U"1234567890123456789", "1234567890123456789", "1", "1234567890123456789 / 1",
       TCalcStatus::CS_VALID},
      {U"12345678901234567890", "1234567890123456789", "Overflow", "",
       TCalcStatus::CS_OVERFLOW},
      {U"5#\b", "-", "Error", "", TCalcStatus::CS_ERROR},  // no number left
      {U"5#\b\u0153", "0", "1", "0 / 1", TCalcStatus::CS_FIRST},
  });
  // 9236/71174 - 56259/75709 = -1652464871/2694256183: the numerator takes 11 characters.
  RunFractions({{U"9236\t71174-56259\t75709=", "56259", "Overflow", "", TCalcStatus::CS_OVERFLOW},
                {U"9236\t71174-56259\t75709=\u0153", "0", "1", "0", TCalcStatus::CS_FIRST}},
               BM_DECIMAL);
}

TEST(Bruch, DisplayModes) {
  Restore r;
  // The whole part is cut towards zero and carries the sign even when it is 0, so -1/2 reads "-0
  // 1 / 2". With a zero denominator this display shows "Error" while the status stays CS_VALID, as
  // the entry may still be changed.
  RunFractions({{U"7\t2", "7", "2", "3   1 / 2", TCalcStatus::CS_VALID},
                {U"7#\t2", "-7", "2", "-3   1 / 2", TCalcStatus::CS_VALID},
                {U"1#\t2", "-1", "2", "-0   1 / 2", TCalcStatus::CS_VALID},
                {U"4\t2", "4", "2", "2   0 / 1", TCalcStatus::CS_VALID},
                {U"7\t2K#", "-2", "7", "-0   2 / 7", TCalcStatus::CS_FIRST},
                {U"5\t0", "5", "0", "Error", TCalcStatus::CS_VALID},
                {U"\t0", "0", "0", "Error", TCalcStatus::CS_VALID}},
               BM_MIXED);
  // Decimals show up to 15 significant digits, whatever the size of numerator and denominator;
  // very small quotients change to exponent form.
  RunFractions({{U"1\t2+1\t3=", "5", "6", "0.833333333333333", TCalcStatus::CS_FIRST},
                {U"1\t3#", "-1", "3", "-0.333333333333333", TCalcStatus::CS_FIRST},
                // exactly 0.1234567890123455: the tie rounds away from zero
                {U"1234567890123455\t10000000000000000", "1234567890123455", "10000000000000000",
                 "0.123456789012346", TCalcStatus::CS_VALID},
                {U"1\t9999999999999999999", "1", "9999999999999999999", "1E-19",
                 TCalcStatus::CS_VALID},
                {U"5\t0", "5", "0", "Error", TCalcStatus::CS_VALID},
                {U"\t0", "0", "0", "Error", TCalcStatus::CS_VALID}},
               BM_DECIMAL);
  RunFractions({{U"7\t2", "7", "2", "350 %", TCalcStatus::CS_VALID},
                {U"1\t3", "1", "3", "33.3333333333333 %", TCalcStatus::CS_VALID},
                {U"5\t0", "5", "0", "Error", TCalcStatus::CS_VALID},
                {U"\t0", "0", "0", "Error", TCalcStatus::CS_VALID}},
               BM_PERCENT);
  DecimalSeparator = ",";
  RunFractions({{U"1\t8", "1", "8", "0,125", TCalcStatus::CS_VALID}}, BM_DECIMAL);
}

// ---- Complex numbers ----

TEST(Complex, PolarDisplay) {
  Restore r;
  TComplexCalc c;
  // (1+2i)(3+4i) = (3-8) + (4+6)i = -5+10i, with modulus sqrt(125) = 11.18.
  Press(c, U"1\t2*3\t4=");
  EXPECT_EQ(c.Re(), "-5");
  EXPECT_EQ(c.Im(), "10");
  EXPECT_EQ(c.Rho(), "ρ=11.1803399");
  EXPECT_EQ(c.Phi(), "φ=2.03444394");
  c.PhiClick();
  EXPECT_EQ(c.Phi(), "φ=116.565051°");
  // Typing 1 replaces the real part and keeps the imaginary part of the result, so the second
  // operand is 1+10i. The operation also turns AngleMode back from degrees to radians.
  Press(c, U"+1=");  // every operation computes in radians: -4 + 20i
  EXPECT_EQ(c.Phi(), "φ=1.76819189");
  EXPECT_EQ(AngleMode, 1);

  // Angles run from 0 up to a full turn, so -i gives 270° and not -90°. Zero has no direction, and
  // its angle stays empty in both units.
  const struct {
    std::u32string keys;
    std::string rad, deg;
  } args[] = {{U"0\t1", "φ=1.57079633", "φ=90°"},       {U"1#", "φ=3.14159265", "φ=180°"},
              {U"0\t1#", "φ=4.71238898", "φ=270°"},     {U"1\t1#", "φ=5.49778714", "φ=315°"},
              {U"0", "", ""}};
  for (const auto& a : args) {
    SCOPED_TRACE(std::string(a.keys.begin(), a.keys.end()));
    // AC is needed because typing a real part alone would keep the imaginary part of the previous
    // case.
    Press(c, U"Y");
    Press(c, a.keys);
    EXPECT_EQ(c.Phi(), a.rad);
    c.PhiClick();
    EXPECT_EQ(c.Phi(), a.deg);
    // The second click goes back to radians, the unit in which the next case is checked first.
    c.PhiClick();
  }
}

TEST(Complex, FunctionKeys) {
  Restore r;
  const struct {
    std::u32string keys;
    std::string re, im;
  } cases[] = {
      {U"4#W", "0", "2"},  {U"0\t1Q", "-1", "0"},  {U"3\t4K", "3", "-4"},
      {U"3\t4I", "0.12", "-0.16"},
      {U"1\t2\tP", "3.14159265", "2"},  {U"1\t2P", "1", "3.14159265"},
      {U"2^3=", "8", "0"},
      {U"1\t2S", "3.16577851", "1.95960104"},  {U"1\t2C", "2.03272301", "-3.0518978"},
      {U"1\t2T", "0.0338128261", "1.01479362"}, {U"1\t2A", "1.33897252", "0.402359478"},
      {U"1\t2L", "0.804718956", "1.10714872"},  {U"1\t2E", "-1.13120438", "2.47172667"},
      {U"1\t2W", "1.27201965", "0.786151378"},  {U"1\t1^1\t1=", "0.273957254", "0.583700759"},
      {U"1000000E", "Error", ""}, {U"I", "Error", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.keys.begin(), k.keys.end()));
    Counted<TComplexCalc> c;
    Press(c, k.keys);
    // "Error" in the re column only marks a case that must fail; the text itself appears in the
    // label of the imaginary part.
    if (k.re == "Error") {
      EXPECT_EQ(c.Im(), "Error");
      EXPECT_EQ(c.Status(), TCalcStatus::CS_ERROR);
      EXPECT_EQ(c.beeps, 1);
      continue;
    }
    EXPECT_EQ(c.Re(), k.re);
    EXPECT_EQ(c.Im(), k.im);
  }
}

TEST(Complex, ErrorsAndEntries) {
  Restore r;
  Counted<TComplexCalc> c;
  Press(c, U"0L");
  EXPECT_EQ(c.Im(), "Error");
  c.PhiClick();  // ignored
  EXPECT_EQ(c.Im(), "Error");
  EXPECT_EQ(AngleMode, 1);
  Press(c, U"Y1+");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_ERROR);
  Press(c, U"x");  // CE
  EXPECT_EQ(c.Im(), "0");
  EXPECT_EQ(c.Status(), TCalcStatus::CS_FIRST);

  Press(c, U"5#\b");  // a lone "-" is no number, and shows no more
  EXPECT_EQ(c.Re(), "");
  EXPECT_EQ(c.Im(), "Error");
  // Comma and point are both taken as separator; the label shows the one held in DecimalSeparator,
  // here a point.
  Press(c, U"X1,5");
  EXPECT_EQ(c.Re(), "1.5");
  EXPECT_EQ(c.Rho(), "ρ=1.5");
  // 1.5*2 = 3, and the separator adds to that result, giving 3.5. A digit after '=' starts a new
  // number instead, as the 7 below does.
  Press(c, U"*2=,5");  // the separator goes on with the result
  EXPECT_EQ(c.Re(), "3.5");
  Press(c, U"=7");
  EXPECT_EQ(c.Re(), "7");

  // Nothing beyond the range reaches a label: e^7000 is about 1.5E3040, its square is not.
  Press(c, U"X7000E");
  EXPECT_EQ(c.Re(), "1.15179005E3040");
  // The errors above have beeped already; from here exactly one beep is due for each of the two
  // failures.
  c.beeps = 0;
  Press(c, U"Q");
  EXPECT_EQ(c.Im(), "Error");
  // '=' straight after '*' takes the shown value as second operand, so this is the same square,
  // about 1.3E6080. The operator reports it as an overflow, the function key Q as an error.
  Press(c, U"X7000E*=");
  EXPECT_EQ(c.Im(), "Overflow");
  EXPECT_EQ(c.beeps, 2);
  Press(c, U"X0,0000001=");  // exponents of at least two digits
  EXPECT_EQ(c.Re(), "1E-07");

  DecimalSeparator = ",";
  Press(c, U"X1.5\t2,25#");
  EXPECT_EQ(c.Re(), "1,5");
  EXPECT_EQ(c.Im(), "-2,25");
}

TEST(Complex, EntryGrammar) {
  Restore r;
  // The grammar wants a digit before the point but none after it. An exponent too small gives 0,
  // while one too large is refused. The decimal comma is refused as well, and so are an empty text
  // and "Error", which the labels can hold.
  EXPECT_EQ(ComplexEntryValue("-1.5E-07"), -1.5e-7L);
  EXPECT_EQ(ComplexEntryValue("2."), 2);
  EXPECT_EQ(ComplexEntryValue("1E-99999"), 0);
  for (const char* bad : {"", "-", "1E", "1E-", ".5", "1.2.3", "1E99999", "1,5", "Error"})
    EXPECT_THROW(ComplexEntryValue(bad), MathFault) << bad;
}
