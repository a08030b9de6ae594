// The worksheet of an arbitrary polygon: its vertices in the rows A to N of a coordinate grid
// of 20 rows, in the order they are joined; the area, perimeter and centroids; the closed
// outline on the chart page (set up on the first visit only, redrawn after each drag).
#pragma once

#include <string>
#include <vector>

#include "core/frame/UChartSheet.h"
#include "geometry2d/calc/Upoly2Calc.h"

class QPlainTextEdit;
class RChart;
class TStringGrid;

// The vertex cells (rows 1 to 14, x and y) of a coordinate grid.
TVertexCells GridVertexCells(const TStringGrid* grid);
// The worksheet keys of a coordinate grid's rows 1 to `rows`: "x" + row for column 1 and
// "y" + row for column 2; all x keys first when xFirst, else x and y of each row in turn.
struct TCellKey {
  std::string key;
  int col, row;
};
std::vector<TCellKey> VertexKeys(int rows, bool xFirst);

class TFPoly2 : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFPoly2(QWidget* owner = nullptr);

  TStringGrid* Parameter;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }

 private:
  // Reads the grid and fills the result page; false (after the message) when that fails.
  bool ReadPolygon();

  QPlainTextEdit* Memo;
  TPolygonInput polygon_;  // as last read
  bool neuzeichnen = true;
};
