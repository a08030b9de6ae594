/*
 * Reads an expression by recursive descent with one token of lookahead. parse primes the scanner,
 * then control goes down from relation through sum, term and unary to power and primary, each
 * level binding tighter than the one before. Each of these methods starts with its first token
 * already in code_ and returns with code_ on the first token it did not use. Nodes are created in
 * the store of holder_, so parse must have set it before any other method runs.
 */
#include "Parser.h"

namespace zfs {

namespace {

constexpr size_t kMaxToken = 80;  // characters of a name

// Operators give their node kind as token code, so the parser can pass code_ straight to make. The
// comma's code must equal kList, which list() tests for. A character without a code gives 9, which
// no rule accepts, so it ends in a syntax error.
int CharCode(int c) {
  switch (c) {
    case ',': return 2;
    case ';': return 5;
    case '.': return 6;
    case ':': return 7;
    case '"': return 8;
    case '(': return 10;
    case ')': return 11;
    case '$': return 12;
    case '#': return 13;
    case '[': return 14;
    case ']': return 15;
    case '\\': return 16;
    case '{': return 17;
    case '}': return 18;
    case '\n': return 19;
    case '=': return kEq;
    case '>': return kGt;
    case '<': return kLt;
    case '*': return kMul;
    case '/': return kDiv;
    case '+': return kAdd;
    case '-': return kSub;
    case '^': return kPow;
    default: return 9;
  }
}

bool IsLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The last digit always stays: "007" becomes "7" and "000" becomes "0". Integers are compared by
// their digits, so each value needs this one spelling.
std::string StripZeros(const std::string& d) {
  size_t i = 0;
  while (i + 1 < d.size() && d[i] == '0') ++i;
  return d.empty() ? std::string("0") : d.substr(i);
}

}  // namespace

int Parsertyp::next_char() {
  if (pos_ >= text_.size()) {
    ch_ = 0;
    return ch_;
  }
  // The cast keeps bytes above 127 from turning into negative codes.
  ch_ = static_cast<unsigned char>(Lower(text_[pos_++]));
  return ch_;
}

// On return ch_ is the first character after the token. Only blanks are skipped; a tab or a line
// break becomes a token of its own.
void Parsertyp::next_token() {
  while (ch_ == ' ') next_char();
  tok_.clear();
  if (ch_ == 0) {
    code_ = kTokEnd;
    return;
  }
  if (IsLetter(ch_) || ch_ == '_' || IsDigit(ch_)) {
    // A name has at most kMaxToken characters; a digit run is read whole, up to the digits an
    // exact number may have.
    bool ident = !IsDigit(ch_);
    while (ident ? (IsLetter(ch_) || IsDigit(ch_) || ch_ == '_') : IsDigit(ch_)) {
      // Tested before the character is added, so a name of exactly 80 characters still passes.
      if (ident && tok_.size() == kMaxToken) throw ParserMessage{"name too long"};
      if (!ident && tok_.size() == static_cast<size_t>(kMaxDigits))
        throw LimitError{"number too large"};
      tok_.push_back(static_cast<char>(ch_));
      next_char();
    }
    code_ = ident ? kTokIdent : kTokNumber;
    return;
  }
  tok_.push_back(static_cast<char>(ch_));
  code_ = CharCode(ch_);
  next_char();
}

// Operator nodes carry an empty name; only atoms and calls are created with one.
Ref Parsertyp::make(int32_t kind, Knoten* l, Knoten* r) {
  return find_or_create(holder_->store, {}, kind, l, r);
}

Ref Parsertyp::parse(std::string_view text, Knoten* holder) {
  // Only a view is kept, so the caller's text must stay alive during the parse.
  text_ = text;
  pos_ = 0;
  holder_ = holder;
  nesting_ = 0;
  next_char();
  next_token();
  Ref root = relation();
  if (code_ != kTokEnd) throw ParserMessage{"end of expr. expected, but found more"};
  return root;
}

Ref Parsertyp::relation() {
  Ref l = sum();
  // At most one comparison is read: in a<b<c the second sign is left over and the caller reports
  // an error.
  if (code_ == kEq || code_ == kGt || code_ == kLt) {
    int k = code_;
    next_token();
    Ref r = sum();
    l = make(k, l.get(), r.get());
  }
  return l;
}

// Lists nest to the left: a,b,c becomes ((a,b),c), the shape that Arity and FirstArgument in the
// rules walk down.
Ref Parsertyp::list() {
  Ref l = relation();
  while (code_ == kList) {
    next_token();
    Ref r = relation();
    l = make(kList, l.get(), r.get());
  }
  return l;
}

Ref Parsertyp::sum() {
  Ref l = term();
  while (code_ == kAdd || code_ == kSub) {
    bool minus = false;
    // A run of signs folds into one: a--b becomes a+b and a-+b becomes a-b.
    while (code_ == kAdd || code_ == kSub) {
      if (code_ == kSub) minus = !minus;
      next_token();
    }
    Ref r = term();
    l = make(minus ? kSub : kAdd, l.get(), r.get());
  }
  return l;
}

Ref Parsertyp::term() {
  Ref l = unary();
  while (code_ == kMul || code_ == kDiv) {
    int k = code_;
    next_token();
    Ref r = unary();
    l = make(k, l.get(), r.get());
  }
  return l;
}

Ref Parsertyp::unary() {
  bool minus = false;
  while (code_ == kAdd || code_ == kSub) {
    if (code_ == kSub) minus = !minus;
    next_token();
  }
  Ref p = power();
  if (minus) {
    // There are no negative integers: -x^2 becomes 0-(x^2), since the sign is applied after the
    // power is read.
    Ref zero = find_or_create(holder_->store, "0", kInt, nullptr, nullptr);
    p = make(kSub, zero.get(), p.get());
  }
  return p;
}

Ref Parsertyp::power() {
  // Every recursive path, through parentheses, arguments, exponents or implied products, passes
  // here, so this one guard limits the depth of the whole parser.
  NestingGuard guard(nesting_, kMaxDepth);
  Ref b;
  if (code_ == 10) {
    next_token();
    // Parentheses hold a sum, so a comparison or a list inside them is an error.
    b = sum();
    if (code_ != 11) throw ParserMessage{") expected"};
    next_token();
  } else if (ruleSyntax_ && code_ == 14) {
    next_token();
    Ref l = list();
    if (code_ != 15) throw ParserMessage{"expect ]"};
    next_token();
    b = make(kBracket, nullptr, l.get());
  } else {
    b = primary();
  }
  if (code_ == kPow) {
    next_token();
    // Reading the exponent with unary makes powers group to the right, 2^3^2 being 2^(3^2), and
    // allows x^-2.
    Ref e = unary();
    b = make(kPow, b.get(), e.get());
  }
  return b;
}

// The current token is the one after the name. A parenthesis there makes a call, even for pi;
// otherwise pi is a constant and other names are identifiers.
Ref Parsertyp::identifier_primary(std::string name) {
  if (code_ == 10) {
    next_token();
    Ref args = list();
    if (code_ != 11) throw ParserMessage{") expected"};
    next_token();
    return find_or_create(holder_->store, name, kCall, nullptr, args.get());
  }
  if (NameEq(name, "pi")) return find_or_create(holder_->store, name, kConst, nullptr, nullptr);
  return find_or_create(holder_->store, name, kIdent, nullptr, nullptr);
}

Ref Parsertyp::primary() {
  if (code_ == kTokIdent) {
    // The name is copied because next_token clears tok_.
    std::string name = tok_;
    next_token();
    return identifier_primary(std::move(name));
  }
  if (code_ == kTokNumber || code_ == 6) {
    Ref n = number();
    if (code_ == 10) {
      // The implied product is formed below the operators, so 1/2(x+1) reads as 1/(2*(x+1)), and
      // 2(x+1)^2 as 2*((x+1)^2).
      Ref p = power();
      n = make(kMul, n.get(), p.get());
    }
    return n;
  }
  if (code_ == 13) {
    next_token();
    if (code_ != kTokNumber) throw ParserMessage{"need number after #"};
    // No earlier results are kept, so every reference fails.
    if (StripZeros(tok_) == "0") throw ParserMessage{"cannot access 0th expression"};
    throw ParserMessage{"cannot refer to expression"};
  }
  if (ruleSyntax_ && code_ == 12) {
    next_token();
    if (code_ != kTokIdent) throw ParserMessage{"need ident"};
    std::string name = "$" + tok_;
    next_token();
    return identifier_primary(std::move(name));
  }
  throw ParserMessage{"need identifier or number"};
}

Ref Parsertyp::number() {
  std::string digits;
  Ref node;
  bool fraction = code_ == 6;
  if (!fraction) {
    digits = StripZeros(tok_);
    next_token();
    fraction = code_ == 6;
    if (!fraction) node = find_or_create(holder_->store, digits, kInt, nullptr, nullptr);
  }
  if (fraction) {
    next_token();
    if (code_ != kTokNumber) throw ParserMessage{"number expected"};
    // The point is dropped and the denominator gets one zero per decimal: 2.50 becomes 250/100 and
    // 0.05 becomes 5/100. The fraction is not reduced here.
    std::string num = StripZeros((digits == "0" ? std::string() : digits) + tok_);
    std::string den = "1" + std::string(tok_.size(), '0');
    next_token();
    Ref a = find_or_create(holder_->store, num, kInt, nullptr, nullptr);
    Ref b = find_or_create(holder_->store, den, kInt, nullptr, nullptr);
    node = make(kDiv, a.get(), b.get());
  }
  if (code_ == kTokIdent) {
    Ref p = power();
    node = make(kMul, node.get(), p.get());
  }
  return node;
}

}  // namespace zfs
