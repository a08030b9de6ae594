// The worksheet of two circles k1 and k2, each by centre and radius: their intersection points
// and the line through them, the point of tangency and the tangent, or that they do not meet;
// the chart of both circles, set up on the first visit only.
#pragma once

#include "geometry2d/UPlaneCutSheet.h"
#include "geometry2d/calc/UxkreisCalc.h"

class QLabel;

class TFXKreis : public TPlaneCutSheet {
  Q_OBJECT

 public:
  explicit TFXKreis(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  int Compute(const std::array<TTypedValue, 6>& g, std::vector<std::string>& lines) override;
  void ResetFigures() override;
  void DrawFigures() override;

 private:
  QLabel* RowLbl[4];
  TXKreisGivens givens_;  // of the last successful reading
};
