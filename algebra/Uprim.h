// The prime worksheet: all primes, or all pairs of twin primes, between two whole numbers.
//
// A search above the prime table lets events run so the window stays responsive; ESC stops
// it and the list ends with " ...". While it runs the worksheet neither closes nor starts
// another search, and the search keeps all its working memory to itself.
#pragma once

#include <QElapsedTimer>

#include "core/frame/UWorksheet.h"

class QLabel;
#include <QLineEdit>
class QPlainTextEdit;
#include "core/frame/URadioGroup.h"

class TFPrim : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFPrim(QWidget* owner = nullptr);

  bool Busy() const override { return running; }

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }
  void EscClicked() override;

 private:
  void Calculate();
  // Lets pending events run, at most every few milliseconds.
  void LetEventsRun();
  // The number of characters of the result font that fit on one memo line (at most 100).

  QLabel *Edit1Lbl, *Edit2Lbl;
  QLineEdit *Edit1, *Edit2;
  TRadioGroup* Auswahl;
  QPlainTextEdit* Memo;
  Extended a = 0, b = 0;
  bool running = false;  // a search is in progress
  bool stopped = false;  // ESC was pressed during the search
  QElapsedTimer sinceEvents_;
};
