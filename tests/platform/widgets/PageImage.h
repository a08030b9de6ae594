// A stand-in for a printer page in the widget tests.
#pragma once

#include <QImage>
#include <QWidget>

// A white page image whose resolution is `factor` times the widget's screen resolution.
inline QImage PageImage(const QWidget& widget, int width, int height, double factor) {
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  const double dpm = widget.logicalDpiX() / 0.0254 * factor;
  page.setDotsPerMeterX(qRound(dpm));
  page.setDotsPerMeterY(qRound(dpm));
  return page;
}

// The number of pixels in which two pictures of one size differ.
inline int PixelDifferences(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}
