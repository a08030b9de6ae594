// The series worksheet: a term f(x, k) and up to three ranges of k, each with a shift dy, on
// the input page; the partial sums drawn on the chart page.
#pragma once

#include <QLineEdit>
#include <array>

#include "analysis/calc/UreihenCalc.h"
#include "core/frame/UChartSheet.h"

class QLabel;

class TFReihen : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFReihen(QWidget* owner = nullptr);

  QLineEdit* ed_fkt;
  // Edit[r][c]: row r (0 to 2) and column c: 0 k from, 1 k to, 2 dy (Edit11 .. Edit33).
  std::array<std::array<QLineEdit*, 3>, 3> Edit;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return ed_fkt; }
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  QLabel* Lbl1;
  std::array<std::array<QLabel*, 3>, 3> Lbl;
  TReihenGivens givens_;
  TReihenSummands summands_;  // compiled, kept for the next redraw
  bool neuzeichnen = true;
  bool emptyRowSaid_ = false;  // a row without points was said since the last OK
  bool ReadInput();
};
