#include "Upyth.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "algebra/calc/UpythCalc.h"
#include "core/ui/SheetRegistry.h"
#include "core/ui/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MPyth", "pyth", [](QWidget* owner) { return new TFPyth(owner); }});
}

TFPyth::TFPyth(QWidget* owner) : TWorksheet(owner, IPyth, "pyth") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo1 = AddMemo(1);
  Edit1Lbl = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2Lbl = new QLabel(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  // The file keeps the lower bound under "upper" and the upper bound under "lower".
  BindKey("upper", Edit1);
  BindKey("lower", Edit2);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  FinishCreate();
}

void TFPyth::LayoutForm() {
  const int labelWidth = std::max(TextWidth(Eingabe(), Te(2)), TextWidth(Eingabe(), Te(3)));
  SetLabelEdit(Edit1Lbl, Edit1, ColLeft[1], RowTop[3] + HalfRow, labelWidth, Te(2));
  SetLabelEdit(Edit2Lbl, Edit2, ColLeft[1], RowTop[5], labelWidth, Te(3));
  SetScrollRanges(Edit2, Edit2);
}

void TFPyth::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &minside, 'Z'}, {Edit2, &maxside, 'Z'}})) return;
  Trap([this] { Calculate(); });
}

void TFPyth::Calculate() {
  ShowLines(Memo1, PythLines(minside, maxside, MemoLineLength(Memo1), M(5).toStdString()));
}
