// The worksheet of two figures of the plane that meet (two lines, a line and a circle, two
// circles): six fields Edit11 .. Edit23 on the input page, the result memo, and the chart of both
// figures, set up on every visit of the chart page or on the first one only.
//
// A worksheet of this kind gives the keys and class letters of its fields and three steps:
//   Compute: the givens as typed (the six fields after their check), solved; message 0 keeps them for the chart and the
//            memo shows the lines, another message is shown and the givens stay as they were;
//   ResetFigures: the chart's first drawing with the figures' bounds (no items);
//   DrawFigures:  the axes and the figures inside the current ranges.
#pragma once

#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/frame/UChartSheet.h"

class QPlainTextEdit;
class RChart;

class TPlaneCutSheet : public TChartSheet {
  Q_OBJECT

 public:
  QLineEdit *Edit11, *Edit12, *Edit13, *Edit21, *Edit22, *Edit23;
  RChart* RChart1;

 protected:
  // keys: the worksheet-file keys of Edit11 .. Edit23; classes: their class letters.
  TPlaneCutSheet(QWidget* owner, TTextIndex topic, std::string section, const std::array<const char*, 6>& keys,
                 const char* classes, bool resetOnEveryVisit);

  virtual int Compute(const std::array<TTypedValue, 6>& typed, std::vector<std::string>& lines) = 0;
  virtual void ResetFigures() = 0;
  virtual void DrawFigures() = 0;

  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit11; }
  void ResetChart() override;
  void RedrawChart() override;

 private:
  void ReadInput();

  QPlainTextEdit* Memo;
  std::string classes_;
  bool resetOnEveryVisit_;
  bool neuzeichnen = true;
};
