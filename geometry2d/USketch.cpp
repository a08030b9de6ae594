/*
 * Paints a sketch off screen: the constructor opens the painter, the caller draws, and ShowIn
 * closes the painter and hands the picture over.
 */
#include "USketch.h"

#include <QLabel>

#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"

namespace {
QFont PlainCaptionFont() {
  QFont font = CaptionFont.font;
  font.setBold(false);
  font.setItalic(false);
  return font;
}
}  // namespace

TSketch::TSketch(const QWidget* form, int width, int height)
    : picture(width, height), fm(PlainCaptionFont()) {
  picture.fill(ToQColor(clBtnFace));
  p.begin(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(PlainCaptionFont());
  wO = fm.horizontalAdvance(QLatin1Char('O'));
  hO = fm.height();
}

void TSketch::Text(double x, double y, const QString& s) { p.drawText(QPointF(x, y + fm.ascent()), s); }

void TSketch::ShowIn(QLabel* image) {
  // The painter must let go of the picture before the label takes it.
  p.end();
  image->setPixmap(picture);
}
