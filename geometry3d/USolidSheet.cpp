/*
 * Builds and runs the worksheets of solids: rows of edits, a sketch rendered to a pixmap and a
 * memo for the results. TSolidSheet creates the controls from a row table and gives derived
 * classes the means to place, paint and read them. TFSolid2 adds the flow for two givens:
 * LayoutForm places the rows and fits the sketch to their height, and ShowPage reads the rows,
 * counts the givens, calls Calculate and fills the memo. Rows count from 1, so index 0 of the row
 * arrays stays unused.
 */
#include "USolidSheet.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

#include "core/calc/UCheck.h"
#include "core/settings/Uinit.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"

namespace {

// The angle in degrees, counter-clockwise on the screen, of the point (px, py) on the ellipse
// with the centre (cx, cy) and the half axes a, b, as the ellipse's own parameter.
double EllipseAngle(double cx, double cy, double a, double b, double px, double py) {
  // Dividing by the half axes maps the ellipse to the unit circle, so a and b must not be zero.
  // The minus sign turns the downward pixel y upward: centre (50, 50), half axes 50 and point (50,
  // 0) give atan2(1, 0), which is 90 degrees.
  return std::atan2(-(py - cy) / b, (px - cx) / a) * 180 / M_PI;
}

Qt::PenStyle PenStyle(TSketchPen pen) {
  switch (pen) {
    case TSketchPen::Dot: return Qt::DotLine;
    case TSketchPen::Dash: return Qt::DashLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

QImage RenderSketch(int side, const TSketch& sketch) {
  // A side below 1 still gives a 1 x 1 image, since QPainter cannot paint on an empty one.
  QImage image(std::max(side, 1), std::max(side, 1), QImage::Format_RGB32);
  image.fill(ToQColor(clBtnFace));
  QPainter p(&image);
  p.setBrush(Qt::NoBrush);
  for (const TSketchItem& item : sketch) {
    p.setPen(QPen(ToQColor(item.color), 1, PenStyle(item.pen)));
    if (item.kind == TSketchKind::Line) {
      p.drawLine(item.x1, item.y1, item.x2, item.y2);
      continue;
    }
    const double l = std::min(item.x1, item.x2), r = std::max(item.x1, item.x2);
    const double t = std::min(item.y1, item.y2), b = std::max(item.y1, item.y2);
    const QRectF box(l, t, r - l, b - t);
    // Boxes under one pixel wide or high are skipped, which also keeps the half axes below from
    // being zero. Lines are drawn before this test, so horizontal and vertical ones are kept.
    if (r - l < 1 || b - t < 1) continue;
    if (item.kind == TSketchKind::Ellipse) {
      p.drawEllipse(box);
      continue;
    }
    const double cx = (l + r) / 2, cy = (t + b) / 2, ha = (r - l) / 2, hb = (b - t) / 2;
    const double start = EllipseAngle(cx, cy, ha, hb, item.sx, item.sy);
    double span = EllipseAngle(cx, cy, ha, hb, item.ex, item.ey) - start;
    // The arc runs counter-clockwise from start to end: 90 to 0 gives -90 and becomes 270. Equal
    // angles give 0 and become the full 360.
    if (span <= 0) span += 360;
    // Qt counts arc angles in sixteenths of a degree, so 90 degrees is passed as 1440.
    p.drawArc(box, qRound(start * 16), qRound(span * 16));
  }
  return image;
}

TSolidSheet::TSolidSheet(QWidget* owner, TTextIndex topic, std::string section, const TSolidRows& rows)
    : TWorksheet(owner, topic, std::move(section)), rows_(rows) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (int k = 1; k <= 7; ++k) {
    // A row without a key keeps null pointers in Edit and EditLbl, so it must not be passed to
    // PlaceRow or fall in the range of ReadRows.
    if (!*rows_.keys[k]) continue;
    EditLbl[k] = new QLabel(Eingabe());
    EditLbl[k]->setObjectName(QStringLiteral("Edit%1Lbl").arg(k));
    Edit[k] = new QLineEdit(Eingabe());
    Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
    BindKey(rows_.keys[k], Edit[k]);
  }
  auto* panel = new QFrame(Eingabe());
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1 = panel;
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
}

int TSolidSheet::SketchSide() const { return Panel1->width(); }

void TSolidSheet::PlaceRow(int k, int top, int labelWidth, const QString& caption) {
  SetLabelEdit(EditLbl[k], Edit[k], ColLeft[1], top, labelWidth, caption);
  if (rows_.colors[k] != clBlack) ApplyFont(EditLbl[k], {CaptionFont.font, ToQColor(rows_.colors[k])});
}

void TSolidSheet::PlaceSketch(int left, int top, int side, const TSketch& sketch) {
  Panel1->setGeometry(left, top, side, side);
  Image1->setGeometry(0, 0, side, side);
  // With a side below 1 the label keeps its earlier pixmap.
  if (side >= 1) Image1->setPixmap(QPixmap::fromImage(RenderSketch(side, sketch)));
}

// Both arrays need rows + 1 elements. A failing row does not end the loop, so the caller gets a
// state for each row.
void TSolidSheet::ReadRows(int rows, Extended* values, int* ok) const {
  for (int k = 1; k <= rows; ++k) EvalCheck(Edit[k]->text().toStdString(), values[k], 'P', ok[k]);
}

TFSolid2::TFSolid2(QWidget* owner, TTextIndex topic, std::string section, const TSolidRows& rows)
    : TSolidSheet(owner, topic, std::move(section), rows) {}

int TFSolid2::LabelWidth() const {
  const QFontMetrics fm(CaptionFont.font);
  int w = 0;
  for (int k = 3; k <= 8; ++k) w = std::max(w, fm.horizontalAdvance(Te(k)));
  return w;
}

// Places all seven rows, so a solid from two givens needs a key for each of them.
void TFSolid2::PlaceRows(int top0, int step) {
  const int w = LabelWidth();
  for (int k = 1; k <= 7; ++k) PlaceRow(k, top0 + (k - 1) * step, w, Te(k + 1));
}

void TFSolid2::LayoutForm() {
  // The stored step lies just below 0.26, so it is 25 at zoom 100.
  const Extended zoom = Zoom;
  PlaceRows(static_cast<int>(zoom * 0.68L), static_cast<int>(zoom * std::nextafter(0.26L, 0.0L)));
  // The side is measured from the edits, from the top of row 1 to the bottom of row 7, so the rows
  // must be placed first.
  const int side = Edit[7]->y() + RowHeight - Edit[1]->y();
  PlaceSketch(2 * ColLeft[1] + LabelWidth() + EditWidth, Edit[1]->y(), side, Sketch(side));
}

void TFSolid2::ShowPage(int page) {
  if (page != 1) return;
  TSolidValues givens{};
  int ok[8] = {};
  ReadRows(7, givens.data(), ok);
  const TGivens g = CountGivens(givens.data(), ok, 7);
  if (const int m = GivensMessage(g, 2)) {
    // Only message 22 concerns one particular row; the others put the focus on row 1.
    ShowError(m, m == 22 ? Edit[g.firstFailed] : Edit[1]);
    return;
  }
  TSolid2Result r;
  // When Trap returns false, the memo is left untouched.
  if (!Trap([&] { r = Calculate(givens); }, 5)) return;
  if (r.message != 0) {
    ShowError(r.message, Edit[1]);
    return;
  }
  ShowLines(Memo, r.lines);
}
