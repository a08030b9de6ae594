// The statistics worksheet: a list of values in a memo (blanks, tabs, ";" and "\" separate
// them), the class width and the choice of coloured bars on the input page; count, extremes,
// mean, median, variance, deviation and the class table on the result page; the relative
// frequencies of the classes as three-dimensional bars on the chart page. The worksheet file
// keeps the width ("kb") and every line of the list ("z0", "z1", ...).
#pragma once

#include <QPlainTextEdit>

#include "analysis/UBarSheet.h"
#include "analysis/calc/UstatCalc.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TFStat : public TBarSheet {
  Q_OBJECT

 public:
  explicit TFStat(QWidget* owner = nullptr);

  QLabel* Lbl1;
  QPlainTextEdit* Memo1;
  QGroupBox* gbKlabreit;
  QLineEdit* EdKlaBreit;
  QCheckBox* cbFarbe;

  void LoadSheet() override;
  void SaveSheet() override;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Memo1; }
  void DrawChart() override;

 private:
  // Reads the width (held exactly) and, when it changed since it was read last (or the angle mode did), the
  // list, as a long work; false (on the input page, after the message) when the width is no
  // term or a value lies beyond the accepted range, and when ESC stopped the reading (the
  // values read before stay).
  bool ReadData();
  // Selects the text of the value that was refused.
  void SelectRefused(const TStatRead& r, const std::vector<std::string>& lines);
  // Runs a computation as a long work; a fault shows its message on the input page, a bad
  // width there. False also when ESC stopped it (or the computation returned false).
  bool Compute(const std::function<bool(const TPoll&)>& compute);

  TCurveFit Daten;
  TVector Vec1;
  std::vector<std::string> lines_;  // the lines of the list as read last
  int listChanges_ = 0;             // changes of the list so far
  int readChanges_ = -1;            // ... when Daten, Vec1 and lines_ were read
  int readAngleMode_ = 1;           // the angle mode its terms were read in
  TStatChart chart_;
  TTypedValue b{1, 0};  // the class width last read, and its text as typed
  QString bText_ = QStringLiteral("1");
};
