// The built-in rule table. Within a bucket (Rules.h) the rules are tried in the order they
// stand here, before any user macro. Pattern identifiers are variables; a condition is a
// Boolean expression of tests ("+" and, "/" or) on the bound values:
//   a atom, c numerically constant, h independent of the other bound values, k list, p power,
//   u not the integer 0, v identifier, z integer, n(...) negation, $f(names) function names.
#include "Rules.h"

namespace zfs {

const RuleText kRuleLibrary[] = {
    // Sums.
    {"x+0", "x", ""},
    {"x+x", "2*x", ""},
    {"a*x+x", "(a+1)*x", "c(a)"},
    {"a*x+b*x", "(a+b)*x", "c(a)+c(b)"},
    {"a/b+c/d", "(a*d+c*b)/(b*d)", "z(a)+z(b)+z(c)+z(d)"},
    {"a/b+c", "(a+b*c)/b", "z(a)+z(b)+z(c)"},
    {"x/z+y/z", "(x+y)/z", ""},
    // Differences.
    {"x-x", "0", ""},
    {"x-(0-y)", "x+y", ""},
    {"a*x-x", "(a-1)*x", "c(a)"},
    {"x-a*x", "(1-a)*x", "c(a)"},
    {"a*x-b*x", "(a-b)*x", "c(a)+c(b)"},
    {"a/b-c/d", "(a*d-c*b)/(b*d)", "z(a)+z(b)+z(c)+z(d)"},
    {"a/b-c", "(a-b*c)/b", "z(a)+z(b)+z(c)"},
    {"c-a/b", "(c*b-a)/b", "z(a)+z(b)+z(c)+u(c)"},
    {"x/z-y/z", "(x-y)/z", ""},
    // Products.
    {"x*0", "0", ""},
    {"x*1", "x", ""},
    {"x*x", "x^2", ""},
    {"x^a*x", "x^(a+1)", ""},
    {"x^a*x^b", "x^(a+b)", ""},
    {"x*(0-y)", "0-x*y", ""},
    // Quotients.
    {"x/1", "x", ""},
    {"0/x", "0", "u(x)"},
    {"x/x", "1", "u(x)"},
    {"(0-x)/y", "0-x/y", ""},
    {"x/(0-y)", "0-x/y", ""},
    {"x^a/x", "x^(a-1)", ""},
    {"x^a/x^b", "x^(a-b)", ""},
    // Powers.
    {"x^1", "x", ""},
    {"x^0", "1", ""},
    {"1^x", "1", ""},
    {"(x^a)^b", "x^(a*b)", "z(b)"},
    {"(a/b)^c", "a^c/b^c", "z(a)+z(b)+z(c)"},
    {"a^(0-n)", "1/a^n", "z(a)+z(n)"},
    // Functions at special points.
    {"sin(0)", "0", ""},
    {"cos(0)", "1", ""},
    {"tan(0)", "0", ""},
    {"asin(0)", "0", ""},
    {"atan(0)", "0", ""},
    {"sinh(0)", "0", ""},
    {"cosh(0)", "1", ""},
    {"ln(1)", "0", ""},
    {"abs(a)", "a", "z(a)"},
    {"abs(0-a)", "a", "z(a)"},
};

const size_t kRuleLibrarySize = sizeof kRuleLibrary / sizeof kRuleLibrary[0];

}  // namespace zfs
