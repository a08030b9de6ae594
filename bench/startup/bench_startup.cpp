// Start-up time: each iteration starts the program and the reference once each, the same way
// (a child process on the offscreen display), and waits for each to end at its idle main window.
// Counters: zifferon_ms and qmainwindow_ms (mean wall time per start) and their ratio.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern char** environ;

namespace {
// Starts the program and waits for it; returns the wall time in milliseconds.
double StartAndWait(const char* program) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>(program), nullptr};
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
    throw std::runtime_error(std::string("cannot start ") + program);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string(program) + " did not end cleanly");
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartupToIdleMainWindow(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  double program = 0, reference = 0;
  for (auto _ : state) {
    try {
      program += StartAndWait(ZF_STARTUP_PROGRAM);
      reference += StartAndWait(ZF_STARTUP_REFERENCE);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["zifferon_ms"] = program / n;
  state.counters["qmainwindow_ms"] = reference / n;
  state.counters["ratio"] = reference > 0 ? program / reference : 0;
}
}  // namespace

BENCHMARK(BM_StartupToIdleMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
