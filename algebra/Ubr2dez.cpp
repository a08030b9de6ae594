/*
 * Converts a typed fraction to a decimal and appends the result to a memo that grows while the
 * worksheet is open. Opening page 1 checks both fields, then Calculate compares the fraction's key
 * with the last one recorded and adds a block only if they differ.
 */
#include "Ubr2dez.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/Ubr2dezCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MBr2Dez", "Br2Dez", [](QWidget* owner) { return new TFBr2Dez(owner); }});
}

TFBr2Dez::TFBr2Dez(QWidget* owner) : TFieldSheet(owner, IBr2Dez, "Br2Dez") {
  Memo1 = AddResultPages();
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);  // the underscores stand over the period
  Edit1 = AddField("Edit1", "zaehler");
  Edit2 = AddField("Edit2", "nenner");
  FinishCreate();
}

void TFBr2Dez::LayoutForm() {
  // Both labels get the width of the wider text, so the two edits line up whatever the catalogue
  // texts are.
  const int labelWidth = std::max(TextWidth(Eingabe(), Te(2)), TextWidth(Eingabe(), Te(3)));
  PlaceField(0, ColLeft[1], RowTop[3] + HalfRow, labelWidth, Te(2));
  PlaceField(1, ColLeft[1], RowTop[5], labelWidth, Te(3));
}

void TFBr2Dez::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &z, 'N'}, {Edit2, &n, 'n'}})) return;
  Trap([this] { Calculate(); });
}

void TFBr2Dez::Calculate() {
  const auto uz = static_cast<std::uint64_t>(z), un = static_cast<std::uint64_t>(n);
  const std::string key = Br2DezKey(uz, un);
  // Only compares; recording waits for Changed below, so a fraction that failed is tried again
  // when the page is next opened.
  if (key == BrAlt.alt) return;  // the memo shows this fraction already
  const TBr2DezTexts texts{T(4).toStdString(), T(5).toStdString(), T(6).toStdString(),
                           T(7).toStdString(), T(8).toStdString(), T(9).toStdString()};
  // A refused fraction throws before the record takes its key.
  const auto lines = Br2DezLines(uz, un, texts);
  BrAlt.Changed(key);
  AppendLines(Memo1, lines);
}
