/*
 * Solves a regular polygon from its vertex count and the quantities entered, and keeps a drawing
 * of it on the input page. The position of udSpin is the one source of the vertex count: the
 * sketch, the key "n" and the calculation all read it there. DrawSketch therefore runs after each
 * layout, each click of the up-down and each value set through the key. Showing page 1 checks the
 * fields, solves and fills the memo; a rejected field or a message from the solver ends the visit
 * before the memo is written.
 */
#include "Upoly1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <cmath>

#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"
#include "core/frame/Usetup.h"
#include "geometry2d/USketch.h"
#include "geometry2d/calc/Upoly1Calc.h"

namespace {

const bool registered = RegisterSheet({"MPoly1", "poly1", [](QWidget* owner) { return new TFPoly1(owner); }});

constexpr double PiD = 3.14159265358979323846;

}  // namespace

TFPoly1::TFPoly1(QWidget* owner) : TWorksheet(owner, IPoly1, "poly1") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  SpinLbl = new QLabel(Eingabe());
  SpinLbl->setObjectName(QStringLiteral("SpinLbl"));
  edSpin = new QLineEdit(Eingabe());
  edSpin->setObjectName(QStringLiteral("edSpin"));
  udSpin = new TUpDown(Eingabe());
  udSpin->setObjectName(QStringLiteral("udSpin"));
  // The range is set before the position. DrawSketch divides a full turn by the position, so the
  // count must not reach zero.
  udSpin->SetRange(PolyMinCount, PolyMaxCount);
  udSpin->SetBuddy(edSpin);
  udSpin->SetPosition(PolyMinCount);
  connect(udSpin, &TUpDown::Click, this, &TFPoly1::DrawSketch);
  QLineEdit** edits[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
  const char* keys[5] = {"a", "ru", "ri", "u", "F"};
  for (int i = 0; i < 5; ++i) {
    EditLbl[i] = new QLabel(Eingabe());
    EditLbl[i]->setObjectName(QStringLiteral("Edit%1Lbl").arg(i + 1));
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    BindKey(keys[i], *edits[i]);
  }
  // The count is bound through a pair of functions instead of an edit. The setter redraws the
  // sketch itself, as the connection above covers only the Click signal.
  BindKey("n", [this] { return std::to_string(udSpin->Position()); },
          [this](const std::string& v) {
            udSpin->SetPosition(PolyCountFromText(v));
            DrawSketch();
          });
  Panel1 = new QWidget(Eingabe());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  SetPageOnActivate(true);
  FinishCreate();
}

void TFPoly1::LayoutForm() {
  const int labelWidth = std::max(TextWidth(this, Te(3)), TextWidth(this, Te(4)));
  const int step = Zoomed(24), top = Zoomed(72);
  // The vertex count: label, edit and up-down (edit and up-down first when reading from the right).
  const bool rtl = BiDi == 1;
  // With labelWidth 100 and step 24, reading from the left puts the label at the margin, the edit
  // 100 and the up-down 124 further on; from the right the edit is at the margin, the up-down at
  // 24 and the label at 48.
  const int spinLeft = rtl ? ColLeft[1] : ColLeft[1] + labelWidth;
  SetLabel2(SpinLbl, rtl ? ColLeft[1] + 2 * step : ColLeft[1], top, labelWidth, RowHeight, Te(7), CaptionFont);
  SpinLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edSpin->setGeometry(spinLeft, top, step, RowHeight);
  ApplyFont(edSpin, CaptionFont);
  udSpin->setGeometry(spinLeft + step, top, step, RowHeight);
  const TSharedFont red{CaptionFont.font, Qt::red}, green{CaptionFont.font, QColor(0, 128, 0)},
      blue{CaptionFont.font, Qt::blue};
  // The first three colours repeat those of the sketch: red for the side, green for the
  // circumradius, blue for the inradius.
  const TSharedFont* fonts[5] = {&red, &green, &blue, &CaptionFont, &CaptionFont};
  QLineEdit* const edits[5] = {Edit1, Edit2, Edit3, Edit4, Edit5};
  for (int i = 0; i < 5; ++i)
    SetLabelEditFont(EditLbl[i], edits[i], ColLeft[1], top + (i + 2) * step, labelWidth, EditWidth, Te(i + 2),
                     *fonts[i]);
  const int left = labelWidth + Edit2->width() + 2 * ColLeft[1];
  const int side = Edit5->geometry().bottom() - top;
  Panel1->setGeometry(left, top, side, side);
  Image1->setGeometry(Panel1->rect());
  DrawSketch();
}

void TFPoly1::DrawSketch() {
  const int W = Panel1->width();
  if (W <= 0) return;
  TSketch k(this, W, W);
  QPainter& p = k.p;
  const int n = udSpin->Position();
  // A point of the unit circle: the polygon's circumradius is W/2.4 pixels about the centre.
  auto at = [W](double angle) {
    return QPointF(int(std::cos(angle) / 2.4 * W + W / 2.0), int(W / 2.0 - std::sin(angle) / 2.4 * W));
  };
  // The first vertex lies half a central angle past straight down, which makes the bottom side
  // horizontal. For n = 4, phi is 90° and theta0 is -45°, so the vertices stand at -45°, 45°, 135°
  // and 225°.
  const double phi = 2 * PiD / n, theta0 = phi / 2 - PiD / 2;
  QPolygonF polygon;
  // Running up to and including n repeats the first vertex, which closes the polyline. The counter
  // hides the sketch k inside the loop.
  for (int k = 0; k <= n; ++k) polygon << at(theta0 + k * phi);
  p.setPen(QPen(Qt::red));
  p.drawPolyline(polygon);
  const QPointF centre(int(W / 2.0), int(W / 2.0));
  p.setPen(QPen(QColor(0, 128, 0)));
  p.drawLine(centre, at(theta0));
  // The mean height of the two ends of the bottom side, at theta0 - phi and theta0. For n = 4 both
  // sines are about -0.707, so the blue line runs straight down to the middle of that side.
  const double foot = (std::sin(theta0 - phi) + std::sin(theta0)) / 2;
  p.setPen(QPen(Qt::blue));
  p.drawLine(centre, QPointF(centre.x(), int(W / 2.0 - foot / 2.4 * W)));
  k.ShowIn(Image1);
}

void TFPoly1::ShowPage(int page) {
  if (page != 1) return;
  TPolyGivens g;
  if (!CheckFields({{Edit1, &g.a, 'P'}, {Edit2, &g.ru, 'P'}, {Edit3, &g.ri, 'P'}, {Edit4, &g.u, 'P'},
                    {Edit5, &g.A, 'P'}}))
    return;
  g.n = udSpin->Position();
  const TPolyResult r = SolvePoly1(g);
  if (r.message != 0) {
    ShowError(r.message, Edit1);
    return;
  }
  ShowLines(Memo, r.lines);
}
