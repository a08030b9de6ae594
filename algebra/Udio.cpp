/*
 * Solves a linear equation in two unknowns over the integers and appends header and solution to a
 * memo. Opening page 1 checks the three coefficients, then Calculate builds the header, which is
 * both the first line of the block and the key that tells whether the equation is new.
 */
#include "Udio.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/UdioCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MDio", "dio", [](QWidget* owner) { return new TFDio(owner); }});
}

TFDio::TFDio(QWidget* owner) : TFieldSheet(owner, IDio, "dio") {
  Memo1 = AddResultPages();
  Edit1 = AddField("Edit1", "a");
  Edit2 = AddField("Edit2", "b");
  Edit3 = AddField("Edit3", "c");
  FinishCreate();
}

QString TFDio::TaskText() const { return T(1) + QStringLiteral("   a·x + b·y + c = 0   a, b, c ") + T(2); }

void TFDio::LayoutForm() {
  const int labelWidth = TextWidth(Eingabe(), QStringLiteral("  a = "));
  PlaceField(0, ColLeft[1], RowTop[3] + HalfRow, labelWidth, QStringLiteral("a = "));
  PlaceField(1, ColLeft[1], RowTop[5], labelWidth, QStringLiteral("b = "));
  PlaceField(2, ColLeft[1], RowTop[6] + HalfRow, labelWidth, QStringLiteral("c = "));
}

void TFDio::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckFields({{Edit1, &a, 'Z'}, {Edit2, &b, 'Z'}, {Edit3, &c, 'Z'}})) return;
  Trap([this] { Calculate(); });
}

void TFDio::Calculate() {
  const std::string header = DioHeader(a, b, c, T(2).toStdString());
  if (!DioAlt.Changed(header)) return;  // the memo shows this equation already
  // The solver takes GMP integers. The cast to long would cut off a fraction, so the 'Z' check in
  // ShowPage has to come first.
  const auto whole = [](Extended v) { return mpz_class(static_cast<long>(v)); };
  // The empty last line separates this block from the next.
  AppendLines(Memo1, {header, DioSolutionLine(SolveDiophantine(whole(a), whole(b), whole(c))), ""});
}
