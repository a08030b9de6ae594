// The pseudo-inverse worksheet: a matrix A of 2 to 30 rows and 2 to 25 columns from a grid;
// the result page shows A, both Gram matrices, their inverses and the left and right inverses
// where they exist. The result popup copies or exports the pseudo-inverse computed last and is
// disabled when neither exists.
#pragma once

#include "algebra/UMatrixSheet.h"

class TFPseudo : public TMatrixSheet {
  Q_OBJECT
 public:
  explicit TFPseudo(QWidget* owner = nullptr);

  static constexpr int MinSize = 2;
  static constexpr int MaxColumns = 25;

  TStringGrid* Grid() const { return Matrix1; }
  TUpDown* RowSpin() const { return spin1.upDown; }
  TUpDown* ColSpin() const { return spin2.upDown; }
  QPlainTextEdit* ResultMemo() const { return Memo1; }

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Matrix1; }
  void GridResized(TStringGrid* grid) override;
  void WriteSheet(IniFile& ini) override;
  void ReadSheet(const IniFile& ini) override;

 private:
  void Calculate();

  TSizeSpin spin1{}, spin2{};
  TStringGrid* Matrix1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};
