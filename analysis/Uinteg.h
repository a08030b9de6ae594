// The integration worksheet: two terms f1(x), f2(x) and an interval [a; b] on the input page;
// the oriented and absolute area between the graphs, the moments, the volumes of revolution and
// the centroid on the result page; both graphs with the area between them hatched on the chart
// page.
#pragma once

#include <QLineEdit>

#include "core/frame/UChartSheet.h"

class QLabel;
class QPlainTextEdit;

class TFInteg : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFInteg(QWidget* owner = nullptr);

  QLineEdit *Editf1, *Editf2, *Edita, *Editb;
  QPlainTextEdit* Memo;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Editf1; }
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }

 private:
  QLabel *Lblf1, *Lblf2, *Lbla, *Lblb;
  Extended a = 0, b = 0;
  bool neuzeichnen = true;
  bool ReadInput();
};
