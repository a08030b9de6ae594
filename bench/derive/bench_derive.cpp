// f' and f'' of twelve school terms, from the term text to the printed derivatives: our
// derivative bridge and symbolic library against GiNaC, per term.
#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <sstream>
#include <string>

#include "analysis/calc/UDerive.h"
#include "core/calc/UCalc.h"

namespace {

// The same terms in each system's syntax.
const char* const kTerms[12][2] = {
    {"x^3-2x^2+5x-7", "x^3-2*x^2+5*x-7"},
    {"x*sin(x)", "x*sin(x)"},
    {"(x^2+1)/(x-1)", "(x^2+1)/(x-1)"},
    {"exp(2x)", "exp(2*x)"},
    {"sqrt(x^2+1)", "sqrt(x^2+1)"},
    {"ln(x^2+1)", "log(x^2+1)"},
    {"x^2*e^(-x)", "x^2*exp(-x)"},
    {"sin(x)^2", "sin(x)^2"},
    {"atan(2x)", "atan(2*x)"},
    {"(x+1)^3*(x-2)", "(x+1)^3*(x-2)"},
    {"x/(x^2+4)", "x/(x^2+4)"},
    {"cos(3x)*e^x", "cos(3*x)*exp(x)"},
};

void BM_Zifferon(benchmark::State& state) {
  AngleMode = 1;
  size_t chars = 0;
  for (auto _ : state) {
    for (const auto& t : kTerms) {
      std::string d1 = FirstDerivative(t[0]);
      std::string d2 = SecondDerivative(t[0]);
      chars += d1.size() + d2.size();
    }
  }
  benchmark::DoNotOptimize(chars);
  state.SetItemsProcessed(state.iterations() * 12);
}

void BM_GiNaC(benchmark::State& state) {
  GiNaC::symbol x("x");
  GiNaC::symtab table;
  table["x"] = x;
  size_t chars = 0;
  for (auto _ : state) {
    for (const auto& t : kTerms) {
      GiNaC::parser reader(table);
      GiNaC::ex f = reader(t[1]);
      std::ostringstream d1, d2;
      d1 << f.diff(x, 1);
      d2 << f.diff(x, 2);
      chars += d1.str().size() + d2.str().size();
    }
  }
  benchmark::DoNotOptimize(chars);
  state.SetItemsProcessed(state.iterations() * 12);
}

BENCHMARK(BM_Zifferon);
BENCHMARK(BM_GiNaC);

}  // namespace

BENCHMARK_MAIN();
