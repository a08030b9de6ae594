// The prime-factorisation worksheet: the prime factors of a whole number of up to 64 bits, one
// line per distinct number factorised since the worksheet was opened.
#pragma once

#include <cstdint>

#include "core/frame/UWorksheet.h"

class QLabel;
#include <QLineEdit>
class QPlainTextEdit;

class TFPrimFz : public TWorksheet {
  Q_OBJECT
 public:
  explicit TFPrimFz(QWidget* owner = nullptr);

 protected:
  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override { return Edit1; }

 private:
  void Calculate();

  QLabel* Edit1Lbl;
  QLineEdit* Edit1;
  QPlainTextEdit* Memo;
  std::int64_t n = 0;
  TRunningRecord PrimFzAlt;  // the number of the last line
};
