#include "Udez2br.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/Udez2brCalc.h"
#include "core/calc/Umath.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MDez2Br", "Dez2Br", [](QWidget* owner) { return new TFDez2Br(owner); }});
}

TFDez2Br::TFDez2Br(QWidget* owner) : TFieldSheet(owner, IDez2Br, "Dez2Br") {
  Memo1 = AddResultPages();
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);  // the underscores stand over the period
  Edit1 = AddField("Edit1", "nichtperiodisch");
  Edit2 = AddField("Edit2", "periodisch");
  FinishCreate();
}

void TFDez2Br::LayoutForm() {
  const int labelWidth = TextWidth(Eingabe(), Te(2));
  PlaceField(0, ColLeft[1], RowTop[3] + HalfRow, labelWidth, Te(2));
  PlaceField(1, ColLeft[1], RowTop[5], labelWidth, Te(3));
}

void TFDez2Br::ShowPage(int page) {
  if (page != 1) return;
  ns = Trim(Edit1->text().toStdString());
  ps = Trim(Edit2->text().toStdString());
  if (ns.empty()) ns = "0";
  if (ps.empty()) ps = "0";
  // The non-repeating part is a plain decimal number, the period digits only.
  const bool nsGood = PlainDecimal(ns);
  const bool psGood = PosNotIn(ps, "0123456789") == 0;
  if (!psGood || !nsGood) return ShowError(22, nsGood ? Edit2 : Edit1);
  Trap([this] { Calculate(); });
}

void TFDez2Br::Calculate() {
  const std::string key = ns + "_" + ps;
  if (key == Dez2BrAlt.alt) return;  // the memo shows this conversion already
  // Numbers beyond the 64-bit integers throw message 44 before the record takes the key.
  const auto lines = Dez2BrLines(ns, ps);
  Dez2BrAlt.Changed(key);
  AppendLines(Memo1, lines);
}
