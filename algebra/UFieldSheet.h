// A worksheet whose input page holds labelled edit fields, each saved under its own key, and
// whose result page is one memo: the frame of the number worksheets.
#pragma once

#include <QLineEdit>
#include <vector>

#include "core/frame/UWorksheet.h"

class QLabel;
class QPlainTextEdit;

class TFieldSheet : public TWorksheet {
  Q_OBJECT
 public:
  using TWorksheet::TWorksheet;

 protected:
  // The input page and the result page with its memo (returned).
  QPlainTextEdit* AddResultPages();
  // A field on the input page with its label; `name` is its object name, `key` its key in the
  // worksheet file.
  QLineEdit* AddField(const char* name, const std::string& key);
  // Places field i (in the order added) with its label, caption right-aligned in labelWidth.
  void PlaceField(int i, int left, int top, int labelWidth, const QString& caption);
  QWidget* FirstInput() const override { return fields_.empty() ? nullptr : fields_.front(); }

 private:
  std::vector<QLabel*> labels_;
  std::vector<QLineEdit*> fields_;
};
