#include "UPlaton.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/calc/UCheck.h"
#include "core/ui/ULayout.h"
#include "core/ui/Usetup.h"
#include "platform/ZfColor.h"

TFPlaton::TFPlaton(QWidget* owner, const TPlatonSolid& solid, std::string section)
    : TWorksheet(owner, solid.topic, std::move(section)), solid_(solid) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (int k = 1; k <= 7; ++k) {
    EditLbl[k] = new QLabel(Eingabe());
    EditLbl[k]->setObjectName(QStringLiteral("Edit%1Lbl").arg(k));
    Edit[k] = new QLineEdit(Eingabe());
    Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
    BindKey(solid_.keys[k], Edit[k]);
  }
  auto* panel = new QFrame(Eingabe());
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1 = panel;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  FinishCreate();
}

int TFPlaton::SketchSide() const { return Panel1->width(); }

void TFPlaton::LayoutForm() {
  const QFontMetrics fm(CaptionFont.font);
  int w = 0;
  for (int k = 1; k <= 7; ++k) w = std::max(w, fm.horizontalAdvance(Te(k + 1)));
  const int top0 = solid_.topic == IDodeka ? RowTop[3] : Zoomed(68);
  const TColor colors[4] = {clBlack, clRed, clGreen, clBlue};
  for (int k = 1; k <= 7; ++k) {
    SetLabelEdit(EditLbl[k], Edit[k], ColLeft[1], top0 + (k - 1) * Zoomed(26), w, Te(k + 1));
    if (k <= 3) ApplyFont(EditLbl[k], {CaptionFont.font, ToQColor(colors[k])});
  }
  const int side = Edit[7]->y() + RowHeight - Edit[1]->y();
  Panel1->setGeometry(2 * ColLeft[1] + w + Edit[1]->width(), Edit[1]->y(), side, side);
  Image1->setGeometry(0, 0, side, side);
  ShowSketch(Image1, side, solid_.sketch(side));
}

void TFPlaton::ShowPage(int page) {
  if (page != 1) return;
  Extended v[8] = {};
  int ok[8] = {};
  for (int k = 1; k <= 7; ++k) EvalCheck(Edit[k]->text().toStdString(), v[k], 'P', ok[k]);
  const TGivens g = CountGivens(v, ok, 7);
  if (const int m = GivensMessage(g, 1)) {
    ShowError(m, m == 22 ? Edit[g.firstFailed] : Edit[1]);
    return;
  }
  TPlatonResult r;
  if (Trap([&] { r = PlatonCalculate(solid_, g.row, v[g.row]); })) ShowLines(Memo, r.lines);
}
