// The degree-four worksheet: the real solutions of a·x^4 + b·x^3 + c·x^2 + d·x + e = 0, the
// coefficients typed into a one-row grid; one block per distinct equation since the worksheet
// was opened.
#pragma once

#include "core/frame/UWorksheet.h"

class HtmlLab;
class QPlainTextEdit;
class TStringGrid;

class TFGlei4 : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFGlei4(QWidget* owner = nullptr);

  TStringGrid* Grid() const { return Parameter; }

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;

 private:
  void Calculate();

  HtmlLab* HtmlGleichung = nullptr;
  TStringGrid* Parameter = nullptr;  // headers a to e, the coefficients in data row 1
  QPlainTextEdit* Memo1 = nullptr;
  Extended a = 0, b = 0, c = 0, d = 0, e = 0;
  TRunningRecord Glei4Alt;  // the header of the last equation
};
