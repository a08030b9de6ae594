/*
 * Runs Newton's method on a term from a start value and lists the steps in a memo. ShowPage does
 * all the work on a visit of the result page: it checks the term, reads the start value into x0,
 * computes the table and shows its lines. Nothing is carried over between visits except what the
 * edits hold.
 */
#include "Uiter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "analysis/calc/UiterCalc.h"
#include "core/calc/UCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MIter", "iter", [](QWidget* owner) { return new TFIter(owner); }});
}  // namespace

TFIter::TFIter(QWidget* owner) : TWorksheet(owner, IIter, "iter") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  Edit1Lbl = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2Lbl = new QLabel(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  BindKey("fkt", Edit1);
  BindKey("x0", Edit2);
  AngleMode = 1;
  FinishCreate();
}

void TFIter::LayoutForm() {
  const QString termCaption = QStringLiteral("f(x) = "), startCaption = QStringLiteral(" x\u2092 = ");
  const int labelWidth = std::max(TextWidth(this, termCaption), TextWidth(this, startCaption));
  SetLabelEdit2(Edit1Lbl, Edit1, ColLeft[1], RowTop[3], labelWidth, termCaption);
  Edit1->resize(std::max(EditWidth, Eingabe()->width() - Edit1->x() - ColLeft[1]), Edit1->height());
  SetLabelEdit2(Edit2Lbl, Edit2, ColLeft[1], RowTop[3] + RowTop[2], labelWidth, startCaption);
}

void TFIter::ShowPage(int page) {
  if (page != 1 || !CheckTerm(Edit1->text().toStdString(), Edit1) || !CheckFields({{Edit2, &x0, 'e'}})) return;
  Trap([this] {
    const TNewtonResult r = NewtonTable(Edit1->text().toStdString(), x0);
    // Overwrites the start value only in the member. Edit2 keeps its text and is read again on the
    // next visit, so the iteration does not continue from this result.
    x0 = r.x;
    // Comes after the computation, so if NewtonTable throws, the memo keeps its earlier lines.
    ShowLines(Memo, r.lines);
  });
}
