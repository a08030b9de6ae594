// The matrix-product worksheet: A1 (rows nz, columns mz) times A2 (rows mz, columns lz), sizes
// 2 to 25. A1 and A2 have an input page each; the rows of A2 follow the columns of A1. The
// product page checks both grids (a bad cell returns to its grid's page) and shows A1, A2 and
// the product, which the result popup copies or exports.
#pragma once

#include "algebra/UMatrixSheet.h"

class QLabel;

class TFMatMul : public TMatrixSheet {
  Q_OBJECT
 public:
  explicit TFMatMul(QWidget* owner = nullptr);

  static constexpr int MinSize = 2;
  static constexpr int MaxMulSize = 25;

  TStringGrid* Grid1() const { return Matrix1; }
  TStringGrid* Grid2() const { return Matrix2; }
  TUpDown* Spin(int k) const;  // 1 rows of A1, 2 columns of A1, 3 rows of A2, 4 columns of A2

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Matrix1; }
  void GridResized(TStringGrid* grid) override;
  void WriteSheet(IniFile& ini) override;
  void ReadSheet(const IniFile& ini) override;

 private:
  void SetGridSizes();
  void Calculate();

  TSizeSpin spin1{}, spin2{}, spin3{}, spin4{};
  QLabel* Aufgabe2 = nullptr;
  TStringGrid* Matrix1 = nullptr;
  TStringGrid* Matrix2 = nullptr;
  QPlainTextEdit* Memo = nullptr;
  Matrix c{};  // the product, handed on as the result
  int nz = 3, mz = 3, lz = 3;
};
