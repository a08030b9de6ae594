/*
 * Takes two bounds from the fields and fills the memo with the triples that PythLines finds
 * between them. CheckFields stores the bounds in minside and maxside, and Calculate relies on
 * that.
 */
#include "Upyth.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/UpythCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MPyth", "pyth", [](QWidget* owner) { return new TFPyth(owner); }});
}

TFPyth::TFPyth(QWidget* owner) : TFieldSheet(owner, IPyth, "pyth") {
  Memo1 = AddResultPages();
  // The file keeps the lower bound under "upper" and the upper bound under "lower".
  Edit1 = AddField("Edit1", "upper");
  Edit2 = AddField("Edit2", "lower");
  FinishCreate();
}

void TFPyth::LayoutForm() {
  // The wider caption sets the width for both fields, which keeps their edits in one column.
  const int labelWidth = std::max(TextWidth(Eingabe(), Te(2)), TextWidth(Eingabe(), Te(3)));
  PlaceField(0, ColLeft[1], RowTop[3] + HalfRow, labelWidth, Te(2));
  PlaceField(1, ColLeft[1], RowTop[5], labelWidth, Te(3));
}

void TFPyth::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &minside, 'Z'}, {Edit2, &maxside, 'Z'}})) return;
  Trap([this] { Calculate(); });
}

void TFPyth::Calculate() {
  ShowLines(Memo1, PythLines(minside, maxside, MemoLineLength(Memo1), M(5).toStdString()));
}
