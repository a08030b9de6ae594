// The library's entry through its C signature: outcomes, buffers, macros, parser messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "SymbolicLibrary.h"

namespace {

struct Case {
  const char* in;
  int32_t code;
  const char* out;
};

TEST(SymbolicInterface, ExportsExactlyOneSymbol) {
  std::string command = std::string("nm -D --defined-only '") + ZF_SYMBOLIC_LIBRARY + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> symbols;
  char line[512];
  while (fgets(line, sizeof line, pipe)) symbols.emplace_back(line);
  ASSERT_EQ(pclose(pipe), 0);
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_NE(symbols[0].find(" T symbolic_calculate"), std::string::npos) << symbols[0];
}

TEST(SymbolicInterface, MissingInputOrBufferWritesNothing) {
  char out[8];
  std::memset(out, 'q', sizeof out);
  auto f = SymbolicFunction();
  EXPECT_EQ(f(nullptr, out, sizeof out), -1);
  EXPECT_EQ(f("x", out, 0), -1);
  EXPECT_EQ(f("x", out, -5), -1);
  for (char c : out) EXPECT_EQ(c, 'q');
  EXPECT_EQ(f("x", nullptr, 8), -1);
}

TEST(SymbolicInterface, ParserMessagesWithTheirLengths) {
  const std::string longName(100, 'a');
  const Case cases[] = {
      {"", -25, "need identifier or number"},
      {"x y", -37, "end of expr. expected, but found more"},
      {"a=b=c", -37, "end of expr. expected, but found more"},
      {"a,b", -37, "end of expr. expected, but found more"},
      {"(a=b)", -10, ") expected"},
      {"(a,b)", -10, ") expected"},
      {"f(a", -10, ") expected"},
      {"3.", -15, "number expected"},
      {"#", -19, "need number after #"},
      {"#00", -28, "cannot access 0th expression"},
      {"#3", -26, "cannot refer to expression"},
      {"$x", -25, "need identifier or number"},
      {"[a,b]", -25, "need identifier or number"},
      {"a+\tb", -25, "need identifier or number"},
      {"2+\x80", -25, "need identifier or number"},
  };
  for (const Case& c : cases) {
    SymbolicAnswer a = Symbolic(c.in);
    EXPECT_EQ(a.code, c.code) << c.in;
    EXPECT_EQ(a.text, c.out) << c.in;
  }
  // A name has at most 80 characters; a number is read whole, up to 10,000 digits.
  EXPECT_EQ(Symbolic(std::string(80, 'a')).text, std::string(80, 'a'));
  const std::string ten80 = "1" + std::string(80, '0');
  const struct {
    std::string in;
    int32_t code;
    std::string out;
  } tokens[] = {
      {longName, -13, "name too long"},
      {std::string(81, 'b') + "-" + std::string(80, 'b'), -13, "name too long"},
      {ten80 + "-10^80", 1, "0"},
      {ten80 + "/10", 80, "1" + std::string(79, '0')},
      {"0." + std::string(100, '0') + "1*10^101", 1, "1"},
      {std::string(10001, '7'), -16, "number too large"},
  };
  for (const auto& c : tokens) {
    SymbolicAnswer a = Symbolic(c.in);
    EXPECT_EQ(a.code, c.code) << c.in.substr(0, 40);
    EXPECT_EQ(a.text, c.out) << c.in.substr(0, 40);
  }
  EXPECT_EQ(Symbolic(std::string(10000, '7') + "-" + std::string(10000, '7')).text, "0");
}

TEST(SymbolicInterface, CutsAtSizeMinusOneAndReportsTheSizeNeeded) {
  // "1024" is 4 characters: it fits a buffer of 5 and is cut in one of 4, which reports -5,
  // the size it needs.
  SymbolicAnswer whole = Symbolic("2^10", 5);
  EXPECT_EQ(whole.code, 4);
  EXPECT_EQ(whole.text, "1024");
  SymbolicAnswer cut = Symbolic("2^10", 4);
  EXPECT_EQ(cut.code, -5);
  EXPECT_EQ(cut.text, "102");
  SymbolicAnswer one = Symbolic("2^10", 1);
  EXPECT_EQ(one.code, -5);
  EXPECT_EQ(one.text, "");
  // A one-character result cut to nothing is told apart from a missing argument (-1).
  EXPECT_EQ(Symbolic("7", 1).code, -2);
  EXPECT_EQ(Symbolic("7", 2).code, 1);
  // An error text is cut the same way: its whole text needs 38 bytes.
  SymbolicAnswer message = Symbolic("x y", 4);
  EXPECT_EQ(message.code, -38);
  EXPECT_EQ(message.text, "end");
  EXPECT_EQ(Symbolic("x y", 38).code, -37);
}

TEST(SymbolicInterface, MarkerTextsAreFailures) {
  SymbolicAnswer inside = Symbolic("a+not_implemented*b");
  EXPECT_EQ(inside.text, "a+b*not_implemented");
  EXPECT_EQ(inside.code, -19);
  EXPECT_EQ(Symbolic("__singularity__(x)").code, -18);
  EXPECT_EQ(Symbolic("__singularity__").code, 15);
}

TEST(SymbolicInterface, MacrosAreKeptAndNotReplaced) {
  SymbolicAnswer first = Symbolic("_ADD_MACRO(sq(x),x^2)");
  EXPECT_EQ(first.code, 16);
  EXPECT_EQ(first.text, "Macro inserted !");
  SymbolicAnswer again = Symbolic("_add_macro(sq(y,z),y)");
  EXPECT_EQ(again.code, -27);
  EXPECT_EQ(again.text, "Macro has not been inserted");
  EXPECT_EQ(Symbolic("sq(3)").text, "9");
  // A macro name that a library rule uses is refused too.
  EXPECT_EQ(Symbolic("_ADD_MACRO(sin(x),x)").code, -27);
  EXPECT_EQ(Symbolic("sin(0)").text, "0");

  EXPECT_EQ(Symbolic("_ADD_MACRO(sqp(x),x^2+1)").code, 16);
  EXPECT_EQ(Symbolic("sqp(3)").text, "10");
  EXPECT_EQ(Symbolic("sqp(a+b)").text, "(a+b)^2+1");

  // Not a macro command: the first argument is no call, or there are not two arguments.
  EXPECT_EQ(Symbolic("_ADD_MACRO(x,1)").text, "_add_macro(x,1)");
  EXPECT_EQ(Symbolic("_ADD_MACRO(f(x))").text, "_add_macro(f(x))");
  // Rule syntax is refused before the macro step.
  EXPECT_EQ(Symbolic("_ADD_MACRO($f(x),x)").code, -25);
}

TEST(SymbolicInterface, OversizedMacrosAreRefused) {
  std::string vars;
  for (int i = 1; i <= 41; ++i) vars += (i > 1 ? ",v" : "v") + std::to_string(i);
  EXPECT_EQ(Symbolic("_ADD_MACRO(many(" + vars + "),0)").code, -27);
  vars.resize(vars.rfind(','));  // 40 variables fit
  EXPECT_EQ(Symbolic("_ADD_MACRO(forty(" + vars + "),v40)").code, 16);

  std::string longArgs;
  for (int i = 0; i < 13; ++i) longArgs += (i ? "," : "") + std::string(76, 'p') + std::to_string(i + 10);
  EXPECT_EQ(Symbolic("_ADD_MACRO(longpattern(" + longArgs + "),0)").code, -27);
  EXPECT_EQ(Symbolic("_ADD_MACRO(longreplacement(x),f(" + longArgs + "))").code, -27);
}

TEST(SymbolicInterface, RunawayInputsEndWithAnErrorText) {
  EXPECT_EQ(Symbolic("_ADD_MACRO(feed(x),feed(x)+1)").code, 16);
  EXPECT_EQ(Symbolic("_ADD_MACRO(grow(x),grow(x+1))").code, 16);
  EXPECT_EQ(Symbolic("_ADD_MACRO(ping(x),pong(x))").code, 16);
  EXPECT_EQ(Symbolic("_ADD_MACRO(pong(x),ping(x))").code, 16);
  // An exact sum whose fractions grow to thousands of digits: the work budget ends it.
  std::string powerSum = "1/2^20";
  for (int k = 3; k <= 949; ++k) powerSum += "+1/" + std::to_string(k) + "^20";
  const std::string deep = std::string(1000000, '(') + "x" + std::string(1000000, ')');
  std::string chain = "1";
  for (int i = 0; i < 3000; ++i) chain += "+1";
  const Case cases[] = {
      {"2^99999999", -16, "number too large"},
      {"9^9^9", -16, "number too large"},
      {"feed(1)", -19, "expression too deep"},
      {"grow(1)", -14, "too many steps"},
      {"ping(1)", -14, "too many steps"},  // two macros defined through each other
      {powerSum.c_str(), -13, "too much work"},
      {deep.c_str(), -19, "expression too deep"},
      {chain.c_str(), -19, "expression too deep"},
  };
  for (const Case& c : cases) {
    SymbolicAnswer a = Symbolic(c.in);
    EXPECT_EQ(a.code, c.code) << std::string(c.in).substr(0, 40);
    EXPECT_EQ(a.text, c.out) << std::string(c.in).substr(0, 40);
  }
  // The library works on after each of them.
  EXPECT_EQ(Symbolic("2*x*3").text, "6*x");
  EXPECT_EQ(Symbolic("1/2^20+1/3^20").text, "3487832977/3656158440062976");
}

TEST(SymbolicInterface, MacroWhoseAnswerIsCutIsNotStored) {
  // "Macro inserted !" needs 17 bytes.
  SymbolicAnswer cut = Symbolic("_ADD_MACRO(cutmac(x),x+1)", 16);
  EXPECT_EQ(cut.code, -17);
  EXPECT_EQ(cut.text, "Macro inserted ");
  EXPECT_EQ(Symbolic("cutmac(2)").text, "cutmac(2)");
  SymbolicAnswer again = Symbolic("_ADD_MACRO(cutmac(x),x+1)", 17);
  EXPECT_EQ(again.code, 16);
  EXPECT_EQ(Symbolic("cutmac(2)").text, "3");
  // A refusal is a failure however small the buffer.
  EXPECT_LT(Symbolic("_ADD_MACRO(cutmac(y),y)", 4).code, 0);
  EXPECT_EQ(Symbolic("cutmac(2)").text, "3");
}

// A derivative of a term that is not defined, or that the rules cannot differentiate, fails
// with an error text at every order; a constant that is defined has the derivative 0.
TEST(SymbolicInterface, DerivativesOfUndefinedTermsFail) {
  const Case cases[] = {
      {"diff(foo(x),x)", -15, "not_implemented"},
      {"diff(foo(x),x,2)", -32, "__singularity__(not_implemented)"},
      {"diff(x+foo(x),x,2)", -34, "__singularity__(1+not_implemented)"},
      {"diff(1/0,x)", -20, "__singularity__(1/0)"},
      {"diff(1/0,x,2)", -20, "__singularity__(1/0)"},
      {"diff(1/(x-x),x)", -20, "__singularity__(1/0)"},
      {"diff(sin(x)/0+x,x)", -27, "__singularity__(sin(x)/0+x)"},
      {"diff(asin(1)+x,x)", 1, "1"},
      {"diff(2/3,x)", 1, "0"},
      {"diff(x^3,x,2)", 3, "6*x"},
      {"diff(x/2,x,2)", 1, "0"},
  };
  for (const Case& c : cases) {
    SymbolicAnswer a = Symbolic(c.in);
    EXPECT_EQ(a.code, c.code) << c.in;
    EXPECT_EQ(a.text, c.out) << c.in;
  }
}

// Eight threads call the library at once, each with its own inputs and buffers; every answer
// is the one a lone call gives. The powers were computed with exact integer arithmetic.
TEST(SymbolicInterface, CallsFromEightThreadsAtOnce) {
  const Case cases[] = {
      {"2^100", 31, "1267650600228229401496703205376"},
      {"3^137", 66, "232066203043628532565045340531182604896544238770765380550355483363"},
      {"diff(x^3*sin(x),x)", 23, "3*x^2*sin(x)+x^3*cos(x)"},
      {"diff(ln(x^2+1),x)", 13, "(2*x)/(x^2+1)"},
      {"diff(x^3,x,2)", 3, "6*x"},
      {"diff(foo(x),x,2)", -32, "__singularity__(not_implemented)"},
      {"x y", -37, "end of expr. expected, but found more"},
  };
  constexpr int kThreads = 8, kRounds = 150;
  std::atomic<int> wrong{0}, calls{0};
  std::atomic<bool> go{false};
  const auto f = SymbolicFunction();
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      std::vector<char> out(256);
      for (int i = 0; i < kRounds; ++i) {
        const Case& c = cases[(i + t) % std::size(cases)];
        const int32_t code = f(c.in, out.data(), static_cast<int32_t>(out.size()));
        if (code != c.code || std::string(out.data()) != c.out) ++wrong;
        ++calls;
      }
    });
  go = true;
  for (std::thread& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d threads, %d calls, %d wrong answers, %.2f s\n", kThreads, calls.load(), wrong.load(),
              seconds);
  EXPECT_EQ(calls, kThreads * kRounds);
  EXPECT_EQ(wrong, 0);
}

// The number of macros is bounded: past it a macro is refused, and those held still work.
TEST(SymbolicInterface, MacroCountIsBounded) {
  int inserted = 0;
  for (int i = 0; i < 1100; ++i) {
    const SymbolicAnswer a = Symbolic("_ADD_MACRO(bound" + std::to_string(i) + "(x),x+" +
                                      std::to_string(i) + ")");
    if (a.code < 0) {
      EXPECT_EQ(a.text, "Macro has not been inserted");
      break;
    }
    ++inserted;
  }
  EXPECT_GT(inserted, 900);
  EXPECT_LT(inserted, 1000);
  EXPECT_EQ(Symbolic("_ADD_MACRO(onemore(x),x)").code, -27);
  EXPECT_EQ(Symbolic("bound0(1)").text, "1");
}

}  // namespace
