/*
 * Solves a triangle from the entered sides and angles and shows it as a report and on one or two
 * charts. CheckInputs is the centre: it reads the fields, calls SolveDrei2 and, on success only,
 * replaces the memo text, solutions_ and maxTab_, then sets the charts up again. The chart methods
 * draw from solutions_ alone, while maxTab_ decides which chart tabs show, how far the page order
 * runs and what is printed. The two must therefore change together.
 */
#include "Udrei2.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <cmath>

#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/uFormChart.h"
#include "platform/RChart.h"
#include "platform/ZfColor.h"

namespace {

const bool registered = RegisterSheet({"MDrei2", "drei2", [](QWidget* owner) { return new TFDrei2(owner); }});

// These indices follow the order of the AddPage and AddChartPage calls in the constructor, with
// the input page as 0.
constexpr int ResultPage = 1, FirstChartPage = 2, SecondChartPage = 3;

// The direction from p to q in degrees, counter-clockwise on the screen from the right.
double Direction(QPointF p, QPointF q) {
  // Screen y grows downwards, so the y difference is taken as p minus q to make upward directions
  // positive: a point straight above p gives 90. The result lies between -180 and 180.
  return std::atan2(p.y() - q.y(), q.x() - p.x()) * 180 / 3.14159265358979323846;
}

// The arc about c with radius r, counter-clockwise from the direction of `from` to that of `to`.
void AngleArc(QPainter& p, QPointF c, double r, QPointF from, QPointF to) {
  const double start = Direction(c, from);
  double span = Direction(c, to) - start;
  // Directions jump from 180 to -180, so a negative difference is turned into the
  // counter-clockwise way round: from 170 to -170 the difference is -340 and the span becomes 20.
  // The drawArc call below takes its angles in sixteenths of a degree.
  if (span < 0) span += 360;
  p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(start * 16), qRound(span * 16));
}

}  // namespace

TFDrei2::TFDrei2(QWidget* owner) : TChartSheet(owner, IDrei2, "drei2") {
  SetSnapshotBlackWhite(true);  // plane charts always copy in black and white
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  RChart2 = AddChartPage(IPage, 4);
  QLineEdit** edits[6] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  const char* keys[6] = {"a", "b", "c", "alpha", "beta", "gamma"};
  for (int i = 0; i < 6; ++i) {
    EditLbl[i] = new QLabel(Eingabe());
    *edits[i] = new QLineEdit(Eingabe());
    EditLbl[i]->setObjectName(QStringLiteral("Edit%1Lbl").arg(i + 1));
    (*edits[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    BindKey(keys[i], *edits[i]);
  }
  Panel1 = new QWidget(Eingabe());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  FinishCreate();
}

void TFDrei2::LayoutForm() {
  TChartSheet::LayoutForm();
  ShowChartPages();
  const QString captions[6] = {QStringLiteral("a = "), QStringLiteral("b = "), QStringLiteral("c = "),
                               QStringLiteral("α = "), QStringLiteral("β = "), QStringLiteral("γ = ")};
  // Sides and angles share these three heights through i % 3, so each side stands in the same row
  // as its opposite angle.
  const int tops[3] = {RowTop[3] + HalfRow, RowTop[5], RowTop[6] + HalfRow};
  const int labelWidth = TextWidth(this, QStringLiteral(" a = "));
  const int right = 2 * ColLeft[1] + labelWidth + EditWidth;
  QLineEdit* const edits[6] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  for (int i = 0; i < 6; ++i)
    SetLabelEdit(EditLbl[i], edits[i], i < 3 ? ColLeft[1] : right, tops[i % 3], labelWidth, captions[i]);
  const int top = Edit4->y();
  // The sketch spans the three angle fields, so they must have been placed before their geometry
  // is read here.
  const int height = Edit6->geometry().bottom() - top;
  Panel1->setGeometry(right + labelWidth + EditWidth + ColLeft[1], top, qRound(1.5 * height), height);
  Image1->setGeometry(Panel1->rect());
  DrawSketch();
}

void TFDrei2::DrawSketch() {
  const int W = Panel1->width(), H = Panel1->height();
  if (W <= 0 || H <= 0) return;
  QPixmap sketch(W, H);
  sketch.fill(ToQColor(clBtnFace));
  QPainter p(&sketch);
  p.setRenderHint(QPainter::Antialiasing);
  QFont latin = CaptionFont.font;
  latin.setBold(false);
  latin.setItalic(false);
  p.setFont(latin);
  const QFontMetrics fm(latin);
  const int wO = fm.horizontalAdvance(QLatin1Char('O')), hO = fm.height();
  const QPointF A(qRound(4.0 * W / 60), qRound(H - 10.0 * W / 60));
  const QPointF B(qRound(54.0 * W / 60), A.y());
  const QPointF C(qRound(36.0 * W / 60), qRound(H - 33.0 * W / 60));
  p.setPen(Qt::black);
  // Each letter with its top left corner at the point, as the sketch places it.
  auto text = [&p](double x, double y, const QString& s) {
    // QPainter places text by its baseline, so the ascent is added to y. The font is read at each
    // call because the painter changes to the Greek font further down.
    p.drawText(QPointF(x, y + QFontMetrics(p.font()).ascent()), s);
  };
  const double midY = (A.y() + C.y()) / 2;
  text((A.x() + C.x()) / 2 - qRound(0.8 * wO), midY - qRound(0.8 * hO), QStringLiteral("b"));
  text((C.x() + B.x()) / 2 + qRound(0.3 * wO), midY - qRound(0.8 * hO), QStringLiteral("a"));
  text(C.x() - wO, A.y() - qRound(0.2 * hO), QStringLiteral("c"));
  p.drawPolygon(QPolygonF({A, B, C}));
  QFont greek = GreekFont.font;
  greek.setBold(false);
  p.setFont(greek);
  text(A.x() + qRound(1.3 * wO), A.y() - qRound(0.9 * hO), QStringLiteral("α"));
  text(C.x() - qRound(0.5 * wO), C.y(), QStringLiteral("γ"));
  text(B.x() - qRound(1.5 * wO), A.y() - qRound(0.9 * hO), QStringLiteral("β"));
  p.setBrush(Qt::NoBrush);
  AngleArc(p, A, qRound(2.5 * wO), B, C);
  // A and B have the same y, so the direction from B to A is 180. In a sketch of 300 by 200, C is
  // seen from B at about 128 degrees, which leaves a span of about 52 for β.
  AngleArc(p, B, qRound(2.0 * wO), C, A);
  // The start point is moved right of A by one letter width, so this arc begins slightly inside
  // side b.
  AngleArc(p, C, qRound(1.6 * wO), QPointF(A.x() + wO, A.y()), B);
  // The painter must release the pixmap before the label takes it, as p itself lives until the end
  // of the method.
  p.end();
  Image1->setPixmap(sketch);
}

void TFDrei2::ShowChartPages() {
  const QString chart = T(IPage, 4);
  const bool two = maxTab_ == SecondChartPage;
  Tabulator()->setTabText(FirstChartPage, two ? chart + QStringLiteral(" 1") : chart);
  Tabulator()->setTabText(SecondChartPage, two ? chart + QStringLiteral(" 2") : QString());
  Tabulator()->setTabVisible(SecondChartPage, two);
}

// When a field or the solver refuses, the method returns before anything is stored, so the memo,
// the solutions and the tabs keep the state of the last success.
bool TFDrei2::CheckInputs() {
  TDrei s, w;
  if (!CheckFields({{Edit1, &s.a, 'P'}, {Edit2, &s.b, 'P'}, {Edit3, &s.c, 'P'},
                    {Edit4, &w.a, 'P'}, {Edit5, &w.b, 'P'}, {Edit6, &w.c, 'P'}}))
    return false;
  const TDrei2Result r = SolveDrei2(s, w);
  if (r.message != 0) {
    ShowError(r.message, Edit1);
    return false;
  }
  ShowLines(Memo, r.lines);
  solutions_ = r.solutions;
  // Two solutions give 3, so NextPage leads from page 2 to 3 and then to 0; otherwise page 2 leads
  // straight back to 0. ShowChartPages reads the value, so it is set first.
  maxTab_ = solutions_.size() == 2 ? SecondChartPage : FirstChartPage;
  ShowChartPages();
  // The charts follow every new solution at once, so that the snapshot and the printout never
  // show the triangle of an earlier computation.
  ResetChart();
  return true;
}

void TFDrei2::ShowPage(int page) {
  if (page == ResultPage) {
    CheckInputs();
  } else if (page == FirstChartPage) {
    // A successful check has already reset the charts itself, so the extra call is needed only
    // after a failure.
    if (!CheckInputs()) ResetChart();  // the charts then show the last solution
  } else if (page == SecondChartPage && maxTab_ < SecondChartPage) {
    SetPage(maxTab_);
  }
}

void TFDrei2::ResetChart() {
  if (!solutions_.empty()) ResetTriangleChart(*RChart1, solutions_[0], 0);
  if (solutions_.size() == 2) ResetTriangleChart(*RChart2, solutions_[1], 1);
  RedrawChart();
}

void TFDrei2::RedrawChart() {
  // Before the first success solutions_ is empty and nothing is drawn; the bound of 2 matches the
  // two charts.
  for (std::size_t i = 0; i < solutions_.size() && i < 2; ++i) {
    RChart* chart = i == 0 ? RChart1 : RChart2;
    DrawTriangleChart(*chart, solutions_[i]);
    chart->ShowGraf();
  }
}

void TFDrei2::ChartMouseUp(RChart* chart) {
  if (chart == RChart2) RedrawChart();
}

std::vector<RChart*> TFDrei2::PrintedCharts() const {
  if (maxTab_ == SecondChartPage) return {RChart1, RChart2};
  return {RChart1};
}
