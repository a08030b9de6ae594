/*
 * Lays out the seven rows of a solid beside its sketch and computes the result page from the
 * single given row. The solid's table supplies the topic, row keys and sketch, so one class serves
 * different solids.
 */
#include "UPlaton.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"

namespace {
// The keys of a solid's rows; the labels of the edge and of the rows 2 and 3 in the colours the
// sketch draws them in.
TSolidRows PlatonRows(const TPlatonSolid& solid) {
  TSolidRows rows{{}, {clBlack, clRed, clGreen, clBlue, clBlack, clBlack, clBlack, clBlack}};
  std::copy(std::begin(solid.keys), std::end(solid.keys), rows.keys);
  return rows;
}
}  // namespace

// solid_ is a reference, so the table passed in must outlive the worksheet.
TFPlaton::TFPlaton(QWidget* owner, const TPlatonSolid& solid, std::string section)
    : TSolidSheet(owner, solid.topic, std::move(section), PlatonRows(solid)), solid_(solid) {
  FinishCreate();
}

void TFPlaton::LayoutForm() {
  const QFontMetrics fm(CaptionFont.font);
  int w = 0;
  // The widest caption sets one common label width, which also shifts the sketch to the right of
  // the fields.
  for (int k = 1; k <= 7; ++k) w = std::max(w, fm.horizontalAdvance(Te(k + 1)));
  const int top0 = solid_.topic == IDodeka ? RowTop[3] : Zoomed(68);
  for (int k = 1; k <= 7; ++k) PlaceRow(k, top0 + (k - 1) * Zoomed(26), w, Te(k + 1));
  // The sketch is as tall as the block of rows, from the top of field 1 to the bottom of row 7.
  const int side = Edit[7]->y() + RowHeight - Edit[1]->y();
  PlaceSketch(2 * ColLeft[1] + w + Edit[1]->width(), Edit[1]->y(), side, solid_.sketch(side));
}

void TFPlaton::ShowPage(int page) {
  if (page != 1) return;
  Extended v[8] = {};
  int ok[8] = {};
  ReadRows(7, v, ok);
  const TGivens g = CountGivens(v, ok, 7);
  if (const int m = GivensMessage(g, 1)) {
    // Message 22 points at the first failed field; the other messages belong to no single row and
    // go to field 1.
    ShowError(m, m == 22 ? Edit[g.firstFailed] : Edit[1]);
    return;
  }
  TPlatonResult r;
  if (Trap([&] { r = PlatonCalculate(solid_, g.row, v[g.row]); })) ShowLines(Memo, r.lines);
}
