// Input checks of number fields. A field's text is a term; its value must lie in the field's
// class, named by one letter:
//   'B' a whole number not above 500     'M' a whole number from 2 to 20
//   'N' a whole number, 0 or more        'P' 0 or more
//   'Z' a whole number                   'n' a whole number above 0
//   'p' above 0                          'r' at most 90 in magnitude
//   'i' anything, rounded to the nearest whole number (halves away from zero)
//   any other letter ('e', 'f'): anything
// and never more than 1e15 in magnitude. An empty field counts as 0, whatever its class.
//
// The field and grid wrappers of the worksheet frame call these and show the error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ZfTypes.h"

// The largest magnitude any field accepts.
inline constexpr Extended MaxInputMagnitude = 1e15L;

// Evaluates one field's text (with X = 0) and tests its class: Ok := 1 when it passes, else 0.
// Value receives the value also when it is rejected.
void EvalCheck(const std::string& Text, Extended& Value, char Cls, int& Ok);

// Reads a decimal 64-bit integer (an optional sign and digits, nothing else): Ok := 1;
// otherwise V := 0 and Ok := 0.
void CheckInt64(const std::string& S, std::int64_t& V, int& Ok);

// A cell of a grid: column and row, 0 being the header column and row.
struct GridCell {
  int col, row;
  bool operator==(const GridCell&) const = default;
};

// The data cells (columns 1 to ColCount - 1, rows 1 to RowCount - 1) whose text fails
// EvalCheck as a plain value ('f'), in the order a grid check reports them: column by column,
// each from the top. Cell(col, row) gives a cell's text.
std::vector<GridCell> BadGridCells(int ColCount, int RowCount,
                                   const std::function<std::string(int col, int row)>& Cell);
