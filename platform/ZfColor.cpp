#include "platform/ZfColor.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor c) {
  if (IsSystemColor(c)) {
    const QPalette pal = QGuiApplication::palette();
    switch (c) {
      case clWindow:
        return pal.color(QPalette::Base);
      case clBtnFace:
      default:
        return pal.color(QPalette::Button);
    }
  }
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}
