/*
 * Evaluates n and k from the input page and fills the result memo with the lines KombiLines makes
 * of them. A field that fails its check, or a k below 0, stops the work before the memo is
 * touched.
 */
#include "Ukombi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "analysis/calc/UkombiCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"

namespace {
// Defined for the side effect of its initialiser, which runs at program start; the lambda builds
// the sheet when it is called.
const bool registered = RegisterSheet({"MKombi", "kombi", [](QWidget* owner) { return new TFKombi(owner); }});
}  // namespace

TFKombi::TFKombi(QWidget* owner) : TWorksheet(owner, IKombi, "kombi") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Lbl1 = new QLabel(Eingabe());
  Lbl2 = new QLabel(Eingabe());
  Edit1 = new QLineEdit(Eingabe());
  Edit2 = new QLineEdit(Eingabe());
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  BindKey("n", Edit1);
  BindKey("k", Edit2);
  FinishCreate();
}

void TFKombi::LayoutForm() {
  SetLabelEdit2(Lbl1, Edit1, ColLeft[1], RowTop[3], ColLeft[2], QStringLiteral("n = "));
  SetLabelEdit2(Lbl2, Edit2, ColLeft[1], RowTop[4], ColLeft[2], QStringLiteral("k = "));
}

void TFKombi::ShowPage(int) {
  Extended n = 0, k = 0;
  if (!CheckFields({{Edit1, &n, 'e'}, {Edit2, &k, 'e'}})) return;
  if (k < 0) {
    ShowError(22, Edit2);
    return;
  }
  Trap([&] { ShowLines(Memo, KombiLines(n, k)); });
}
