// Prime factorisation and prime search against the system's own tools in the same run:
// GNU `factor` over the same list of numbers and `primesieve` over the same intervals, each
// started as a child process (no shell) whose output is checked against ours. At the end the
// ratios are printed: ours / theirs per number or per interval (below 1 is faster).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "algebra/calc/UprimCalc.h"
#include "algebra/calc/UprimfzCalc.h"

extern char** environ;

namespace {
// The hardest 64-bit inputs (benchmark arguments 0 to 3): two 32-bit primes, the square of a
// prime near 2^31.5, and the largest primes below 2^63 and 2^64.
const std::vector<std::uint64_t> kHard = {18446743979220271189ull, 9223371994482243049ull,
                                          9223372036854775783ull, 18446744073709551557ull};
constexpr int kRepeat = 250;  // the list is factorised this many times per run
constexpr int kAll = 4;       // benchmark argument: the four numbers in turn

// The numbers of a run: one of the hard numbers, or all four (argument kAll).
std::vector<std::uint64_t> Numbers(int which) {
  return which == kAll ? kHard : std::vector<std::uint64_t>{kHard[static_cast<std::size_t>(which)]};
}

struct Interval {
  std::uint64_t a, b;
};
const Interval kNear1e15{999999999960000ull, 1000000000000000ull};
const Interval kNear1e9{999960000ull, 1000000000ull};

// Runs the program with the arguments, stdin from the file (or /dev/null), and returns its
// standard output; "" with ok false when it cannot be started or fails.
std::string RunTool(const std::vector<std::string>& args, const std::string& input, bool& ok) {
  ok = false;
  int out[2];
  if (pipe(out) != 0) return {};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(out[1]);
  std::string text;
  if (rc == 0) {
    char buf[65536];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  }
  close(out[0]);
  if (rc != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return text;
}

// Our factorisation of n as `factor` prints it: "n: p p p".
std::string FactorLine(std::uint64_t n) {
  std::string s = std::to_string(n) + ":";
  for (const auto& f : Factorize(n))
    for (int e = 0; e < f.e; ++e) s += " " + std::to_string(f.p);
  return s + "\n";
}

std::vector<std::string>& NumberFiles() {
  static std::vector<std::string> names;
  return names;
}

// A file with the numbers of the argument, the list repeated kRepeat times.
std::string NumberFile(int which) {
  char tmpl[] = "/tmp/zf_bench_factor_XXXXXX";
  const int fd = mkstemp(tmpl);
  if (fd >= 0) close(fd);
  std::ofstream f(tmpl);
  for (int r = 0; r < kRepeat; ++r)
    for (auto n : Numbers(which)) f << n << "\n";
  NumberFiles().push_back(tmpl);
  return tmpl;
}

// Time per number: items processed are the numbers factorised.
void BM_FactorOurs(benchmark::State& state) {
  const auto numbers = Numbers(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (int r = 0; r < kRepeat; ++r)
      for (auto n : numbers) benchmark::DoNotOptimize(Factorize(n));
  state.SetItemsProcessed(state.iterations() * kRepeat * static_cast<long>(numbers.size()));
  state.counters["us_per_number"] = benchmark::Counter(
      static_cast<double>(kRepeat * numbers.size()) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FactorGnu(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  std::string expected;
  for (int r = 0; r < kRepeat; ++r)
    for (auto n : Numbers(which)) expected += FactorLine(n);
  const std::string file = NumberFile(which);
  for (auto _ : state) {
    bool ok = false;
    const std::string out = RunTool({"factor"}, file, ok);
    if (!ok) return state.SkipWithError("factor could not be run");
    if (out != expected) return state.SkipWithError("factor disagrees with our factorisation");
  }
  const auto count = static_cast<double>(kRepeat * Numbers(which).size());
  state.counters["us_per_number"] = benchmark::Counter(
      count * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::vector<std::uint64_t> OurPrimes(const Interval& iv, double* maxGapMs = nullptr) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double gap = 0;
  TPrimPoll poll = [&] {
    const auto now = Clock::now();
    gap = std::max(gap, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    return false;
  };
  Extended a = static_cast<Extended>(iv.a), b = static_cast<Extended>(iv.b);
  const TPrimTexts texts{"primes", "twins", "prime", "pair", "between", "and"};
  const TPrimSearch r = PrimSearch(a, b, psPrimes, 100, texts, poll);
  gap = std::max(gap, std::chrono::duration<double, std::milli>(Clock::now() - last).count());
  if (maxGapMs) *maxGapMs = gap;
  std::vector<std::uint64_t> primes;
  for (std::size_t i = 1; i + 1 < r.lines.size(); ++i) {
    std::istringstream words(r.lines[i]);
    for (std::uint64_t v; words >> v;) primes.push_back(v);
  }
  return primes;
}

void BM_PrimesOurs(benchmark::State& state, Interval iv) {
  double worstGap = 0;
  for (auto _ : state) {
    double gap = 0;
    benchmark::DoNotOptimize(OurPrimes(iv, &gap));
    worstGap = std::max(worstGap, gap);
  }
  // The longest stretch without letting events run, from the start to the finished result.
  state.counters["max_poll_gap_ms"] = worstGap;
}

void BM_PrimesPrimesieve(benchmark::State& state, Interval iv) {
  std::string expected;
  for (auto p : OurPrimes(iv)) expected += std::to_string(p) + "\n";
  for (auto _ : state) {
    bool ok = false;
    const std::string out =
        RunTool({"primesieve", std::to_string(iv.a), std::to_string(iv.b), "--print", "--threads=1"}, "", ok);
    if (!ok) return state.SkipWithError("primesieve could not be run");
    if (out != expected) return state.SkipWithError("primesieve disagrees with our primes");
  }
}

BENCHMARK(BM_FactorOurs)->DenseRange(0, kAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorGnu)->DenseRange(0, kAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrimesOurs, near_1e15, kNear1e15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrimesPrimesieve, near_1e15, kNear1e15)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrimesOurs, near_1e9, kNear1e9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrimesPrimesieve, near_1e9, kNear1e9)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the real time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration) times[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& rep, const std::string& ours, const std::string& theirs) {
  const auto o = rep.times.find(ours), t = rep.times.find(theirs);
  if (o == rep.times.end() || t == rep.times.end() || t->second <= 0) return;
  std::printf("ratio %s / %s = %.3f\n", ours.c_str(), theirs.c_str(), o->second / t->second);
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (int i = 0; i <= kAll; ++i)
    PrintRatio(reporter, "BM_FactorOurs/" + std::to_string(i), "BM_FactorGnu/" + std::to_string(i) + "/real_time");
  PrintRatio(reporter, "BM_PrimesOurs/near_1e15", "BM_PrimesPrimesieve/near_1e15/real_time");
  PrintRatio(reporter, "BM_PrimesOurs/near_1e9", "BM_PrimesPrimesieve/near_1e9/real_time");
  for (const auto& f : NumberFiles()) std::remove(f.c_str());
  benchmark::Shutdown();
  return 0;
}
