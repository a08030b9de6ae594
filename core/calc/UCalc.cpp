#include "UCalc.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

// Whole and dyadic parts of a half turn (Pi, Pi/2, Pi/4) give exact degrees and gon.
Extended FromRadToMode(Extended X) {
  switch (AngleMode) {
    case 0: return X / Pi * 180;
    case 2: return X / Pi * 200;
    default: return X;
  }
}

}  // namespace

// Degrees and gon take whole quarter turns off exactly, so that sin 180° is 0 and cos 90° is 0.
Extended ModeSin(Extended X) {
  switch (AngleMode) {
    case 0: return SinQuarters(X, 90);
    case 2: return SinQuarters(X, 100);
    default: return SinRad(X);
  }
}

Extended ModeCos(Extended X) {
  switch (AngleMode) {
    case 0: return CosQuarters(X, 90);
    case 2: return CosQuarters(X, 100);
    default: return CosRad(X);
  }
}

Extended ModeTan(Extended X) { return CheckedDiv(ModeSin(X), ModeCos(X)); }
Extended ModeArcSin(Extended X) { return FromRadToMode(ArcSinRad(X)); }
Extended ModeArcCos(Extended X) { return FromRadToMode(ArcCosRad(X)); }
Extended ModeArcTan(Extended X) { return FromRadToMode(atanl(X)); }
Extended HypSin(Extended X) { return sinhl(X); }
Extended HypCos(Extended X) { return coshl(X); }

Extended Factorial(int N) {
  if (N > MaxFactorial) throw MathFault(0, "factorial beyond the Extended range");
  // Every factorial in range, each the product of the one before and its number, as a loop
  // from 2 up computes it.
  static const std::array<Extended, MaxFactorial + 1> table = [] {
    std::array<Extended, MaxFactorial + 1> t{};
    t[0] = t[1] = 1;
    for (int i = 2; i <= MaxFactorial; ++i) t[i] = t[i - 1] * i;
    return t;
  }();
  return N < 2 ? 1 : table[N];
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

constexpr Extended Ln10 = 2.302585092994045684017991454684364208L;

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
      // The hyperbolic functions and their inverses as the C library computes them (through
      // expm1 and log1p), with their digits near 0 and 1, where the sums and quotients of
      // e^A and e^-A cancel.
      case nSINH: r = sinhl(A); break;
      case nCOSH: r = coshl(A); break;
      case nTANH: r = tanhl(A); break;
      case nCOTH:
        if (A == 0) return Domain;
        r = 1 / tanhl(A);
        break;
      case nASINH: r = asinhl(A); break;
      case nACOSH:
        if (A < 1) return Domain;
        r = acoshl(A);
        break;
      case nATANH:
        if (fabsl(A) >= 1) return Domain;
        r = atanhl(A);
        break;
      case nACOTH:
        // 1/2 ln((A+1)/(A-1)) = 1/2 ln(1 + 2/(A-1)) for A > 1; odd.
        if (fabsl(A) <= 1) return Domain;
        r = copysignl(0.5L * log1pl(2 / (fabsl(A) - 1)), A);
        break;
      case nSIN: r = ModeSin(A); break;
      case nCOS: r = ModeCos(A); break;
      // The tangent of an odd number of quarter turns (exact in degrees and gon) is undefined,
      // and so is the cotangent of a whole number of half turns.
      case nTAN: {
        const Extended c = ModeCos(A);
        if (c == 0) return Domain;
        r = ModeSin(A) / c;
        break;
      }
      case nCOT: {
        const Extended s = ModeSin(A), c = ModeCos(A);
        if (s == 0) return Domain;
        r = c == 0 ? 0 : 1 / (s / c);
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
        if (!(A < MaxFactorial + 1)) return Fault;  // beyond the Extended range (or not a number)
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

namespace {

// The length of what the reader takes as one piece at W[i] of a normalised text: a number as it
// reads it (digits [. digits] [E, any character, digits]), a name of FuncNames (its index in
// `name`), or a single other character (`name` -1).
std::size_t PieceAt(const std::string& W, std::size_t i, int& name) {
  name = -1;
  if (IsDigit(W[i])) {
    std::size_t k = i;
    while (k < W.size() && IsDigit(W[k])) ++k;
    if (k < W.size() && W[k] == '.') ++k;
    while (k < W.size() && IsDigit(W[k])) ++k;
    if (k < W.size() && W[k] == 'E') {
      k += 2;
      while (k < W.size() && IsDigit(W[k])) ++k;
    }
    return std::min(k, W.size()) - i;
  }
  for (int n = 0; n < NameCount; ++n) {
    const std::size_t length = std::strlen(FuncNames[n]);
    if (W.compare(i, length, FuncNames[n]) == 0) {
      name = n;
      return length;
    }
  }
  return 1;
}

bool NameAt(const std::string& W, std::size_t i) {
  int name = -1;
  return i < W.size() && !IsDigit(W[i]) && (PieceAt(W, i, name), name >= 0);
}

// A variable or constant (a name that ignores its argument) directly followed by "(" or by a
// name multiplies: X(X+1) is X*(X+1), XE^X is X*E^X, PISIN(X) is PI*SIN(X).
void StarAfterVariables(std::string& W) {
  std::string out;
  out.reserve(W.size() * 2);
  for (std::size_t i = 0; i < W.size();) {
    int name = -1;
    const std::size_t length = PieceAt(W, i, name);
    out.append(W, i, length);
    i += length;
    if (name >= 0 && IgnoresArgument(static_cast<Name>(name)) && i < W.size() &&
        (W[i] == '(' || NameAt(W, i)))
      out += '*';
  }
  W = std::move(out);
}

// An "e" at S[i] begins a number's exponent: a digit follows it, or a sign and a digit.
bool BeginsExponent(const std::string& S, std::size_t i) {
  if (i + 1 < S.size() && IsDigit(S[i + 1])) return true;
  return i + 2 < S.size() && (S[i + 1] == '+' || S[i + 1] == '-') && IsDigit(S[i + 2]);
}

}  // namespace

// Normalises Term into W. False with Code 1001 (empty) or 1002 (unequal parentheses).
bool Normalise(const std::string& Term, std::string& W, int& Code) {
  std::string T = Term;
  ApplyTermAliases(T);
  // Blanks go; whether an "e" begins an exponent is decided on the text as typed, where a
  // blank after it (2e - 3) or after its sign (2e- 3) makes it the constant e.
  std::string S;
  std::vector<bool> exponent;  // of each character of S
  S.reserve(T.size());
  exponent.reserve(T.size());
  for (std::size_t i = 0; i < T.size(); ++i) {
    if (T[i] == ' ') continue;
    S += T[i];
    exponent.push_back((T[i] == 'e' || T[i] == 'E') && BeginsExponent(T, i));
  }
  // The first "e#" is the constant e.
  for (std::size_t i = 0; i + 1 < S.size(); ++i) {
    if ((S[i] == 'e' || S[i] == 'E') && S[i + 1] == '#') {
      S.replace(i, 2, "w");
      exponent.erase(exponent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      break;
    }
  }
  // Implicit multiplication after a digit or ")": before "(" and before a letter that begins a
  // name, a variable or the constant e. An "e" that begins an exponent (2e5, 2e-3) stays in
  // its number; any other "e" after a number, also after its decimal point (2.e), multiplies.
  static const std::string Starts = "(asctlfpwxyzkiASCTLFPWXYZKI";
  auto afterNumber = [&S](std::size_t i) {
    return IsDigit(S[i - 1]) ||
           (i > 1 && (S[i - 1] == '.' || S[i - 1] == ',') && IsDigit(S[i - 2]));
  };
  T.clear();
  T.reserve(S.size() * 2);
  for (std::size_t i = 0; i < S.size(); ++i) {
    if (i > 0 && (((IsDigit(S[i - 1]) || S[i - 1] == ')') && Starts.find(S[i]) != std::string::npos) ||
                  ((S[i] == 'e' || S[i] == 'E') && !exponent[i] && (S[i - 1] == ')' || afterNumber(i))))) {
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
  StarAfterVariables(W);
  return true;
}

std::vector<std::size_t> VariablePlaces(const std::string& W, char Var) {
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i < W.size();) {
    int name = -1;
    const std::size_t length = PieceAt(W, i, name);
    if (name >= 0 && length == 1 && FuncNames[name][0] == Var) places.push_back(i);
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

  // A power is a factor, "^" and a signed factor. A minus in front of it applies to the whole
  // power wherever it stands, as at the start of the term: 2*-3^2 is 2*(-(3^2)).
  Value Power() {
    const bool negative = ch_ == '-';
    if (negative) Next();
    Value b = Factor();
    if (ch_ == '^') {
      Next();
      const Value e = SignedFactor();
      Take(be_.Binary(Pow, b, e));
    }
    if (negative) be_.Negate(b);
    return b;
  }

  // An exponent: a factor with an optional minus (2^-3).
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
      Value v;
      // A constant or variable takes no argument (its value stands for the 1 a name without
      // one applies to): a digit right after it (x2, pi2) is left unread, and so is the term.
      if (IgnoresArgument(name)) {
        Take(be_.Apply(name, be_.Number(One, 1.0L), v));
        return v;
      }
      // A function directly followed by "^" (sin^2(x)) has no meaning here: the place of "^"
      // is where reading fails. E^x is the power of the constant e.
      if (ch_ == '^' && name != nE) {
        code_ = pos_;
        return be_.Number(One, 1.0L);
      }
      // The argument is one factor. When there is none at all (nothing could be read), the
      // name applies to 1 and nothing has failed; a failure inside an argument stands.
      const int before = pos_;
      const int codeBefore = code_;
      const Value a = Factor();
      if (pos_ == before) code_ = codeBefore;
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

// A reader's visitor that keeps nothing: it only lets the text be read.
struct NoVisitor final : TermVisitor {
  void Number(std::string_view) override {}
  void Operator(char) override {}
  void Negation() override {}
  void Name(std::string_view) override {}
};

}  // namespace

bool TermReadable(const std::string& Term) {
  std::string w;
  int code = 0;
  NoVisitor none;
  return Normalise(Term, w, code) && ReadTerm(w, none);
}

namespace {

// ---- Values with a bound on their rounding error ----

// The relative rounding of one Extended operation, 2^-64.
constexpr Extended Unit = LDBL_EPSILON / 2;
constexpr Extended NoBound = std::numeric_limits<Extended>::infinity();

// A computed value and a bound on its distance from the exact value of what was read (the
// variables and whole numbers exact, every other number and every operation rounded).
struct Bounded {
  Extended v = 0;
  Extended e = 0;
};

// a*b - p exactly, for p the rounded product of a and b (Dekker's product of halves of 32 bits,
// which Extended holds without rounding); Unit*|p| where the halves would leave the range.
Extended ProductError(Extended a, Extended b, Extended p) {
  constexpr Extended Split = 4294967297.0L;  // 2^32 + 1
  const Extended ca = Split * a, cb = Split * b;
  const Extended ah = ca - (ca - a), al = a - ah, bh = cb - (cb - b), bl = b - bh;
  const Extended e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  return IsFinite(ca) && IsFinite(cb) && IsFinite(e) ? e : Unit * fabsl(p);
}

// The range of the exact value of a, known to within ea: at least the neighbours of a, since an
// error below half a unit of a's last place would vanish in a - ea and a + ea.
// (|a| * epsilon is at least one unit of a's last place.)
Extended Below(Extended a, Extended ea) { return ea == 0 ? a : std::min(a - ea, a - fabsl(a) * LDBL_EPSILON); }
Extended Above(Extended a, Extended ea) { return ea == 0 ? a : std::max(a + ea, a + fabsl(a) * LDBL_EPSILON); }

// The bound of r = f(a) for an argument known to within ea: the largest change of f from a to
// either end of [lo, hi] (f monotone there; any end where f fails: no bound).
Extended Spread(Name n, Extended r, Extended lo, Extended hi) {
  Extended e = 0;
  for (const Extended t : {lo, hi}) {
    Extended ft = 0;
    if (ApplyName(n, t, ft) != Ok) return NoBound;
    e = std::max(e, fabsl(ft - r));
  }
  return e;
}

// What computing a hyperbolic function or its inverse rounds, relative to its value: the C
// library keeps them within a few units of the last place at every argument (at most 4.4 * 2^-64
// of the value against 200-bit references, here 16 * 2^-64), and the values at the ends of the
// argument's range (Spread, `moved` from r) are rounded as well.
Extended HyperbolicRounding(Extended moved, Extended ar) { return 16 * Unit * (ar + moved); }

// Radians per angle unit.
Extended RadiansPerUnit() { return AngleMode == 0 ? Pi / 180 : AngleMode == 2 ? Pi / 200 : 1; }

// The bound of r = name(a), a known to within ea: how far the exact argument can move the value,
// and what computing the name itself rounds.
Extended NameBound(Name n, Extended a, Extended ea, Extended r) {
  const Extended lo = Below(a, ea), hi = Above(a, ea), ar = fabsl(r);
  // An angle unit other than radians is converted once more.
  const Extended converted = AngleMode == 1 ? 0 : 2 * Unit;
  Extended moved = 0;
  switch (n) {
    case nABS: return ea;
    case nINT:
    case nSGN: return ea == 0 ? 0 : Spread(n, r, lo, hi);
    case nSQRT:  // the root's own rounding exactly: r*r against a
      moved = ea == 0 ? 0 : Spread(n, r, std::max(lo, Extended{0}), hi);
      return moved + (r == 0 ? 0 : fabsl((r * r - a) + ProductError(r, r, r * r)) / (2 * r));
    case nSQR: moved = 2 * fabsl(a) * ea + ea * ea; break;
    case nCOSH:
      moved = ea == 0 ? 0 : Spread(n, r, lo, hi);
      if (lo < 0 && hi > 0) moved = std::max(moved, fabsl(1 - r));
      return moved + HyperbolicRounding(moved, ar);
    case nSIN:
    case nCOS: return std::min(RadiansPerUnit() * ea, Extended{2}) + 2 * Unit * ar + converted;
    case nTAN:
    case nCOT: {
      // Monotone between two poles: an argument range across a pole has no bound.
      if (ea != 0) {
        if (RadiansPerUnit() * ea >= Pi / 2) return NoBound;
        Extended tlo = 0, thi = 0;
        if (ApplyName(n, lo, tlo) != Ok || ApplyName(n, hi, thi) != Ok) return NoBound;
        if (n == nTAN ? thi < tlo : thi > tlo) return NoBound;
        moved = std::max(fabsl(tlo - r), fabsl(thi - r));
      }
      const Extended d = fabsl(n == nTAN ? ModeCos(a) : ModeSin(a));
      return moved + (4 * Unit + converted) * (1 + ar) / d + Unit * ar;
    }
    case nCOTH:
      if (lo <= 0 && hi >= 0) return NoBound;
      moved = ea == 0 ? 0 : Spread(n, r, lo, hi);
      return moved + HyperbolicRounding(moved, ar);
    case nACOTH:
      if (lo <= 1 && hi >= -1) return NoBound;
      moved = ea == 0 ? 0 : Spread(n, r, lo, hi);
      return moved + HyperbolicRounding(moved, ar);
    case nACOSH:
      moved = ea == 0 ? 0 : Spread(n, r, std::max(lo, Extended{1}), hi);
      return moved + HyperbolicRounding(moved, ar);
    case nASIN:
    case nACOS: {
      moved = ea == 0 ? 0 : Spread(n, r, std::max(lo, Extended{-1}), std::min(hi, Extended{1}));
      // 0 and +-1 give whole parts of a half turn; elsewhere 1 - A*A cancels near |A| = 1.
      if (a == 0 || fabsl(a) == 1) return moved + 4 * Unit * ar;
      const Extended c = sqrtl(std::max(1 - a * a, Unit));
      return moved + Unit * (1 + 1 / c) / RadiansPerUnit() + 4 * Unit * ar;
    }
    case nFAK: {
      if (ea != 0 && truncl(lo) != truncl(hi)) return NoBound;
      return (truncl(a) + 1) * Unit * ar;  // a product of that many roundings
    }
    case nSINH:
    case nTANH:
    case nASINH:
    case nATANH:
      moved = ea == 0 ? 0 : Spread(n, r, lo, hi);
      return moved + HyperbolicRounding(moved, ar);
    case nATAN:
      moved = ea == 0 ? 0 : Spread(n, r, lo, hi);
      return moved + 4 * Unit * ar;
    case nEXP:
    case nE:
      // e^(a+d) - e^a <= e^a * d * (1 + d) for d <= 1, the same below.
      if (ea == 0) break;
      moved = hi - a <= 1 && a - lo <= 1 ? ar * (hi - lo) * (1 + (hi - lo)) : Spread(n, r, lo, hi);
      break;
    case nLN:
    case nLOG:
      // The slope is at most 1 / lo (over ln 10).
      if (ea == 0) break;
      moved = lo > 0 ? (hi - lo) / lo / (n == nLOG ? Ln10 : 1) : NoBound;
      break;
    default:
      moved = ea == 0 ? 0 : Spread(n, r, lo, hi);
      break;
  }
  return moved + 2 * Unit * ar;
}

// The bound of r = b^p (b, p known to within eb, ep): b^p is monotone in each of them, so the
// corners of the box of their exact values bound it.
Extended PowerBound(const Bounded& b, const Bounded& p, Extended r) {
  const Extended ar = fabsl(r);
  // Squares and cubes are products (PowerOfPositive): their roundings exactly.
  Extended rounding = 2 * Unit * ar;
  const Extended base = fabsl(b.v);
  if (p.v == 2) {
    rounding = fabsl(ProductError(base, base, ar));
  } else if (p.v == 3) {
    const Extended square = base * base;
    rounding = fabsl(ProductError(base, base, square)) * base + fabsl(ProductError(square, base, ar));
  }
  if (b.e == 0 && p.e == 0) return rounding;
  if (b.v == 0 && p.v == 0) return p.e == 0 ? 0 : NoBound;
  const Extended lo = Below(base, b.e), hi = Above(base, b.e);
  if (!(lo > 0) && (Below(p.v, p.e) <= 0)) return NoBound;  // the exact base may be 0 under a power <= 0
  Extended e = 0;
  const Extended qs[2] = {Below(p.v, p.e), Above(p.v, p.e)};
  for (const Extended t : {std::max(lo, Extended{0}), hi}) {
    for (int i = 0; i < (p.e == 0 ? 1 : 2); ++i) {
      const Extended c = t == 0 ? 0 : PowerOfPositive(t, qs[i]);
      if (!IsFinite(c)) return NoBound;
      e = std::max(e, fabsl(c - ar));
    }
  }
  // A negative base whose exact value may be positive: the sign of an odd power is open.
  if (b.v < 0 && lo <= 0) e += ar;
  return e + rounding;
}

// What rounding r = a + b lost, exactly (the sum of two numbers and its error are both numbers).
Extended SumRounding(Extended a, Extended b, Extended r) {
  const Extended bb = r - a;
  return fabsl((a - (r - bb)) + (b - bb));
}

// The rounding of a number as read: none for a decimal that Extended holds exactly (a whole
// number, 0.5, 2.25), half a unit of the last place for any other.
Extended NumberBound(const std::string& text, Extended k) {
  if (text.size() <= 19 && text.find_first_not_of("0123456789") == std::string::npos) return 0;
  const std::size_t point = text.find('.');
  if (text.find('E') == std::string::npos && point != std::string::npos && text.size() <= 20) {
    // digits / 10^d is held exactly when k * 10^d gives the digits back without rounding.
    const std::string digits = text.substr(0, point) + text.substr(point + 1);
    Extended whole = 0, scale = 1;
    for (const char c : digits) whole = whole * 10 + (c - '0');
    for (std::size_t i = point + 1; i < text.size(); ++i) scale *= 10;
    if (k * scale == whole && ProductError(k, scale, whole) == 0) return 0;
  }
  return Unit * fabsl(k);
}

// Computes the values as Interpreter does, each with its bound.
struct Bounder {
  using Value = Bounded;
  Extended x;

  Value Number(const std::string& text, Extended k) const { return {k, NumberBound(text, k)}; }
  Status Binary(Operation op, Value& a, Value b) const {
    Extended r;
    const Status s = op(a.v, b.v, r);
    Extended e;
    if (s != Ok) {
      e = 0;  // no value to bound
    } else if (op == Add || op == Sub) {
      e = a.e + b.e + SumRounding(a.v, op == Add ? b.v : -b.v, r);
    } else if (op == Mul) {
      e = fabsl(a.v) * b.e + fabsl(b.v) * a.e + a.e * b.e + fabsl(ProductError(a.v, b.v, r));
    } else if (op == Div) {
      e = b.e >= fabsl(b.v) ? NoBound
                            : (a.e + fabsl(r) * b.e) / (fabsl(b.v) - b.e) +
                                  fabsl(((a.v - r * b.v) - ProductError(r, b.v, r * b.v)) / b.v);
    } else {
      e = PowerBound(a, b, r);
    }
    a = {r, e};
    return s;
  }
  void Negate(Value& v) const { v.v = -v.v; }
  Status Apply(Name n, Value a, Value& v) const {
    v = {1.0L, 0};
    switch (n) {
      case nPI: v = {Pi, Unit * Pi}; return Ok;
      case nW: v = {expl(1.0L), Unit * 3}; return Ok;
      case nX: v = {x, 0}; return Ok;
      case nY: v = {VarY, 0}; return Ok;
      case nZ: v = {VarZ, 0}; return Ok;
      case nK: v = {VarK, 0}; return Ok;
      default: {
        Extended r = 0;
        const Status s = ApplyName(n, a.v, r);
        if (s == Ok) v = {r, NameBound(n, a.v, a.e, r)};
        return s;
      }
    }
  }
};

}  // namespace

void EvaluateBounded(const std::string& term, Extended& value, Extended& bound, int& code, Extended x) {
  bound = 0;
  try {
    std::string w;
    if (!Normalise(term, w, code)) {
      value = 0;
      return;
    }
    Bounder b{x};
    Reader<Bounder> reader(w, code, b);
    try {
      const Bounded r = reader.Run();
      value = r.v;
      bound = r.e;
    } catch (const Aborted&) {
      value = 0;
      code = 1;
    }
    if (!reader.AtEnd()) code = 1003;
    if (reader.DomainError()) code = 1;
  } catch (...) {
    code = 1000;
  }
  if (!(bound >= 0)) bound = NoBound;  // a bound that could not be computed
}

namespace {

// ---- Terms read once for their bounds ----

// One part of a term in the order the evaluator computes it (ReadTerm).
struct BoundStep {
  enum Kind : std::uint8_t { Num, Bin, Neg, Fn } kind = Num;
  Operation op = nullptr;  // of Bin
  Name name = nABS;        // of Fn
  Bounded number;          // of Num
};

// Records what ReadTerm reports.
class BoundRecorder final : public TermVisitor {
 public:
  std::vector<BoundStep> steps;
  bool ok = true;

  void Number(std::string_view text) override {
    const std::string t(text);
    Extended k = 0;
    if (NumberValue(t, k) != Ok) ok = false;
    steps.push_back({BoundStep::Num, nullptr, nABS, {k, NumberBound(t, k)}});
  }
  void Operator(char op) override {
    const Operation f = op == '+' ? Add : op == '-' ? Sub : op == '*' ? Mul : op == '/' ? Div : Pow;
    steps.push_back({BoundStep::Bin, f, nABS, {}});
  }
  void Negation() override { steps.push_back({BoundStep::Neg, nullptr, nABS, {}}); }
  void Name(std::string_view name) override {
    int n = 0;
    while (n < NameCount && name != FuncNames[n]) ++n;
    if (n == NameCount) ok = false;
    steps.push_back({BoundStep::Fn, nullptr, static_cast<::Name>(n % NameCount), {}});
  }
};

}  // namespace

struct TBoundTape {
  std::vector<BoundStep> steps;
  std::size_t depth = 0;  // the most values on the stack
};

TBoundedTerm::TBoundedTerm(const std::string& term) : text_(term) {
  try {
    std::string w;
    int code = 0;
    BoundRecorder r;
    if (!Normalise(term, w, code) || !ReadTerm(w, r) || !r.ok) return;
    auto tape = std::make_shared<TBoundTape>();
    std::size_t live = 0;
    for (const BoundStep& s : r.steps) {
      if (s.kind == BoundStep::Num) tape->depth = std::max(tape->depth, ++live);
      if (s.kind == BoundStep::Bin) --live;
    }
    tape->steps = std::move(r.steps);
    tape_ = std::move(tape);
  } catch (...) {
    tape_ = nullptr;  // read anew at every point
  }
}

void TBoundedTerm::Evaluate(Extended x, Extended& value, Extended& bound, int& code) const {
  // Computed from the tape while every operation succeeds: the operations of reading the text,
  // in its order, so the same value to the last bit. Anything else is read anew, which gives
  // its code.
  if (tape_) {
    thread_local std::vector<Bounded> stack;
    stack.clear();
    stack.reserve(tape_->depth);
    const Bounder b{x};
    bool ok = true;
    for (const BoundStep& s : tape_->steps) {
      switch (s.kind) {
        case BoundStep::Num: stack.push_back(s.number); break;
        case BoundStep::Neg: b.Negate(stack.back()); break;
        case BoundStep::Bin: {
          const Bounded right = stack.back();
          stack.pop_back();
          ok = b.Binary(s.op, stack.back(), right) == Ok;
          break;
        }
        case BoundStep::Fn: {
          Bounded v;
          ok = b.Apply(s.name, stack.back(), v) == Ok;
          stack.back() = v;
          break;
        }
      }
      if (!ok) break;
    }
    if (ok && stack.size() == 1) {
      value = stack.back().v;
      bound = stack.back().e;
      code = 0;
      if (!(bound >= 0)) bound = NoBound;
      return;
    }
  }
  EvaluateBounded(text_, value, bound, code, x);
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
  bool stacked = false;  // a load pushes the accumulator first
  const Extended* var = nullptr;  // of LoadVar
};

// Stack bound of compiled programs (terms that need more are read anew at every call).
constexpr int MaxStack = 128;

}  // namespace

struct TermProgram {
  std::vector<Instr> code;
  int depth = 0;    // the most values below the accumulator
  bool ok = false;  // false: the term is always read anew
  // The normalised text that a failed run reads anew (normaliseCode when Normalise refused it).
  std::string normalised;
  bool normaliseOk = false;
  int normaliseCode = 0;
};

namespace {

using Program = TermProgram;

// Runs a program; false when an operation failed. Sums, differences, products and negations
// of values that are not finite are never finite, so these are checked only where a value can
// vanish: at the operations that can turn it into a finite one (quotients, powers, names) and
// at the end. A run fails whenever reading the text would end with a non-zero code (and may
// fail where it would not: reading the text anew decides then); the operations are those of
// the reading path, in its order, so a run that succeeds gives the same value to the last bit.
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
        acc = ModeSin(acc);
        continue;
      case Op::Cos:
        if (!IsFinite(acc)) return false;
        acc = ModeCos(acc);
        continue;
      case Op::Call:
        if (!IsFinite(acc) || ApplyName(i->name, acc, r) != Ok) return false;
        acc = r;
        continue;
    }
  }
}

// Points run together by RunBlock.
constexpr int BlockSize = 64;

// Runs a program at m <= BlockSize points at once, one instruction over all of them before the
// next, so that each instruction is decoded once per block. Each point sees the operations of
// Run in the same order, so acc[j] is the value Run gives for x[j] wherever failed[j] stays 0;
// failed[j] becomes 1 exactly where Run would fail (its value is then of no use). stack holds
// depth * BlockSize values.
// IsFinite(*v) read from the bits, without loading the number: the exponent is not that of the
// infinities and NaNs, and a number with a non-zero exponent has its integer bit set (x87
// rejects the others as operands, so IsFinite finds them not finite).
inline bool IsFiniteInMemory(const Extended* v) {
  static_assert(std::numeric_limits<Extended>::digits == 64);
  std::uint64_t mantissa;
  std::uint16_t exponent;
  std::memcpy(&mantissa, v, 8);
  std::memcpy(&exponent, reinterpret_cast<const char*>(v) + 8, 2);
  exponent &= 0x7FFF;
  return exponent != 0x7FFF && (exponent == 0 || (mantissa >> 63) != 0);
}

// The operations that change only the accumulator, with nothing to check.
bool ChangesAccumulatorOnly(Op op) {
  switch (op) {
    case Op::Negate: case Op::AddConst: case Op::SubConst: case Op::MulConst: case Op::Square:
    case Op::Cube: case Op::ConstSub: case Op::AddX: case Op::SubX: case Op::MulX: case Op::XSub:
      return true;
    default: return false;
  }
}

// One of those operations on v, as Run computes it.
[[gnu::always_inline]] inline Extended ApplyToAccumulator(const Instr& i, Extended v, Extended x) {
  switch (i.op) {
    case Op::Negate: return -v;
    case Op::AddConst: return v + i.k;
    case Op::SubConst: return v - i.k;
    case Op::MulConst: return v * i.k;
    case Op::Square: return v * v;
    case Op::Cube: return v == 0 ? 0 : v * v * v;
    case Op::ConstSub: return i.k - v;
    case Op::AddX: return v + x;
    case Op::SubX: return v - x;
    case Op::MulX: return v * x;
    default: return x - v;  // XSub
  }
}

void RunBlock(const Instr* i, const Extended* x, int m, Extended* acc, unsigned char* failed,
              Extended* stack) {
  Extended* top = stack;  // the block of values below the accumulator, pushed last
  const std::size_t bytes = static_cast<std::size_t>(m) * sizeof(Extended);
  std::memset(failed, 0, static_cast<std::size_t>(m));
  auto fail = [&](int j, bool f) { failed[j] |= static_cast<unsigned char>(f); };
  auto push = [&](bool stacked) {
    if (!stacked) return;
    std::memcpy(top, acc, bytes);
    top += BlockSize;
  };
  auto pop = [&]() { return top -= BlockSize; };
  // Every acc[j] := v, copied as bytes (cheaper than storing the number again and again).
  auto fill = [&](const Extended& v) {
    for (int j = 0; j < m; ++j) std::memcpy(acc + j, &v, sizeof v);
  };
  // acc := f(acc) where the operand is finite and cond holds, else the point fails.
  auto checked = [&](auto cond, auto f) {
    for (int j = 0; j < m; ++j) {
      const Extended a = acc[j];
      if (failed[j] == 0 && IsFinite(a) && cond(a)) {
        acc[j] = f(a, j);
      } else {
        failed[j] = 1;
      }
    }
  };
  auto always = [](Extended) { return true; };
  auto power = [&](auto base, auto exponent) {
    checked(always, [&](Extended a, int j) {
      Extended r;
      if (Pow(base(a, j), exponent(a, j), r) != Ok) failed[j] = 1;
      return r;
    });
  };
  // An instruction that gives the accumulator without checks (a load, a sum, a difference, a
  // product or one of the operations above) runs together with the operations of
  // ChangesAccumulatorOnly that follow it: each point keeps its value in a register from the
  // first to the last of them instead of storing it after each.
  auto fused = [&](const Instr*& at, auto head) {
    const Instr* end = at + 1;
    while (ChangesAccumulatorOnly(end->op)) ++end;
    const Instr* first = at + 1;
    for (int j = 0; j < m; ++j) {
      Extended v = head(j);
      for (const Instr* s = first; s != end; ++s) v = ApplyToAccumulator(*s, v, x[j]);
      acc[j] = v;
    }
    at = end - 1;
  };
  for (;; ++i) {
    const Extended k = i->k;
    switch (i->op) {
      case Op::End:
        for (int j = 0; j < m; ++j) fail(j, !IsFiniteInMemory(acc + j));
        return;
      case Op::LoadConst:
        push(i->stacked);
        if (ChangesAccumulatorOnly(i[1].op)) {
          fused(i, [k](int) { return k; });
        } else {
          fill(k);
        }
        continue;
      case Op::LoadX:
        push(i->stacked);
        if (ChangesAccumulatorOnly(i[1].op)) {
          fused(i, [x](int j) { return x[j]; });
        } else {
          std::memcpy(acc, x, bytes);
        }
        continue;
      case Op::LoadVar: {
        push(i->stacked);
        fill(*i->var);
        continue;
      }
      case Op::Negate: case Op::AddConst: case Op::SubConst: case Op::MulConst: case Op::Square:
      case Op::Cube: case Op::ConstSub: case Op::AddX: case Op::SubX: case Op::MulX:
      case Op::XSub: {
        const Instr& op = *i;
        fused(i, [&op, acc, x](int j) { return ApplyToAccumulator(op, acc[j], x[j]); });
        continue;
      }
      case Op::Add: {
        const Extended* a = pop();
        fused(i, [a, acc](int j) { return a[j] + acc[j]; });
        continue;
      }
      case Op::Sub: {
        const Extended* a = pop();
        fused(i, [a, acc](int j) { return a[j] - acc[j]; });
        continue;
      }
      case Op::Mul: {
        const Extended* a = pop();
        fused(i, [a, acc](int j) { return a[j] * acc[j]; });
        continue;
      }
      case Op::Div: {
        const Extended* a = pop();
        for (int j = 0; j < m; ++j) {
          const Extended b = acc[j];
          if (failed[j] == 0 && IsFinite(a[j]) && IsFinite(b) && b != 0) {
            acc[j] = a[j] / b;
          } else {
            failed[j] = 1;
          }
        }
        continue;
      }
      case Op::DivConst:
        if (k == 0) {
          std::memset(failed, 1, static_cast<std::size_t>(m));
          continue;
        }
        checked(always, [k](Extended a, int) { return a / k; });
        continue;
      case Op::DivX:
        checked(always, [x](Extended a, int j) { return x[j] == 0 ? a : a / x[j]; });
        for (int j = 0; j < m; ++j) fail(j, x[j] == 0);
        continue;
      case Op::ConstDiv:
        checked([](Extended a) { return a != 0; }, [k](Extended a, int) { return k / a; });
        continue;
      case Op::XDiv:
        checked([](Extended a) { return a != 0; }, [x](Extended a, int j) { return x[j] / a; });
        continue;
      case Op::Pow: {
        const Extended* a = pop();
        for (int j = 0; j < m; ++j) fail(j, !IsFinite(a[j]));
        power([a](Extended, int j) { return a[j]; }, [](Extended e, int) { return e; });
        continue;
      }
      case Op::PowConst:
        power([](Extended b, int) { return b; }, [k](Extended, int) { return k; });
        continue;
      case Op::PowX:
        power([](Extended b, int) { return b; }, [x](Extended, int j) { return x[j]; });
        continue;
      case Op::ConstPow:
        power([k](Extended, int) { return k; }, [](Extended e, int) { return e; });
        continue;
      case Op::XPow:
        power([x](Extended, int j) { return x[j]; }, [](Extended e, int) { return e; });
        continue;
      case Op::Sqrt:
        checked([](Extended a) { return !(a < 0); }, [](Extended a, int) { return sqrtl(a); });
        continue;
      case Op::Exp: checked(always, [](Extended a, int) { return ExpExt(a); }); continue;
      case Op::Ln:
        checked([](Extended a) { return a > 0; }, [](Extended a, int) { return LnExt(a); });
        continue;
      case Op::Sin:
        checked(always, [](Extended a, int) { return ModeSin(a); });
        continue;
      case Op::Cos:
        checked(always, [](Extended a, int) { return ModeCos(a); });
        continue;
      case Op::Call: {
        const Name n = i->name;
        checked(always, [&](Extended a, int j) {
          Extended r = a;
          if (ApplyName(n, a, r) != Ok) failed[j] = 1;
          return r;
        });
        continue;
      }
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
  const Extended* fixedK = nullptr;  // K as this constant, not read from VarK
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
        default: v = fixedK ? Constant(*fixedK) : Value{Kind::K, 0, 0}; break;
      }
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

Program Compile(const std::string& W, const Extended* fixedK = nullptr) {
  Program p;
  Compiler c{p.code, fixedK};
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
  // Which loads use the stack, and how deep it gets.
  int live = 0;  // values on the machine
  for (Instr& i : p.code) {
    switch (i.op) {
      case Op::LoadConst: case Op::LoadX: case Op::LoadVar:
        i.stacked = live > 0;
        if (++live >= MaxStack) return p;
        p.depth = std::max(p.depth, live - 1);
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

// The compiled forms of the recently evaluated terms (the GUI thread is the only caller): at
// most MaxCachedTerms terms of together at most MaxCachedChars characters, but a longer term
// is still kept, alone.
constexpr std::size_t MaxCachedTerms = 256;
constexpr std::size_t MaxCachedChars = std::size_t{1} << 20;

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

using ProgramPtr = std::shared_ptr<const Program>;

// The program of a term: normalised, then compiled. Throws std::bad_alloc when memory runs out.
ProgramPtr NewProgram(const std::string& term) {
  auto p = std::make_shared<Program>();
  std::string w;
  int code = 0;
  const bool normalised = Normalise(term, w, code);
  if (normalised) *p = Compile(w);
  p->normaliseOk = normalised;
  p->normaliseCode = code;
  p->normalised = std::move(w);
  return p;
}

class Cache {
 public:
  // The program of term when it is the one evaluated last (the usual case of a plot).
  const Program* Last(const std::string& term) const {
    return last_ != nullptr && SameText(last_->first, term) ? last_->second.get() : nullptr;
  }

  // The program of term, compiled on first use; nullptr when memory runs out. A program taken
  // by a TCompiledTerm outlives its place here.
  [[gnu::noinline]] const ProgramPtr* Find(const std::string& term) noexcept {
    try {
      auto it = programs_.find(term);
      if (it == programs_.end()) {
        if (programs_.size() >= MaxCachedTerms || chars_ + term.size() > MaxCachedChars) {
          last_ = nullptr;
          programs_.clear();
          chars_ = 0;
        }
        ProgramPtr p = NewProgram(term);
        chars_ += term.size() + p->normalised.size();
        it = programs_.emplace(term, std::move(p)).first;
      }
      last_ = &*it;
      return &it->second;
    } catch (...) {
      last_ = nullptr;
      programs_.clear();
      chars_ = 0;
      return nullptr;
    }
  }

  // The program of term for one evaluation: a term met for the first time is not compiled
  // (nullptr: it is read from its text), so that terms evaluated once (an input field, a value
  // of a list) cost no compilation and leave the kept programs in place; it is compiled when it
  // comes again.
  const Program* GetForOne(const std::string& term) noexcept {
    if (const Program* p = Last(term)) return p;
    try {
      if (const auto it = programs_.find(term); it != programs_.end()) {
        last_ = &*it;
        return it->second.get();
      }
      if (seen_.size() >= MaxSeenTerms) seen_.clear();
      if (seen_.insert(std::hash<std::string>{}(term)).second) return nullptr;
    } catch (...) {
      return nullptr;
    }
    const ProgramPtr* p = Find(term);
    return p ? p->get() : nullptr;
  }
  // The program of term for many evaluations: compiled at once.
  const Program* GetForMany(const std::string& term) noexcept {
    if (const Program* p = Last(term)) return p;
    const ProgramPtr* p = Find(term);
    return p ? p->get() : nullptr;
  }

 private:
  // The terms met once so far, by their hash (a rare clash only compiles a term early).
  static constexpr std::size_t MaxSeenTerms = 4096;
  std::unordered_set<std::size_t> seen_;
  std::unordered_map<std::string, ProgramPtr> programs_;
  const std::pair<const std::string, ProgramPtr>* last_ = nullptr;
  std::size_t chars_ = 0;  // of the kept terms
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

// Reading anew the text a program keeps: the same as ReadAnew, without normalising again.
[[gnu::noinline]] void ReadKept(const Program& p, Extended& value, int& code, Extended x) noexcept {
  if (!p.normaliseOk) {
    code = p.normaliseCode;
    value = 0;
    return;
  }
  try {
    code = 0;
    Interpret(p.normalised, value, code, x);
  } catch (...) {
    code = 1000;
  }
}

// One point of a program (p null: the term read anew).
inline void RunOne(const Program* p, const std::string& term, Extended x, Extended& value, int& code) {
  if (p == nullptr) {
    ReadAnew(term, value, code, x);
  } else if (p->ok && Run(p->code.data(), x, value)) {
    code = 0;
  } else {
    ReadKept(*p, value, code, x);
  }
}

// n points of a program, a block at a time (p null: every point read anew).
void RunMany(const Program* p, const std::string& term, const Extended* x, Extended* value, int* code,
             std::size_t n) {
  std::vector<Extended> stack;
  if (p != nullptr && p->ok) {
    try {
      stack.resize(static_cast<std::size_t>(p->depth) * BlockSize);
    } catch (...) {
      p = nullptr;
    }
  }
  unsigned char failed[BlockSize];
  for (std::size_t start = 0; start < n; start += BlockSize) {
    const int m = static_cast<int>(std::min<std::size_t>(BlockSize, n - start));
    // Run into a copy of the values, so that a point read anew still finds its value as given.
    Extended kept[BlockSize];
    std::memcpy(kept, value + start, static_cast<std::size_t>(m) * sizeof(Extended));
    if (p != nullptr && p->ok) {
      RunBlock(p->code.data(), x + start, m, value + start, failed, stack.data());
    } else {
      std::memset(failed, 1, sizeof failed);
    }
    for (int j = 0; j < m; ++j) {
      const std::size_t i = start + static_cast<std::size_t>(j);
      code[i] = 0;
      if (failed[j] != 0) {
        std::memcpy(value + i, kept + j, sizeof(Extended));
        if (p != nullptr)
          ReadKept(*p, value[i], code[i], x[i]);
        else
          ReadAnew(term, value[i], code[i], x[i]);
      }
    }
  }
}

// VarK set to a fixed K for the time a term with that K is read anew.
class FixedKScope {
 public:
  FixedKScope(bool fixed, Extended k) : fixed_(fixed), kept_(VarK) {
    if (fixed_) VarK = k;
  }
  ~FixedKScope() {
    if (fixed_) VarK = kept_;
  }
  FixedKScope(const FixedKScope&) = delete;
  FixedKScope& operator=(const FixedKScope&) = delete;

 private:
  bool fixed_;
  Extended kept_;
};

}  // namespace

void EvaluateUncached(const std::string& term, Extended& value, int& code, Extended x) {
  ReadAnew(term, value, code, x);
}

void Evaluate(const std::string& term, Extended& value, int& code, Extended x) {
  RunOne(termCache.GetForOne(term), term, x, value, code);
}

void EvaluateMany(const std::string& term, const Extended* x, Extended* value, int* code,
                  std::size_t n) {
  RunMany(termCache.GetForMany(term), term, x, value, code, n);
}

TCompiledTerm::TCompiledTerm(const std::string& term) : text_(term) {
  if (const ProgramPtr* p = termCache.Find(term)) program_ = *p;
}

TCompiledTerm TCompiledTerm::WithK(Extended k) const {
  TCompiledTerm t;
  t.text_ = text_;
  t.fixedK_ = true;
  t.k_ = k;
  t.program_ = program_;
  // A term without K has one program for every K.
  if (!program_ || !program_->normaliseOk || VariablePlaces(program_->normalised, 'K').empty()) return t;
  try {
    auto p = std::make_shared<Program>(Compile(program_->normalised, &k));
    p->normaliseOk = true;
    p->normalised = program_->normalised;
    t.program_ = std::move(p);
  } catch (...) {
    t.program_ = nullptr;  // read anew at every point
  }
  return t;
}

std::size_t TCompiledTerm::Size() const { return program_ ? program_->code.size() : 0; }

void TCompiledTerm::Evaluate(Extended x, Extended& value, int& code) const {
  const FixedKScope k(fixedK_, k_);
  RunOne(program_.get(), text_, x, value, code);
}

void TCompiledTerm::EvaluateMany(const Extended* x, Extended* value, int* code, std::size_t n) const {
  const FixedKScope k(fixedK_, k_);
  RunMany(program_.get(), text_, x, value, code, n);
}
