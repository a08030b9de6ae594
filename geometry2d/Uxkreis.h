// The worksheet of two circles k1 and k2, each by centre and radius: their intersection points
// and the line through them, the point of tangency and the tangent, or that they do not meet;
// the chart of both circles, set up on the first visit only.
#pragma once

#include <QLineEdit>

#include "core/ui/UChartSheet.h"
#include "geometry2d/calc/UxkreisCalc.h"

class QLabel;
class QPlainTextEdit;
class RChart;

class TFXKreis : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFXKreis(QWidget* owner = nullptr);

  QLineEdit *Edit11, *Edit12, *Edit13, *Edit21, *Edit22, *Edit23;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit11; }
  void ResetChart() override;
  void RedrawChart() override;

 private:
  void ReadInput();

  QLabel* RowLbl[4];
  QPlainTextEdit* Memo;
  TXKreisGivens givens_;  // of the last successful reading
  bool neuzeichnen = true;
};
