#include "UDerive.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/calc/UCalc.h"
#include "symbolic/symbolic.h"

namespace {

const char* const kFailure = "Fehler";
constexpr int32_t kBufferSize = 1023;  // each exchange buffer, terminating NUL included
constexpr int kMaxCleanups = 100;      // "ln(e)" passes of one derivative

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

size_t FindNoCase(std::string_view text, std::string_view what, size_t from = 0) {
  for (size_t i = from; i + what.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < what.size() && Upper(text[i + k]) == Upper(what[k])) ++k;
    if (k == what.size()) return i;
  }
  return std::string::npos;
}

void ReplaceAll(std::string& text, std::string_view find, std::string_view by) {
  std::string result;
  size_t from = 0;
  for (size_t at; (at = FindNoCase(text, find, from)) != std::string::npos; from = at + find.size())
    result.append(text, from, at - from).append(by);
  result.append(text, from, std::string::npos);
  text = std::move(result);
}

// Library text of one part of a term, with how tightly it binds there.
enum Binding { kSum = 1, kProduct = 2, kNegation = 3, kPower = 4, kAtom = 5 };
struct Piece {
  std::string text;
  int binding;
};

std::string Wrapped(const Piece& p, bool wrap) { return wrap ? "(" + p.text + ")" : p.text; }

// Reads a normalised term the way the evaluator does (expression, term, power, signed factor,
// factor; names take the following factor as their argument, constants and variables swallow
// it) and writes what it reads in the library's syntax.
class TermReader {
 public:
  TermReader(const std::string& text, int angleMode)
      : text_(text), unit_(angleMode == 0 ? "_deg" : (angleMode == 2 ? "_gon" : "")) {}

  bool Read(std::string& out) {
    Next();
    Piece p = Expression();
    if (pos_ <= text_.size()) return false;  // text left over
    if (code_ != 0 || malformed_) return false;
    out = p.text;
    return true;
  }

 private:
  static constexpr char kEnd = '\r';

  void Next() {
    if (pos_ <= text_.size()) ++pos_;
    ch_ = pos_ <= text_.size() ? text_[pos_ - 1] : kEnd;
  }

  Piece Expression() {
    Piece a = Term();
    while ((ch_ == '+' || ch_ == '-') && code_ == 0) {
      char op = ch_;
      Next();
      Piece b = Term();
      a = {a.text + op + Wrapped(b, b.binding <= kSum || b.binding == kNegation), kSum};
    }
    return a;
  }

  Piece Term() {
    Piece a = Power();
    while ((ch_ == '*' || ch_ == '/') && code_ == 0) {
      char op = ch_;
      Next();
      Piece b = Power();
      a = {Wrapped(a, a.binding < kProduct) + op +
               Wrapped(b, b.binding <= kProduct || b.binding == kNegation),
           kProduct};
    }
    return a;
  }

  Piece Power() {
    Piece b = SignedFactor();
    if (ch_ != '^') return b;
    Next();
    Piece e = SignedFactor();
    return {Wrapped(b, b.binding < kAtom) + "^" + Wrapped(e, e.binding < kAtom), kPower};
  }

  Piece SignedFactor() {
    if (ch_ != '-') return Factor();
    Next();
    Piece f = Factor();
    return {"-" + Wrapped(f, f.binding < kAtom), kNegation};
  }

  Piece Factor() {
    if (ch_ >= '0' && ch_ <= '9') return Number();
    if (ch_ == '(') {
      Next();
      Piece e = Expression();
      if (ch_ == ')')
        Next();
      else
        code_ = static_cast<int>(pos_);
      return e;
    }
    static const char* const kNames[] = {
        "ABS",  "INT",  "SGN", "SQRT", "SQR", "SINH", "COSH", "TANH", "COTH", "ASINH", "ACOSH",
        "ATANH", "ACOTH", "SIN", "COS", "COT", "TAN",  "ATAN", "ASIN", "ACOS", "LN",    "LOG",
        "EXP",  "FAK",  "PI",  "E",    "W",   "X",    "Y",    "Z",    "K"};
    std::string_view rest = pos_ <= text_.size() ? std::string_view(text_).substr(pos_ - 1)
                                                 : std::string_view();
    for (const char* name : kNames) {
      std::string_view n(name);
      if (rest.substr(0, n.size()) != n) continue;
      pos_ += n.size() - 1;
      Next();
      // The argument is one factor. When nothing could be read the name applies to 1 and
      // nothing has failed; a failure inside an argument stands.
      const size_t before = pos_;
      const int codeBefore = code_;
      Piece a = Factor();
      if (pos_ == before) {
        code_ = codeBefore;
        a = {"1", kAtom};
      }
      return Apply(n, a);
    }
    code_ = static_cast<int>(pos_);
    return {"1", kAtom};
  }

  Piece Apply(std::string_view name, const Piece& a) {
    const std::string lower = [&] {
      std::string s(name);
      for (char& c : s) c = static_cast<char>(c - 'A' + 'a');
      return s;
    }();
    if (name == "SQR") return {Wrapped(a, a.binding < kAtom) + "^2", kPower};
    if (name == "PI") return {"pi", kAtom};
    if (name == "W") return {"e", kAtom};
    if (name == "X" || name == "Y" || name == "Z" || name == "K") return {lower, kAtom};
    if (name == "E" || name == "EXP") {
      if (a.text == "1") return {"e", kAtom};
      return {"exp(" + a.text + ")", kPower};  // the aliases make it e^(...)
    }
    const bool angle = name == "SIN" || name == "COS" || name == "COT" || name == "TAN" ||
                       name == "ATAN" || name == "ASIN" || name == "ACOS";
    return {lower + (angle ? unit_ : "") + "(" + a.text + ")", kAtom};
  }

  // A number as the evaluator reads it (digits, optionally "." and digits, optionally "E", any
  // one character and digits), written as a plain decimal.
  Piece Number() {
    std::string mantissa;
    while (ch_ >= '0' && ch_ <= '9') {
      mantissa += ch_;
      Next();
    }
    size_t point = mantissa.size();
    if (ch_ == '.') {
      Next();
      while (ch_ >= '0' && ch_ <= '9') {
        mantissa += ch_;
        Next();
      }
    }
    long exponent = 0;
    if (ch_ == 'E') {
      Next();
      bool negative = ch_ == '-';
      if (ch_ != '-' && ch_ != '+' && !(ch_ >= '0' && ch_ <= '9')) malformed_ = true;
      std::string digits;
      if (ch_ >= '0' && ch_ <= '9') digits += ch_;
      Next();
      while (ch_ >= '0' && ch_ <= '9') {
        digits += ch_;
        Next();
      }
      if (digits.empty() || digits.size() > 5) {
        malformed_ = true;
        return {"1", kAtom};
      }
      exponent = std::stol(digits);
      if (negative) exponent = -exponent;
    }
    // Shift the decimal point by the exponent.
    long at = static_cast<long>(point) + exponent;
    std::string whole, fraction;
    if (at <= 0) {
      whole = "0";
      fraction = std::string(static_cast<size_t>(-at), '0') + mantissa;
    } else if (static_cast<size_t>(at) >= mantissa.size()) {
      whole = mantissa + std::string(static_cast<size_t>(at) - mantissa.size(), '0');
    } else {
      whole = mantissa.substr(0, static_cast<size_t>(at));
      fraction = mantissa.substr(static_cast<size_t>(at));
    }
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (whole.size() + fraction.size() > static_cast<size_t>(kBufferSize)) malformed_ = true;
    return {fraction.empty() ? whole : whole + "." + fraction, kAtom};
  }

  const std::string& text_;
  const char* unit_;
  size_t pos_ = 0;
  char ch_ = kEnd;
  int code_ = 0;
  bool malformed_ = false;
};

std::string Derivative(const std::string& term, const char* open, const char* close) {
  if (term.find_first_not_of(' ') == std::string::npos) return "0";
  std::string t;
  if (!LibraryTerm(term, AngleMode, t)) return kFailure;
  SymbolicAliases(t);
  std::string r = SymbolicText(open + t + close);
  for (int pass = 0;; ++pass) {
    size_t p = FindNoCase(r, "ln(e)");
    if (p == std::string::npos) break;
    if (pass == kMaxCleanups) return kFailure;
    r = SymbolicText(r.substr(0, p) + "1" + r.substr(p + 5));
  }
  // The angle unit was the library's business only.
  ReplaceAll(r, "_deg(", "(");
  ReplaceAll(r, "_gon(", "(");
  return r;
}

}  // namespace

void SymbolicAliases(std::string& term) {
  static const std::pair<const char*, const char*> kAliases[] = {
      {"atn", "atan"}, {"arctan", "atan"}, {"arcsin", "asin"}, {"arccos", "acos"},
      {"sqr(", "sqrt("}, {"fac", "fak"},   {"exp", "e^"},      {",", "."}};
  for (const auto& [find, by] : kAliases) ReplaceAll(term, find, by);
}

void InsertExplicitStars(std::string& text) {
  if (text.size() < 2) return;
  static const std::string_view kLeft = "0123456789x)";
  static const std::string_view kRight = "(asctlfpwxyzASCTLFPWXYZK";
  static const std::string_view kExp = "expEXP";
  std::string out(1, text[0]);
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (kLeft.find(text[i - 1]) != std::string_view::npos &&
        (kRight.find(c) != std::string_view::npos ||
         kExp.find(std::string_view(text).substr(i, 3)) != std::string_view::npos))
      out += '*';
    out += c;
  }
  text = std::move(out);
}

std::string SymbolicText(const std::string& text) {
  std::string prepared = text;
  InsertExplicitStars(prepared);
  if (prepared.size() + 1 > static_cast<size_t>(kBufferSize)) return kFailure;
  auto in = std::make_unique<char[]>(kBufferSize);
  auto out = std::make_unique<char[]>(kBufferSize);
  std::memcpy(in.get(), prepared.c_str(), prepared.size() + 1);
  if (symbolic_calculate(in.get(), out.get(), kBufferSize) < 0) return kFailure;
  return std::string(out.get());
}

bool LibraryTerm(const std::string& term, int angleMode, std::string& out) {
  std::string normalised;
  int code = 0;
  if (!Normalise(term, normalised, code) || normalised.size() >= static_cast<size_t>(kBufferSize))
    return false;
  return TermReader(normalised, angleMode).Read(out);
}

std::string FirstDerivative(const std::string& term) { return Derivative(term, "diff(", ",x)"); }

std::string SecondDerivative(const std::string& term) { return Derivative(term, "DIFF(", ",x,2)"); }
