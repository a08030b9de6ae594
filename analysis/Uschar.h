// The family of curves: a term f(x, k), a list of k values and a range of k with its step on the
// input page; the members in the graph colours on the chart page (analysis/calc/UscharCalc.h).
#pragma once

#include "analysis/calc/UscharCalc.h"
#include "core/frame/UChartSheet.h"

class QLabel;
class QLineEdit;

class TFSchar : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFSchar(QWidget* owner = nullptr);

  QLineEdit *ed_fkt, *edkaus, *edkmin, *edkmax, *edkStep;
  QLabel* Lblkzu;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  std::pair<int, int> ColorRange() const override { return {0, 10}; }
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  QLabel *ed_fktLbl, *edkausLbl, *edkminLbl, *edkmaxLbl, *edkStepLbl;
  TScharGivens givens_;
  TScharMembers members_;  // the members written out, kept for the next redraw
  bool neuzeichnen = true;
};
