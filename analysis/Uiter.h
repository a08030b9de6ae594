// The Newton-iteration worksheet: a term f(x) and a start value on the input page, the table of
// the iterates on the result page. It has no angle choice: it sets radians when it opens, and
// terms are read in whatever angle mode holds when the table is built.
#pragma once

#include <QLineEdit>

#include "core/frame/UWorksheet.h"

class QLabel;
class QPlainTextEdit;

class TFIter : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFIter(QWidget* owner = nullptr);

  QLineEdit *Edit1, *Edit2;
  QPlainTextEdit* Memo;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  QLabel *Edit1Lbl, *Edit2Lbl;
  Extended x0 = 0;  // the start value, after a table the last iterate
};
