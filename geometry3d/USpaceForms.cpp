/*
 * Supplies the spatial worksheets with a point grid and with dialogs that fill their edits.
 * NewPointGrid, PointGridKeys and ReadPointGrid create the grid, tie its cells to worksheet keys
 * and turn them into points. The plane and line functions each run a dialog, compute coefficients
 * or a direction, and write the edits through SetEditValues only if the result is not degenerate.
 */
#include "USpaceForms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "core/calc/UCheck.h"
#include "core/calc/UGeometry.h"
#include "core/calc/Uformat.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UWorksheet.h"
#include "geometry3d/Ugetabc.h"
#include "geometry3d/Ugetvgl.h"
#include "geometry3d/uGetAB3D.h"

namespace {

// A plane from a dialog into the edits, unless its normal is zero (then the message).
void SetPlane(QWidget* owner, QLineEdit* const (&edits)[4], const TVec4& e, int message) {
  // The test is for exact zeros and ignores e.t, since without a normal no value of d gives a
  // plane.
  if (e.x == 0 && e.y == 0 && e.z == 0) {
    ShowCatalogueMessage(owner, message);
    return;
  }
  const Extended values[4] = {e.x, e.y, e.z, e.t};
  SetEditValues(edits, values, 4);
}

}  // namespace

TStringGrid* NewPointGrid(QWidget* parent, int points) {
  auto* grid = new TStringGrid(parent);
  grid->setObjectName(QStringLiteral("Punkte"));
  grid->SetColCount(4);
  grid->SetRowCount(points + 1);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A view does not own its delegate, so the grid is made its parent to have it deleted along with
  // the grid.
  grid->setItemDelegate(new TCentredCells(grid));
  StyleGrid2(grid);
  return grid;
}

std::vector<TGridKey> PointGridKeys(TStringGrid* grid) {
  std::vector<TGridKey> keys;
  // The number of keys follows the grid's current row count, so the rows must be set before.
  // Column 3 of row 2 gives "z2". The functions hold the bare grid pointer and must not be called
  // after the grid is gone.
  for (int row = 1; row < grid->RowCount(); ++row)
    for (int col = 1; col <= 3; ++col)
      keys.push_back({std::string(1, char('x' + col - 1)) + std::to_string(row),
                      [grid, col, row] { return grid->Cell(col, row).toStdString(); },
                      [grid, col, row](const std::string& v) { grid->SetCell(col, row, QString::fromStdString(v)); }});
  return keys;
}

bool ReadPointGrid(TStringGrid* grid, QTabWidget* pages, TVec3* points, int count) {
  int ok = 1;
  // The whole grid is checked before anything is stored, so a refusal here leaves points
  // unchanged.
  CheckGrid(grid, pages, 0, ok);
  if (!ok) return false;
  for (int row = 1; row <= count; ++row) {
    Extended* coords[3] = {&points[row - 1].x, &points[row - 1].y, &points[row - 1].z};
    for (int col = 1; col <= 3; ++col) EvalCheck(grid->Cell(col, row).toStdString(), *coords[col - 1], 'f', ok);
  }
  return ok != 0;
}

void SetEditValues(QLineEdit* const* edits, const Extended* values, int count) {
  for (int i = 0; i < count; ++i) edits[i]->setText(QString::fromStdString(FloatText(15, values[i])));
}

void PlaneByThreePoints(QWidget* owner, QLineEdit* const (&edits)[4]) {
  TFGetABC dialog(owner);
  if (dialog.exec() != QDialog::Accepted) return;
  TVec3 r, s;
  TVec4 e;
  // r and s only receive the plane's directions; the edits need just the coefficients in e.
  PlaneFrom3Points(dialog.p1, dialog.p2, dialog.p3, r, s, e);
  SetPlane(owner, edits, e, 8);
}

void PlaneByVectors(QWidget* owner, QLineEdit* const (&edits)[4]) {
  TFGetVGl dialog(owner);
  if (dialog.exec() != QDialog::Accepted) return;
  TVec4 e;
  PlaneFromPointDirs(dialog.p, dialog.u, dialog.v, e);
  SetPlane(owner, edits, e, 22);
}

void LineByTwoPoints(QWidget* owner, QLineEdit* const (&edits)[6], bool fromA) {
  TFGetAB3D dialog(owner);
  if (dialog.exec() != QDialog::Accepted) return;
  const TVec3 a = dialog.p1, b = dialog.p2;
  // The point stays A in both cases and only the direction flips. For A = (1, 2, 3) and B = (4, 6,
  // 8), u is (3, 4, 5) with fromA and (-3, -4, -5) without.
  const TVec3 u = fromA ? VecSub(b, a) : VecSub(a, b);
  if (u.x == 0 && u.y == 0 && u.z == 0) {
    ShowCatalogueMessage(owner, 10);
    return;
  }
  const Extended values[6] = {a.x, a.y, a.z, u.x, u.y, u.z};
  SetEditValues(edits, values, 6);
}
