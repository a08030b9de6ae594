// The polynomial worksheet: the coefficients of p1 and p2 up to degree 9 in a grid on the input
// page; the product, the quotient and the remainder of p1 : p2 on the result page. The grid
// has rows for the degrees up to 19; those above 9 are kept in the worksheet file but not read.
#pragma once

#include "core/frame/UWorksheet.h"

class HtmlLab;
class QPlainTextEdit;

class TFPolyDiv : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFPolyDiv(QWidget* owner = nullptr);

  TStringGrid* Parameter;
  HtmlLab *HtmlLab1, *HtmlLab2;
  QPlainTextEdit* Memo;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Parameter; }
};
