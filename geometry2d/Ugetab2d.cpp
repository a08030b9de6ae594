/*
 * Asks for two points in a modal dialog and turns them into the coefficients of a line.
 * AskLineThroughPoints runs the dialog, whose OK handler evaluates the grid into p1 and p2, and
 * passes these to LineThroughPoints. Layout and texts are set at each showing, not in the
 * constructor.
 */
#include "Ugetab2d.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "core/calc/UCheck.h"
#include "core/frame/ULayout.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "geometry2d/calc/Ugetab2dCalc.h"

TFGetAB2D::TFGetAB2D(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(this)),
      Punkte(new TStringGrid(this)),
      OKBtn(new QPushButton(this)),
      ESCBtn(new QPushButton(this)) {
  Label1->setObjectName(QStringLiteral("Label1"));
  Punkte->setObjectName(QStringLiteral("Punkte"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  ESCBtn->setObjectName(QStringLiteral("ESCBtn"));
  Punkte->SetColCount(3);
  Punkte->SetRowCount(3);
  Punkte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Punkte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StyleGrid2(Punkte);
  OKBtn->setDefault(true);
  // An auto-default button would become the default on receiving focus; with this off, Enter does
  // not move from OK to this button.
  ESCBtn->setAutoDefault(false);
  connect(OKBtn, &QPushButton::clicked, this, &TFGetAB2D::OKBtnClick);
  connect(ESCBtn, &QPushButton::clicked, this, &TFGetAB2D::ESCBtnClick);
}

void TFGetAB2D::relayout() {
  const int width = 2 * ColLeft[1] + SmallSize + 2 * GridColWidth + 5;
  setWindowTitle(QString::fromStdString(GetText(tx, 0)));
  SetLabel(Label1, ColLeft[1], RowTop[1], width, RowHeight, QString::fromStdString(GetText(tx, 1)), CommentFont);
  SetPointGrid(Punkte, ColLeft[1], RowTop[2]);
  // The button row hangs below the grid, so SetPointGrid must have sized the grid before its
  // height is read.
  const int w = Zoomed(80), h = Zoomed(24), top = RowTop[3] + Punkte->height();
  SetButton(OKBtn, ColLeft[1] + RowHeight, top, w, h, QStringLiteral("OK"), CaptionFont);
  SetButton(ESCBtn, width - w - ColLeft[1] - RowHeight, top, w, h, QString::fromStdString(GetText(IQuit, 3)),
            CaptionFont);
  setFixedSize(width, top + 3 * h);
}

void TFGetAB2D::showEvent(QShowEvent* e) {
  // The layout fixes the dialog size, which the centring below needs.
  relayout();
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  QDialog::showEvent(e);
  FocusGridCell(Punkte, 1, 1);
}

void TFGetAB2D::OKBtnClick() {
  // The cells are evaluated straight into p1 and p2 in grid order; i = 2 is column 1, row 2, which
  // is p2.x. A refused cell ends the loop with earlier coordinates possibly replaced, so the
  // points count only after Accepted.
  Extended* const values[4] = {&p1.x, &p1.y, &p2.x, &p2.y};
  for (int i = 0; i < 4; ++i) {
    const int col = i % 2 + 1, row = i / 2 + 1;
    int ok = 1;
    EvalCheck(Punkte->Cell(col, row).toStdString(), *values[i], 'f', ok);
    if (!ok) {
      ShowCatalogueMessage(this, 22);
      FocusGridCell(Punkte, col, row);
      return;
    }
  }
  accept();
}

bool AskLineThroughPoints(QWidget* owner, QLineEdit* a, QLineEdit* b, QLineEdit* c, int indeterminate,
                          QWidget* focus) {
  bool written = false;
  {
    // The inner block destroys the dialog before the focus is set, which happens after a cancel as
    // well.
    TFGetAB2D dialog(owner);
    if (dialog.exec() == QDialog::Accepted) {
      const TLineFields line = LineThroughPoints(dialog.p1, dialog.p2);
      if (line.determinate) {
        a->setText(QString::fromStdString(line.a));
        b->setText(QString::fromStdString(line.b));
        c->setText(QString::fromStdString(line.c));
        written = true;
      } else {
        ShowCatalogueMessage(owner, indeterminate);
      }
    }
  }
  if (focus) focus->setFocus();
  return written;
}
