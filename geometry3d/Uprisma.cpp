/*
 * Adds a vertex count n to the two-quantity solid sheet. The up-down control holds n for the
 * calculation, the sketch and the stored sheet alike, so they cannot disagree. A click or a load
 * runs the layout again, and the layout draws the sketch anew for the current n.
 */
#include "Uprisma.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "core/settings/IniFile.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"
#include "core/frame/Usetup.h"
#include "geometry3d/calc/UprismaCalc.h"

namespace {
const bool registered = RegisterSheet({"MPrisma", "prisma", [](QWidget* owner) { return new TFPrisma(owner); }});
// Slot 0 is blank, so the index is the row number: a is 1 and O is 7.
const TSolidRows PrismaRows{{"", "a", "h", "ru", "ri", "V", "G", "O"},
                             {clBlack, clRed, clGreen, clNavy, clMaroon, clBlack, clBlack, clBlack}};
}  // namespace

TFPrisma::TFPrisma(QWidget* owner) : TFSolid2(owner, IPrisma, "prisma", PrismaRows) {
  SpinLbl = new QLabel(Eingabe());
  SpinLbl->setObjectName(QStringLiteral("SpinLbl"));
  SpinLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SpinLbl->setLayoutDirection(Qt::LeftToRight);
  edSpin = new QLineEdit(QStringLiteral("3"), Eingabe());
  edSpin->setObjectName(QStringLiteral("edSpin"));
  udSpin = new TUpDown(Eingabe());
  udSpin->setObjectName(QStringLiteral("udSpin"));
  // The range is set before the position, so that 3 is already a permitted value when it arrives.
  udSpin->SetRange(3, 99);
  udSpin->SetBuddy(edSpin);
  udSpin->SetPosition(3);
  // Running the layout again is what redraws the sketch, since LayoutForm calls Sketch.
  connect(udSpin, &TUpDown::Click, this, &TFPrisma::relayout);
  // n as a whole number; one that is no whole number counts as 3, one outside 3 to 99 is clamped.
  BindKey("n", [this] { return std::to_string(udSpin->Position()); },
          [this](const std::string& v) {
            int n = 3;
            // Sets n again, so the fallback does not depend on what a failed ParseInt leaves in
            // it.
            if (!ParseInt(v, n)) n = 3;
            udSpin->SetPosition(n);
            relayout();
          });
  // Called after udSpin exists, because the layout, the sketch and the binding of "n" all use that
  // control.
  FinishCreate();
}

TSolid2Result TFPrisma::Calculate(const TSolidValues& givens) {
  return PrismaCalculate(udSpin->Position(), givens);
}

TSketch TFPrisma::Sketch(int side) const { return PrismaSketch(side, udSpin->Position()); }

void TFPrisma::LayoutForm() {
  // Comes first, since everything below is positioned from the edits in rows 1, 3 and 7.
  PlaceRows(Zoomed(68), Zoomed(26));
  const int left = 2 * ColLeft[1] + LabelWidth() + EditWidth;
  const QString caption = Te(9);
  SetLabel2(SpinLbl, left, Edit[1]->y(), QFontMetrics(CaptionFont.font).horizontalAdvance(caption), RowHeight,
            caption, CaptionFont);
  const int spinLeft = left + SpinLbl->width();
  edSpin->setGeometry(spinLeft, Edit[1]->y(), Zoomed(26), RowHeight);
  ApplyFont(edSpin, CaptionFont);
  udSpin->setGeometry(spinLeft + Zoomed(26), Edit[1]->y(), Zoomed(26), RowHeight);
  // The square sketch reaches from the top of row 3 to the bottom of row 7, which leaves row 1's
  // height to the vertex control.
  const int side = Edit[7]->y() + RowHeight - Edit[3]->y();
  PlaceSketch(left, Edit[3]->y(), side, Sketch(side));
}
