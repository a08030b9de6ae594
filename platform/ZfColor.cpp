#include "platform/ZfColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace {
double Luminance(const QColor& c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = c.toRgb();
  return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

// The colour of hue, saturation and lightness (0 to 1) as 8-bit sRGB.
QColor FromHsl(float hue, float saturation, float lightness, int alpha) {
  return QColor::fromHslF(hue, saturation, lightness, alpha / 255.0f).toRgb();
}
}  // namespace

bool IsDark(const QColor& background) {
  return ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background);
}

QColor ToQColor(TColor c) {
  if (IsSystemColor(c)) {
    const QPalette pal = QGuiApplication::palette();
    const bool window = c == clWindow;
    const QColor face = pal.color(window ? QPalette::Base : QPalette::Button);
    if (!IsDark(face)) return face;
    return window ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0);
  }
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColor(const QColor& design, const QColor& background) {
  if (ContrastRatio(design, background) >= kReadableContrast) return design;
  const QColor hsl = design.toHsl();
  const float hue = std::max(0.0f, hsl.hslHueF());  // -1 for greys: any hue does
  const float saturation = hsl.hslSaturationF();
  // Lighter shades (on a dark background) or darker ones (on a light background) move the
  // contrast steadily: between the colour's own lightness (short of the contrast) and white or
  // black (reaching it) the contrast crosses it once, found by bisection.
  float reached = IsDark(background) ? 1.0f : 0.0f;
  float missed = hsl.lightnessF();
  const QColor end = FromHsl(hue, saturation, reached, design.alpha());
  if (ContrastRatio(end, background) < kReadableContrast) return end;
  for (int i = 0; i < 24; ++i) {
    const float mid = (reached + missed) / 2;
    if (ContrastRatio(FromHsl(hue, saturation, mid, design.alpha()), background) >= kReadableContrast)
      reached = mid;
    else
      missed = mid;
  }
  return FromHsl(hue, saturation, reached, design.alpha());
}
