/*
 * Sets up the input and result pages, and on entering page 1 reads the fields, computes under Trap
 * and fills the memo only when both steps succeed.
 */
#include "UDistanceSheet.h"

#include <QLineEdit>

#include "core/calc/UCheck.h"

TDistanceSheet::TDistanceSheet(QWidget* owner, TTextIndex topic, std::string section)
    : TWorksheet(owner, topic, std::move(section)) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
}

bool TDistanceSheet::CheckInOrder(std::initializer_list<TFieldCheck> fields) {
  QLineEdit* last = nullptr;
  for (const TFieldCheck& f : fields) {
    // ok starts fresh for each field and the loop does not stop at a failure, so later fields are
    // still evaluated.
    int ok = 1;
    EvalCheck(f.edit->text().toStdString(), *f.value, f.cls, ok);
    if (!ok) last = f.edit;
  }
  if (last) ShowError(22, last);
  return last == nullptr;
}

void TDistanceSheet::ShowPage(int page) {
  if (page != 1 || !ReadInput()) return;
  std::vector<std::string> lines;
  if (Trap([&] { lines = ResultLines(); })) ShowLines(Memo, lines);
}
