// The curve-sketching worksheet: a term f(x), an interval, the accuracy of the scan, the angle
// mode and the graphs to draw on the input page; the zeros, extrema and inflection points on
// the result page; f, f' and f'' on the chart page; a value table of all three on the last
// page. Every result page computes the whole discussion anew, derivatives included.
#pragma once

#include <QLineEdit>

#include "analysis/calc/UkudisCalc.h"
#include "core/frame/UChartSheet.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class TRadioGroup;

class TFKudis : public TChartSheet, public TValueTablePage {
  Q_OBJECT

 public:
  explicit TFKudis(QWidget* owner = nullptr);

  QLineEdit *Edit11, *edxmin, *edxmax;
  TRadioGroup *Genau, *Modus;
  QGroupBox* Zeichnen;
  QCheckBox *cbFkt, *cbFkt1, *cbFkt2;
  QPlainTextEdit* Memo1;
  RChart* RChart1;
  QLineEdit *Edit1, *Edit2, *Edit3;  // the colour keys of the three graphs

  // The value table for the bounds and the step as typed in its fields.
  void BtnNeuClick();

 protected:
  void LayoutForm() override;
  QString TaskText() const override { return T(11); }
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit11; }
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  // Checks the bounds and runs the discussion into the result page; false (after the message,
  // on the input page) when the bounds or the discussion fail.
  bool CheckAndDiscuss();
  // Writes the value table into its page; a table that cannot be made shows its message on
  // that page and leaves the table as it was.
  void FillValueTable(Extended start, Extended end, Extended step);
  // The colour keys in the graph colours, each shown when its graph is drawn.
  void ShowKeys();

  QLabel *Edit11Lbl, *edxminLbl, *edxmaxLbl;
  TKudisResult result_;
  Extended xvon = 0, xbis = 0, wvon = 0, wbis = 0, dw = 1;
  bool neuzeichnen = true;
};
