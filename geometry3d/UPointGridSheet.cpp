/*
 * Hosts a grid of points on the input page and hands them to the derived Compute on entering page
 * 1. The memo is written only after both the reading and the computation succeed.
 */
#include "UPointGridSheet.h"

#include <QGroupBox>

#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/Usetup.h"
#include "geometry3d/USpaceForms.h"

TPointGridSheet::TPointGridSheet(QWidget* owner, TTextIndex topic, std::string section, int points)
    : TWorksheet(owner, topic, std::move(section)), points_(points) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Punkte = NewPointGrid(Eingabe(), points);
  // The keys come from the grid itself, so the grid must exist before they are bound.
  for (const TGridKey& k : PointGridKeys(Punkte)) BindKey(k.key, k.get, k.set);
  FinishCreate();
}

void TPointGridSheet::LayoutForm() {
  SetPointGrid(Punkte, ColLeft[1], RowTop[4]);
}

QWidget* TPointGridSheet::FirstInput() const { return Punkte; }

void TPointGridSheet::ShowPage(int page) {
  if (page != 1) return;
  // The vector is sized before the call because ReadPointGrid receives only a raw pointer and the
  // count.
  std::vector<TVec3> p(points_);
  if (!ReadPointGrid(Punkte, Tabulator(), p.data(), points_)) return;
  std::vector<std::string> lines;
  if (Trap([&] { lines = Compute(p); })) ShowLines(Memo, lines);
}
