#include "UCalc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MathFault.h"
#include "UExpLn.h"
#include "UTrig.h"
#include "Umath.h"

int AngleMode = 1;
Extended VarY = 0;
Extended VarZ = 0;
Extended VarK = 0;

// ---- Angle-mode functions ----

namespace {

Extended FromModeToRad(Extended X) {
  switch (AngleMode) {
    case 0: return X * Pi / 180;
    case 2: return X * Pi / 200;
    default: return X;
  }
}

Extended FromRadToMode(Extended X) {
  switch (AngleMode) {
    case 0: return X * 180 / Pi;
    case 2: return X * 200 / Pi;
    default: return X;
  }
}

}  // namespace

Extended ModeSin(Extended X) { return SinRad(FromModeToRad(X)); }
Extended ModeCos(Extended X) { return CosRad(FromModeToRad(X)); }
Extended ModeTan(Extended X) { return CheckedDiv(ModeSin(X), ModeCos(X)); }
Extended ModeArcSin(Extended X) { return FromRadToMode(ArcSinRad(X)); }
Extended ModeArcCos(Extended X) { return FromRadToMode(ArcCosRad(X)); }
Extended ModeArcTan(Extended X) { return FromRadToMode(atanl(X)); }
Extended HypSin(Extended X) { return (expl(X) - expl(-X)) * 0.5L; }
Extended HypCos(Extended X) { return (expl(X) + expl(-X)) * 0.5L; }

Extended Factorial(int N) {
  if (N > 1754) throw MathFault(0, "factorial beyond the Extended range");
  Extended r = 1;
  for (int i = 2; i <= N; ++i) r *= i;
  return r;
}

namespace {

// ---- The arithmetic of terms, shared by the reading and the compiled path ----

// How an operation ended. The reader turns each into its result code; the compiled path falls
// back to reading the text whenever an operation does not end with Ok.
enum Status : std::uint8_t {
  Ok,
  ZeroDivisor,  // a zero divisor or zero to a negative power: value 0, code 1
  Domain,       // a name's argument outside its domain: code 1 and the domain flag
  BadPower,     // a negative base under a fractional exponent: code = position
  Fault,        // an arithmetic fault (overflow, invalid operation): the reading ends
};

// x - x is 0 for every finite x and not a number otherwise; unlike a comparison with the
// largest value, it needs no constant from memory.
bool IsFinite(Extended r) { return r - r == 0; }
Status Finite(Extended r) { return IsFinite(r) ? Ok : Fault; }

Status Add(Extended a, Extended b, Extended& r) { return Finite(r = a + b); }
Status Sub(Extended a, Extended b, Extended& r) { return Finite(r = a - b); }
Status Mul(Extended a, Extended b, Extended& r) { return Finite(r = a * b); }

Status Div(Extended a, Extended b, Extended& r) {
  if (b == 0) {
    r = 0;
    return ZeroDivisor;
  }
  return Finite(r = a / b);
}

// One of the operations above.
using Operation = Status (*)(Extended, Extended, Extended&);

// b^e for b > 0. Squares and cubes are the products themselves, which is what powl computes
// for them, only without the call.
Extended PowerOfPositive(Extended b, Extended e) {
  if (e == 2) return b * b;
  if (e == 3) return b * b * b;
  return powl(b, e);
}

Status Pow(Extended b, Extended e, Extended& r) {
  if (b < 0) {
    if (truncl(e) != e) {
      r = b;
      return BadPower;
    }
    r = PowerOfPositive(-b, e);
    if (fmodl(e, 2) != 0) r = -r;
  } else if (b == 0) {
    if (e < 0) {
      r = 0;
      return ZeroDivisor;
    }
    r = e == 0 ? 1 : 0;
  } else {
    r = PowerOfPositive(b, e);
  }
  return Finite(r);
}

// The names of terms, searched in this order: every longer name stands before the names that
// are a prefix of it, so the first match is the longest one.
enum Name : std::uint8_t {
  nABS, nINT, nSGN, nSQRT, nSQR, nSINH, nCOSH, nTANH, nCOTH, nASINH, nACOSH, nATANH, nACOTH,
  nSIN, nCOS, nCOT, nTAN, nATAN, nASIN, nACOS, nLN, nLOG, nEXP, nFAK, nPI, nE, nW, nX, nY, nZ,
  nK, NameCount
};

constexpr const char* FuncNames[] = {
    "ABS",  "INT", "SGN", "SQRT", "SQR", "SINH", "COSH", "TANH", "COTH", "ASINH", "ACOSH",
    "ATANH", "ACOTH", "SIN", "COS", "COT", "TAN", "ATAN", "ASIN", "ACOS", "LN",   "LOG",
    "EXP",  "FAK", "PI",  "E",    "W",   "X",    "Y",    "Z",    "K"};
static_assert(sizeof(FuncNames) / sizeof(FuncNames[0]) == NameCount);

// Names whose value does not depend on the argument (the argument is read and ignored).
bool IgnoresArgument(Name n) { return n == nPI || n >= nW; }
// Names whose value depends on AngleMode.
bool FollowsAngleMode(Name n) { return n >= nSIN && n <= nACOS; }

// Applies a function name (not a constant or variable) to A.
Status ApplyName(Name n, Extended A, Extended& r) {
  try {
    switch (n) {
      case nABS: r = fabsl(A); break;
      case nINT: r = floorl(A); break;
      case nSGN: r = Sgn(A); break;
      case nSQRT:
        if (A < 0) return Domain;
        r = sqrtl(A);
        break;
      case nSQR: r = A * A; break;
      case nSINH: r = HypSin(A); break;
      case nCOSH: r = HypCos(A); break;
      case nTANH: {
        const Extended c = HypCos(A);
        if (c == 0) return Domain;
        r = HypSin(A) / c;
        break;
      }
      case nCOTH: {
        const Extended s = HypSin(A);
        if (s == 0) return Domain;
        r = HypCos(A) / s;
        break;
      }
      case nASINH:
        // Odd: the negative side from the positive one, which has no cancellation.
        r = A < 0 ? -logl(sqrtl(A * A + 1) - A) : logl(sqrtl(A * A + 1) + A);
        break;
      case nACOSH:
        if (A < 1) return Domain;
        r = logl(sqrtl(A * A - 1) + A);
        break;
      case nATANH:
        if (fabsl(A) >= 1) return Domain;
        r = 0.5L * logl((1 + A) / (1 - A));
        break;
      case nACOTH:
        if (fabsl(A) <= 1) return Domain;
        r = 0.5L * logl((A + 1) / (A - 1));
        break;
      case nSIN: r = SinRad(FromModeToRad(A)); break;
      case nCOS: r = CosRad(FromModeToRad(A)); break;
      case nTAN: r = ModeTan(A); break;
      case nCOT: {
        const Extended t = ModeTan(A);
        if (t == 0) return Domain;
        r = 1 / t;
        break;
      }
      case nATAN: r = ModeArcTan(A); break;
      case nASIN:
        if (fabsl(A) > 1) return Domain;
        r = ModeArcSin(A);
        break;
      case nACOS:
        if (fabsl(A) > 1) return Domain;
        r = ModeArcCos(A);
        break;
      case nLN:
        if (!(A > 0)) return Fault;
        r = LnExt(A);
        break;
      case nLOG:
        if (!(A > 0)) return Fault;
        r = log10l(A);
        break;
      case nEXP:
      case nE: r = ExpExt(A); break;
      case nFAK:
        if (A < 0) return Domain;
        if (!(A < 1755)) return Fault;  // beyond the Extended range (or not a number)
        r = Factorial(static_cast<int>(A));
        break;
      default: return Fault;  // constants and variables are not applied
    }
  } catch (const MathFault&) {
    return Fault;
  }
  return Finite(r);
}

// ---- Numbers ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 0 when Text has the form digits [. digits] [E [sign] digits], else the 1-based position of
// its first unreadable character (one past the end when it stops too early).
int NumberTextError(const std::string& Text) {
  const std::size_t n = Text.size();
  std::size_t i = 0;
  while (i < n && IsDigit(Text[i])) ++i;
  if (i < n && Text[i] == '.') {
    ++i;
    while (i < n && IsDigit(Text[i])) ++i;
  }
  if (i < n && Text[i] == 'E') {
    ++i;
    if (i < n && (Text[i] == '+' || Text[i] == '-')) ++i;
    if (i >= n || !IsDigit(Text[i])) return static_cast<int>(i) + 1;
    while (i < n && IsDigit(Text[i])) ++i;
  }
  return i < n ? static_cast<int>(i) + 1 : 0;
}

// The value of a well-formed number text; Fault when it is beyond the Extended range (a value
// too small for it is 0).
Status NumberValue(const std::string& Text, Extended& V) {
  if (Text.size() <= 19 && Text.find_first_not_of("0123456789") == std::string::npos) {
    std::uint64_t u = 0;
    for (char c : Text) u = u * 10 + static_cast<unsigned>(c - '0');
    V = static_cast<Extended>(u);
    return Ok;
  }
  const auto [end, ec] =
      std::from_chars(Text.data(), Text.data() + Text.size(), V, std::chars_format::general);
  if (ec == std::errc() && end == Text.data() + Text.size()) return Ok;
  // Out of range: the decimal magnitude tells overflow from underflow.
  long long magnitude = 0;  // digits before the point, less the zeros after it
  bool seenDigit = false, afterPoint = false;
  for (std::size_t i = 0; i < Text.size() && Text[i] != 'E'; ++i) {
    const char c = Text[i];
    if (c == '.') {
      afterPoint = true;
    } else if (c != '0' || seenDigit) {
      if (!seenDigit && afterPoint) break;
      seenDigit = true;
      if (!afterPoint) ++magnitude;
    } else if (afterPoint) {
      --magnitude;
    }
  }
  long long exponent = 0;
  const std::size_t e = Text.find('E');
  if (e != std::string::npos) {
    bool negative = false;
    std::size_t j = e + 1;
    if (j < Text.size() && (Text[j] == '+' || Text[j] == '-')) negative = Text[j++] == '-';
    for (; j < Text.size(); ++j)
      if (exponent < 1000000000) exponent = exponent * 10 + (Text[j] - '0');
    if (negative) exponent = -exponent;
  }
  if (magnitude + exponent > 0) return Fault;
  V = 0;
  return Ok;
}

}  // namespace

// ---- Normalising the text ----

// Normalises Term into W. False with Code 1001 (empty) or 1002 (unequal parentheses).
bool Normalise(const std::string& Term, std::string& W, int& Code) {
  std::string T = Term;
  ApplyTermAliases(T);
  std::string S;
  S.reserve(T.size());
  for (char c : T)
    if (c != ' ') S += c;
  // The first "e#" is the constant e.
  for (std::size_t i = 0; i + 1 < S.size(); ++i) {
    if ((S[i] == 'e' || S[i] == 'E') && S[i + 1] == '#') {
      S.replace(i, 2, "w");
      break;
    }
  }
  // Implicit multiplication after a digit or ")".
  static const std::string Exp = "expEXP";
  static const std::string Starts = "(asctlfpwxyzkASCTLFPWXYZK";
  T.clear();
  T.reserve(S.size() * 2);
  for (std::size_t i = 0; i < S.size(); ++i) {
    if (i > 0 && (IsDigit(S[i - 1]) || S[i - 1] == ')') &&
        (Starts.find(S[i]) != std::string::npos ||
         Exp.find(S.substr(i, 3)) != std::string::npos)) {
      T += '*';
    }
    T += S[i];
  }
  // A leading minus and a minus after "(" subtract from 0; case and decimal comma.
  S.clear();
  S.reserve(T.size() * 2 + 1);
  if (!T.empty() && T[0] == '-') S += '0';
  long long open = 0, close = 0;
  for (std::size_t i = 0; i < T.size(); ++i) {
    char c = T[i];
    if (c == '-' && i > 0 && T[i - 1] == '(') S += '0';
    if (c == '(') ++open;
    if (c == ')') ++close;
    if (c == ',') c = '.';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    S += c;
  }
  // A point without a digit before it gets a 0.
  W.clear();
  W.reserve(S.size() * 2 + 1);
  for (std::size_t i = 0; i < S.size(); ++i) {
    if (S[i] == '.' && i > 0 && !IsDigit(S[i - 1])) W += '0';
    W += S[i];
  }
  if (!W.empty() && W[0] == '.') W.insert(W.begin(), '0');
  if (!W.empty() && W[0] == '+') W.erase(W.begin());
  if (W.empty()) {
    Code = 1001;
    return false;
  }
  if (open != close) {
    Code = 1002;
    return false;
  }
  return true;
}

std::vector<std::size_t> VariablePlaces(const std::string& W, char Var) {
  std::vector<std::size_t> places;
  std::size_t i = 0;
  while (i < W.size()) {
    if (IsDigit(W[i])) {  // a number as the reader takes it: digits [. digits] [E any digits]
      while (i < W.size() && IsDigit(W[i])) ++i;
      if (i < W.size() && W[i] == '.') ++i;
      while (i < W.size() && IsDigit(W[i])) ++i;
      if (i < W.size() && W[i] == 'E') {
        i += 2;
        while (i < W.size() && IsDigit(W[i])) ++i;
      }
      continue;
    }
    std::size_t length = 1;
    for (const char* name : FuncNames) {
      const std::size_t n = std::strlen(name);
      if (W.compare(i, n, name) != 0) continue;
      if (n == 1 && name[0] == Var) places.push_back(i);
      length = n;
      break;
    }
    i += length;
  }
  return places;
}

bool ReplaceVariable(const std::string& Term, char Var, const std::string& By, std::string& Out) {
  Out.clear();
  std::string W;
  int code = 0;
  if (!Normalise(Term, W, code) || W.find('#') != std::string::npos) return false;
  std::size_t from = 0;
  for (const std::size_t p : VariablePlaces(W, Var)) {
    Out.append(W, from, p - from);
    Out += By;
    from = p + 1;
  }
  Out.append(W, from, std::string::npos);
  return true;
}

namespace {

// ---- Reading ----

constexpr char EndMark = 13;
// Nesting bound of factors: parentheses and names within each other.
constexpr int MaxDepth = 1000;

struct Aborted {};   // an arithmetic fault ends the reading
struct TooDeep {};   // the nesting bound was reached

// The texts of the numbers the reader puts in where none stands: 1 for a factor that could not
// be read (the argument of a name that has none), 0 for a malformed number.
const std::string One = "1";
const std::string Zero = "0";

// Recursive-descent reader. The backend computes the values (Interpreter), writes them down as
// a program (Compiler) or reports them (Reporter); the reading itself is the same for all.
template <class Backend>
class Reader {
 public:
  using Value = typename Backend::Value;

  Reader(const std::string& w, int& code, Backend& be) : w_(w), code_(code), be_(be) {}

  // Reads the whole text; AtEnd() tells afterwards whether anything was left over.
  Value Run() {
    code_ = 0;
    Next();
    return Expression();
  }
  bool AtEnd() const { return ch_ == EndMark; }
  bool DomainError() const { return domain_; }

 private:
  void Next() {
    if (pos_ <= static_cast<int>(w_.size())) ++pos_;
    ch_ = pos_ <= static_cast<int>(w_.size()) ? w_[pos_ - 1] : EndMark;
  }

  // Turns an operation's status into the reader's code (ZeroDivisor, Domain, BadPower) or ends
  // the reading (Fault).
  void Take(Status s) {
    switch (s) {
      case Ok: break;
      case ZeroDivisor: code_ = 1; break;
      case Domain:
        code_ = 1;
        domain_ = true;
        break;
      case BadPower: code_ = pos_; break;
      case Fault: throw Aborted{};
    }
  }

  Value Expression() {
    Value v = Term();
    while ((ch_ == '+' || ch_ == '-') && code_ == 0) {
      const char op = ch_;
      Next();
      const Value t = Term();
      Take(op == '+' ? be_.Binary(Add, v, t) : be_.Binary(Sub, v, t));
    }
    return v;
  }

  Value Term() {
    Value v = Power();
    while ((ch_ == '*' || ch_ == '/') && code_ == 0) {
      const char op = ch_;
      Next();
      const Value f = Power();
      Take(op == '*' ? be_.Binary(Mul, v, f) : be_.Binary(Div, v, f));
    }
    return v;
  }

  Value Power() {
    Value b = SignedFactor();
    if (ch_ == '^') {
      Next();
      const Value e = SignedFactor();
      Take(be_.Binary(Pow, b, e));
    }
    return b;
  }

  Value SignedFactor() {
    if (ch_ == '-') {
      Next();
      Value v = Factor();
      be_.Negate(v);
      return v;
    }
    return Factor();
  }

  Value Factor() {
    if (++depth_ > MaxDepth) throw TooDeep{};
    Value v;
    if (IsDigit(ch_)) {
      v = Number();
    } else if (ch_ == '(') {
      Next();
      v = Expression();
      if (ch_ == ')')
        Next();
      else
        code_ = pos_;
    } else {
      v = NameFactor();
    }
    --depth_;
    return v;
  }

  Value Number() {
    const int start = pos_;
    while (IsDigit(ch_)) Next();
    if (ch_ == '.') {
      Next();
      while (IsDigit(ch_)) Next();
    }
    if (ch_ == 'E') {
      Next();
      Next();  // the character after "E" belongs to the number, whatever it is
      while (IsDigit(ch_)) Next();
    }
    const int end = pos_ <= static_cast<int>(w_.size()) ? pos_ : static_cast<int>(w_.size()) + 1;
    const std::string text = w_.substr(start - 1, end - start);
    const int error = NumberTextError(text);
    Extended x = 0;
    if (error != 0)
      code_ = error;  // an earlier failure is never cleared by a number
    else if (NumberValue(text, x) != Ok)
      throw Aborted{};
    return be_.Number(error == 0 ? text : Zero, x);
  }

  Value NameFactor() {
    for (int i = 0; i < NameCount; ++i) {
      const std::string_view text = FuncNames[i];
      if (w_.compare(pos_ - 1, text.size(), text) != 0) continue;
      const Name name = static_cast<Name>(i);
      pos_ += static_cast<int>(text.size()) - 1;
      Next();
      // The argument is one factor. When there is none at all (nothing could be read), the
      // name applies to 1 and nothing has failed; a failure inside an argument stands.
      const int before = pos_;
      const int codeBefore = code_;
      const Value a = Factor();
      if (pos_ == before) code_ = codeBefore;
      Value v;
      Take(be_.Apply(name, a, v));
      return v;
    }
    code_ = pos_;
    return be_.Number(One, 1.0L);
  }

  const std::string& w_;
  int& code_;
  Backend& be_;
  int pos_ = 0;
  char ch_ = EndMark;
  bool domain_ = false;
  int depth_ = 0;
};

// Computes the values while reading.
struct Interpreter {
  using Value = Extended;
  Extended x;

  Value Number(const std::string&, Extended k) const { return k; }
  Status Binary(Operation op, Value& a, Value b) const {
    Extended r;
    const Status s = op(a, b, r);
    a = r;
    return s;
  }
  void Negate(Value& v) const { v = -v; }
  Status Apply(Name n, Value a, Value& v) const {
    v = 1.0L;  // a domain error leaves the factor's value as it started
    switch (n) {
      case nPI: v = Pi; return Ok;
      case nW: v = expl(1.0L); return Ok;
      case nX: v = x; return Ok;
      case nY: v = VarY; return Ok;
      case nZ: v = VarZ; return Ok;
      case nK: v = VarK; return Ok;
      default: {
        Extended r = 0;
        const Status s = ApplyName(n, a, r);
        if (s == Ok) v = r;
        return s;
      }
    }
  }
};

void Interpret(const std::string& W, Extended& value, int& code, Extended x) {
  Interpreter it{x};
  Reader<Interpreter> reader(W, code, it);
  try {
    value = reader.Run();
  } catch (const Aborted&) {
    value = 0;
    code = 1;
  }
  if (!reader.AtEnd()) code = 1003;
  if (reader.DomainError()) code = 1;
}

// Reports what is read to a TermVisitor, which keeps the values.
struct Reporter {
  struct Value {};
  TermVisitor& visitor;

  Value Number(const std::string& text, Extended) const {
    visitor.Number(text);
    return {};
  }
  Status Binary(Operation op, Value&, Value) const {
    visitor.Operator(op == Add ? '+' : op == Sub ? '-' : op == Mul ? '*' : op == Div ? '/' : '^');
    return Ok;
  }
  void Negate(Value&) const { visitor.Negation(); }
  Status Apply(Name n, Value, Value&) const {
    visitor.Name(FuncNames[n]);
    return Ok;
  }
};

}  // namespace

bool ReadTerm(const std::string& W, TermVisitor& Visitor) {
  Reporter r{Visitor};
  int code = 0;
  Reader<Reporter> reader(W, code, r);
  try {
    reader.Run();
  } catch (const Aborted&) {  // a number beyond the range
    return false;
  } catch (const TooDeep&) {
    return false;
  }
  return code == 0 && reader.AtEnd();
}

namespace {

// ---- Compiled terms ----

// A compiled term is a postfix program for a small machine: the value computed last is held in
// an accumulator, the values still waiting for their right operand lie on a stack below it.
// Constants and variables are taken into the operations that use them, and operations on
// constants are done at once. Any operation that does not end with Ok ends the run as failed;
// the text is then read anew, which gives the code and value of that case.

enum class Op : std::uint8_t {
  End,
  // Push the accumulator and load a value: a constant, x, or one of the globals Y, Z and K.
  LoadConst, LoadX, LoadVar,
  // The accumulator is dropped (an argument that is read and ignored).
  Drop,
  Negate,
  // acc := (popped value) op acc.
  Add, Sub, Mul, Div, Pow,
  // acc := acc op constant.
  AddConst, SubConst, MulConst, DivConst, PowConst, Square, Cube,
  // acc := constant op acc.
  ConstSub, ConstDiv, ConstPow,
  // acc := acc op x.
  AddX, SubX, MulX, DivX, PowX,
  // acc := x op acc.
  XSub, XDiv, XPow,
  // acc := name(acc); the common names in place, the others through ApplyName.
  Sqrt, Exp, Ln, Sin, Cos, Call,
};

struct Instr {
  Extended k = 0;  // the constant of an operation
  Op op = Op::End;
  Name name = nABS;  // of a call
  bool stacked = false;  // a load pushes the accumulator first; a drop pops it back
  const Extended* var = nullptr;  // of LoadVar
};

// Stack bound of compiled programs (terms that need more are read anew at every call).
constexpr int MaxStack = 128;

struct Program {
  std::vector<Instr> code;
  bool ok = false;  // false: the term is always read anew
};

// Runs a program; false when an operation failed. Sums, differences, products and negations
// of values that are not finite are never finite, so these are checked only where a value can
// vanish: at the operations that can turn it into a finite one (quotients, powers, names, a
// dropped argument) and at the end. A run fails whenever reading the text would end with a
// non-zero code (and may fail where it would not: reading the text anew decides then); the
// operations are those of the reading path, in its order, so a run that succeeds gives the
// same value to the last bit.
[[gnu::always_inline]] inline bool Run(const Instr* i, Extended x, Extended& result) {
  Extended stack[MaxStack];
  Extended acc = 0;
  int sp = 0;  // values below the accumulator
  Extended r;  // the result of a power or a name (through memory, apart from the accumulator)
  for (;; ++i) {
    switch (i->op) {
      case Op::End:
        if (!IsFinite(acc)) return false;
        result = acc;
        return true;
      case Op::LoadConst:
        if (i->stacked) stack[sp++] = acc;
        acc = i->k;
        continue;
      case Op::LoadX:
        if (i->stacked) stack[sp++] = acc;
        acc = x;
        continue;
      case Op::LoadVar:
        if (i->stacked) stack[sp++] = acc;
        acc = *i->var;
        continue;
      case Op::Drop:
        if (!IsFinite(acc)) return false;
        if (i->stacked) acc = stack[--sp];
        continue;
      case Op::Negate: acc = -acc; continue;
      case Op::Add: acc = stack[--sp] + acc; continue;
      case Op::Sub: acc = stack[--sp] - acc; continue;
      case Op::Mul: acc = stack[--sp] * acc; continue;
      case Op::AddConst: acc = acc + i->k; continue;
      case Op::SubConst: acc = acc - i->k; continue;
      case Op::MulConst: acc = acc * i->k; continue;
      case Op::Square: acc = acc * acc; continue;  // as Pow computes b^2
      case Op::Cube: acc = acc == 0 ? 0 : acc * acc * acc; continue;  // and b^3 (0^3 is +0)
      case Op::ConstSub: acc = i->k - acc; continue;
      case Op::AddX: acc = acc + x; continue;
      case Op::SubX: acc = acc - x; continue;
      case Op::MulX: acc = acc * x; continue;
      case Op::XSub: acc = x - acc; continue;
      // The operations that can make a value vanish: their operands are checked.
      // A quotient fails on a zero divisor (as Div does); a quotient beyond the range goes on
      // as any other value.
      case Op::Div: {
        const Extended a = stack[--sp];
        if (!IsFinite(a) || !IsFinite(acc) || acc == 0) return false;
        acc = a / acc;
        continue;
      }
      case Op::DivConst:
        if (!IsFinite(acc) || i->k == 0) return false;
        acc = acc / i->k;
        continue;
      case Op::DivX:
        if (!IsFinite(acc) || x == 0) return false;
        acc = acc / x;
        continue;
      case Op::ConstDiv:
        if (!IsFinite(acc) || acc == 0) return false;
        acc = i->k / acc;
        continue;
      case Op::XDiv:
        if (!IsFinite(acc) || acc == 0) return false;
        acc = x / acc;
        continue;
      case Op::Pow: {
        const Extended a = stack[--sp];
        if (!IsFinite(a) || !IsFinite(acc) || Pow(a, acc, r) != Ok) return false;
        acc = r;
        continue;
      }
      case Op::PowConst:
        if (!IsFinite(acc) || Pow(acc, i->k, r) != Ok) return false;
        acc = r;
        continue;
      case Op::PowX:
        if (!IsFinite(acc) || Pow(acc, x, r) != Ok) return false;
        acc = r;
        continue;
      case Op::ConstPow:
        if (!IsFinite(acc) || Pow(i->k, acc, r) != Ok) return false;
        acc = r;
        continue;
      case Op::XPow:
        if (!IsFinite(acc) || Pow(x, acc, r) != Ok) return false;
        acc = r;
        continue;
      // The common names as ApplyName computes them, without its call.
      case Op::Sqrt:
        if (!IsFinite(acc) || acc < 0) return false;
        acc = sqrtl(acc);
        continue;
      case Op::Exp:
        if (!IsFinite(acc)) return false;
        acc = ExpExt(acc);
        continue;
      case Op::Ln:
        if (!IsFinite(acc) || !(acc > 0)) return false;
        acc = LnExt(acc);
        continue;
      case Op::Sin:
        if (!IsFinite(acc)) return false;
        acc = SinRad(FromModeToRad(acc));
        continue;
      case Op::Cos:
        if (!IsFinite(acc)) return false;
        acc = CosRad(FromModeToRad(acc));
        continue;
      case Op::Call:
        if (!IsFinite(acc) || ApplyName(i->name, acc, r) != Ok) return false;
        acc = r;
        continue;
    }
  }
}

// Writes the program while reading. A value is either a leaf (a constant or a variable, not
// written yet) or code already written at the end of the program.
struct Compiler {
  enum class Kind : std::uint8_t { Constant, X, Y, Z, K, Code };
  struct Value {
    Kind kind = Kind::Constant;
    Extended k = 0;
    std::size_t start = 0;  // of its code
  };

  std::vector<Instr>& code;
  bool failed = false;  // an operation on constants fails: every run would

  static bool IsLeaf(const Value& v) { return v.kind != Kind::Code; }
  static bool IsConstant(const Value& v) { return v.kind == Kind::Constant; }

  void Emit(Op op, Extended k = 0, Name name = nABS) { code.push_back({k, op, name}); }
  // Writes the load of a leaf at position at.
  void Load(const Value& v, std::size_t at) {
    Instr load{v.k, Op::LoadVar};
    switch (v.kind) {
      case Kind::Constant: load.op = Op::LoadConst; break;
      case Kind::X: load.op = Op::LoadX; break;
      case Kind::Y: load.var = &VarY; break;
      case Kind::Z: load.var = &VarZ; break;
      default: load.var = &VarK; break;
    }
    code.insert(code.begin() + static_cast<std::ptrdiff_t>(at), load);
  }
  // Turns v into code written at the end.
  void Materialise(Value& v) {
    if (!IsLeaf(v)) return;
    v.start = code.size();
    Load(v, v.start);
    v.kind = Kind::Code;
  }

  Value Constant(Extended k) { return {Kind::Constant, k, 0}; }
  Value Number(const std::string&, Extended k) { return Constant(k); }

  Status Binary(Operation op, Value& a, Value b) {
    if (IsConstant(a) && IsConstant(b)) {
      Extended r;
      if (op(a.k, b.k, r) != Ok) failed = true;
      a.k = r;
      return Ok;
    }
    const bool commutes = op == Add || op == Mul;
    if (IsLeaf(b) && (b.kind == Kind::Constant || b.kind == Kind::X)) {
      // acc op leaf (a is the accumulator)
      Materialise(a);
      EmitWithRight(op, b);
    } else if (IsLeaf(a) && (a.kind == Kind::Constant || a.kind == Kind::X) && !IsLeaf(b)) {
      // leaf op acc (b is the accumulator)
      if (commutes) {
        EmitWithRight(op, a);
      } else if (a.kind == Kind::Constant) {
        Emit(op == Sub ? Op::ConstSub : op == Div ? Op::ConstDiv : Op::ConstPow, a.k);
      } else {
        Emit(op == Sub ? Op::XSub : op == Div ? Op::XDiv : Op::XPow);
      }
      a.start = b.start;
    } else {
      // Both on the machine: a below, b in the accumulator.
      if (IsLeaf(a)) {
        a.start = IsLeaf(b) ? code.size() : b.start;
        Load(a, a.start);
      }
      Materialise(b);
      Emit(op == Add ? Op::Add : op == Sub ? Op::Sub : op == Mul ? Op::Mul
                                                  : op == Div ? Op::Div : Op::Pow);
    }
    a.kind = Kind::Code;
    return Ok;
  }

  // acc op b, for a constant or X as b.
  void EmitWithRight(Operation op, const Value& b) {
    if (b.kind == Kind::X) {
      Emit(op == Add ? Op::AddX : op == Sub ? Op::SubX : op == Mul ? Op::MulX
                                                  : op == Div ? Op::DivX : Op::PowX);
    } else if (op == Pow && (b.k == 2 || b.k == 3)) {
      Emit(b.k == 2 ? Op::Square : Op::Cube);
    } else {
      Emit(op == Add ? Op::AddConst : op == Sub ? Op::SubConst : op == Mul ? Op::MulConst
                                                  : op == Div ? Op::DivConst : Op::PowConst,
           b.k);
    }
  }

  void Negate(Value& v) {
    if (IsConstant(v)) {
      v.k = -v.k;
      return;
    }
    Materialise(v);
    Emit(Op::Negate);
  }

  Status Apply(Name name, Value a, Value& v) {
    if (IgnoresArgument(name)) {
      switch (name) {
        case nPI: v = Constant(Pi); break;
        case nW: v = Constant(expl(1.0L)); break;
        case nX: v = {Kind::X, 0, 0}; break;
        case nY: v = {Kind::Y, 0, 0}; break;
        case nZ: v = {Kind::Z, 0, 0}; break;
        default: v = {Kind::K, 0, 0}; break;
      }
      if (!IsLeaf(a)) Emit(Op::Drop);  // the argument can fail: it is computed, then dropped
      return Ok;
    }
    if (IsConstant(a) && !FollowsAngleMode(name)) {
      Extended r = 0;
      if (ApplyName(name, a.k, r) != Ok) failed = true;
      v = Constant(r);
      return Ok;
    }
    Materialise(a);
    switch (name) {
      case nSQRT: Emit(Op::Sqrt); break;
      case nEXP: case nE: Emit(Op::Exp); break;
      case nLN: Emit(Op::Ln); break;
      case nSIN: Emit(Op::Sin); break;
      case nCOS: Emit(Op::Cos); break;
      default: Emit(Op::Call, 0, name); break;
    }
    v = a;
    return Ok;
  }
};

Program Compile(const std::string& W) {
  Program p;
  Compiler c{p.code};
  int code = 0;
  Reader<Compiler> reader(W, code, c);
  Compiler::Value root;
  try {
    root = reader.Run();
  } catch (const Aborted&) {
    return p;
  } catch (const TooDeep&) {
    return p;
  }
  if (code != 0 || !reader.AtEnd() || reader.DomainError() || c.failed) return p;
  c.Materialise(root);
  c.Emit(Op::End);
  // Which loads and drops use the stack, and how deep it gets.
  int live = 0;  // values on the machine
  for (Instr& i : p.code) {
    switch (i.op) {
      case Op::LoadConst: case Op::LoadX: case Op::LoadVar:
        i.stacked = live > 0;
        if (++live >= MaxStack) return p;
        break;
      case Op::Drop:
        i.stacked = --live > 0;
        break;
      case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Pow:
        --live;
        break;
      default: break;
    }
  }
  p.ok = true;
  return p;
}

// The compiled forms of the recently evaluated terms (the GUI thread is the only caller).
constexpr std::size_t MaxCachedTerms = 256;
constexpr std::size_t MaxCachedLength = 1024;

// a == b, compared eight bytes at a time in place: for the short texts of terms a library
// call costs more than the comparison.
inline bool SameText(const std::string& a, const std::string& b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t u, v;
    std::memcpy(&u, p + i, 8);
    std::memcpy(&v, q + i, 8);
    if (u != v) return false;
  }
  for (; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

class Cache {
 public:
  // The program of term when it is the one evaluated last (the usual case of a plot).
  const Program* Last(const std::string& term) const {
    return last_ != nullptr && SameText(last_->first, term) ? &last_->second : nullptr;
  }

  // The program of term, compiled on first use; nullptr for terms too long to keep (and when
  // memory runs out).
  [[gnu::noinline]] const Program* Find(const std::string& term) noexcept {
    try {
      auto it = programs_.find(term);
      if (it == programs_.end()) {
        if (term.size() > MaxCachedLength) return nullptr;
        if (programs_.size() >= MaxCachedTerms) {
          last_ = nullptr;
          programs_.clear();
        }
        Program p;
        std::string w;
        int code = 0;
        if (Normalise(term, w, code)) p = Compile(w);
        it = programs_.emplace(term, std::move(p)).first;
      }
      last_ = &*it;
      return &it->second;
    } catch (...) {
      return nullptr;
    }
  }

 private:
  std::unordered_map<std::string, Program> programs_;
  const std::pair<const std::string, Program>* last_ = nullptr;
};

Cache termCache;

[[gnu::noinline]] void ReadAnew(const std::string& term, Extended& value, int& code,
                                Extended x) noexcept {
  try {
    std::string w;
    if (!Normalise(term, w, code)) {
      value = 0;
      return;
    }
    Interpret(w, value, code, x);
  } catch (...) {
    code = 1000;  // nested too deeply, or out of memory
  }
}

}  // namespace

void EvaluateUncached(const std::string& term, Extended& value, int& code, Extended x) {
  ReadAnew(term, value, code, x);
}

void Evaluate(const std::string& term, Extended& value, int& code, Extended x) {
  const Program* p = termCache.Last(term);
  if (p == nullptr) p = termCache.Find(term);
  if (p != nullptr && p->ok && Run(p->code.data(), x, value)) {
    code = 0;
    return;
  }
  ReadAnew(term, value, code, x);
}
