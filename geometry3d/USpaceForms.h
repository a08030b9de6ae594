// Pieces of the spatial worksheets' forms: named controls, the point grid of the worksheets
// that take their points in a grid (the line, plane and sphere through points), and the point
// and plane dialogs turned into a worksheet's fields.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/frame/ULayout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TStringGrid;


// The grid "Punkte" for `points` points: columns x, y, z, one row per point (A, B, ...), no
// scroll bars, always left to right, every data cell's text centred both ways.
TStringGrid* NewPointGrid(QWidget* parent, int points);
// The worksheet-file keys of the data cells, "x1", "y1", "z1" for row 1, "x2", ... for row 2,
// each with the reading and the writing of its cell (for TWorksheet::BindKey).
struct TGridKey {
  std::string key;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};
std::vector<TGridKey> PointGridKeys(TStringGrid* grid);
// Every cell checked as a term (each bad one: page 0, message 22, focus on it), then read row by
// row into points[0..count-1]; false when any cell failed.
bool ReadPointGrid(TStringGrid* grid, QTabWidget* pages, TVec3* points, int count);

// The edits get the values written with 15 significant digits.
void SetEditValues(QLineEdit* const* edits, const Extended* values, int count);
// The dialogs of a plane (a, b, c, d into four edits): through three points (collinear points:
// message 8) and from its vector equation (no normal: message 22). A cancelled dialog or a
// refused plane leaves the edits as they are.
void PlaneByThreePoints(QWidget* owner, QLineEdit* const (&edits)[4]);
void PlaneByVectors(QWidget* owner, QLineEdit* const (&edits)[4]);
// The dialog of a line through A and B into six edits (point, direction): the point A and the
// direction B - A, or A - B when fromA is false; coinciding points: message 10.
void LineByTwoPoints(QWidget* owner, QLineEdit* const (&edits)[6], bool fromA);
