/*
 * Takes known quantities of a right-angled triangle from nine fields and writes the solution to a
 * memo. The constructor creates the widgets, LayoutForm places them and fits the sketch in beside
 * them, and ShowPage passes the fields to SolveRightTriangle. No result is stored in the object,
 * so each visit to the result page computes again. The parallel arrays share one field order,
 * which must agree with the Rt indices.
 */
#include "Udrei1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry2d/USketch.h"
#include "geometry2d/calc/Udrei1Calc.h"

namespace {

// The initialiser registers the worksheet during static initialisation; the form itself is created
// only when the lambda is called.
const bool registered = RegisterSheet({"MDrei1", "drei1", [](QWidget* owner) { return new TFDrei1(owner); }});

const char* const Keys[9] = {"a", "b", "c", "alpha", "beta", "p", "q", "h", "F"};
const char* const Names[9] = {"a", "b", "c", "alpha", "beta", "p", "q", "h", "F"};

}  // namespace

TFDrei1::TFDrei1(QWidget* owner) : TWorksheet(owner, IDrei1, "drei1") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  QLineEdit** edits[9] = {&ed_a, &ed_b, &ed_c, &ed_alpha, &ed_beta, &ed_p, &ed_q, &ed_h, &ed_F};
  for (int i = 0; i < 9; ++i) {
    Lbl[i] = new QLabel(Eingabe());
    Lbl[i]->setObjectName(QStringLiteral("Lbl_") + QLatin1String(Names[i]));
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QStringLiteral("ed_") + QLatin1String(Names[i]));
    BindKey(Keys[i], *edits[i]);
  }
  SetEraseSectionOnSave(true);
  SetSaveFilledKeysOnly(true);
  Panel1 = new QWidget(Eingabe());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  FinishCreate();
}

void TFDrei1::LayoutForm() {
  const QString captions[9] = {T(2) + " a = ", T(3) + " b = ", T(4) + " c = ", T(5) + " α = ", T(5) + " β = ",
                               T(6) + " p = ", T(6) + " q = ", T(7) + " h = ", T(8) + " A = "};
  const int L = Zoomed(28);
  int w1 = 0;
  for (int i = 0; i < 3; ++i) w1 = std::max(w1, TextWidth(this, captions[i]));
  // Left column a, b, c, α, β, h; right column p, q, A from the height of α.
  const int left[9] = {0, 1, 2, 3, 4, -1, -1, 5, -1};
  for (int i = 0; i < 9; ++i)
    if (left[i] >= 0) SetLabelEdit(Lbl[i], findChild<QLineEdit*>(QStringLiteral("ed_") + QLatin1String(Names[i])),
                                   ColLeft[1], RowTop[3] + left[i] * L, w1, captions[i]);
  const int right = Zoomed(16) + w1 + ColLeft[1] + EditWidth;
  const int w2 = TextWidth(this, captions[RtP]);
  QLineEdit* const rightEdits[3] = {ed_p, ed_q, ed_F};
  const int rightFields[3] = {RtP, RtQ, RtArea};
  // The rows of α, β and h are used again: p stands beside α, q beside β and A beside h. The
  // position of ed_alpha is read here, so the left column must be placed first.
  for (int i = 0; i < 3; ++i)
    SetLabelEdit(Lbl[rightFields[i]], rightEdits[i], right, ed_alpha->y() + i * L, w2, captions[rightFields[i]]);
  // The sketch at the right, from the top of the task text down to the hypotenuse row.
  const int top = Aufgabe->y();
  // The height depends on where ed_c was placed above; the width is 1.5 times the height, so
  // DrawSketch gets an area of 60 by 40 units.
  const int H = ed_c->y() - top, W = qRound(1.5 * H);
  Panel1->setGeometry(Eingabe()->width() - W - 5, top, W, H);
  Image1->setGeometry(Panel1->rect());
  Aufgabe->resize(std::max(0, Panel1->x() - 2 * ColLeft[1]), Aufgabe->height());
  DrawSketch();
  ed_a->selectAll();
}

void TFDrei1::DrawSketch() {
  const int W = Panel1->width(), H = Panel1->height();
  if (W <= 0 || H <= 0) return;
  TSketch k(this, W, H);
  QPainter& p = k.p;
  const int wO = int(k.wO), hO = int(k.hO);
  // One unit is W / 60 in both directions, so the triangle keeps its shape at every size. With W =
  // 300 and H = 200 a unit is 5 pixels: A lies at (20, 150), B at (270, 150) and C at (180, 35).
  const int xA = qRound(4.0 * W / 60), xC = qRound(36.0 * W / 60), xB = qRound(54.0 * W / 60);
  const int yAB = qRound(H - 10.0 * W / 60), yC = qRound(H - 33.0 * W / 60);
  p.setPen(Qt::black);
  auto text = [&k](int x, int y, const char* s) { k.Text(x, y, QString::fromUtf8(s)); };
  const int midY = (yAB + yC - hO) / 2;
  text((xA + xC) / 2 - 2 * wO, midY, "b");
  text((xC + xB) / 2 + wO, midY, "a");
  text(xC - wO - 1, yAB, "c");
  text((xA + xC) / 2, yAB - hO - 1, "q");
  text((xC + xB - wO) / 2, yAB - hO - 1, "p");
  text(xC - wO - 1, midY, "h");
  text(xA - wO / 2, yAB, "A");
  text(xB, yAB, "B");
  text(xC - wO / 2, yC - hO, "C");
  // One stroke draws both the height and the triangle: from the foot of the height up to C, then
  // to A, along c to B and back to C.
  p.drawPolyline(QPolygon({QPoint(xC, yAB), QPoint(xC, yC), QPoint(xA, yAB), QPoint(xB, yAB), QPoint(xC, yC)}));
  k.ShowIn(Image1);
}

void TFDrei1::ShowPage(int page) {
  if (page != 1) return;
  TRightTriangle g{};
  // Read in the order a, b, c, α, β, h, p, q, A: the first refused field gets the focus.
  if (!CheckFields({{ed_a, &g[RtA], 'P'},
                    {ed_b, &g[RtB], 'P'},
                    {ed_c, &g[RtC], 'P'},
                    {ed_alpha, &g[RtAlpha], 'P'},
                    {ed_beta, &g[RtBeta], 'P'},
                    {ed_h, &g[RtH], 'P'},
                    {ed_p, &g[RtP], 'P'},
                    {ed_q, &g[RtQ], 'P'},
                    {ed_F, &g[RtArea], 'P'}},
                   QStringLiteral("Achtung")))
    return;
  const TDrei1Result r = SolveRightTriangle(g);
  // Lines and message are tested separately, so both can show; without lines the memo keeps its
  // earlier text.
  if (!r.lines.empty()) ShowLines(Memo, r.lines);
  if (r.message != 0) ShowError(r.message, ed_a);
}
