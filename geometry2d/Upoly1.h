// The worksheet of the regular polygon: the vertex count n (3 to 99) on an up-down and one of
// side, circumradius, inradius, perimeter and area on the input page, with a sketch that
// follows the vertex count at once; the other four quantities on the result page. The result
// page is computed again whenever the worksheet becomes the active one.
#pragma once

#include <QLineEdit>

#include "core/frame/UWorksheet.h"

class QLabel;
class QPlainTextEdit;
class TUpDown;

class TFPoly1 : public TWorksheet {
  Q_OBJECT

 public:
  explicit TFPoly1(QWidget* owner = nullptr);

  QLineEdit* edSpin;
  TUpDown* udSpin;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QLabel* Image1;

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  void DrawSketch();

  QLabel* SpinLbl;
  QLabel* EditLbl[5];
  QWidget* Panel1;
  QPlainTextEdit* Memo;
};
