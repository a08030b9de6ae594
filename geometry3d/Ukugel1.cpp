#include "Ukugel1.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/calc/UCheck.h"
#include "core/ui/SheetRegistry.h"
#include "core/ui/ULayout.h"
#include "core/ui/Usetup.h"
#include "geometry3d/calc/Ukugel1Calc.h"
#include "platform/ZfColor.h"

namespace {
const bool registered = RegisterSheet({"MKugel1", "kugel1", [](QWidget* owner) { return new TFKugel1(owner); }});
constexpr int Rows[6] = {1, 2, 3, 4, 5, 7};
}  // namespace

TFKugel1::TFKugel1(QWidget* owner) : TWorksheet(owner, IKugel1, "kugel1") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  const char* keys[8] = {"", "r", "d", "u", "O", "V", "", "alpha"};
  for (int k : Rows) {
    EditLbl[k] = new QLabel(Eingabe());
    EditLbl[k]->setObjectName(QStringLiteral("Edit%1Lbl").arg(k));
    Edit[k] = new QLineEdit(Eingabe());
    Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
    BindKey(keys[k], Edit[k]);
  }
  auto* panel = new QFrame(Eingabe());
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1 = panel;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  FinishCreate();
}

int TFKugel1::SketchSide() const { return Panel1->width(); }

void TFKugel1::LayoutForm() {
  const QFontMetrics fm(CaptionFont.font);
  int w = fm.horizontalAdvance(QString::fromStdString(GetTextColon(tx, 7))) +
          QFontMetrics(GreekFont.font).horizontalAdvance(QStringLiteral("α = "));
  for (int k = 1; k <= 5; ++k) w = std::max(w, fm.horizontalAdvance(Te(k + 1)));
  const TColor colors[4] = {clBlack, clRed, clGreen, clBlue};
  for (int k : Rows) {
    const QString caption = k == 7 ? T(7) + QStringLiteral(" α = ") : Te(k + 1);
    SetLabelEdit(EditLbl[k], Edit[k], ColLeft[1], Zoomed(68) + (k - 1) * Zoomed(26), w, caption);
    if (k <= 3) ApplyFont(EditLbl[k], {CaptionFont.font, ToQColor(colors[k])});
  }
  const int side = Edit[7]->y() + RowHeight - Edit[1]->y();
  Panel1->setGeometry(2 * ColLeft[1] + w + Edit[1]->width(), Edit[1]->y(), side, side);
  Image1->setGeometry(0, 0, side, side);
  ShowSketch(Image1, side, Kugel1Sketch(side));
}

void TFKugel1::ShowPage(int page) {
  if (page != 1) return;
  Extended v[8] = {};
  int ok[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  for (int k : Rows) EvalCheck(Edit[k]->text().toStdString(), v[k], k == 7 ? 'r' : 'P', ok[k]);
  // Every failed field is reported, the latitude's too; the latitude is no given quantity.
  const TGivens g = CountGivens(v, ok, 5);
  if (g.firstFailed != 0 || !ok[7]) {
    ShowError(22, Edit[g.firstFailed != 0 ? g.firstFailed : 7]);
    return;
  }
  if (const int m = GivensMessage(g, 1)) {
    ShowError(m, Edit[1]);
    return;
  }
  TKugel1Result r;
  if (Trap([&] { r = Kugel1Calculate(g.row, v[g.row], v[7]); })) ShowLines(Memo, r.lines);
}
