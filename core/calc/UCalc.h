// The term evaluator. Every number field of the calculators accepts a term, and the analysis
// calculators evaluate the user's function terms in x at many points; all of them call
// Evaluate. It normalises the text (aliases, blanks, implicit "*", signs, decimal commas,
// case), reads it by recursive descent and computes the value in Extended precision. It never
// throws: every outcome is a result code.
//
// Result codes:
//   0     the whole text was read and nothing failed
//   1     a name's argument outside its domain (anywhere in the term); a zero divisor, zero to a
//         negative power or an arithmetic fault when the text was read to its end (value 0
//         after a fault)
//   1000  any other failure outside the arithmetic (also a term nested too deeply); the value
//         is left as it was
//   1001  the normalised text is empty (value 0)
//   1002  the numbers of "(" and ")" differ (value 0)
//   1003  reading stopped before the end of the text
//   other the position (1-based, in the normalised text) where reading failed: the text ended
//         where a factor was expected, a negative base under a fractional exponent, or a
//         malformed number (then the position within the number)
//
// Recently used terms are kept compiled (from their second evaluation on, or at once for
// EvaluateMany), so that evaluating one term at many points reads it only once; values and
// codes are the same as those of reading the text anew.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZfTypes.h"

// The program-wide angle unit: 0 degrees, 1 radians (at start), 2 gon. The trigonometric
// functions of terms and the angle-mode functions below follow it.
extern int AngleMode;

// Sets AngleMode for one computation or drawing and back to radians when it ends, however it
// ends (the worksheets with an angle choice of their own).
class AngleModeScope {
 public:
  explicit AngleModeScope(int mode) { AngleMode = mode; }
  ~AngleModeScope() { AngleMode = 1; }
  AngleModeScope(const AngleModeScope&) = delete;
  AngleModeScope& operator=(const AngleModeScope&) = delete;
};

// The term variables Y, Z and K (0 at start). The surface plotter sets VarY and the series
// plot sets VarK before each evaluation; nothing sets VarZ.
extern Extended VarY;
extern Extended VarZ;
extern Extended VarK;

// Evaluates term with the variable X set to x; value and code as described above.
void Evaluate(const std::string& term, Extended& value, int& code, Extended x);

// Evaluate at each of the n points x[i] into value[i] and code[i]; the same values and codes,
// bit for bit, as n calls of Evaluate, only faster for a term that is kept compiled. A value
// with code 1000 is left as it was, as Evaluate leaves it.
void EvaluateMany(const std::string& term, const Extended* x, Extended* value, int* code,
                  std::size_t n);

// A term compiled once and kept by its user (a drawing that evaluates it again at every
// redraw, whatever the evaluator keeps meanwhile): the values and codes of Evaluate, bit for bit.
// WithK gives the term with its variable K fixed at a number (instead of VarK): whatever in it
// depends on K alone is computed once, at compilation (x^k/fak(k) runs as x^k divided by a
// constant).
struct TermProgram;
class TCompiledTerm {
 public:
  TCompiledTerm() = default;
  explicit TCompiledTerm(const std::string& term);
  TCompiledTerm WithK(Extended k) const;

  const std::string& Text() const { return text_; }
  // The number of instructions kept (0 for a term that is read anew at every point).
  std::size_t Size() const;
  void Evaluate(Extended x, Extended& value, int& code) const;
  // As EvaluateMany.
  void EvaluateMany(const Extended* x, Extended* value, int* code, std::size_t n) const;

 private:
  std::string text_;
  std::shared_ptr<const TermProgram> program_;
  bool fixedK_ = false;
  Extended k_ = 0;
};

// The same, always reading the text anew (the reference for the compiled terms).
void EvaluateUncached(const std::string& term, Extended& value, int& code, Extended x);

// The same value and code as Evaluate, and with them a bound on the value's rounding error: how
// far it can lie from the exact value of what was read, the variables and whole numbers taken as
// exact, every other number and every operation as rounded, each error carried through the
// operations that follow (a quotient by a divisor that may be 0 has no bound: infinity). A
// value within its bound of 0 is 0 for all the arithmetic can tell (USignScan.h).
void EvaluateBounded(const std::string& term, Extended& value, Extended& bound, int& code, Extended x);

// A term read once for EvaluateBounded at many points: the same values, bounds and codes.
struct TBoundTape;
class TBoundedTerm {
 public:
  explicit TBoundedTerm(const std::string& term);
  void Evaluate(Extended x, Extended& value, Extended& bound, int& code) const;

 private:
  std::string text_;
  std::shared_ptr<const TBoundTape> tape_;
};

// Whether the evaluator can read Term at all: it normalises and is read to its end with nothing
// wrong in its form, whatever the values (a term undefined at some or every point is readable;
// an empty one is not).
bool TermReadable(const std::string& Term);

// The text Evaluate reads for Term: aliases applied, blanks removed, the first "e#" as W,
// implicit "*" inserted, 0 before a leading minus and a minus after "(", decimal commas as
// points, letters in upper case. False with Code 1001 (empty) or 1002 (unequal parentheses).
// Implicit products: a digit or ")" followed by "(" or by a letter that begins a name, a
// variable or the constant e (2x, 3(x+1), )(, 2sin(x), 2int(x), 2e^x, 2exp(x); an "e" directly
// followed, as typed, by a digit or by a sign and a digit is a number's exponent: 2e5, 2E-3,
// while 2e - 3 and 2e- 3 are 2*e-3); and a variable or constant (X Y Z K PI, the e of "e#")
// followed by "(" or by a name (x(x+1), xe^x, xsin(x), xy, pi(x+1)). A variable or constant
// takes no argument: a digit right after it (x2, pi2) leaves the text unreadable.
bool Normalise(const std::string& Term, std::string& W, int& Code);

// What the evaluator reads in a normalised text, for those who write the term elsewhere (the
// derivative bridge). ReadTerm reads W with the evaluator's own grammar and reports each part in
// the order the evaluator computes it (postfix): every call adds one value or replaces the last
// ones by one. "+" and "-" bind weaker than "*" and "/"; a power is one "^" between a factor and
// a signed factor, and a minus in front of it negates the whole power (2*-x^2 is 2*(-(x^2)));
// a function takes the following factor as its argument (the number 1 where nothing could be
// read), and a constant or a variable takes none (reported as applied to the number 1). A
// function directly followed by "^" (sin^2) cannot be read; E^x is the power of e.
class TermVisitor {
 public:
  virtual ~TermVisitor() = default;
  // Adds a number as it stands in the text: digits [. digits] [E [sign] digits].
  virtual void Number(std::string_view text) = 0;
  // Replaces the last two values a, b by a op b; op is one of + - * / ^.
  virtual void Operator(char op) = 0;
  // Replaces the last value by its negation (a "-" before a power or an exponent's factor).
  virtual void Negation() = 0;
  // Replaces the last value by the name applied to it; name is one of ABS INT SGN SQRT SQR SINH
  // COSH TANH COTH ASINH ACOSH ATANH ACOTH SIN COS COT TAN ATAN ASIN ACOS LN LOG EXP FAK and E
  // (functions), PI and W (the constants pi and e), X Y Z K (the variables).
  virtual void Name(std::string_view name) = 0;
};

// Reads W (a text of Normalise) and reports it to Visitor. True when the text was read to its
// end with nothing wrong in its form, the value the visitor keeps then is the whole term; false
// when the evaluator fails on the text whatever the values (text left over, a factor missing, a
// malformed number, a number beyond the Extended range, a term nested too deeply).
bool ReadTerm(const std::string& W, TermVisitor& Visitor);

// The places (0-based) where the reader meets the variable Var ('X', 'Y', 'Z' or 'K') in W, a
// text of Normalise: letters that belong to a longer name (the X of EXP, the K of FAK) and the
// letters of a number's exponent are not the variable.
std::vector<std::size_t> VariablePlaces(const std::string& W, char Var);

// Term with every variable Var replaced by the text By, as the reader would meet that variable:
// the normalised text with the replacements. False (Out empty) when Normalise fails or the
// normalised text keeps an "E#" that it cannot read.
bool ReplaceVariable(const std::string& Term, char Var, const std::string& By, std::string& Out);

// Sine, cosine and tangent (sine over cosine) of X read in the angle unit of AngleMode.
Extended ModeSin(Extended X);
Extended ModeCos(Extended X);
Extended ModeTan(Extended X);
// Arc sine, arc cosine (ArcSinRad, ArcCosRad) and arc tangent given in the angle unit.
Extended ModeArcSin(Extended X);
Extended ModeArcCos(Extended X);
Extended ModeArcTan(Extended X);
// The hyperbolic sine and cosine, (e^X - e^-X)/2 and (e^X + e^-X)/2, with their digits at
// every argument (the C library's long double functions).
Extended HypSin(Extended X);
Extended HypCos(Extended X);

// N! in Extended precision, from a table; 1 for N < 2. Above MaxFactorial the value is beyond
// the Extended range: MathFault.
constexpr int MaxFactorial = 1754;
Extended Factorial(int N);
