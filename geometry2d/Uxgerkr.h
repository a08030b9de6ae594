// The worksheet of a line g (a·x + b·y = c, or through two of its points) and a circle k (centre
// M, radius r): their intersection points, the point of tangency or that they do not meet; the
// chart of line and circle, set up on the first visit only.
#pragma once

#include <QLineEdit>

#include "core/ui/UChartSheet.h"
#include "geometry2d/calc/UxgerkrCalc.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class RChart;

class TFXGerKr : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFXGerKr(QWidget* owner = nullptr);

  void Btn1Click();

  QLineEdit *Edit11, *Edit12, *Edit13, *Edit21, *Edit22, *Edit23;
  QPushButton* Btn1;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit11; }
  void ResetChart() override;
  void RedrawChart() override;

 private:
  void ReadInput();

  QLabel* RowLbl[5];
  QPlainTextEdit* Memo;
  TXGerKrGivens givens_;  // of the last successful reading
  bool neuzeichnen = true;
};
