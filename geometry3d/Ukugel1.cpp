/*
 * Computes a sphere from exactly one given quantity in rows 1 to 5, plus a latitude that is read
 * and checked apart from them. LayoutForm places the rows and the sketch; entering page 1 reads
 * the fields, counts the givens and shows the lines if the calculation succeeds.
 */
#include "Ukugel1.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "core/calc/UCheck.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/calc/Ukugel1Calc.h"

namespace {
const bool registered = RegisterSheet({"MKugel1", "kugel1", [](QWidget* owner) { return new TFKugel1(owner); }});
const TSolidRows Kugel1Rows{{"", "r", "d", "u", "O", "V", "", "alpha"},
                            {clBlack, clRed, clGreen, clBlue, clBlack, clBlack, clBlack, clBlack}};
// Row 6 is left out, which leaves a gap between the five quantities and the latitude in row 7.
constexpr int Rows[6] = {1, 2, 3, 4, 5, 7};
}  // namespace

TFKugel1::TFKugel1(QWidget* owner) : TSolidSheet(owner, IKugel1, "kugel1", Kugel1Rows) { FinishCreate(); }

void TFKugel1::LayoutForm() {
  const QFontMetrics fm(CaptionFont.font);
  // The latitude's caption mixes two fonts, so its width is the sum of two measurements; the loop
  // then widens w to the longest caption.
  int w = fm.horizontalAdvance(QString::fromStdString(GetTextColon(tx, 7))) +
          QFontMetrics(GreekFont.font).horizontalAdvance(QStringLiteral("α = "));
  for (int k = 1; k <= 5; ++k) w = std::max(w, fm.horizontalAdvance(Te(k + 1)));
  // Row k starts k - 1 steps down: before zooming, row 1 is at 68 and row 7 at 68 + 6 * 26 = 224.
  for (int k : Rows) PlaceRow(k, Zoomed(68) + (k - 1) * Zoomed(26), w, k == 7 ? T(7) + QStringLiteral(" α = ") : Te(k + 1));
  const int side = Edit[7]->y() + RowHeight - Edit[1]->y();
  PlaceSketch(2 * ColLeft[1] + w + Edit[1]->width(), Edit[1]->y(), side, Kugel1Sketch(side));
}

void TFKugel1::ShowPage(int page) {
  if (page != 1) return;
  Extended v[8] = {};
  int ok[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  ReadRows(5, v, ok);
  EvalCheck(Edit[7]->text().toStdString(), v[7], 'r', ok[7]);
  // Every failed field is reported, the latitude's too; the latitude is no given quantity.
  const TGivens g = CountGivens(v, ok, 5);
  if (g.firstFailed != 0 || !ok[7]) {
    // A bad quantity takes the focus ahead of a bad latitude; firstFailed is 0 when only the
    // latitude failed.
    ShowError(22, Edit[g.firstFailed != 0 ? g.firstFailed : 7]);
    return;
  }
  if (const int m = GivensMessage(g, 1)) {
    ShowError(m, Edit[1]);
    return;
  }
  TKugel1Result r;
  // If the calculation raises an error, Trap returns false and the memo keeps its text.
  if (Trap([&] { r = Kugel1Calculate(g.row, v[g.row], v[7]); })) ShowLines(Memo, r.lines);
}
