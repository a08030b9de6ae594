// The text form of grids and matrices on the clipboard and in CSV files.
//
// One line per grid row, the cells joined by ";" as they stand (no quoting), each line ended by
// CR LF. Reading a line back splits it into items at ";" and also at blanks and control
// characters; an item in double quotes may hold them ("" inside stands for one quote).
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "ZfTypes.h"

// The cells of one row joined by ";": "a;b;c"; "" for no cells. Nothing is cut off.
std::string JoinCsvLine(const std::vector<std::string>& cells);

// The lines, each followed by CR LF.
std::string CsvText(const std::vector<std::string>& lines);

// The items of one line (delimiter ";", quote character "):
// - characters with codes 1 to 32 before an item are skipped;
// - an item that begins with " runs to the next single " ("" stands for one "), the quotes not
//   included; any other item runs until a character with code 32 or below or a ";";
// - after an item, blanks and control characters are skipped; a ";" there is passed over with
//   the blanks behind it, and when that ";" ends the line one empty item is added.
// "1;2;3" -> 1, 2, 3; "1;;3" -> 1, "", 3; "1;" -> 1, ""; "1 2" -> 1, 2; "" -> none.
// A NUL character ends the line. The reading ends after maxItems items.
std::vector<std::string> SplitCsvItems(std::string_view line,
                                       std::size_t maxItems = std::numeric_limits<std::size_t>::max());

// A pasted line cleaned for SplitCsvItems: every "|" deleted, then blanks and control
// characters trimmed at both ends, runs of blanks reduced to one, and each blank turned into
// ";". Tabs stay. "1  2   3" -> "1;2;3", "| 2 1 -1 8 |" -> "2;1;-1;8".
std::string NormalizeCsvLine(std::string_view line);

// The file name unchanged when it ends in ".csv" (exactly so, letter case counts), else the
// name with ".csv" appended: "m.txt" -> "m.txt.csv", "m.CSV" -> "m.CSV.csv".
std::string ForceCsvExt(const std::string& fileName);

// The exchange lines of the leading rows x cols block of a matrix: each entry in the general
// format with 15 significant digits.
std::vector<std::string> MatrixCsvLines(const Matrix& m, int rows, int cols);

// ---- Matrices as result text ----

// Entries are written by ScaledFloatText(8, ..., scale) with scale the largest magnitude of the
// block (MatrixScale), so that a block of small entries keeps them and only rounding noise at
// its own size shows as 0.
// The largest magnitude in the leading rows x cols block.
Extended MatrixScale(const Matrix& m, int rows, int cols);
// widths[j - 1] := the largest length, over rows 1..rows, of the text of |m[i][j]|, for
// j = 1..cols (the absolute value, so a minus sign is not counted).
std::vector<int> MatrixColWidths(const Matrix& m, int rows, int cols, Extended scale);
// Row i, columns from..to: the text of each entry m[i][j] right-aligned in widths[j - 1] + 2
// characters, with no other separator.
std::string MatrixRowText(const Matrix& m, int i, int from, int to, const std::vector<int>& widths,
                          Extended scale);
// The rows x cols block as result lines, one MatrixRowText per row.
std::vector<std::string> MatrixTextLines(const Matrix& m, int rows, int cols);
// The same at the scale given (0: exact values, none cut to 0).
std::vector<std::string> MatrixTextLines(const Matrix& m, int rows, int cols, Extended scale);

// Rows of items read from exchange lines, as an import takes them.
struct TCsvTable {
  std::vector<std::vector<std::string>> rows;
  // The item count of the widest row.
  int MaxItems() const;
};

// The longest text a grid cell or an input field holds, in characters.
constexpr int kMaxCellChars = 32767;

// Reads exchange lines one at a time into a table: with normalize each line is first cleaned
// as a pasted line (NormalizeCsvLine); a line without items is ignored. It refuses, at the
// first line that shows it, more than maxRows rows, a row of more than maxCols items and an
// item of more than kMaxCellChars characters. With dropBeyond, items beyond maxCols are dropped
// and the table is full after maxRows rows instead (a paste fills the grid it has).
class TCsvReader {
 public:
  TCsvReader(bool normalize, int maxRows, int maxCols, bool dropBeyond = false);
  // The longest line (in bytes) a reader of these limits can take; a longer one is beyond them.
  std::size_t MaxLineBytes() const;
  // Adds one line (UTF-8, without its end); false, now and for every later line, once the
  // table is beyond a limit (Failed) or full.
  bool AddLine(std::string_view line);
  void Refuse() { failed_ = true; }
  bool Failed() const { return failed_; }
  bool Full() const { return full_; }
  TCsvTable& Table() { return table_; }

 private:
  bool normalize_;
  int maxRows_, maxCols_;
  bool dropBeyond_;
  bool failed_ = false, full_ = false;
  TCsvTable table_;
};

// The lines of a text read by a TCsvReader without limits.
TCsvTable ReadCsvTable(std::string_view text, bool normalize);
// The same within limits; false, with the table left empty, when the text goes beyond them
// (without dropBeyond a text longer than maxRows lines of the longest length is refused before
// it is split). With dropBeyond the reading ends once the table is full.
bool ReadCsvTableWithin(std::string_view text, bool normalize, int maxRows, int maxCols, TCsvTable& table,
                        bool dropBeyond = false);
