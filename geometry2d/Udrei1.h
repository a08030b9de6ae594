// The worksheet of the right-angled triangle: two of the legs a and b, the hypotenuse c, the
// angles α and β, the hypotenuse segments p and q, the height h and the area A on the input
// page with a labelled sketch; the other seven on the result page.
#pragma once

#include <QLineEdit>

#include "core/frame/UWorksheet.h"

class QLabel;
class QPlainTextEdit;

class TFDrei1 : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFDrei1(QWidget* owner = nullptr);

  QLineEdit *ed_a, *ed_b, *ed_c, *ed_alpha, *ed_beta, *ed_p, *ed_q, *ed_h, *ed_F;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return ed_a; }

 private:
  void DrawSketch();

  QLabel* Lbl[9];  // the labels in the order a, b, c, α, β, p, q, h, A
  QWidget* Panel1;
  QLabel* Image1;
  QPlainTextEdit* Memo;
};
