// The linear-systems worksheet: n linear equations in n unknowns (2 <= n <= 25), typed as an
// augmented matrix into a grid, solved by Gauss-Jordan elimination. The result page shows the
// equations, on request the row echelon and reduced row echelon forms, and the solution set.
//
// Its own import takes a file of c lines (2 <= c <= 25) as c equations, the first c + 1 items
// of each line as coefficients and right-hand side, and sets the number of equations to c.
#pragma once

#include "algebra/UMatrixSheet.h"

class HtmlLab;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TUpDown;

class TFLGS : public TMatrixSheet {
  Q_OBJECT
 public:
  explicit TFLGS(QWidget* owner = nullptr);

  static constexpr int MinEquations = 2;
  static constexpr int MaxEquations = 25;

  TStringGrid* Grid() const { return Matrix1; }
  TUpDown* SpinControl() const { return udSpin; }

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  bool ImportFile(TStringGrid* grid, const QString& fileName) override;
  void WriteSheet(IniFile& ini) override;
  void ReadSheet(const IniFile& ini) override;

 private:
  // The grid takes the number of equations of the up-down: n rows, n + 1 columns.
  void SetGridSize();
  void udSpinClick();
  void Calculate();

  QLabel* SpinLbl = nullptr;
  QLineEdit* edSpin = nullptr;
  TUpDown* udSpin = nullptr;
  HtmlLab *HtmlGleichung1 = nullptr, *HtmlGleichung2 = nullptr, *HtmlGleichung3 = nullptr;
  QCheckBox *cb_ref = nullptr, *cb_rref = nullptr;
  TStringGrid* Matrix1 = nullptr;  // created last: the layout waits for it
  QPlainTextEdit* Memo = nullptr;
};
