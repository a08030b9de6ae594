// The worksheet of the triangle from three quantities: three of the sides a, b, c and the
// angles α, β, γ (degrees) on the input page with a labelled sketch, the triangle report on the
// result page, and the triangle with its circumcircle and incircle on the chart page. Two
// sides and an angle opposite one of them can give two triangles: the chart page captioned
// " 1" then shows the first solution of the report and a fourth page captioned " 2" the second
// (the fourth page is hidden while there is one solution).
#pragma once

#include <QLineEdit>
#include <vector>

#include "core/frame/UChartSheet.h"
#include "geometry2d/calc/Udrei2Calc.h"

class QLabel;
class QPlainTextEdit;
class RChart;

class TFDrei2 : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFDrei2(QWidget* owner = nullptr);

  // The last page OK reaches: 2 with one solution, 3 with two.
  int MaxTab() const { return maxTab_; }
  // The solutions the chart pages show (the first on RChart1).
  const std::vector<TTriangle>& Solutions() const { return solutions_; }

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
  RChart *RChart1, *RChart2;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  int NextPage(int page) const override { return page < maxTab_ ? page + 1 : 0; }
  QWidget* FirstInput() const override { return Edit1; }
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart* chart) override;
  std::vector<RChart*> PrintedCharts() const override;

 private:
  // Reads and checks the six fields, solves, fills the result page and sets the charts up;
  // false (after the message) when the input or the triangle fails.
  bool CheckInputs();
  // The chart page captions and whether the second chart page shows.
  void ShowChartPages();
  void DrawSketch();

  QLabel* EditLbl[6];
  QWidget* Panel1;
  QLabel* Image1;
  QPlainTextEdit* Memo;
  std::vector<TTriangle> solutions_;
  int maxTab_ = 2;
};
