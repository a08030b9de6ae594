/*
 * Runs the modal input dialogs of the spatial worksheets. Showing one calls relayout, which sets
 * the title and lets the derived class place its controls through LayoutDialog; OK calls
 * ReadInputs and accepts only when it returns true. TPointsDialog fills in both steps for a grid
 * of points and writes the coordinates straight into the fields its creator handed over.
 */
#include "USpaceDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "core/calc/UCheck.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"

TSpaceDialog::TSpaceDialog(QWidget* owner, TTextIndex topic)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(this)),
      OKBtn(new QPushButton(this)),
      ESCBtn(new QPushButton(this)),
      tx(topic) {
  Label1->setObjectName(QStringLiteral("Label1"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  ESCBtn->setObjectName(QStringLiteral("ESCBtn"));
  // Enter presses OK; without autoDefault the ESC button does not take over that role when it has
  // the focus.
  OKBtn->setDefault(true);
  ESCBtn->setAutoDefault(false);
  connect(OKBtn, &QPushButton::clicked, this, &TSpaceDialog::OKBtnClick);
  connect(ESCBtn, &QPushButton::clicked, this, &TSpaceDialog::ESCBtnClick);
}

void TSpaceDialog::relayout() {
  setWindowTitle(QString::fromStdString(GetText(tx, 0)));
  LayoutDialog();
}

void TSpaceDialog::OKBtnClick() {
  if (ReadInputs()) accept();
}

void TSpaceDialog::PlaceButtons(int top, int inset, int width) {
  const int w = Zoomed(80), h = Zoomed(24);
  SetButton(OKBtn, inset, top, w, h, QStringLiteral("OK"), CaptionFont);
  // With width 300, inset 20 and w 80 the button starts at 200 and ends at 280, 20 short of the
  // edge.
  SetButton(ESCBtn, width - w - inset, top, w, h, QString::fromStdString(GetText(IQuit, 3)), CaptionFont);
}

void TSpaceDialog::showEvent(QShowEvent* e) {
  // The layout must come before the centring, which uses the dialog's final size.
  relayout();
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  QDialog::showEvent(e);
}

// Only the pointers are kept, so the fields must outlive the dialog's use. The grid has one more
// column and one more row than the data, for the headings.
TPointsDialog::TPointsDialog(QWidget* owner, TTextIndex topic, std::vector<TVec3*> points)
    : TSpaceDialog(owner, topic), Punkte(new TStringGrid(this)), points_(std::move(points)) {
  Punkte->setObjectName(QStringLiteral("Punkte"));
  Punkte->SetColCount(4);
  Punkte->SetRowCount(static_cast<int>(points_.size()) + 1);
  Punkte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Punkte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StyleGrid(Punkte);
}

void TPointsDialog::LayoutDialog() {
  const int width = 2 * ColLeft[1] + SmallSize + 3 * GridColWidth + 6;
  SetLabel(Label1, ColLeft[1], RowTop[1], width - 2 * ColLeft[1], RowHeight,
           QString::fromStdString(GetText(tx, 1)), CommentFont);
  SetPointGrid(Punkte, ColLeft[1], RowTop[2]);
  // The grid's height is read here, so SetPointGrid has to run first.
  const int top = RowTop[3] + Punkte->height();
  PlaceButtons(top, ColLeft[2], width);
  setFixedSize(width, top + 3 * Zoomed(24));
}

bool TPointsDialog::ReadInputs() {
  int firstCol = 0, firstRow = 0;
  for (int row = 1; row <= static_cast<int>(points_.size()); ++row) {
    TVec3& p = *points_[row - 1];
    Extended* coords[3] = {&p.x, &p.y, &p.z};
    for (int col = 1; col <= 3; ++col) {
      int ok = 1;
      EvalCheck(Punkte->Cell(col, row).toStdString(), *coords[col - 1], 'f', ok);
      // Reading goes on after a refused cell, but only the first is remembered: with bad cells in
      // row 1, column 2 and row 3, column 1, the focus goes to row 1. Row 0 holds headings, so 0
      // can mean that none failed.
      if (!ok && firstRow == 0) {
        firstCol = col;
        firstRow = row;
      }
    }
  }
  if (firstRow == 0) return true;
  ShowCatalogueMessage(this, 22);
  FocusGridCell(Punkte, firstCol, firstRow);
  return false;
}
