// A 100,000-line worksheet file (10,000 sections of ten lines) and a large worksheet: the 900
// cells of a 30 x 30 matrix section in the middle of the file. Saving it as a matrix worksheet
// does (the section erased, every key written, the file replaced) against the reference: the
// same bytes written with std::ofstream, in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/settings/IniFile.h"

namespace {

constexpr int kSections = 10000;
constexpr int kCells = 30;

// A temporary folder, removed at exit.
struct TempFolder {
  std::string path;
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zf-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl + "/";
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::string& Folder() {
  static const TempFolder folder;
  return folder.path;
}

std::string Key(int i, int j) {
  char key[32];
  std::snprintf(key, sizeof key, "a%02d%02d", i, j);
  return key;
}

// The file before the save: every section of ten lines, the matrix section in the middle.
const std::string& Original() {
  static const std::string text = [] {
    std::string t;
    for (int s = 0; s < kSections; ++s) {
      if (s == kSections / 2) t += "[matinv]\r\nn=3\r\n\r\n";
      t += "[sheet" + std::to_string(s) + "]\r\n";
      for (int k = 0; k < 8; ++k) t += "k" + std::to_string(k) + "=" + std::to_string(s * 8 + k) + ",5\r\n";
      t += "\r\n";
    }
    return t;
  }();
  return text;
}

void WriteBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SaveSection(const std::string& name) {
  IniFile ini(name);
  ini.EraseSection("matinv");
  ini.WriteString("matinv", "n", std::to_string(kCells));
  for (int i = 1; i <= kCells; ++i)
    for (int j = 1; j <= kCells; ++j) ini.WriteString("matinv", Key(i, j), std::to_string(i * j) + "/7");
  ini.UpdateFile();
}

void BM_SaveSection(benchmark::State& state) {
  const std::string name = Folder() + "save.dat";
  WriteBytes(name, Original());
  for (auto _ : state) SaveSection(name);
  state.counters["lines"] = kSections * 10 + 3;
  state.SetBytesProcessed(state.iterations() * std::int64_t(ReadBytes(name).size()));
}

void BM_OfstreamSameBytes(benchmark::State& state) {
  const std::string name = Folder() + "reference.dat";
  WriteBytes(name, Original());
  SaveSection(name);
  const std::string saved = ReadBytes(name);
  for (auto _ : state) WriteBytes(name, saved);
  state.SetBytesProcessed(state.iterations() * std::int64_t(saved.size()));
}

}  // namespace

BENCHMARK(BM_SaveSection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfstreamSameBytes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
