// The built-in rule table. Within a bucket (Rules.h) the rules are tried in the order they
// stand here, before any user macro. Pattern identifiers are variables; a condition is a
// Boolean expression of tests ("+" and, "/" or) on the bound values:
//   a atom, c numerically constant, d defined (no failure mark, no division by 0), h independent of the other bound values, k list, p power,
//   u not the integer 0, v identifier, z integer, n(...) negation, $f(names) function names.
#include "Rules.h"

namespace zfs {

const RuleText kRuleLibrary[] = {
    // Derivatives in x: diff(f,x) and diff(f,x,2). Sums and products keep the order of their
    // operands. A term that is not defined (a division by 0, or a part the rules could not
    // differentiate) has no derivative: the failure stays marked. Then a term without x has the
    // derivative 0 before any other rule is tried, so that a constant such as asin(1) never
    // meets a rule that would divide by 0 there.
    {"diff(u,x,2)", "diff(diff(u,x),x)", "v(x)"},
    {"diff(__singularity__(u),x)", "__singularity__(u)", "v(x)"},
    {"diff(u,x)", "__singularity__(u)", "v(x)+n(d(u))"},
    {"diff(u,x)", "0", "v(x)+h(u)"},
    {"diff(x,x)", "1", "v(x)"},
    {"diff(v+u,x)", "diff(u,x)+diff(v,x)", "v(x)"},
    {"diff(u-v,x)", "diff(u,x)-diff(v,x)", "v(x)"},
    {"diff(c*u,x)", "c*diff(u,x)", "v(x)+c(c)"},
    {"diff(v*u,x)", "diff(u,x)*v+u*diff(v,x)", "v(x)"},
    {"diff(u/c,x)", "diff(u,x)/c", "v(x)+c(c)"},
    {"diff(c/v,x)", "0-c*diff(v,x)/v^2", "v(x)+c(c)"},
    {"diff(u/v,x)", "(diff(u,x)*v-u*diff(v,x))/v^2", "v(x)"},
    {"diff(x^n,x)", "n*x^(n-1)", "v(x)+h(n)"},
    {"diff(u^n,x)", "n*u^(n-1)*diff(u,x)", "v(x)+h(n)"},
    {"diff(a^x,x)", "a^x*ln(a)", "v(x)+h(a)"},
    {"diff(a^v,x)", "a^v*ln(a)*diff(v,x)", "v(x)+h(a)"},
    {"diff(u^v,x)", "u^v*(diff(v,x)*ln(u)+v*diff(u,x)/u)", "v(x)"},
    {"diff(sin(u),x)", "cos(u)*diff(u,x)", "v(x)"},
    {"diff(cos(u),x)", "0-sin(u)*diff(u,x)", "v(x)"},
    {"diff(tan(u),x)", "diff(u,x)/cos(u)^2", "v(x)"},
    {"diff(cot(u),x)", "0-diff(u,x)/sin(u)^2", "v(x)"},
    {"diff(asin(u),x)", "diff(u,x)/sqrt(1-u^2)", "v(x)"},
    {"diff(acos(u),x)", "0-diff(u,x)/sqrt(1-u^2)", "v(x)"},
    {"diff(atan(u),x)", "diff(u,x)/(1+u^2)", "v(x)"},
    // The angle functions read and give degrees (_deg) or gon (_gon).
    {"diff(sin_deg(u),x)", "pi/180*cos_deg(u)*diff(u,x)", "v(x)"},
    {"diff(cos_deg(u),x)", "0-pi/180*sin_deg(u)*diff(u,x)", "v(x)"},
    {"diff(tan_deg(u),x)", "pi/180*diff(u,x)/cos_deg(u)^2", "v(x)"},
    {"diff(cot_deg(u),x)", "0-pi/180*diff(u,x)/sin_deg(u)^2", "v(x)"},
    {"diff(asin_deg(u),x)", "180/pi*diff(u,x)/sqrt(1-u^2)", "v(x)"},
    {"diff(acos_deg(u),x)", "0-180/pi*diff(u,x)/sqrt(1-u^2)", "v(x)"},
    {"diff(atan_deg(u),x)", "180/pi*diff(u,x)/(1+u^2)", "v(x)"},
    {"diff(sin_gon(u),x)", "pi/200*cos_gon(u)*diff(u,x)", "v(x)"},
    {"diff(cos_gon(u),x)", "0-pi/200*sin_gon(u)*diff(u,x)", "v(x)"},
    {"diff(tan_gon(u),x)", "pi/200*diff(u,x)/cos_gon(u)^2", "v(x)"},
    {"diff(cot_gon(u),x)", "0-pi/200*diff(u,x)/sin_gon(u)^2", "v(x)"},
    {"diff(asin_gon(u),x)", "200/pi*diff(u,x)/sqrt(1-u^2)", "v(x)"},
    {"diff(acos_gon(u),x)", "0-200/pi*diff(u,x)/sqrt(1-u^2)", "v(x)"},
    {"diff(atan_gon(u),x)", "200/pi*diff(u,x)/(1+u^2)", "v(x)"},
    {"diff(sinh(u),x)", "cosh(u)*diff(u,x)", "v(x)"},
    {"diff(cosh(u),x)", "sinh(u)*diff(u,x)", "v(x)"},
    {"diff(tanh(u),x)", "diff(u,x)/cosh(u)^2", "v(x)"},
    {"diff(coth(u),x)", "0-diff(u,x)/sinh(u)^2", "v(x)"},
    {"diff(asinh(u),x)", "diff(u,x)/sqrt(u^2+1)", "v(x)"},
    {"diff(acosh(u),x)", "diff(u,x)/sqrt(u^2-1)", "v(x)"},
    {"diff(atanh(u),x)", "diff(u,x)/(1-u^2)", "v(x)"},
    {"diff(acoth(u),x)", "diff(u,x)/(1-u^2)", "v(x)"},
    {"diff(ln(u),x)", "diff(u,x)/u", "v(x)"},
    {"diff(log(u),x)", "diff(u,x)/(u*ln(10))", "v(x)"},
    {"diff(sqrt(u),x)", "diff(u,x)/(2*sqrt(u))", "v(x)"},
    {"diff(abs(u),x)", "sgn(u)*diff(u,x)", "v(x)"},
    // Piecewise constant functions.
    {"diff($f(u),x)", "0", "v(x)+$f(sgn,int,fak)"},
    // Anything else cannot be differentiated here.
    {"diff(u,x)", "not_implemented", "v(x)"},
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
