#include "UCsv.h"

#include <algorithm>
#include <cmath>

#include "Uformat.h"
#include "Umath.h"

namespace {

bool BlankOrControl(unsigned char c) { return c >= 1 && c <= 32; }

}  // namespace

std::string JoinCsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ';';
    line += cells[i];
  }
  return line;
}

std::string CsvText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> SplitCsvItems(std::string_view line) {
  line = line.substr(0, line.find('\0'));
  std::vector<std::string> items;
  const size_t n = line.size();
  size_t p = 0;
  while (p < n && BlankOrControl(line[p])) ++p;
  while (p < n) {
    std::string item;
    if (line[p] == '"') {
      ++p;
      while (p < n) {
        if (line[p] == '"') {
          if (p + 1 < n && line[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += line[p++];
      }
    } else {
      while (p < n && !BlankOrControl(line[p]) && line[p] != ';') item += line[p++];
    }
    items.push_back(std::move(item));
    while (p < n && BlankOrControl(line[p])) ++p;
    if (p < n && line[p] == ';') {
      const bool last = p + 1 == n;
      ++p;
      while (p < n && BlankOrControl(line[p])) ++p;
      if (last) items.emplace_back();
    }
  }
  return items;
}

std::string NormalizeCsvLine(std::string_view line) {
  size_t b = 0, e = line.size();
  while (b < e && static_cast<unsigned char>(line[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(line[e - 1]) <= 32) --e;
  std::string s;
  for (char c : line.substr(b, e - b)) {
    if (c == '|') continue;
    if (c == ' ' && !s.empty() && s.back() == ' ') continue;
    s += c;
  }
  std::replace(s.begin(), s.end(), ' ', ';');
  return s;
}

std::string ForceCsvExt(const std::string& fileName) {
  const std::string ext = ".csv";
  if (fileName.size() >= ext.size() &&
      fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
    return fileName;
  return fileName + ext;
}

std::vector<std::string> MatrixCsvLines(const Matrix& m, int rows, int cols) {
  rows = std::clamp(rows, 0, MaxDim);
  cols = std::clamp(cols, 0, MaxDim);
  std::vector<std::string> lines;
  for (int i = 1; i <= rows; ++i) {
    std::vector<std::string> cells;
    for (int j = 1; j <= cols; ++j) cells.push_back(GeneralFloatText(15, m[i][j]));
    lines.push_back(JoinCsvLine(cells));
  }
  return lines;
}

std::vector<int> MatrixColWidths(const Matrix& m, int rows, int cols) {
  rows = std::clamp(rows, 0, MaxDim);
  cols = std::clamp(cols, 0, MaxDim);
  std::vector<int> widths(cols, 0);
  std::string s;
  for (int j = 1; j <= cols; ++j)
    for (int i = 1; i <= rows; ++i) {
      FloatText(8, s, std::fabs(m[i][j]));
      widths[j - 1] = std::max(widths[j - 1], CharCount(s));
    }
  return widths;
}

std::string MatrixRowText(const Matrix& m, int i, int from, int to, const std::vector<int>& widths) {
  std::string line, s, r;
  for (int j = std::max(from, 1); j <= to && j <= static_cast<int>(widths.size()); ++j) {
    FloatText(8, s, m[i][j]);
    PadLeft(s, widths[j - 1] + 2, r);
    line += r;
  }
  return line;
}

std::vector<std::string> MatrixTextLines(const Matrix& m, int rows, int cols) {
  const std::vector<int> widths = MatrixColWidths(m, rows, cols);
  std::vector<std::string> lines;
  for (int i = 1; i <= std::clamp(rows, 0, MaxDim); ++i)
    lines.push_back(MatrixRowText(m, i, 1, cols, widths));
  return lines;
}

int TCsvTable::MaxItems() const {
  size_t m = 0;
  for (const auto& r : rows) m = std::max(m, r.size());
  return static_cast<int>(m);
}

TCsvTable ReadCsvTable(std::string_view text, bool normalize) {
  TCsvTable t;
  for (const auto& line : SplitTextLines(text))
    t.rows.push_back(SplitCsvItems(normalize ? NormalizeCsvLine(line) : line));
  return t;
}
