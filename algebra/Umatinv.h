// The matrix-inversion worksheet: a square matrix of order 2 to 30 from a grid; the result
// page shows A, its inverse when A is regular, and its order, rank and determinant. The result
// popup copies or exports the inverse and is disabled after a singular matrix.
#pragma once

#include "algebra/UMatrixSheet.h"

class TFMatInv : public TMatrixSheet {
  Q_OBJECT
 public:
  explicit TFMatInv(QWidget* owner = nullptr);

  static constexpr int MinOrder = 2;

  TStringGrid* Grid() const { return Matrix1; }
  TUpDown* SpinControl() const { return spin.upDown; }

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Matrix1; }
  void GridResized(TStringGrid* grid) override;
  void WriteSheet(IniFile& ini) override;
  void ReadSheet(const IniFile& ini) override;

 private:
  void Calculate();

  TSizeSpin spin{};
  TStringGrid* Matrix1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};
