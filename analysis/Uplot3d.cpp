/*
 * Collects two terms, six bounds and a line count from the input page and has ComputeSurface work
 * them into the Plot3D widget on the plot page. ShowPage checks the input step by step, leaves at
 * the first failure, and shows the surface only when the computation has run to its end.
 * Separately, the handlers for the symmetric option tie the x and y bounds together while the user
 * types or clicks; both write through SetSymmetric.
 */
#include "Uplot3d.h"

#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <cmath>

#include "analysis/calc/Uplot3dCalc.h"
#include "core/calc/UCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Uformat.h"
#include "core/calc/Umath.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "core/frame/UUpDown.h"
#include "platform/Plot3D.h"

namespace {

const bool registered = RegisterSheet({"MPlot3d", "plot3d", [](QWidget* owner) { return new TFPlot3d(owner); }});

constexpr int PlotPage = 1;

// The value of a field when it holds a valid term.
bool FieldValue(const QLineEdit* e, Extended& v) {
  // A half-typed term merely gives false here, without a message from this function; callers use v
  // only when the result is true.
  int ok = 1;
  EvalCheck(e->text().toStdString(), v, 'e', ok);
  return ok;
}

}  // namespace

TFPlot3d::TFPlot3d(QWidget* owner) : TWorksheet(owner, IPlot3d, "plot3d") {
  AddPage(IPage, 1);
  AddPage(IPage, 4);
  auto edit = [this](const char* name) { return NewEdit(Eingabe(), name); };
  auto label = [this] { return new QLabel(Eingabe()); };
  Lblf1 = label();
  Editf1 = edit("Editf1");
  Lblf2 = label();
  Editf2 = edit("Editf2");
  Lblx1 = label();
  Editx1 = edit("Editx1");
  Lblx2 = label();
  Editx2 = edit("Editx2");
  Lbly1 = label();
  Edity1 = edit("Edity1");
  Lbly2 = label();
  Edity2 = edit("Edity2");
  lblz1 = label();
  Editz1 = edit("Editz1");
  lblz2 = label();
  Editz2 = edit("Editz2");
  LblLinien = label();
  edSpin = edit("edSpin");
  udSpin = new TUpDown(Eingabe());
  udSpin->setObjectName(QStringLiteral("udSpin"));
  udSpin->SetRange(3, 99);
  udSpin->SetBuddy(edSpin);
  udSpin->SetPosition(40);
  cbSymmetrisch = new QCheckBox(Eingabe());
  cbSymmetrisch->setObjectName(QStringLiteral("cbSymmetrisch"));
  cbGitter = new QCheckBox(Eingabe());
  cbGitter->setObjectName(QStringLiteral("cbGitter"));
  cbAutoScale = new QCheckBox(Eingabe());
  cbAutoScale->setObjectName(QStringLiteral("cbAutoScale"));
  for (QCheckBox* cb : {cbSymmetrisch, cbGitter, cbAutoScale})
    connect(cb, &QCheckBox::clicked, this, &TFPlot3d::cbSymmetrischClick);
  // Qt sends textChanged for setText as well as for typing, so a value written by the program also
  // reaches the handler; SetSymmetric has to guard against this.
  connect(Editx1, &QLineEdit::textChanged, this, &TFPlot3d::Editx1Change);

  Plot3D1 = new Plot3D(Content(PlotPage));
  Plot3D1->setObjectName(QStringLiteral("Plot3D1"));

  BindKey("f(x,y)", Editf1);
  BindKey("u(x,y)", Editf2);
  BindKey("x1", Editx1);
  BindKey("x2", Editx2);
  BindKey("y1", Edity1);
  BindKey("y2", Edity2);
  BindKey("z1", Editz1);
  BindKey("z2", Editz2);
  // The line count sits in a spin control, not in a field of its own, so it is bound through a
  // pair of functions that convert it to and from text.
  BindKey(
      "n", [this] { return std::to_string(udSpin->Position()); },
      [this](const std::string& v) {
        int n = 20;
        // The fallback is set again in case a failed ParseInt has changed n. A stored text that is
        // no integer thus gives 20, not the 40 of a new sheet.
        if (!ParseInt(Trim(v), n)) n = 20;
        udSpin->SetPosition(n);
      });
  SetEraseSectionOnSave(true);
  FinishCreate();
}

void TFPlot3d::LayoutForm() {
  const int right = Eingabe()->width() - ColLeft[1];
  const QString f = T(2), u = T(3);
  // One width for both labels, so that the two term fields start at the same column.
  const int labelWidth = std::max(TextWidth(Lblf1, f), TextWidth(Lblf2, u));
  SetLabelEdit2(Lblf1, Editf1, ColLeft[1], RowTop[3], labelWidth, f);
  SetLabelEdit2(Lblf2, Editf2, ColLeft[1], RowTop[4], labelWidth, u);
  for (QLineEdit* e : {Editf1, Editf2}) e->resize(std::max(EditWidth, right - e->x()), e->height());
  QLabel* from[3] = {Lblx1, Lbly1, lblz1};
  QLabel* to[3] = {Lblx2, Lbly2, lblz2};
  QLineEdit* lo[3] = {Editx1, Edity1, Editz1};
  QLineEdit* hi[3] = {Editx2, Edity2, Editz2};
  int top = RowTop[6];
  int boxLeft = 0;
  for (int i = 0; i < 3; ++i) {
    SetLabelEdit2(from[i], lo[i], ColLeft[1], top, 0, T(4 + i) + QStringLiteral(" "));
    lo[i]->resize(EditWidth / 2, lo[i]->height());
    SetLabelEdit2(to[i], hi[i], lo[i]->x() + lo[i]->width(), top, 0,
                  QStringLiteral("  ") + T(7) + QStringLiteral("  "));
    hi[i]->resize(EditWidth / 2, hi[i]->height());
    // Grows to the end of the widest of the three rows, so the check boxes share one left edge
    // clear of them all.
    boxLeft = std::max(boxLeft, hi[i]->x() + hi[i]->width() + ColLeft[1]);
    // No step after the last row, so top stays on the z row for the code below. With RowTop[2] =
    // 60 the rows are 40 apart: z lies 80 below x, and the line count 140 below x.
    if (i < 2) top += 2 * RowTop[2] / 3;
  }
  const int spinTop = top + RowTop[2];
  SetSpinRow(LblLinien, edSpin, udSpin, ColLeft[1], spinTop, RowHeight, T(8));
  // "symmetric" on the x row, "adjust" on the z row, "colour" on the row of the lines.
  const int boxTops[3] = {RowTop[6], top, spinTop};
  QCheckBox* boxes[3] = {cbSymmetrisch, cbAutoScale, cbGitter};
  for (int i = 0; i < 3; ++i) {
    ApplyFont(boxes[i], CaptionFont);
    boxes[i]->setText(T(9 + i));
    boxes[i]->setGeometry(boxLeft, boxTops[i], std::max(EditWidth, right - boxLeft), RowHeight);
  }
  Plot3D1->setGeometry(Content(PlotPage)->contentsRect());
}

void TFPlot3d::ShowPage(int page) {
  if (page != PlotPage) return;
  TPlot3dGivens g;
  g.f = Editf1->text().toStdString();
  g.u = Editf2->text().toStdString();
  // Only the check matters; this number is dropped, and the surface is computed from the text of
  // u.
  Extended uValue = 0;
  // u is checked like a number field at x = y = 0, whatever y the last drawing left behind.
  VarY = 0;
  if (!CheckFields({{Editf2, &uValue, 'e'}, {Editx1, &g.x1, 'e'}, {Editx2, &g.x2, 'e'}, {Edity1, &g.y1, 'e'},
                    {Edity2, &g.y2, 'e'}, {Editz1, &g.z1, 'e'}, {Editz2, &g.z2, 'e'}}))
    return;
  if (!UsableUTerm(g.u)) {
    ShowError(22, Editf2);
    return;
  }
  // This term is made from both texts, so u has to be accepted first; a failure here is then
  // reported at the field of f.
  if (!CheckTerm(SurfaceTerm(g.f, g.u), Editf1)) return;
  g.n = udSpin->Position();
  g.colour = cbGitter->isChecked();
  g.autoScale = cbAutoScale->isChecked();
  Plot3D1->DecimalSign = DecimalSeparator;
  // There are two ways to end early: Trap returns false for a fault, while done stays false when
  // the work was stopped.
  bool done = false;
  if (!Trap([&] { done = RunLongWork([&](const TPoll& poll) { ComputeSurface(g, *Plot3D1, poll); }); }, 22))
    return;
  if (done)
    Plot3D1->MakeVisible();
  else
    ShowInputPage();  // stopped: the surface stays as it was
}

void TFPlot3d::SetSymmetric(Extended v) {
  const QString lo = QString::fromStdString(GeneralFloatText(15, -v));
  const QString hi = QString::fromStdString(GeneralFloatText(15, v));
  // Only Editx1 is connected to a handler that leads back here, so it alone is blocked, until the
  // function ends. Without the block, writing the lower bound would call SetSymmetric again from
  // within itself.
  const QSignalBlocker block(Editx1);
  Editx1->setText(lo);
  Editx2->setText(hi);
  Edity1->setText(lo);
  Edity2->setText(hi);
}

void TFPlot3d::Editx1Change() {
  Extended v = 0;
  // Typing 3 as the lower x bound turns it into -3 at once and sets both ranges to -3 .. 3; an
  // unfinished term changes nothing.
  if (cbSymmetrisch->isChecked() && FieldValue(Editx1, v)) SetSymmetric(std::fabs(v));
}

void TFPlot3d::cbSymmetrischClick() {
  if (!cbSymmetrisch->isChecked()) return;
  Extended v = 0;
  // The z bounds do not count. Ranges of -8 .. 5 and 1 .. 3 give v = 8, and fields without a valid
  // term are passed over.
  for (const QLineEdit* e : {Editx1, Editx2, Edity1, Edity2}) {
    Extended w = 0;
    if (FieldValue(e, w)) v = std::max(v, std::fabs(w));
  }
  SetSymmetric(v == 0 ? 10 : v);
}

void TFPlot3d::Snapshot() { Plot3D1->CopyToClipboard(CopyBlackWhite); }

void TFPlot3d::PrintSheet() {
  // A dialog that is not confirmed prints nothing.
  if (ExecPrintDialog(this)) Plot3D1->PrintIt(AppPrinter(), 1.0, PrintBlackWhite);
}
