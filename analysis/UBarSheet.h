// The worksheet of a three-dimensional bar chart (statistics and distributions): pages input,
// results (Memo) and chart; the chart has no chart menu (dragging spans a zoom box) and two
// vertical scroll bars at its right for the depth and the viewing angle of the bars, each of
// which redraws. A derived form sets the bars in DrawChart and gives the bar width as a
// fraction of the row height.
#pragma once

#include "core/frame/UChartSheet.h"

class QPlainTextEdit;
class QScrollBar;

class TBarSheet : public TChartSheet {
  Q_OBJECT

 public:
  // The scroll bars are barWidthNum/barWidthDen of a row wide.
  TBarSheet(QWidget* owner, TTextIndex topic, std::string section, int barWidthNum, int barWidthDen);

  QPlainTextEdit* Memo;
  RChart* RChart1;
  QScrollBar *SBarDepth, *SBarAngle;

 protected:
  // The bars anew with the scroll bars' depth and angle.
  virtual void DrawChart() = 0;
  // The chart settings keep their ranges: only a redraw follows them.
  void RedrawChart() override { DrawChart(); }
  std::pair<int, int> ColorRange() const override { return {1, 10}; }
  void LayoutForm() override;

 private:
  int barWidthNum_, barWidthDen_;
};
