// The regression worksheet: value pairs in a grid of RegrGridRows rows, the curve type, shift
// and stretch of all points and the polynomial's degree on the input page; the fitted equation
// on the result page; the points and the fitted curve on the chart page; a value table of the
// fitted function on the last page. Every page after the input page reads the grid and fits
// anew; after a failed reading the pages show nothing.
//
// The points travel with the worksheet file (its section, or a CSV file of x and y lines when
// the file name ends in ".csv" in any letter case, with the separator and decimal sign of the
// settings) and through the grid menu: cut, copy and paste through the clipboard, export and
// import of x;y lines.
#pragma once

#include <QLineEdit>

#include "analysis/calc/UregrCalc.h"
#include "core/frame/UChartSheet.h"

class HtmlLab;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class TRadioGroup;
class TStringGrid;
class TUpDown;

class TFRegr : public TChartSheet, public TValueTablePage {
  Q_OBJECT

 public:
  explicit TFRegr(QWidget* owner = nullptr);

  TStringGrid* sgWerte;
  TRadioGroup* rgRegrTyp;
  QGroupBox *gbFormel, *gbVerschiebung, *gbStreckung, *gbGrad;
  HtmlLab* HtmFormel;
  QLineEdit *eddx, *eddy, *edsx, *edsy, *edSpin;
  TUpDown* udSpin;
  QPlainTextEdit* Memo1;
  RChart* RChart1;
  QMenu* PopupMenu2;

  // The formula of the chosen type; the degree box only for the polynomial.
  void rgRegrTypClick();
  // The value table for the bounds and the step as typed in its fields.
  void BtnNeuClick();
  // The grid menu.
  void pmCutClick();
  void pmCopyClick();
  void pmPasteClick();
  void pmExportClick();
  void pmImportClick();

  // The worksheet file: its section, or a CSV file by the name's extension.
  void LoadSheet() override;
  void SaveSheet() override;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  void ResetChart() override;
  void RedrawChart() override;
  void ChartMouseUp(RChart*) override { RedrawChart(); }
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  // Reads the grid and the fields and fits: the result page and a chart drawn before show the
  // fit, the value table is emptied. False (after the message, on the input page, with every
  // result page emptied) when that fails.
  bool ReadData();
  void ClearResults();
  void ShowValueTable(Extended lo, Extended hi, Extended step);
  std::vector<TRegrRow> GridRows() const;
  void SetGridRows(const std::vector<TRegrRow>& rows);
  bool IsCsvFile() const;

  QLabel *Lbldx, *Lbldy, *Lblsx, *Lblsy, *LblGrad;
  TRegrFit fit_;
  bool fitted_ = false;
  bool neuzeichnen = true;
  Extended wvon = 0, wbis = 0, dw = 1;
};
