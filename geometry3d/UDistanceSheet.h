// The distance worksheets in space (point and point, point and line, point and plane): two
// pages, a row of point fields and the fields of the second object, a result page with the
// givens, a heading and one distance line. Every field is a term; when some fail, message 22
// shows once and the last failed field in checking order keeps the focus.
#pragma once

#include <string>
#include <vector>

#include "core/frame/UWorksheet.h"

class TDistanceSheet : public TWorksheet {
  Q_OBJECT

 public:
  QPlainTextEdit* Memo;

 protected:
  TDistanceSheet(QWidget* owner, TTextIndex topic, std::string section);

  // Checks every field (class 'f') into its value; false (after the message) when any fails.
  bool CheckInOrder(std::initializer_list<TFieldCheck> fields);
  // Reads the fields (CheckInOrder); false when a field failed.
  virtual bool ReadInput() = 0;
  // The result lines of the values read; a MathFault shows its message.
  virtual std::vector<std::string> ResultLines() const = 0;

  void ShowPage(int page) override;
};
