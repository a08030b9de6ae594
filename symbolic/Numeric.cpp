/*
 * Evaluates expression graphs in doubles and folds single operators on integer nodes exactly.
 * NumericEvaluator computes a node from its children and remembers values and failures;
 * approximate asks it for the largest parts that have a value and rebuilds the rest around them.
 * builtin_eval looks at one node and its direct operands and answers an empty Ref when it has no
 * result. Both catch NumericError as the sign that a part has no value, while LimitError from the
 * digit arithmetic passes through to the caller.
 */
#include "Numeric.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "Digits.h"

namespace zfs {

namespace {

double Finite(double v, int code) {
  if (!std::isfinite(v)) throw NumericError{code};
  return v;
}

// The whole text must be a number within double range: "12x" and "1E999" both fail with code 9.
double ReadNumber(const std::string& s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) throw NumericError{9};
  return Finite(v, 9);
}

double ApplyFunction(const std::string& name, double a) {
  static const std::unordered_map<std::string, std::function<double(double)>> functions = {
      {"sin", [](double x) { return std::sin(x); }},
      {"cos", [](double x) { return std::cos(x); }},
      {"tan", [](double x) { return std::tan(x); }},
      {"cot", [](double x) { return std::cos(x) / std::sin(x); }},
      {"asin", [](double x) { return std::asin(x); }},
      {"acos", [](double x) { return std::acos(x); }},
      {"atan", [](double x) { return std::atan(x); }},
      {"ln", [](double x) { return std::log(x); }},
      {"exp", [](double x) { return std::exp(x); }},
      {"sqrt", [](double x) { return std::sqrt(x); }},
      {"floor", [](double x) { return std::floor(x); }},
      {"ceil", [](double x) { return std::ceil(x); }},
      {"fabs", [](double x) { return std::fabs(x); }},
      {"sinh", [](double x) { return std::sinh(x); }},
      {"cosh", [](double x) { return std::cosh(x); }},
      {"tanh", [](double x) { return std::tanh(x); }},
      {"sign", [](double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : NAN); }},
      {"int", [](double x) { return std::trunc(x); }},
  };
  std::string lower;
  for (char c : name) lower.push_back(Lower(c));
  auto it = functions.find(lower);
  if (it == functions.end()) throw NumericError{9};
  // Arguments outside a function's domain give NaN or infinity, as in ln(0), sqrt(-1) or sign(0),
  // and end as code 9.
  return Finite(it->second(a), 9);
}

// A number node for v in the store of like: negative values become 0 - |v|, and only a text of
// plain digits becomes an integer node, so exact arithmetic never sees a sign or an exponent.
Ref MakeNumber(const Knoten* like, double v) {
  if (v == 0) return MakeAtom(like, kInt, "0");
  // 3.0 gives "3", an integer node; 0.5 and 1E+20 give decimal nodes; -2.5 becomes 0 - 2.5.
  std::string text = FormatG16(std::fabs(v));
  Ref number = MakeAtom(like, IsDigits(text) ? kInt : kDec, text);
  if (v > 0) return number;
  Ref zero = MakeAtom(like, kInt, "0");
  return MakeLike(like, kSub, zero.get(), number.get());
}

// Trying the whole node before its children makes the largest numeric part one number: x + 2 * 3
// fails as a whole, x stays and 2 * 3 becomes 6. The memo lets shared nodes be rebuilt once.
Ref Approximate(Knoten* n, NumericEvaluator& eval, std::unordered_map<Knoten*, Ref>& memo) {
  if (!n) return Ref();
  auto it = memo.find(n);
  if (it != memo.end()) return it->second;
  Ref result;
  try {
    result = MakeNumber(n, eval.numeric_value(n));
  } catch (const NumericError&) {
    Ref l = Approximate(n->left, eval, memo);
    Ref r = Approximate(n->right, eval, memo);
    if (l.get() == n->left && r.get() == n->right)
      result = Ref(n);
    else
      result = find_or_create(n->store, n->name, n->kind, l.get(), r.get());
  }
  memo.emplace(n, result);
  return result;
}

bool IsIntNode(const Knoten* n) { return n && n->kind == kInt; }

}  // namespace

// Sixteen significant digits hide the usual rounding noise: 0.1 + 0.2 prints as 0.3, not
// 0.30000000000000004.
std::string FormatG16(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 16);
  std::string s(buf, ec == std::errc() ? end : buf);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

double NumericEvaluator::numeric_value(Knoten* n) {
  if (!n) throw NumericError{9};
  auto it = cache_.find(n);
  if (it != cache_.end()) {
    // NaN marks a remembered failure; it cannot be a value, as Evaluate lets only finite results
    // through. A repeated failure reports 9 even if the first was 10.
    if (std::isnan(it->second)) throw NumericError{9};
    return it->second;
  }
  try {
    double v = Evaluate(n);
    cache_.emplace(n, v);
    return v;
  } catch (const NumericError&) {
    cache_.emplace(n, NAN);
    throw;
  }
}

double NumericEvaluator::Evaluate(Knoten* n) {
  double v = 0;
  switch (n->kind) {
    case kInt:
    case kDec:
      v = ReadNumber(n->name);
      break;
    case kConst:
      if (!NameEq(n->name, "pi")) throw NumericError{9};
      v = 3.141592653589793;
      break;
    case kMul:
      v = Finite(numeric_value(n->left) * numeric_value(n->right), 10);
      break;
    case kDiv: {
      double a = numeric_value(n->left), b = numeric_value(n->right);
      if (b == 0) throw NumericError{10};
      v = Finite(a / b, 10);
      break;
    }
    case kAdd:
      v = Finite(numeric_value(n->left) + numeric_value(n->right), 10);
      break;
    case kSub:
      v = Finite(numeric_value(n->left) - numeric_value(n->right), 10);
      break;
    case kPow:
      v = Finite(std::pow(numeric_value(n->left), numeric_value(n->right)), 9);
      break;
    case kCall:
      // A list means several arguments, and the functions here take one.
      if (!n->right || n->right->kind == kList) throw NumericError{9};
      v = ApplyFunction(n->name, numeric_value(n->right));
      break;
    default:
      throw NumericError{9};
  }
  return v;
}

Ref approximate(Knoten* n) {
  NumericEvaluator eval;
  std::unordered_map<Knoten*, Ref> memo;
  return Approximate(n, eval, memo);
}

Ref builtin_eval(Knoten* n) {
  Knoten* l = n->left;
  Knoten* r = n->right;
  switch (n->kind) {
    case kEq:
    case kGt:
    case kLt: {
      bool holds;
      // Integers are compared by digits because doubles would merge large ones: 10000000000000001
      // and 10000000000000000 round to the same double.
      if (IsIntNode(l) && IsIntNode(r)) {
        int c = compare_digits(l->name, r->name);
        holds = n->kind == kEq ? c == 0 : (n->kind == kGt ? c > 0 : c < 0);
      } else {
        try {
          NumericEvaluator eval;
          double a = eval.numeric_value(l), b = eval.numeric_value(r);
          holds = n->kind == kEq ? a == b : (n->kind == kGt ? a > b : a < b);
        } catch (const NumericError&) {
          // An undecided comparison gets no result; answering 0 would claim that it is false.
          return Ref();
        }
      }
      return MakeAtom(n, kInt, holds ? "1" : "0");
    }
    case kCall:
      if (NameEq(n->name, "sqrt") && IsIntNode(r)) {
        auto root = isqrt_exact(r->name);
        if (root) return MakeAtom(n, kInt, *root);
      }
      return Ref();
    default:
      break;
  }
  if (!IsIntNode(l) || !IsIntNode(r)) return Ref();
  const std::string& a = l->name;
  const std::string& b = r->name;
  switch (n->kind) {
    case kMul:
      return MakeAtom(n, kInt, mul_digits(a, b));
    // 6 / 4 has g = 2 and gives 3 / 2; 6 / 3 gives the quotient 2 / 1. Zero operands are handled
    // first because gcd_digits requires both to be nonzero, and g = 1 means lowest terms already.
    case kDiv: {
      if (b == "0") return Ref();
      if (a == "0") return MakeAtom(n, kInt, "0");
      std::string g = gcd_digits(a, b);
      if (g == "1") return Ref();
      // Copies, because the names in l and r belong to their keys in the store.
      std::string x = a, y = b;
      div_digits_in_place(x, g);
      div_digits_in_place(y, g);
      Ref nx = MakeAtom(n, kInt, x), ny = MakeAtom(n, kInt, y);
      return MakeLike(n, kDiv, nx.get(), ny.get());
    }
    case kAdd:
      return MakeAtom(n, kInt, add_digits(a, b));
    case kSub: {
      // 0 - b is how a negative number is written, so there is nothing to fold.
      if (a == "0") return Ref();
      if (b == "0") return Ref(l);
      int c = compare_digits(a, b);
      if (c >= 0) {
        std::string d = a;
        subtract_digits_in_place(d, b);
        return MakeAtom(n, kInt, d);
      }
      // Digit strings carry no sign: 3 - 5 is computed as 5 - 3 = 2 and returned as 0 - 2.
      std::string d = b;
      subtract_digits_in_place(d, a);
      Ref zero = MakeAtom(n, kInt, "0"), nd = MakeAtom(n, kInt, d);
      return MakeLike(n, kSub, zero.get(), nd.get());
    }
    case kPow:
      return MakeAtom(n, kInt, pow_digits(a, b));
    default:
      return Ref();
  }
}

}  // namespace zfs
