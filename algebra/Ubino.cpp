#include "Ubino.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "algebra/calc/UbinoCalc.h"
#include "core/ui/SheetRegistry.h"
#include "core/ui/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MBino", "bino", [](QWidget* owner) { return new TFBino(owner); }});
}

TFBino::TFBino(QWidget* owner) : TWorksheet(owner, IBino, "bino") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo1 = AddMemo(1);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);  // the terms line up under the header
  Edit1Lbl = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2Lbl = new QLabel(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  Edit3Lbl = new QLabel(Eingabe());
  Edit3 = new QLineEdit(Eingabe());
  BindKey("a", Edit1);
  BindKey("b", Edit2);
  BindKey("n", Edit3);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit3->setObjectName(QStringLiteral("Edit3"));
  FinishCreate();
}

QString TFBino::TaskText() const {
  return T(1) + QStringLiteral("  ( a·x + b·y )^n") + QLatin1Char('\n') + T(2);
}

void TFBino::LayoutForm() {
  const int labelWidth = TextWidth(Eingabe(), QStringLiteral(" a = "));
  SetLabelEdit(Edit1Lbl, Edit1, ColLeft[1], RowTop[3] + HalfRow, labelWidth, QStringLiteral("a = "));
  SetLabelEdit(Edit2Lbl, Edit2, ColLeft[1], RowTop[5], labelWidth, QStringLiteral("b = "));
  SetLabelEdit(Edit3Lbl, Edit3, ColLeft[1], RowTop[6] + HalfRow, labelWidth, QStringLiteral("n = "));
  SetScrollRanges(Edit3, Edit3);
}

void TFBino::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &a, 'e'}, {Edit2, &b, 'e'}, {Edit3, &c, 'B'}})) return;
  if (c < 0) return ShowError(22, Edit3);  // the expansion needs a whole n >= 0
  Trap([this] { Calculate(); });
}

void TFBino::Calculate() {
  // A coefficient beyond the range of Extended shows message 44.
  ShowLines(Memo1, BinoLines(a, b, static_cast<int>(c)));
}
