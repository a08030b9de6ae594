#include "Udio.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "algebra/calc/UdioCalc.h"
#include "core/ui/SheetRegistry.h"
#include "core/ui/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MDio", "dio", [](QWidget* owner) { return new TFDio(owner); }});
}

TFDio::TFDio(QWidget* owner) : TWorksheet(owner, IDio, "dio") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo1 = AddMemo(1);
  Edit1Lbl = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2Lbl = new QLabel(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  Edit3Lbl = new QLabel(Eingabe());
  Edit3 = new QLineEdit(Eingabe());
  BindKey("a", Edit1);
  BindKey("b", Edit2);
  BindKey("c", Edit3);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit3->setObjectName(QStringLiteral("Edit3"));
  FinishCreate();
}

QString TFDio::TaskText() const { return T(1) + QStringLiteral("   a·x + b·y + c = 0   a, b, c ") + T(2); }

void TFDio::LayoutForm() {
  const int labelWidth = TextWidth(Eingabe(), QStringLiteral("  a = "));
  SetLabelEdit(Edit1Lbl, Edit1, ColLeft[1], RowTop[3] + HalfRow, labelWidth, QStringLiteral("a = "));
  SetLabelEdit(Edit2Lbl, Edit2, ColLeft[1], RowTop[5], labelWidth, QStringLiteral("b = "));
  SetLabelEdit(Edit3Lbl, Edit3, ColLeft[1], RowTop[6] + HalfRow, labelWidth, QStringLiteral("c = "));
  SetScrollRanges(Edit3, Edit3);
}

void TFDio::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &a, 'Z'}, {Edit2, &b, 'Z'}, {Edit3, &c, 'Z'}})) return;
  Trap([this] { Calculate(); });
}

void TFDio::Calculate() {
  const std::string header = DioHeader(a, b, c, T(2).toStdString());
  if (!DioAlt.Changed(header)) return;  // the memo shows this equation already
  const auto whole = [](Extended v) { return TBigInt(static_cast<std::int64_t>(v)); };
  AppendLines(Memo1, {header, DioSolutionLine(SolveDiophantine(whole(a), whole(b), whole(c))), ""});
}
