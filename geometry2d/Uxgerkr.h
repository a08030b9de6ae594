// The worksheet of a line g (a·x + b·y = c, or through two of its points) and a circle k (centre
// M, radius r): their intersection points, the point of tangency or that they do not meet; the
// chart of line and circle, set up on the first visit only.
#pragma once

#include "geometry2d/UPlaneCutSheet.h"
#include "geometry2d/calc/UxgerkrCalc.h"

class QLabel;
class QPushButton;

class TFXGerKr : public TPlaneCutSheet {
  Q_OBJECT

 public:
  explicit TFXGerKr(QWidget* owner = nullptr);

  void Btn1Click();

  QPushButton* Btn1;

 protected:
  void LayoutForm() override;
  int Compute(const std::array<TTypedValue, 6>& g, std::vector<std::string>& lines) override;
  void ResetFigures() override;
  void DrawFigures() override;

 private:
  QLabel* RowLbl[5];
  TXGerKrGivens givens_;  // of the last successful reading
};
