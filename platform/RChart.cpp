/*
 * Draws a chart model and lets the mouse pan or zoom it. PaintChart serves screen, picture and
 * printer: it fits the ticks to the font first, as the grid depends on their number, then draws
 * the grid and items clipped to the plot area, and the frame and scales over them. In the widget a
 * left press starts a drag, moves carry it on and the release ends it; drag_, dragStart_ and
 * dragLast_ hold its state, which the painting and the cursor also read.
 */
#include "platform/RChart.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/PaintKit.h"

namespace {

// Tick lengths in pixels; the labels are placed beyond the major length, so a longer mark moves
// them outwards.
constexpr int kMajorTick = 5;
constexpr int kMinorTick = 3;

QPen PenOf(const Inks& inks, const RChartItem& item) { return ItemPen(inks.line(item.color), item.width); }

QString LabelText(const std::string& label) {
  QString s = QString::fromStdString(label);
  // Puts the default locale's decimal sign for the point, so 2.5 reads 2,5 in a German locale.
  // Widths must be measured on this text, not on the raw label.
  return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The caller sets the pen. Offsets are in painter units, so a mark keeps its size when the chart
// is zoomed.
void PaintMark(QPainter& p, QPointF c, int type) {
  switch (type) {
    case 10:
      p.drawRect(QRectF(c.x() - 1, c.y() - 1, 2, 2));
      break;
    case 11:  // open start: an arc opening to the right
      // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. This arc
      // runs from 120 to 240 degrees on a circle centred 3 to the right of the point.
      p.drawArc(QRectF(c.x() - 2, c.y() - 5, 10, 10), 120 * 16, 120 * 16);
      break;
    case 12:  // open end: an arc opening to the left
      // The mirror image: from -60 to 60 degrees on a circle centred 3 to the left of the point.
      p.drawArc(QRectF(c.x() - 8, c.y() - 5, 10, 10), -60 * 16, 120 * 16);
      break;
    case 17:
      p.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 3));
      p.drawLine(QPointF(c.x() - 3, c.y() + 3), QPointF(c.x() + 3, c.y() - 3));
      break;
    case 24: {
      p.save();
      // The disc is filled with the pen's colour; save and restore keep this brush from filling
      // the marks that follow.
      p.setBrush(p.pen().color());
      p.drawEllipse(c, 3, 3);
      p.restore();
      break;
    }
    default:
      // Other mark numbers are drawn as a small plus.
      p.drawLine(QPointF(c.x() - 2, c.y()), QPointF(c.x() + 2, c.y()));
      p.drawLine(QPointF(c.x(), c.y() - 2), QPointF(c.x(), c.y() + 2));
      break;
  }
}

void PaintBar(QPainter& p, const RChartModel& chart, const RChartItem& bar, const Inks& inks) {
  double l, t, r, b;
  if (!chart.BarToPlot(bar, l, t, r, b)) return;
  const double depth = std::clamp(bar.depth, 0, 1000);
  const double a = bar.angle * std::numbers::pi / 180;
  // Screen y grows downwards, hence the minus: depth 10 at 45 degrees shifts the back by about 7.1
  // to the right and 7.1 up.
  const QPointF off(depth * std::cos(a), -depth * std::sin(a));
  const QColor face = inks.area(bar.fill);
  p.setPen(PenOf(inks, bar));
  if (depth > 0) {
    const QPointF tl(l, t), tr(r, t), bl(l, b), br(r, b);
    // The top and the side that faces the depth direction, then the front over them.
    p.setBrush(inks.bw ? face : face.lighter(115));
    p.drawPolygon(QPolygonF({tl, tr, tr + off, tl + off}));
    p.setBrush(inks.bw ? face : face.darker(125));
    // Only the side towards the shift can be seen: the right one for a shift to the right or
    // straight up, else the left one.
    if (off.x() >= 0) {
      p.drawPolygon(QPolygonF({tr, br, br + off, tr + off}));
    } else {
      p.drawPolygon(QPolygonF({tl, bl, bl + off, tl + off}));
    }
  }
  // The front comes last and covers the inner parts of the top and side faces.
  p.setBrush(face);
  p.drawRect(QRectF(l, t, r - l, b - t));
  p.setBrush(Qt::NoBrush);
}

void PaintItems(QPainter& p, const RChartModel& chart, const Inks& inks) {
  // The pen position lives across items, in chart coordinates, so a kDrawTo continues from the
  // last kMoveTo or kDrawTo even when other kinds lie between.
  bool havePen = false;
  double penX = 0, penY = 0;
  double pix[4];
  for (const RChartItem& item : chart.Items()) {
    switch (item.kind) {
      case RChartItem::kLine:
        if (chart.ClipToPlot(item.layer, item.x1, item.y1, item.x2, item.y2, pix)) {
          p.setPen(PenOf(inks, item));
          p.drawLine(QPointF(pix[0], pix[1]), QPointF(pix[2], pix[3]));
        }
        break;
      case RChartItem::kMoveTo:
      case RChartItem::kDrawTo:
        // A kDrawTo with no position before it draws nothing and only sets the start. Both ends
        // are converted with the layer of this item.
        if (item.kind == RChartItem::kDrawTo && havePen &&
            chart.ClipToPlot(item.layer, penX, penY, item.x1, item.y1, pix)) {
          p.setPen(PenOf(inks, item));
          p.drawLine(QPointF(pix[0], pix[1]), QPointF(pix[2], pix[3]));
        }
        // The position moves on even when the segment was cut away; otherwise a curve coming back
        // into the plot area would be joined to the wrong point.
        havePen = true;
        penX = item.x1;
        penY = item.y1;
        break;
      case RChartItem::kMark: {
        double px, py;
        if (chart.PointToPlot(item.layer, item.x1, item.y1, px, py)) {
          p.setPen(PenOf(inks, item));
          PaintMark(p, QPointF(px, py), item.mark);
        }
        break;
      }
      case RChartItem::kBar:
        PaintBar(p, chart, item, inks);
        break;
    }
  }
}

// Labelled ticks of an axis whose labels do not overlap on an axis of the given length.
std::vector<RTick> FittingTicks(const RScale& scale, double length, const QFontMetrics& fm,
                                bool horizontal) {
  const int gap = std::max(1, fm.horizontalAdvance(QLatin1Char('0')));
  // A first guess at the room of a label: four digit widths across, or one and a half text heights
  // down.
  const double room = horizontal ? 4 * gap : 1.5 * std::max(1, fm.height());
  // A length of 300 with a gap of 6 gives 300 / 24 = 12.5, so at most 12 labels. The limit is
  // applied before the cast, which keeps huge lengths in the range of int.
  int maxMajor = static_cast<int>(std::clamp(length / room, 2.0, 1000.0));
  std::vector<RTick> ticks = ScaleTicks(scale, maxMajor);
  for (int round = 0; round < 8; ++round) {
    double need = 0;
    int majors = 0;
    for (const RTick& t : ticks) {
      if (!t.major) continue;
      ++majors;
      // The true widths count here: ten labels of 40 with a gap of 6 need 460 pixels, too many for
      // 300, so the next round asks for at most 9.
      need += (horizontal ? fm.horizontalAdvance(LabelText(t.label)) : fm.height()) + gap;
    }
    // Two labels are the least asked for, even if they overlap; the limit of eight rounds bounds
    // the work.
    if (need <= length || maxMajor <= 2) break;
    maxMajor = std::max(2, majors - 1);
    ticks = ScaleTicks(scale, maxMajor);
  }
  return ticks;
}

void PaintGrid(QPainter& p, const RChartModel& chart, const Inks& inks, const RPlotRect& r,
               const std::vector<RTick>& xTicks, const std::vector<RTick>& yTicks) {
  if (chart.GridStyle == gsNone) return;
  // GridPositions is told how many labelled ticks the axis really got after fitting, not the
  // number first asked for.
  auto majors = [](const std::vector<RTick>& ticks) {
    return static_cast<int>(std::count_if(ticks.begin(), ticks.end(), [](const RTick& t) { return t.major; }));
  };
  const RScale& sx = chart.Scale1X();
  const RScale& sy = chart.Scale1Y();
  std::vector<double> px, py;
  for (double v : GridPositions(sx, chart.GridDx, r.width(), majors(xTicks)))
    px.push_back(static_cast<double>(r.left + sx.ToUnit(v) * r.width()));
  // The unit value 0 lies at the bottom edge, so y is taken off from there.
  for (double v : GridPositions(sy, chart.GridDy, r.height(), majors(yTicks)))
    py.push_back(static_cast<double>(r.bottom - sy.ToUnit(v) * r.height()));
  QPen pen(inks.line(chart.GridColor), 1);
  // The style gsDotLines is drawn with Qt's dash pattern; the remaining line style keeps a solid
  // pen.
  if (chart.GridStyle == gsDotLines) pen.setStyle(Qt::DashLine);
  p.setPen(pen);
  // Points stand only where a vertical and a horizontal grid position cross.
  if (chart.GridStyle == gsPoints) {
    for (double x : px)
      for (double y : py) p.drawPoint(QPointF(x, y));
    return;
  }
  for (double x : px) p.drawLine(QPointF(x, r.top), QPointF(x, r.bottom));
  for (double y : py) p.drawLine(QPointF(r.left, y), QPointF(r.right, y));
}

// The layer whose y axis is labelled on the right, or 0.
int RightLayer(const RChartModel& chart) {
  const int layer = chart.RightScaleLayer;
  // The value 0 stands for no right axis. A number out of range or a layer without a valid y scale
  // ends there too, so it is never looked up further.
  return layer >= 2 && layer <= RChartModel::kLayers && chart.Layer(layer).Y.Valid() ? layer : 0;
}

void PaintScales(QPainter& p, const RChartModel& chart, const Inks& inks, const RPlotRect& r,
                 const QFontMetrics& fm, const std::vector<RTick>& xTicks,
                 const std::vector<RTick>& yTicks, const std::vector<RTick>& rightTicks) {
  const RScale& sx = chart.Scale1X();
  const RScale& sy = chart.Scale1Y();
  const QPen tickPen(inks.line(chart.ChartFrameColor), 1);
  const QColor text = inks.line(chart.FontColor);
  for (const RTick& t : xTicks) {
    const double x = static_cast<double>(r.left + sx.ToUnit(t.value) * r.width());
    const int len = t.major ? kMajorTick : kMinorTick;
    p.setPen(tickPen);
    p.drawLine(QPointF(x, r.bottom), QPointF(x, r.bottom + len));
    // Minor ticks get a mark but no label.
    if (!t.major) continue;
    const QString label = LabelText(t.label);
    // Two pixels to spare keep rounding from cutting the text. A label of width 30 at x = 100
    // fills 85 to 115.
    const double w = fm.horizontalAdvance(label) + 2;
    p.setPen(text);
    p.drawText(QRectF(x - w / 2, r.bottom + kMajorTick + 2, w, fm.height()),
               Qt::AlignHCenter | Qt::AlignTop, label);
  }
  for (const RTick& t : yTicks) {
    const double y = static_cast<double>(r.bottom - sy.ToUnit(t.value) * r.height());
    const int len = t.major ? kMajorTick : kMinorTick;
    p.setPen(tickPen);
    p.drawLine(QPointF(r.left - len, y), QPointF(r.left, y));
    if (!t.major) continue;
    const QString label = LabelText(t.label);
    const double w = fm.horizontalAdvance(label) + 2;
    p.setPen(text);
    // The box ends 3 pixels left of the major tick's tip and the text is aligned to that end, so
    // labels of different length line up at the axis.
    p.drawText(QRectF(r.left - kMajorTick - 3 - w, y - fm.height() / 2.0, w, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, label);
  }
  // The list is empty when RightLayer gives 0, so this return also keeps 0 from being used as a
  // layer number below.
  if (rightTicks.empty()) return;
  const RScale& sr = chart.Layer(RightLayer(chart)).Y;
  // Marks and labels on the right share one colour, unlike the other axes, which take the frame
  // colour and the font colour.
  const QColor ink = inks.line(chart.RightScaleColor);
  for (const RTick& t : rightTicks) {
    const double y = static_cast<double>(r.bottom - sr.ToUnit(t.value) * r.height());
    p.setPen(ink);
    p.drawLine(QPointF(r.right, y), QPointF(r.right + (t.major ? kMajorTick : kMinorTick), y));
    if (!t.major) continue;
    const QString label = LabelText(t.label);
    p.drawText(QRectF(r.right + kMajorTick + 3, y - fm.height() / 2.0, fm.horizontalAdvance(label) + 2, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, label);
  }
}

}  // namespace

void PaintChart(QPainter& painter, const RChartModel& chart, const QFont& font, bool blackWhite) {
  const Inks inks{blackWhite};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, !blackWhite);
  painter.fillRect(QRect(0, 0, chart.Width(), chart.Height()), inks.area(chart.WindColor));
  // Without a plot area only the background is painted, and no scale is asked for ticks.
  if (chart.HasPlotArea()) {
    QFont f = font;
    if (blackWhite) f.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(f);
    // Measured on the painter's device, as the labels are drawn there.
    const QFontMetrics fm(f, painter.device());
    const RPlotRect r = chart.PlotRect();
    // Pixels LRim .. Width - RRim and TRim .. Height - BRim belong to the plot area.
    const QRectF plotPixels(r.left, r.top, r.width() + 1, r.height() + 1);
    painter.fillRect(plotPixels, inks.area(chart.ChartColor));
    const std::vector<RTick> xTicks = FittingTicks(chart.Scale1X(), r.width(), fm, true);
    const std::vector<RTick> yTicks = FittingTicks(chart.Scale1Y(), r.height(), fm, false);
    const int right = RightLayer(chart);
    const std::vector<RTick> rightTicks =
        right ? FittingTicks(chart.Layer(right).Y, r.height(), fm, false) : std::vector<RTick>();

    // The clip also cuts what reaches past the edge from a point inside, such as marks, thick
    // lines and the depth of bars.
    painter.setClipRect(plotPixels);
    PaintGrid(painter, chart, inks, r, xTicks, yTicks);
    PaintItems(painter, chart, inks);
    // Tick marks and labels lie outside the plot area and would vanish if the clip stayed on.
    painter.setClipping(false);

    painter.setPen(QPen(inks.line(chart.ChartFrameColor), 1));
    painter.setBrush(Qt::NoBrush);
    // Drawn after the items, so that curves touching the border do not break the frame.
    painter.drawRect(QRectF(r.left, r.top, r.width(), r.height()));
    PaintScales(painter, chart, inks, r, fm, xTicks, yTicks, rightTicks);
  }
  painter.restore();
}

RChart::RChart(QWidget* parent) : QWidget(parent) {
  QFont f = font();
  // A size in pixels passes through ChartFont unchanged, so the labels do not depend on the
  // screen's resolution setting.
  f.setPixelSize(11);
  setFont(f);
  // Move events then arrive only while a button is held down.
  setMouseTracking(false);
}

void RChart::ShowGraf() { update(); }

// There is no partial drawing: this schedules the same full repaint as ShowGraf.
void RChart::ShowGrafNewOnly() { update(); }

QFont RChart::ChartFont() const { return ScreenPixelFont(*this); }

QImage RChart::ToImage(bool blackWhite) const {
  // At least one pixel each way, because a painter cannot start on an empty image.
  QImage image(std::max(Width(), 1), std::max(Height(), 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintChart(p, *this, ChartFont(), blackWhite);
  return image;
}

void RChart::CopyToClipboard(bool blackWhite) const {
  QApplication::clipboard()->setImage(ToImage(blackWhite));
}

void RChart::CopyToOpenPrinter(QPainter& painter, int& x, int& y, double scaleF, bool blackWhite) const {
  // The painter stays open and x and y move on by the printed size, so the caller can place more
  // on the page.
  PaintScaledAt(painter, *this, x, y, scaleF, [&](QPainter& p) { PaintChart(p, *this, ChartFont(), blackWhite); });
}

void RChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintChart(p, *this, ChartFont(), false);
  // The zoom frame is painted here and not in PaintChart, so it never gets into a picture or a
  // print.
  if (drag_ == Drag::Zoom) {
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
    // Normalized, since the drag may go up or to the left of its start.
    p.drawRect(QRect(dragStart_, dragLast_).normalized());
  }
}

void RChart::mousePressEvent(QMouseEvent* event) {
  // Other buttons and modes go to the base class and leave drag_ as it is.
  if (event->button() != Qt::LeftButton || (MouseAction != maPan && MouseAction != maZoomDrag)) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Both points start at the press, so the first pan step is measured from there.
  dragStart_ = dragLast_ = event->position().toPoint();
  // The kind of drag is fixed at the press; a later change of MouseAction does not turn a running
  // pan into a zoom.
  drag_ = MouseAction == maPan ? Drag::Pan : Drag::Zoom;
  UpdateCursor();
  event->accept();
}

void RChart::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (drag_ == Drag::Pan) {
    // Only the step since the last event is panned: a pointer going from 100 to 104 to 107 pans by
    // 4, then by 3. Measuring from dragStart_ would count the earlier steps again.
    PanPixels(pos.x() - dragLast_.x(), pos.y() - dragLast_.y());
    update();
  } else if (drag_ == Drag::Zoom) {
    // The repaint is only scheduled, so it finds the new dragLast_ set below.
    update();
  }
  dragLast_ = pos;
  QWidget::mouseMoveEvent(event);
}

void RChart::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && drag_ != Drag::None) {
    if (drag_ == Drag::Pan) {
      // Adds the movement since the last move event, if there was any.
      PanPixels(pos.x() - dragLast_.x(), pos.y() - dragLast_.y());
    } else {
      // The area goes from the press to the release point, with the corners in the order of the
      // drag, not sorted.
      ZoomToPixels(dragStart_.x(), dragStart_.y(), pos.x(), pos.y());
    }
    // Must come before UpdateCursor, which would otherwise keep the closed hand.
    drag_ = Drag::None;
    UpdateCursor();
    update();
  }
  // Sent for any button, with or without a drag, and after the view has changed, so a receiver
  // already reads the new ranges.
  emit mouseReleased(event->button(), pos);
}

void RChart::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this event in place of the second press; with the drag cleared, the release that
  // follows neither pans nor zooms.
  drag_ = Drag::None;
  emit doubleClicked();
  event->accept();
}

void RChart::enterEvent(QEnterEvent* event) {
  // Takes up a MouseAction or MouseCursorFixed that was changed while the pointer was elsewhere.
  UpdateCursor();
  QWidget::enterEvent(event);
}

void RChart::UpdateCursor() {
  if (MouseCursorFixed || MouseAction == maNone) {
    // The widget then shows the cursor of its parent again.
    unsetCursor();
  } else if (MouseAction == maPan) {
    // The hand is closed only while a pan runs, so this must be called after each change of drag_
    // that should show.
    setCursor(drag_ == Drag::Pan ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
  } else {
    setCursor(Qt::CrossCursor);
  }
}
