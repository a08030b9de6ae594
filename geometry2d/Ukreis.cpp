/*
 * Turns the seven input fields of the circle worksheet into result lines and a chart. Visiting the
 * result page reads the fields into givens_, derives the mask ausw from them and keeps the
 * solution in result_. Visiting the chart page solves again from givens_ and ausw without looking
 * at the fields, so new input reaches the chart only by way of the result page. ResetChart and
 * RedrawChart both work from result_ and draw a figure only while its sector flag is set. The
 * input page also carries a sketch, painted anew at each layout.
 */
#include "Ukreis.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <cmath>

#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry2d/USketch.h"
#include "platform/RChart.h"

namespace {

// The initialiser runs for its side effect during static initialisation: it hands the registry a
// factory that creates the sheet on demand.
const bool registered = RegisterSheet({"MKreis", "kreis", [](QWidget* owner) { return new TFKreis(owner); }});

// Page numbers follow the order in which the constructor adds the pages, with the input page as 0.
// Reordering the pages there means changing these constants.
constexpr int ResultPage = 1, GrafikPage = 2;
constexpr double PiD = 3.14159265358979323846;

}  // namespace

TFKreis::TFKreis(QWidget* owner) : TChartSheet(owner, IKreis, "kreis") {
  SetSnapshotBlackWhite(true);  // plane charts always copy in black and white
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(ResultPage);
  RChart1 = AddChartPage(IPage, 4);
  Content(GrafikPage)->setObjectName(QStringLiteral("Grafik"));
  // The three arrays run in parallel: i = 2 creates the edit for the member EDit3, names it
  // "EDit3" and binds it to the key "b". Pointers to the members let the loop assign them.
  QLineEdit** edits[7] = {&Edit1, &Edit2, &EDit3, &Edit4, &Edit5, &Edit6, &Edit7};
  const char* names[7] = {"Edit1", "Edit2", "EDit3", "Edit4", "Edit5", "Edit6", "Edit7"};
  const char* keys[7] = {"r", "alpha", "b", "s", "F", "d", "h"};
  for (int i = 0; i < 7; ++i) {
    EditLbl[i] = new QLabel(Eingabe());
    EditLbl[i]->setObjectName(QStringLiteral("Edit%1Lbl").arg(i + 1));
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QLatin1String(names[i]));
    BindKey(keys[i], *edits[i]);
  }
  Panel1 = new QWidget(Eingabe());
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  // The chart's menu belongs to the whole worksheet.
  setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu is prepared for RChart1 before it opens. The position arrives in widget coordinates,
  // while exec expects screen coordinates.
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    PopupMenu1Popup(RChart1);
    PopupMenu1->exec(mapToGlobal(pos));
  });
  FinishCreate();
}

void TFKreis::LayoutForm() {
  TChartSheet::LayoutForm();
  const int labelWidth = TextWidth(this, QStringLiteral(" w = "));
  const int col2 = 2 * ColLeft[1] + labelWidth + EditWidth;
  const struct {
    QLineEdit* edit;
    const char* caption;
    int left, top;
  } rows[6] = {{Edit1, "r = ", ColLeft[1], RowTop[3]},    {Edit2, "α = ", ColLeft[1], RowTop[4] + HalfRow},
               {EDit3, "b = ", ColLeft[1], RowTop[6]},    {Edit4, "s = ", col2, RowTop[3]},
               {Edit6, "d = ", col2, RowTop[4] + HalfRow}, {Edit7, "h = ", col2, RowTop[6]}};
  // EditLbl[4] is left out because the area's caption has a width of its own; that row is placed
  // after the loop.
  QLabel* const labels[6] = {EditLbl[0], EditLbl[1], EditLbl[2], EditLbl[3], EditLbl[5], EditLbl[6]};
  for (int i = 0; i < 6; ++i)
    SetLabelEdit2(labels[i], rows[i].edit, rows[i].left, rows[i].top, labelWidth, QString::fromUtf8(rows[i].caption));
  // The sector area: its edit under that of d, its label to the left.
  const QString areaCaption = T(6) + QStringLiteral(" =  ");
  const int areaWidth = TextWidth(this, areaCaption);
  // Takes its horizontal position from Edit6, so it has to follow the loop that places that edit.
  SetLabelEdit2(EditLbl[4], Edit5, Edit6->x() - areaWidth, RowTop[7] + HalfRow, areaWidth, areaCaption);
  const int top = Edit1->y();
  // The panel is a square reaching from the top of Edit1 to the bottom of Edit5, since the sketch
  // uses one side length for both directions.
  const int side = Edit5->geometry().bottom() - top;
  Panel1->setGeometry(col2 + labelWidth + EditWidth + ColLeft[1], top, side, side);
  Image1->setGeometry(Panel1->rect());
  DrawSketch();
}

void TFKreis::DrawSketch() {
  const int S = Panel1->width();
  if (S <= 0) return;
  TSketch k(this, S, S);
  QPainter& p = k.p;
  const double wO = k.wO, hO = k.hO;
  // The sketch is laid out in fortieths of the side. With S = 400 a unit is 10 pixels: M is (20,
  // 340), the radius 360 and P0 (380, 340).
  const double u = S / 40.0;
  const QPoint M(int(2 * u), int(S - 6 * u));
  const double R = 36 * u;
  auto arcPoint = [&](double deg) {
    // The sine is subtracted because y grows downwards on the screen.
    return QPoint(int(M.x() + R * std::cos(deg * PiD / 180)), int(M.y() - R * std::sin(deg * PiD / 180)));
  };
  const QPoint P0(int(38 * u), int(S - 6 * u)), P60 = arcPoint(60), P30 = arcPoint(30);
  // The midpoint of the chord from P0 to P60, where the distance d from the centre ends and the
  // height h begins.
  const QPoint C((P0.x() + P60.x()) / 2, (P0.y() + P60.y()) / 2);
  p.setPen(QColor(0, 128, 0));
  p.drawLine(M, C);
  k.Text(wO + (C.x() + M.x()) / 2.0, (C.y() + M.y()) / 2.0 - 0.3 * hO, QStringLiteral("d"));
  p.setPen(QColor(145, 48, 0));
  const double ra = 3.4 * wO;
  // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 60 * 16
  // spans the sector's 60 degrees.
  p.drawArc(QRectF(M.x() - ra, M.y() - ra, 2 * ra, 2 * ra), 0, 60 * 16);
  k.Text(M.x() + 1.4 * wO, M.y() - 1.1 * hO, QStringLiteral("α"));
  p.setPen(Qt::blue);
  p.drawLine(P0, P60);
  // Placed a third of the way from P60 to P0, which keeps the letter clear of the chord's
  // midpoint, where d and h meet.
  k.Text((2 * P60.x() + P0.x()) / 3.0 - 0.9 * wO, (2 * P60.y() + P0.y()) / 3.0 - 0.4 * hO, QStringLiteral("s"));
  p.setPen(Qt::red);
  p.drawPolyline(QPolygon({P60, M, P0}));
  k.Text((M.x() + P60.x()) / 2.0, (M.y() + P60.y()) / 2.0 - 1.5 * hO, QStringLiteral("r"));
  k.Text((M.x() + P0.x()) / 2.0, M.y() - 0.1 * hO, QStringLiteral("r"));
  p.setPen(Qt::magenta);
  p.drawLine(C, P30);
  k.Text(P30.x() - 0.7 * wO, P30.y() + 0.4 * hO, QStringLiteral("h"));
  p.setPen(Qt::black);
  // One pixel more than the distance from M to P0, so that the arc passes just outside the
  // sector's corner.
  const double rb = P0.x() - M.x() + 1;
  p.drawArc(QRectF(M.x() - rb, M.y() - rb, 2 * rb, 2 * rb), 0, 60 * 16);
  k.Text(C.x() + 2.5 * wO, C.y() - hO, QStringLiteral("b"));
  k.ShowIn(Image1);
}

bool TFKreis::Show(const TKreisResult& r) {
  // Lines are written before the message is looked at, so a result may show both. Without lines
  // the memo keeps its earlier text.
  if (!r.lines.empty()) ShowLines(Memo, r.lines);
  if (r.message != 0) {
    ShowError(r.message, Edit1);
    return false;
  }
  return true;
}

void TFKreis::ShowPage(int page) {
  if (page == ResultPage) {
    TKreisGivens g;
    const bool ok = CheckFields({{Edit1, &g.r, 'P'},
                                 {Edit2, &g.w, 'P'},
                                 {EDit3, &g.b, 'P'},
                                 {Edit4, &g.s, 'P'},
                                 {Edit5, &g.A, 'P'},
                                 {Edit6, &g.d, 'P'},
                                 {Edit7, &g.h, 'P'}});
    // The givens and their mask are stored even when a field was rejected, so the chart page works
    // from the latest reading and not from an older one.
    givens_ = g;
    int count = 0;
    ausw = KreisMask(g, count);
    if (!ok) return;
    result_ = KreisResultPage(g);
    Show(result_);
  } else if (page == GrafikPage) {
    // The chart shows the givens as last read on the result page.
    result_ = SolveKreis(givens_, ausw);
    // A solution that fails or has no sector empties the chart, so that no figure of an earlier
    // visit stays behind.
    if (Show(result_) && result_.sector) {
      ResetChart();
    } else {
      RChart1->ClearGraf();
      RChart1->ShowGraf();
    }
  }
}

void TFKreis::ResetChart() {
  if (!result_.sector) return;
  ResetKreisChart(*RChart1, result_.k);
  RChart1->ShowGraf();
}

void TFKreis::RedrawChart() {
  if (result_.sector) DrawKreisChart(*RChart1, result_.k);
  RChart1->ShowGraf();
}
