// The worksheet of two lines in the plane, g and h, each as a·x + b·y = c or through two of its
// points: the intersection point, the angle and the distances from the origin; the chart of
// both lines, centred on the intersection point on every visit and redrawn after each drag.
#pragma once

#include "geometry2d/UPlaneCutSheet.h"
#include "geometry2d/calc/Uxger2dCalc.h"

class QLabel;
class QPushButton;

class TFXGer2d : public TPlaneCutSheet {
  Q_OBJECT

 public:
  explicit TFXGer2d(QWidget* owner = nullptr);

  void Btn1Click();
  void Btn2Click();

  QPushButton *Btn1, *Btn2;

 protected:
  void LayoutForm() override;
  int Compute(const std::array<TTypedValue, 6>& g, std::vector<std::string>& lines) override;
  void ResetFigures() override;
  void DrawFigures() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }

 private:
  QLabel* RowLbl[6];
  TXGer2dGivens givens_;  // of the last successful reading
  TVec2 s_{0, 0};
};
