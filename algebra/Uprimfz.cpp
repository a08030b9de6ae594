/*
 * Factorises one whole number per visit to the result page and appends the line to the memo, so
 * earlier results stay visible. ShowPage parses the text into n, and Calculate uses n only after
 * that has succeeded.
 */
#include "Uprimfz.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "algebra/calc/UprimfzCalc.h"
#include "core/calc/UCheck.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MPrfz", "primfz", [](QWidget* owner) { return new TFPrimFz(owner); }});
}

TFPrimFz::TFPrimFz(QWidget* owner) : TWorksheet(owner, IPrfz, "primfz") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  Edit1Lbl = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  BindKey("n", Edit1);
  Edit1Lbl->setObjectName(QStringLiteral("Edit1Lbl"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  FinishCreate();
}

void TFPrimFz::LayoutForm() {
  const QString caption = QStringLiteral("n = ");
  SetLabelEdit(Edit1Lbl, Edit1, ColLeft[1], RowTop[3], TextWidth(Eingabe(), caption), caption);
}

void TFPrimFz::ShowPage(int page) {
  if (page != 1) return;
  // CheckInt64 reports through ok; zero means the text gave no usable number, and Calculate is not
  // reached.
  int ok = 0;
  CheckInt64(Edit1->text().toStdString(), n, ok);
  if (!ok) return ShowError(22, Edit1);
  Trap([this] { Calculate(); });
}

void TFPrimFz::Calculate() {
  // A number below 2 has no factorisation: the line throws and the input page shows message 22.
  const std::string line = PrimFzLine(n, T(3).toStdString());
  // PrimFzLine has already run, so a number that makes it throw neither adds a line nor reaches
  // PrimFzAlt.
  if (PrimFzAlt.Changed(std::to_string(n))) Memo->appendPlainText(QString::fromStdString(line));
}
