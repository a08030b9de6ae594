// The worksheet of two lines in the plane, g and h, each as a·x + b·y = c or through two of its
// points: the intersection point, the angle and the distances from the origin; the chart of
// both lines, centred on the intersection point on every visit and redrawn after each drag.
#pragma once

#include <QLineEdit>

#include "core/ui/UChartSheet.h"
#include "geometry2d/calc/Uxger2dCalc.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class RChart;

class TFXGer2d : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFXGer2d(QWidget* owner = nullptr);

  void Btn1Click();
  void Btn2Click();

  QLineEdit *Edit11, *Edit12, *Edit13, *Edit21, *Edit22, *Edit23;
  QPushButton *Btn1, *Btn2;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit11; }
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }

 private:
  void ReadInput();

  QLabel* RowLbl[6];
  QPlainTextEdit* Memo;
  TXGer2dGivens givens_;  // of the last successful reading
  TVec2 s_{0, 0};
};
