// The piecewise function plotter: up to nine sections, each a term with its interval ends in the
// grid "funktionen" and the brackets of its ends in the grid "intervalle" beside it (a click or
// double click toggles a bracket cell between "[" and "]"), end marks on request, an angle mode;
// the chart page draws the sections (analysis/calc/Ufplot2Calc.h).
#pragma once

#include "analysis/calc/Ufplot2Calc.h"
#include "core/frame/UChartSheet.h"

class QCheckBox;
class QGroupBox;
class TRadioGroup;
class TStringGrid;

class TFFPLot2 : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFFPLot2(QWidget* owner = nullptr);

  TStringGrid *funktionen, *intervalle;
  QGroupBox* gbRandpunkt;
  QCheckBox* cbRandpunkt;
  TRadioGroup* rbWinkel;
  RChart* RChart1;

  // The current bracket cell becomes "]" when its text is exactly "[", else "[".
  void intervalleClick();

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
  // Reads the grids; on an end that is not a number shows message 22 on the input page with
  // the grid focused and returns false.
  bool ReadSections();

  TFPlot2Sections sections_;
  bool neuzeichnen = true;
};
