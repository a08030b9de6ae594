// The normal distribution worksheet: μ and σ beside the formulas of the density f and the
// distribution function Φ on the input page; f and Φ in one chart (with the chart menu); a
// value table of both over a range and step that the user may change ("Neu").
#pragma once

#include <QLineEdit>

#include "analysis/calc/UnormverCalc.h"
#include "core/frame/UChartSheet.h"

class QLabel;
class QPushButton;

class TFNormVer : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFNormVer(QWidget* owner = nullptr);

  QLabel *Label1, *Label2, *Lbl1, *Lbl2;
  QWidget *Image1, *Image2;
  QLineEdit *Edit1, *Edit2;
  RChart* RChart1;
  QLabel *Lbl41, *Lbl42, *Lbl43;
  QLineEdit *Edit41, *Edit42, *Edit43;
  QPushButton* BtnNeu;
  QPlainTextEdit* Memo;

  // The value table over the range and step as typed.
  void ShowTable();

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  std::pair<int, int> ColorRange() const override { return {1, 10}; }

 private:
  // Reads μ and σ (after the message, on the input page, false); proposes the table range
  // always on the chart page, on the table page only for a new μ or σ.
  bool ReadInput(bool chartPage);

  Extended my = 0, sig = 1;
  TNormRange range_;
  Extended drawnMy_ = 0, drawnSig_ = 0;  // μ and σ of the chart's first drawing
  QString ed1, ed2;       // μ and σ as typed at the last visit of the chart page
  bool stored_ = false;   // ed1 and ed2 hold texts
  bool reading_ = false;  // a page change while the fields are read restores nothing
  bool neuzeichnen = true, neuausgeben = true;
};
