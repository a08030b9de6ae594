/*
 * Multiplies out a binomial power typed as three fields and shows the result in a memo. Opening
 * page 1 reads the fields into a, b and c and tests the sign of the exponent; only then does the
 * calculation run inside Trap. A rejected input ends this chain before the memo is touched.
 */
#include "Ubino.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/UbinoCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MBino", "bino", [](QWidget* owner) { return new TFBino(owner); }});
}

TFBino::TFBino(QWidget* owner) : TFieldSheet(owner, IBino, "bino") {
  Memo1 = AddResultPages();
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);  // the terms line up under the header
  // PlaceField in LayoutForm addresses the fields by the order of these calls: 0 is a, 1 is b, 2
  // is n.
  Edit1 = AddField("Edit1", "a");
  Edit2 = AddField("Edit2", "b");
  Edit3 = AddField("Edit3", "n");
  FinishCreate();
}

QString TFBino::TaskText() const {
  return T(1) + QStringLiteral("  ( a·x + b·y )^n") + QLatin1Char('\n') + T(2);
}

void TFBino::LayoutForm() {
  const int labelWidth = TextWidth(Eingabe(), QStringLiteral(" a = "));
  PlaceField(0, ColLeft[1], RowTop[3] + HalfRow, labelWidth, QStringLiteral("a = "));
  PlaceField(1, ColLeft[1], RowTop[5], labelWidth, QStringLiteral("b = "));
  PlaceField(2, ColLeft[1], RowTop[6] + HalfRow, labelWidth, QStringLiteral("n = "));
}

void TFBino::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &a, 'e'}, {Edit2, &b, 'e'}, {Edit3, &c, 'B'}})) return;
  if (c < 0) return ShowError(22, Edit3);  // the expansion needs a whole n >= 0
  Trap([this] { Calculate(); });
}

// Relies on the checks in ShowPage: c holds the exponent and is not negative here.
void TFBino::Calculate() {
  // A coefficient beyond the range of Extended shows message 44.
  ShowLines(Memo1, BinoLines(a, b, static_cast<int>(c)));
}
