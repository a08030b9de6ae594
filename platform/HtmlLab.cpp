/*
 * Cuts a caption into runs, each with the sup and sub levels around it, and draws them left to
 * right on one line. SetCaption parses once and keeps the runs; TextWidth, sizeHint and paintEvent
 * work from them. Measuring and drawing both take a run's font from RunFont, so the width used for
 * alignment matches the text drawn.
 */
#include "platform/HtmlLab.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Font of a nesting depth: each level 70 % of the one around it, at least 5 pixels.
QFont RunFont(const QFont& base, int depth) {
  QFont f = base;
  if (depth == 0) return f;
  // Depth 2 gives a factor of 0.49, so 20 pixels become 9.8, rounded to 10.
  const double scale = std::pow(0.7, depth);
  // A font set in points reports a pixel size of -1, so it is scaled in points instead.
  if (f.pixelSize() > 0) {
    f.setPixelSize(std::max(5, static_cast<int>(std::lround(f.pixelSize() * scale))));
  } else {
    f.setPointSizeF(std::max(4.0, f.pointSizeF() * scale));
  }
  return f;
}

// Offset of a run's baseline from the line's baseline (negative is up): a raised level sits
// at 45 % of the ascent of the text around it, a lowered one 25 % of it below.
double BaselineShift(const std::vector<int>& levels, const QFont& base, QPaintDevice* device) {
  double shift = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    // The ascent is that of the text around level i, not of the raised text: with ascents of 10
    // and 7, two nested raises give -4.5 - 3.15 = -7.65.
    const double ascent = QFontMetricsF(RunFont(base, static_cast<int>(i)), device).ascent();
    shift += levels[i] > 0 ? -0.45 * ascent : 0.25 * ascent;
  }
  return shift;
}

bool TagAt(const QString& s, int i, const QString& tag) {
  // Near the end of the text mid returns a shorter string, which simply does not match.
  return s.mid(i, tag.size()).compare(tag, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::vector<HtmlRun> ParseHtmlRuns(const QString& caption) {
  std::vector<HtmlRun> runs;
  std::vector<int> open;  // +1 for <sup>, -1 for <sub>, innermost last
  QString text;
  // Must run before open changes, because the run takes the nesting in force while its text was
  // collected.
  auto flush = [&]() {
    if (text.isEmpty()) return;
    runs.push_back({text, open});
    text.clear();
  };
  static const struct {
    const char* tag;
    int kind;
    bool opens;
  } kTags[] = {{"<sup>", 1, true}, {"<sub>", -1, true}, {"</sup>", 1, false}, {"</sub>", -1, false}};
  for (int i = 0; i < caption.size();) {
    bool matched = false;
    if (caption[i] == QLatin1Char('<')) {
      for (const auto& t : kTags) {
        const QString tag = QString::fromLatin1(t.tag);
        if (!TagAt(caption, i, tag)) continue;
        // Only the innermost open tag can be closed; otherwise matched stays false and the
        // characters are shown one by one.
        if (!t.opens && (open.empty() || open.back() != t.kind)) break;  // unmatched: literal
        flush();
        if (t.opens) {
          open.push_back(t.kind);
        } else {
          open.pop_back();
        }
        i += tag.size();
        matched = true;
        break;
      }
    }
    if (!matched) text += caption[i++];
  }
  // A tag never closed keeps its effect up to the end of the caption.
  flush();
  return runs;
}

double PaintHtmlRuns(QPainter& painter, const std::vector<HtmlRun>& runs, const QFont& font,
                     double x, double baseline) {
  const double x0 = x;
  for (const HtmlRun& run : runs) {
    const QFont f = RunFont(font, static_cast<int>(run.nesting.size()));
    const double y = baseline + BaselineShift(run.nesting, font, painter.device());
    painter.setFont(f);
    painter.drawText(QPointF(x, y), run.text);
    x += QFontMetricsF(f, painter.device()).horizontalAdvance(run.text);
  }
  painter.setFont(font);
  return x - x0;
}

HtmlLab::HtmlLab(QWidget* parent) : QWidget(parent) {}

void HtmlLab::SetCaption(const QString& caption) {
  caption_ = caption;
  runs_ = ParseHtmlRuns(caption);
  updateGeometry();
  update();
}

void HtmlLab::SetAlignment(Qt::Alignment alignment) {
  alignment_ = alignment & Qt::AlignHorizontal_Mask;
  update();
}

void HtmlLab::SetPosY(int posY) {
  posY_ = posY;
  update();
}

double HtmlLab::TextWidth() const {
  double w = 0;
  for (const HtmlRun& run : runs_) w += QFontMetricsF(RunFont(font(), static_cast<int>(run.nesting.size()))).horizontalAdvance(run.text);
  return w;
}

QSize HtmlLab::sizeHint() const {
  const QFontMetricsF fm(font());
  return QSize(static_cast<int>(std::ceil(TextWidth())) + 2, static_cast<int>(std::ceil(fm.height() * 1.5)));
}

void HtmlLab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  const QFontMetricsF fm(font());
  const double w = TextWidth();
  double x = 0;
  // A line wider than the label gives a negative x and is cut on both sides.
  if (alignment_ & Qt::AlignHCenter) x = (width() - w) / 2;
  if (alignment_ & Qt::AlignRight) x = width() - w;
  // With a height of 30, a font height of 20 and an ascent of 16 the baseline lies at 5 + 16 = 21.
  const double baseline = posY_ >= 0 ? posY_ : (height() - fm.height()) / 2 + fm.ascent();
  PaintHtmlRuns(p, runs_, font(), x, baseline);
}
