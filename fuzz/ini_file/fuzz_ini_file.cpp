// Any bytes as a worksheet file and as an external language file: reading, writing a key back,
// erasing a section and saving must hold together. The first byte also picks how the file
// meets the file layer: as it is, gone before it is read, a folder in its place, or cut short
// by another thread while it is read. A file that could not be read is never written.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "core/settings/IniFile.h"
#include "core/text/UText.h"

namespace {

std::string folder;

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

std::string Trimmed(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  std::size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (folder.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zf-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 0;
    folder = tmpl;
    std::atexit(RemoveFolder);
  }
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = folder + "/sheet.dat";
  std::error_code ec;
  std::filesystem::remove_all(file, ec);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  const int mode = size > 0 ? data[0] % 4 : 0;
  if (mode == 1) std::filesystem::remove(file, ec);
  if (mode == 2) {
    std::filesystem::remove(file, ec);
    std::filesystem::create_directory(file, ec);
  }

  bool ascii = true;
  for (unsigned char c : bytes) ascii = ascii && c < 0x80;
  const std::string value = bytes.substr(0, 40);
  {
    std::thread cutter;
    if (mode == 3) cutter = std::thread([&] { (void)truncate(file.c_str(), off_t(size / 2)); });
    IniFile ini(file);
    if (cutter.joinable()) cutter.join();
    if (mode == 1) Check(ini.Fault() == TFileFault::Missing, "a missing file reads empty");
    if (mode == 2) Check(ini.Fault() == TFileFault::NotRegular, "a folder is not read");
    Check(mode == 2 || ini.Readable(), "a regular file reads");
    (void)ini.ReadInteger("options", "zoom", 100);
    (void)ini.ReadString("grid", "printcol", "TRUE");
    ini.WriteString("Kreis", "r", value);
    Check(ini.ReadString("kreis", "R", "") == Trimmed(value), "a written key reads back");
    ini.EraseSection("prisma");
    Check(!ini.SectionExists("Prisma"), "an erased section is gone");
    bool saved = true;
    try {
      ini.UpdateFile();
    } catch (const IniFileError&) {
      saved = false;
    }
    Check(saved == ini.Readable(), "a file is saved exactly when it was read");
    if (mode == 2) Check(std::filesystem::is_directory(file, ec), "a folder is left as it is");
  }
  if (ascii && mode != 2) {
    const IniFile again(file);
    Check(again.ReadString("kreis", "r", "") == Trimmed(value), "a saved key reads back");
  }

  ExternTexts = SplitUtf16Lines(bytes);
  (void)FindExternText("IDatei", "0", "xxx");
  (void)GetTextExtern(IPage, 0);
  ExternTexts.clear();
  return 0;
}
