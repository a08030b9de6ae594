// Scanner and recursive-descent parser of the symbolic library.
//
// The parser lower-cases its input as it reads, turns decimal numbers into exact fractions and
// reads a number directly followed by a name or a parenthesis as a product. With the rule syntax
// on it also reads "$" names (function variables) and bracket lists. The first syntax error is
// raised as a ParserMessage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Knoten.h"

namespace zfs {

class Parsertyp {
 public:
  void set_rule_syntax(bool on) { ruleSyntax_ = on; }
  // Parses one expression into the store of holder; the caller owns the result.
  Ref parse(std::string_view text, Knoten* holder);

 private:
  enum Token { kTokEnd = 1, kTokIdent = 3, kTokNumber = 26 };

  int next_char();
  void next_token();
  Ref relation();
  Ref list();
  Ref sum();
  Ref term();
  Ref unary();
  Ref power();
  Ref primary();
  Ref number();
  Ref identifier_primary(std::string name);
  Ref make(int32_t kind, Knoten* l, Knoten* r);

  std::string_view text_;
  size_t pos_ = 0;
  int ch_ = 0;
  int code_ = 0;  // token code
  std::string tok_;
  Knoten* holder_ = nullptr;
  bool ruleSyntax_ = false;
  int nesting_ = 0;
};

}  // namespace zfs
