#include "UDerive.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/calc/UCalc.h"
#include "symbolic/symbolic.h"

namespace {

const char* const kFailure = "Fehler";
constexpr int32_t kFirstAnswerSize = 1023;  // the answer buffer of a first try, NUL included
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

// A number of the evaluator (digits [. digits] [E [sign] digits]) as a plain decimal; false
// for an exponent of more than five digits.
bool PlainDecimal(std::string_view number, std::string& out) {
  const size_t e = std::min(number.find('E'), number.size());
  std::string mantissa;
  size_t point = std::string_view::npos;
  for (char c : number.substr(0, e)) {
    if (c == '.')
      point = mantissa.size();
    else
      mantissa += c;
  }
  if (point == std::string_view::npos) point = mantissa.size();
  long exponent = 0;
  if (e < number.size()) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = digits[0] == '-';
    if (digits[0] == '-' || digits[0] == '+') digits.remove_prefix(1);
    if (digits.size() > 5) return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (negative) exponent = -exponent;
  }
  // Shift the decimal point by the exponent.
  const long at = static_cast<long>(point) + exponent;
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
  out = fraction.empty() ? whole : whole + "." + fraction;
  return true;
}

// Writes what the evaluator reads in the library's syntax; the angle functions carry the unit.
class LibraryWriter final : public TermVisitor {
 public:
  explicit LibraryWriter(int angleMode)
      : unit_(angleMode == 0 ? "_deg" : (angleMode == 2 ? "_gon" : "")) {}

  // The whole term, once ReadTerm has read it.
  bool Result(std::string& out) const {
    if (failed_ || values_.size() != 1) return false;
    out = values_.back().text;
    return true;
  }

  void Number(std::string_view text) override {
    Piece p{"1", kAtom};
    if (!PlainDecimal(text, p.text)) failed_ = true;
    values_.push_back(std::move(p));
  }

  void Operator(char op) override {
    const Piece b = std::move(values_.back());
    values_.pop_back();
    Piece& a = values_.back();
    if (op == '+' || op == '-')
      a = {a.text + op + Wrapped(b, b.binding <= kSum || b.binding == kNegation), kSum};
    else if (op == '*' || op == '/')
      a = {Wrapped(a, a.binding < kProduct) + op +
               Wrapped(b, b.binding <= kProduct || b.binding == kNegation),
           kProduct};
    else
      a = {Wrapped(a, a.binding < kAtom) + "^" + Wrapped(b, b.binding < kAtom), kPower};
  }

  // The library's minus binds weaker than its "^", as the evaluator's does: -x^2 is -(x^2).
  void Negation() override {
    Piece& f = values_.back();
    f = {"-" + Wrapped(f, f.binding < kPower), kNegation};
  }

  void Name(std::string_view name) override {
    Piece& a = values_.back();
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    if (name == "SQR") {
      a = {Wrapped(a, a.binding < kAtom) + "^2", kPower};
    } else if (name == "PI") {
      a = {"pi", kAtom};
    } else if (name == "W") {
      a = {"e", kAtom};
    } else if (name == "X" || name == "Y" || name == "Z" || name == "K") {
      a = {lower, kAtom};
    } else if (name == "E" || name == "EXP") {
      // The aliases make exp(...) e^(...).
      a = a.text == "1" ? Piece{"e", kAtom} : Piece{"exp(" + a.text + ")", kPower};
    } else {
      const bool angle = name == "SIN" || name == "COS" || name == "COT" || name == "TAN" ||
                         name == "ATAN" || name == "ASIN" || name == "ACOS";
      a = {lower + (angle ? unit_ : "") + "(" + a.text + ")", kAtom};
    }
  }

 private:
  const char* unit_;
  std::vector<Piece> values_;
  bool failed_ = false;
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
  // An exact answer the evaluator cannot read (a whole number of thousands of digits) is no
  // derivative the worksheets can use.
  std::string readable;
  if (!LibraryTerm(r, AngleMode, readable)) return kFailure;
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
  auto in = std::make_unique<char[]>(prepared.size() + 1);
  std::memcpy(in.get(), prepared.c_str(), prepared.size() + 1);
  // An answer that did not fit comes with the size it needs: the call is made once more with
  // that size (a text that still grows between the calls only repeats this).
  int32_t size = kFirstAnswerSize;
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto out = std::make_unique<char[]>(static_cast<size_t>(size));
    const int32_t code = symbolic_calculate(in.get(), out.get(), size);
    if (code >= 0) return std::string(out.get());
    if (code >= -size) return kFailure;
    size = -code;
  }
  return kFailure;
}

bool LibraryTerm(const std::string& term, int angleMode, std::string& out) {
  std::string normalised;
  int code = 0;
  if (!Normalise(term, normalised, code)) return false;
  LibraryWriter writer(angleMode);
  return ReadTerm(normalised, writer) && writer.Result(out);
}

bool DerivativeFailed(const std::string& derivative) { return derivative == kFailure; }

std::string FirstDerivative(const std::string& term) { return Derivative(term, "diff(", ",x)"); }

std::string SecondDerivative(const std::string& term) { return Derivative(term, "DIFF(", ",x,2)"); }
