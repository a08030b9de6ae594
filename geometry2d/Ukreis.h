// The worksheet of the circle and its parts: the radius alone, or two of radius, central angle,
// arc, chord, sector area, distance of the chord and arrow height, on the input page with a
// labelled sketch; the results; and the sector with its chord on the chart page, which is set
// up anew on every visit. The chart menu opens on a right click anywhere in the worksheet.
#pragma once

#include <QLineEdit>

#include "core/frame/UChartSheet.h"
#include "geometry2d/calc/UkreisCalc.h"

class QLabel;
class QPlainTextEdit;
class RChart;

class TFKreis : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFKreis(QWidget* owner = nullptr);

  QLineEdit *Edit1, *Edit2, *EDit3, *Edit4, *Edit5, *Edit6, *Edit7;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }
  void ResetChart() override;
  void RedrawChart() override;
  std::pair<int, int> ColorRange() const override { return {1, 1}; }

 private:
  // Shows the result of a computation: false (after its message) when there is nothing to draw.
  bool Show(const TKreisResult& r);
  void DrawSketch();

  QLabel* EditLbl[7];
  QWidget* Panel1;
  QLabel* Image1;
  QPlainTextEdit* Memo;
  TKreisGivens givens_;  // as last read
  int ausw = 0;          // the mask of the last reading
  TKreisResult result_;  // the last computation
};
