// The worksheet of the triangle from its three vertices: A, B and C in a grid of x and y, the
// triangle report, and the triangle with its circumcircle and incircle on the chart page (set
// up on the first visit only; the chart pans from the start).
#pragma once

#include "core/frame/UChartSheet.h"
#include "geometry2d/calc/Udrei3Calc.h"

class QPlainTextEdit;
class RChart;
class TStringGrid;

class TFDrei3 : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFDrei3(QWidget* owner = nullptr);

  TStringGrid* Parameter;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  void ResetChart() override;
  void RedrawChart() override;

 private:
  // Reads the grid and computes; false (after the message) when that fails.
  bool CheckPoints();

  QPlainTextEdit* Memo;
  TDrei3Result result_;  // the last triangle computed
  bool neuzeichnen = true;
};
