#include "platform/ZfColor.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTabWidget>
#include <cmath>
#include <vector>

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

QColor ReadableColor(const QColor& design, std::initializer_list<QColor> backgrounds) {
  // Backgrounds of one kind move the colour the same way: a shade that reaches the contrast on
  // one keeps it on those it was already readable on.
  QColor shown = design;
  for (const QColor& back : backgrounds) shown = ReadableColor(shown, back);
  return shown;
}

namespace {

// What lies between a widget and the fill below it, outermost first.
struct TSurfaceLevel {
  const QWidget* widget;
  bool tab;  // a tab widget's pane, else a group box's frame
};

// The palette colours a style draws panes and frames with.
constexpr QPalette::ColorRole kFaceRoles[] = {QPalette::Window, QPalette::Button, QPalette::Base,
                                              QPalette::Light, QPalette::Midlight, QPalette::Mid,
                                              QPalette::Dark,  QPalette::Shadow};

QString LevelKey(const QWidget* w) {
  QString key = QString::fromLatin1(w->style()->metaObject()->className()) + w->style()->name();
  for (QPalette::ColorRole role : kFaceRoles) key += QString::number(w->palette().color(role).rgba(), 16) + u',';
  return key;
}

// The colour at the middle of the innermost level, drawn by the levels' own style and palettes
// over the fill, in a stand-in of the nesting that is never shown.
QColor DrawnSurface(const QColor& fill, const QPalette& fillPalette, const std::vector<TSurfaceLevel>& levels) {
  QWidget top;
  top.setAttribute(Qt::WA_DontShowOnScreen);
  top.setAutoFillBackground(true);
  top.setPalette(fillPalette);
  top.resize(480, 480);
  QWidget* parent = &top;
  QWidget* innermost = &top;
  int size = 440;
  for (const TSurfaceLevel& level : levels) {
    QWidget* w = nullptr;
    QWidget* inside = nullptr;
    if (level.tab) {
      auto* tabs = new QTabWidget(parent);
      inside = new QWidget;
      tabs->addTab(inside, QStringLiteral("x"));
      w = tabs;
    } else {
      const auto* real = static_cast<const QGroupBox*>(level.widget);
      auto* box = new QGroupBox(real->title().isEmpty() ? QString() : QStringLiteral("x"), parent);
      box->setFlat(real->isFlat());
      w = inside = box;
    }
    w->setStyle(level.widget->style());
    w->setPalette(level.widget->palette());
    w->setGeometry(16, 16, size, size);
    w->show();  // shown with the stand-in, which never is
    size -= 60;
    parent = inside;
    innermost = inside;
  }
  QImage image(top.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  top.render(&image);  // lays the stand-in out first
  const QPoint middle = innermost->mapTo(&top, innermost->rect().center());
  return image.pixelColor(middle.x(), middle.y());
}

}  // namespace

QColor SurfaceColor(const QWidget* w) {
  if (!w) return QApplication::palette().color(QPalette::Window);
  std::vector<TSurfaceLevel> levels;
  const QWidget* filled = w;
  for (const QWidget* x = w; x; x = x->parentWidget()) {
    if (const auto* box = qobject_cast<const QGroupBox*>(x); box && !box->isFlat())
      levels.insert(levels.begin(), {x, false});
    else if (qobject_cast<const QTabWidget*>(x))
      levels.insert(levels.begin(), {x, true});
    filled = x;
    if (x->isWindow() || x->autoFillBackground()) break;
  }
  const QColor fill = filled->palette().color(filled->backgroundRole());
  if (levels.empty()) return fill;
  QString key = QString::number(fill.rgba(), 16);
  for (const TSurfaceLevel& level : levels) key += (level.tab ? u'T' : u'G') + LevelKey(level.widget);
  static QHash<QString, QColor> measured;
  if (const auto found = measured.constFind(key); found != measured.cend()) return *found;
  const QColor surface = DrawnSurface(fill, filled->palette(), levels);
  measured.insert(key, surface);
  return surface;
}

QColor TextBackground(const QWidget* w) {
  if (!w) return SurfaceColor(nullptr);
  if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  return SurfaceColor(w->parentWidget());
}
