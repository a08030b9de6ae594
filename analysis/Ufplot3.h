// The parametric curve plotter: the terms x(k) and y(k) and the bounds of k on the input page,
// the curve on the chart page (analysis/calc/Ufplot3Calc.h). Every visit of the chart page reads
// and checks the inputs again and makes the current range isometric.
#pragma once

#include "core/frame/UChartSheet.h"

class QLabel;
class QLineEdit;

class TFFPLot3 : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFFPLot3(QWidget* owner = nullptr);

  QLineEdit *edx_fkt, *edy_fkt, *edkmin, *edkmax;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  std::pair<int, int> ColorRange() const override { return {1, 1}; }
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  QLabel *edx_fktLbl, *edy_fktLbl, *edkminLbl, *edkmaxLbl;
  std::string x_fkt, y_fkt;
  Extended kmin = 0, kmax = 0;
};
