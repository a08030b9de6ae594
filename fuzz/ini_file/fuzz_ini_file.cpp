// Any bytes as a worksheet file and as an external language file: reading, writing a key back,
// erasing a section and saving must hold together.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  bool ascii = true;
  for (unsigned char c : bytes) ascii = ascii && c < 0x80;
  const std::string value = bytes.substr(0, 40);
  {
    IniFile ini(file);
    (void)ini.ReadInteger("options", "zoom", 100);
    (void)ini.ReadString("grid", "printcol", "TRUE");
    ini.WriteString("Kreis", "r", value);
    Check(ini.ReadString("kreis", "R", "") == Trimmed(value), "a written key reads back");
    ini.EraseSection("prisma");
    Check(!ini.SectionExists("Prisma"), "an erased section is gone");
    ini.UpdateFile();
  }
  if (ascii) {
    const IniFile again(file);
    Check(again.ReadString("kreis", "r", "") == Trimmed(value), "a saved key reads back");
  }

  ExternTexts = SplitUtf16Lines(bytes);
  (void)FindExternText("IDatei", "0", "xxx");
  (void)GetTextExtern(IPage, 0);
  ExternTexts.clear();
  return 0;
}
