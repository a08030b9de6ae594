// Any bytes as a CSV file or a pasted text: reading the items, the import into a grid of at
// most 20 x 20 data cells and its term check must cope, and the plain items of a row must come
// back unchanged when the row is written and read again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/UCheck.h"
#include "core/calc/UCsv.h"
#include "core/settings/IniFile.h"

namespace {

constexpr int MaxCells = 20;

// Written and read back unchanged: not empty, no delimiter, quote, blank or control character.
bool Plain(const std::string& item) {
  if (item.empty()) return false;
  for (char c : item)
    if (static_cast<unsigned char>(c) <= 32 || c == ';' || c == '"') return false;
  return true;
}

void Check(const TCsvTable& table) {
  const int rows = static_cast<int>(table.rows.size());
  const int cols = table.MaxItems();
  for (const auto& items : table.rows) {
    if (static_cast<int>(items.size()) > cols) std::abort();
    std::vector<std::string> plain;
    for (const std::string& item : items)
      if (Plain(item)) plain.push_back(item);
    if (SplitCsvItems(JoinCsvLine(plain)) != plain) std::abort();
  }
  if (rows > MaxCells || cols > MaxCells) return;  // the import refuses it
  auto cell = [&](int col, int row) -> std::string {
    if (col < 1 || row < 1 || row > rows || col > cols) std::abort();
    const auto& items = table.rows[static_cast<std::size_t>(row - 1)];
    return col <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(col - 1)]
                                                  : std::string();
  };
  for (const GridCell& bad : BadGridCells(cols + 1, rows + 1, cell))
    if (bad.col < 1 || bad.col > cols || bad.row < 1 || bad.row > rows) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(ReadCsvTable(DecodeTextFile(bytes), false));  // a file
  Check(ReadCsvTable(bytes, true));                    // the clipboard
  return 0;
}
