// The function plotter: up to ten terms f1(x) ... f10(x) in a grid on the input page, an angle
// mode, and their graphs on the chart page, each in its own colour with a colour key beside the
// chart (f1 to f9). The written-out terms, compositions and derivatives come from the
// computation (analysis/calc/Ufplot1Calc.h).
#pragma once

#include <QLineEdit>

#include "analysis/calc/Ufplot1Calc.h"
#include "core/frame/UChartSheet.h"

class TRadioGroup;
class TStringGrid;

class TFFPlot1 : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFFPlot1(QWidget* owner = nullptr);

  TStringGrid* Funktionen;
  TRadioGroup* rbWinkel;
  RChart* RChart1;
  QLineEdit* Edit[9];  // the colour keys f1 ... f9

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  std::pair<int, int> ColorRange() const override;
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  // The trimmed cell texts.
  TFPlot1Terms Terms() const;
  // The keys in the graph colours, key i shown when row i has a term.
  void ShowKeys();

  TFPlot1Terms f_;
  TFPlot1Curves curves_;  // the rows written out, kept for the next redraw
  bool neuzeichnen = true;
};
