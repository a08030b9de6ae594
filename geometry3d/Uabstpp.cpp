/*
 * Takes two points from six edits and lists their distance. The constructor ties the edits to
 * their keys, ReadInput stores the checked coordinates in a and b, and ResultLines works from
 * these, so it depends on a successful ReadInput.
 */
#include "Uabstpp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"
#include "geometry3d/calc/UabstppCalc.h"

namespace {
// The variable exists for its initialiser, which registers the worksheet at program start; the
// sheet itself is created only when the function is called.
const bool registered = RegisterSheet({"MAbstPP", "abstandPP", [](QWidget* owner) { return new TFAbstPP(owner); }});
}  // namespace

TFAbstPP::TFAbstPP(QWidget* owner) : TDistanceSheet(owner, IAbstPP, "abstandPP") {
  QWidget* in = Eingabe();
  edAx = NewEdit(in, "edAx"), edAy = NewEdit(in, "edAy"), edAz = NewEdit(in, "edAz");
  edBx = NewEdit(in, "edBx"), edBy = NewEdit(in, "edBy"), edBz = NewEdit(in, "edBz");
  const char* keys[] = {"x1", "y1", "z1", "x2", "y2", "z2"};
  QLineEdit* edits[] = {edAx, edAy, edAz, edBx, edBy, edBz};
  // Pairs by position, so "x2" to "z2" belong to B.
  for (int i = 0; i < 6; ++i) BindKey(keys[i], edits[i]);
  lbA1 = NewLabel(in, "lbA1"), lbA2 = NewLabel(in, "lbA2"), lbB1 = NewLabel(in, "lbB1"), lbB2 = NewLabel(in, "lbB2");
  FinishCreate();
}

void TFAbstPP::LayoutForm() {
  SetPointRow(lbA1, lbA2, edAx, edAy, edAz, QStringLiteral("A"), ColLeft[1], RowTop[3]);
  SetPointRow(lbB1, lbB2, edBx, edBy, edBz, QStringLiteral("B"), ColLeft[1], RowTop[5]);
}

bool TFAbstPP::ReadInput() {
  return CheckInOrder({{edAx, &a.x, 'f'}, {edAy, &a.y, 'f'}, {edAz, &a.z, 'f'},
                       {edBx, &b.x, 'f'}, {edBy, &b.y, 'f'}, {edBz, &b.z, 'f'}});
}

std::vector<std::string> TFAbstPP::ResultLines() const {
  // The typed texts go in the order A, then B, matching the values a and b.
  const std::string texts[6] = {edAx->text().toStdString(), edAy->text().toStdString(), edAz->text().toStdString(),
                                edBx->text().toStdString(), edBy->text().toStdString(), edBz->text().toStdString()};
  return AbstPPLines(texts, a, b);
}
