/*
 * Converts grids and matrices to lines of text and reads such lines back into rows of items. For
 * result text, MatrixScale supplies one scale, MatrixColWidths measures every entry at it, and
 * MatrixRowText pads the entries to those widths, so both steps must use the same scale. For
 * reading, ReadCsvTable and ReadCsvTableWithin cut the text into lines and feed them to a
 * TCsvReader, whose AddLine optionally normalises, then splits, checks and stores each one. The
 * reader's failed and full flags, once set, stay set and end the intake.
 */
#include "UCsv.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Uformat.h"
#include "Umath.h"

namespace {

// Takes an unsigned char so that the bytes of non-ASCII UTF-8 characters count as 128 and above,
// not as negative values.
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

std::vector<std::string> SplitCsvItems(std::string_view line, std::size_t maxItems) {
  line = line.substr(0, line.find('\0'));
  std::vector<std::string> items;
  const size_t n = line.size();
  size_t p = 0;
  while (p < n && BlankOrControl(line[p])) ++p;
  // Each pass reads one item and the separator behind it. An empty item arises only at a ";",
  // which the same pass consumes, or from a pair of quotes, so p advances every time.
  while (p < n && items.size() < maxItems) {
    std::string item;
    // A quoted item that is not closed runs to the end of the line. Text directly behind a closing
    // quote starts a new item: "a"b gives a and b.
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
      // Decided before the blanks behind the ";" are skipped: "1;" gives 1 and an empty item, but
      // "1; " gives only 1.
      const bool last = p + 1 == n;
      ++p;
      while (p < n && BlankOrControl(line[p])) ++p;
      if (last && items.size() < maxItems) items.emplace_back();
    }
  }
  return items;
}

std::string NormalizeCsvLine(std::string_view line) {
  // The bars go first, so that a row framed by bars keeps its items in place.
  std::string bare;
  bare.reserve(line.size());
  for (char c : line)
    if (c != '|') bare += c;
  size_t b = 0, e = bare.size();
  while (b < e && static_cast<unsigned char>(bare[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(bare[e - 1]) <= 32) --e;
  std::string s;
  for (size_t i = b; i < e; ++i) {
    const char c = bare[i];
    // Only neighbouring spaces collapse; a tab between two spaces keeps both, and each becomes a
    // ";" below.
    if (c == ' ' && !s.empty() && s.back() == ' ') continue;
    s += c;
  }
  std::replace(s.begin(), s.end(), ' ', ';');
  return s;
}

std::string ForceCsvExt(const std::string& fileName) {
  const std::string ext = ".csv";
  // The length test must come first: for a shorter name the subtraction would wrap around and
  // compare would throw.
  if (fileName.size() >= ext.size() &&
      fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
    return fileName;
  return fileName + ext;
}

std::vector<std::string> MatrixCsvLines(const Matrix& m, int rows, int cols) {
  // Matrix indices start at 1, so clamping to MaxDim keeps every access within the block; a
  // negative size gives no lines.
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

// An empty block gives 0.
Extended MatrixScale(const Matrix& m, int rows, int cols) {
  Extended scale = 0;
  for (int i = 1; i <= std::clamp(rows, 0, MaxDim); ++i)
    for (int j = 1; j <= std::clamp(cols, 0, MaxDim); ++j) scale = std::max(scale, std::fabs(m[i][j]));
  return scale;
}

std::vector<int> MatrixColWidths(const Matrix& m, int rows, int cols, Extended scale) {
  rows = std::clamp(rows, 0, MaxDim);
  cols = std::clamp(cols, 0, MaxDim);
  std::vector<int> widths(cols, 0);
  std::string s;
  for (int j = 1; j <= cols; ++j)
    for (int i = 1; i <= rows; ++i) {
      ScaledFloatText(8, s, std::fabs(m[i][j]), scale);
      widths[j - 1] = std::max(widths[j - 1], CharCount(s));
    }
  return widths;
}

std::string MatrixRowText(const Matrix& m, int i, int from, int to, const std::vector<int>& widths,
                          Extended scale) {
  std::string line, s, r;
  // Columns without a measured width are skipped, so a range wider than the block is cut to it.
  for (int j = std::max(from, 1); j <= to && j <= static_cast<int>(widths.size()); ++j) {
    ScaledFloatText(8, s, m[i][j], scale);
    // The widths leave out the minus sign; the two extra characters hold it and still leave a
    // blank. With a width of 3, "-1.5" fills four of five characters.
    PadLeft(s, widths[j - 1] + 2, r);
    line += r;
  }
  return line;
}

std::vector<std::string> MatrixTextLines(const Matrix& m, int rows, int cols) {
  return MatrixTextLines(m, rows, cols, MatrixScale(m, rows, cols));
}

std::vector<std::string> MatrixTextLines(const Matrix& m, int rows, int cols, Extended scale) {
  const std::vector<int> widths = MatrixColWidths(m, rows, cols, scale);
  std::vector<std::string> lines;
  for (int i = 1; i <= std::clamp(rows, 0, MaxDim); ++i)
    lines.push_back(MatrixRowText(m, i, 1, cols, widths, scale));
  return lines;
}

int TCsvTable::MaxItems() const {
  size_t m = 0;
  for (const auto& r : rows) m = std::max(m, r.size());
  return static_cast<int>(m);
}

// Negative limits count as 0. A dropping reader with no rows to fill starts out full, so its first
// AddLine already returns false without storing anything.
TCsvReader::TCsvReader(bool normalize, int maxRows, int maxCols, bool dropBeyond)
    : normalize_(normalize),
      maxRows_(std::max(maxRows, 0)),
      maxCols_(std::max(maxCols, 0)),
      dropBeyond_(dropBeyond),
      full_(dropBeyond && maxRows_ == 0) {}

// An item takes at most 32767 * 4 + 4 = 131072 bytes. The one extra column leaves some slack:
// three columns allow 4 * 131072 = 524288 bytes.
std::size_t TCsvReader::MaxLineBytes() const {
  // Every item at its longest (four bytes a character), quoted, with a separator and a blank.
  return (std::size_t(maxCols_) + 1) * (std::size_t(kMaxCellChars) * 4 + 4);
}

bool TCsvReader::AddLine(std::string_view line) {
  if (failed_ || full_) return false;
  // The assignment inside the return sets the failure flag and yields false in one step; the later
  // refusals do the same.
  if (!dropBeyond_ && line.size() > MaxLineBytes()) return !(failed_ = true);
  // Items beyond the columns are dropped, so a dropping reader splits no more of a line than
  // it keeps (a pasted line may be very long).
  std::vector<std::string> items =
      SplitCsvItems(normalize_ ? NormalizeCsvLine(line) : line,
                    dropBeyond_ ? std::max<std::size_t>(std::size_t(maxCols_), 1) : std::numeric_limits<std::size_t>::max());
  if (items.empty()) return true;  // a blank line
  if (dropBeyond_) {
    // With no columns allowed, one item is still split off above, so a line with content is told
    // from a blank one and is stored as an empty row.
    if (static_cast<int>(items.size()) > maxCols_) items.resize(std::size_t(maxCols_));
  } else if (static_cast<int>(table_.rows.size()) >= maxRows_ || static_cast<int>(items.size()) > maxCols_) {
    return !(failed_ = true);
  }
  // Runs after the surplus items are dropped, so only an item that would be kept can fail here,
  // and it fails a dropping reader as well.
  for (const auto& item : items)
    if (CharCount(item) > kMaxCellChars) return !(failed_ = true);
  table_.rows.push_back(std::move(items));
  full_ = dropBeyond_ && static_cast<int>(table_.rows.size()) >= maxRows_;
  // The row that fills the table is stored and yet returns false, so callers must ask Failed to
  // tell a full table from a refused one.
  return !full_;
}

TCsvTable ReadCsvTable(std::string_view text, bool normalize) {
  TCsvReader reader(normalize, std::numeric_limits<int>::max(), std::numeric_limits<int>::max() / 4);
  for (const auto& line : SplitTextLines(text)) reader.AddLine(line);
  return std::move(reader.Table());
}

bool ReadCsvTableWithin(std::string_view text, bool normalize, int maxRows, int maxCols, TCsvTable& table,
                        bool dropBeyond) {
  // Emptied first, so that every early return leaves the caller an empty table and no rows of an
  // earlier reading.
  table = TCsvTable();
  TCsvReader reader(normalize, maxRows, maxCols, dropBeyond);
  // Checked before anything is split: no text within the limits is longer.
  if (!dropBeyond && text.size() > (std::size_t(std::max(maxRows, 0)) + 1) * reader.MaxLineBytes())
    return false;
  std::size_t start = 0;
  while (start < text.size()) {
    // CR, LF and CR LF each end a line. The pair is stepped over as one end below, and empty lines
    // add no row because AddLine ignores them.
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    // Stops both on failure and when the table is full; the check after the loop separates the
    // two.
    if (!reader.AddLine(text.substr(start, end - start))) break;
    if (end == text.size()) break;
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  if (reader.Failed()) return false;
  table = std::move(reader.Table());
  return true;
}
