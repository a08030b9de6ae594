/*
 * Draws a family of curves for a term f(x, k), with k taken from a list, a range or both. ShowPage
 * copies the fields into givens_, checks them, and goes on to ResetChart for a first drawing or
 * RedrawChart for a later one. RedrawChart also answers mouse actions on the chart; it draws from
 * givens_ and passes members_ along so that the members can be reused.
 */
#include "Uschar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UPrint.h"
#include "platform/RChart.h"

namespace {

const bool registered = RegisterSheet({"MSchar", "schar", [](QWidget* owner) { return new TFSchar(owner); }});

constexpr int GraphPage = 1;

}  // namespace

TFSchar::TFSchar(QWidget* owner) : TChartSheet(owner, ISchar, "schar") {
  AddPage(IPage, 1);
  RChart1 = AddChartPage(IPage, 4);
  auto edit = [this](const char* name) { return NewEdit(Eingabe(), name); };
  ed_fktLbl = new QLabel(Eingabe());
  ed_fkt = edit("ed_fkt");
  edkausLbl = new QLabel(Eingabe());
  edkaus = edit("edkaus");
  Lblkzu = new QLabel(QStringLiteral(" }"), Eingabe());
  edkminLbl = new QLabel(Eingabe());
  edkmin = edit("edkmin");
  edkmaxLbl = new QLabel(Eingabe());
  edkmax = edit("edkmax");
  edkStepLbl = new QLabel(Eingabe());
  edkStep = edit("edkStep");
  // The key names belong to the worksheet format, so renaming one cuts the field off from files
  // saved before.
  BindKey("fkt", ed_fkt);
  BindKey("k_aus", edkaus);
  BindKey("k_min", edkmin);
  BindKey("k_max", edkmax);
  BindKey("k_step", edkStep);
  FinishCreate();
}

QWidget* TFSchar::FirstInput() const { return ed_fkt; }

void TFSchar::LayoutForm() {
  TChartSheet::LayoutForm();
  const int right = Eingabe()->width() - ColLeft[1];
  SetLabelEdit2(ed_fktLbl, ed_fkt, ColLeft[1], RowTop[3], 0, QStringLiteral("f(x,k) = "));
  ed_fkt->resize(std::max(EditWidth, right - ed_fkt->x()), ed_fkt->height());
  SetLabelEdit2(edkausLbl, edkaus, ColLeft[1], RowTop[5], 0, T(21));
  // Leaves a strip of Zoomed(8) at the end of the term field's width, which the closing brace
  // label fills.
  const int listRight = ed_fkt->x() + ed_fkt->width() - Zoomed(8);
  edkaus->resize(std::max(EditWidth / 2, listRight - edkaus->x()), edkaus->height());
  SetLabel2(Lblkzu, edkaus->x() + edkaus->width(), RowTop[5], Zoomed(8), RowHeight, QStringLiteral(" }"),
            CaptionFont);
  const int top = RowTop[5] + RowTop[2];
  SetLabelEdit2(edkminLbl, edkmin, ColLeft[1], top, 0, T(22));
  edkmin->resize(EditWidth / 2, edkmin->height());
  SetLabelEdit2(edkmaxLbl, edkmax, edkmin->x() + edkmin->width(), top, 0,
                QStringLiteral("  ") + T(23) + QStringLiteral("  "));
  edkmax->resize(EditWidth / 2, edkmax->height());
  SetLabelEdit2(edkStepLbl, edkStep, edkmax->x() + edkmax->width(), top, 0,
                QStringLiteral("  ") + T(24) + QStringLiteral("  "));
  edkStep->resize(EditWidth / 2, edkStep->height());
}

void TFSchar::ShowPage(int page) {
  if (page != GraphPage) return;
  givens_.term = ed_fkt->text().toStdString();
  givens_.list = edkaus->text().toStdString();
  // The lower bound alone decides whether a range is wanted; blanks count as empty. The three
  // range fields are checked below in either case.
  givens_.range = !edkmin->text().trimmed().isEmpty();
  // A blank term draws nothing; one that cannot be read is refused.
  if (!ed_fkt->text().trimmed().isEmpty() && !CheckTerm(givens_.term, ed_fkt)) return;
  if (!CheckFields({{edkmin, &givens_.kmin, 'f'}, {edkmax, &givens_.kmax, 'f'}, {edkStep, &givens_.kstep, 'f'}}))
    return;
  if (neuzeichnen)
    ResetChart();
  else
    RedrawChart();
}

// The flag is dropped between set-up and drawing. A fault in NewScharChart therefore leaves it
// true for another try, while a fault in the drawing does not bring the set-up back.
void TFSchar::ResetChart() {
  Trap([this] {
    NewScharChart(*RChart1);
    neuzeichnen = false;
    RedrawChart();
  }, 22);
}

void TFSchar::RedrawChart() {
  // members_ is passed by address so that it outlives this call and serves the next redraw.
  RunDrawing([&](const TPoll& poll) { DrawSchar(*RChart1, givens_, poll, &members_); });
  RChart1->ShowGraf();
}

// The captions are taken from the labels on the form, so the print has the same wording; Lblkzu
// adds the closing brace of the list. The base class goes on from the y reached here.
void TFSchar::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  y += lineHeight;
  PrintLines(printer, x, y, lineHeight,
             {ed_fktLbl->text() + ed_fkt->text(), edkausLbl->text() + edkaus->text() + Lblkzu->text(),
              edkminLbl->text() + edkmin->text() + edkmaxLbl->text() + edkmax->text()});
  y += lineHeight;
  TChartSheet::PrintExtras(printer, x, y, lineHeight);
}
