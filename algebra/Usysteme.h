// The pocket calculator for number bases: the value typed in display 1 in base 1, shown in
// display 2 in base 2, both bases chosen with up-down controls.
#pragma once

#include "algebra/UPocketForm.h"
#include "algebra/calc/UsystemeCalc.h"

class QLineEdit;
class TUpDown;

class TFsysteme : public TPocketForm {
  Q_OBJECT

 public:
  explicit TFsysteme(QWidget* owner);
  // A base edit that loses the focus while the window goes reports no change any more.
  ~TFsysteme() override;

  // A change of base 1 (or 2) by the up-down or a number typed into its edit.
  void seBase1Change();
  void seBase2Change();
  // Text typed into a base edit: a base (2 to 16) is taken at once; "1" and "" wait for more
  // digits until the edit loses the focus; any other text is put back to the base shown.
  void edBaseEdited(TUpDown* ud);

  QFrame *paResult1 = nullptr, *paResult2 = nullptr;
  QLabel *lbResult1 = nullptr, *lbResult2 = nullptr, *lbBasis = nullptr;
  QLineEdit *edBase1 = nullptr, *edBase2 = nullptr;
  TUpDown *udBase1 = nullptr, *udBase2 = nullptr;
  QPushButton *ButtonA, *ButtonB, *ButtonC, *ButtonD, *ButtonE, *ButtonF;

 protected:
  void LayoutForm() override;
  void ShowDisplay() override;
  // The keys typed into a base edit are the edit's own, not the calculator's.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  TSystemeCalc calc_;
};
