#include "Usetup.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "platform/ZfColor.h"

TSharedFont CaptionFont, CommentFont, GreekFont, ResultFont, OptionFont, MessageFont;

int RowHeight = 20;
int EditWidth = EditWidthBase;
int GridColWidth = 100;
int SmallSize = 24;
int RowTop[8] = {0, 16, 40, 64, 88, 112, 136, 160};
int ColLeft[8] = {0, 16, 76, 136, 196, 256, 316, 376};
int HalfRow = 12;
int FontSize = 8;
int FontSizeLarge = 10;

QMainWindow* MainForm = nullptr;

void RefreshForm(QWidget* form) {
  if (!form) return;
  if (!QMetaObject::invokeMethod(form, "relayout", Qt::DirectConnection)) form->update();
}

int Zoomed(int v) { return v * Zoom / 100; }

namespace {
// The faces tried after the font's own face and the desktop's own choice, in this order: common
// Unicode faces with the Latin and Greek letters.
const char* const kUnicodeFaces[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};
const char* const kUnicodeMonoFaces[] = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono"};

// The characters whose advances must agree in a fixed-width face: the printable ASCII range and
// the other letters and signs of the result lines.
QString PitchSample() {
  QString s;
  for (char16_t c = 0x20; c < 0x7F; ++c) s += QChar(c);
  return s + QStringLiteral("äöüÄÖÜß°²³·");
}

// The family Qt draws for a font of that family name (after the desktop's substitutions).
QString DrawnFamily(const QString& family, QFont::StyleHint hint = QFont::AnyStyle) {
  QFont f(family);
  f.setStyleHint(hint);
  return QFontInfo(f).family();
}

// Whether Qt draws text of the kind with the family itself, bold and regular, at the shared
// fonts' base size: the family is used as it stands (no substitute), a fixed-width face gives
// every character of the sample the same advance, and a Greek face maps the Greek letters α to ω
// to glyphs of its own.
bool Serves(const QString& family, TFaceKind kind) {
  if (family.isEmpty()) return false;
  for (bool bold : {true, false}) {
    QFont f(family);
    f.setPointSize(10);
    f.setBold(bold);
    if (QFontInfo(f).family().compare(family, Qt::CaseInsensitive) != 0) return false;
    if (kind == TFaceKind::FixedWidth) {
      const QFontMetricsF metrics(f);
      const QString sample = PitchSample();
      const qreal advance = metrics.horizontalAdvance(sample.front());
      if (advance <= 0) return false;
      for (QChar c : sample)
        if (metrics.horizontalAdvance(c) != advance) return false;
    } else if (kind == TFaceKind::Greek) {
      const QRawFont face = QRawFont::fromFont(f);
      if (!face.isValid() || face.familyName().compare(family, Qt::CaseInsensitive) != 0) return false;
      for (char32_t c = U'α'; c <= U'ω'; ++c)
        if (!face.supportsCharacter(c)) return false;
    }
  }
  return true;
}
}  // namespace

QString ResolvedFamily(const QString& family, TFaceKind kind) {
  const bool fixed = kind == TFaceKind::FixedWidth;
  QStringList candidates{DrawnFamily(family)};
  if (fixed) {
    candidates << DrawnFamily(QStringLiteral("monospace"), QFont::Monospace)
               << QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    for (const char* face : kUnicodeMonoFaces) candidates << QString::fromLatin1(face);
  } else {
    candidates << DrawnFamily(QStringLiteral("sans-serif"), QFont::SansSerif)
               << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const char* face : kUnicodeFaces) candidates << QString::fromLatin1(face);
  }
  for (const QString& c : candidates)
    if (Serves(c, kind)) return c;
  // Any face of the machine that serves, before the family Qt would draw anyway.
  for (const QString& c : QFontDatabase::families())
    if (Serves(c, kind)) return c;
  return candidates.front().isEmpty() ? family : candidates.front();
}

namespace {
void SetFont(TSharedFont& f, const char* family, int size, TColor color, TFaceKind kind = TFaceKind::Text) {
  f.font = QFont(ResolvedFamily(QString::fromLatin1(family), kind));
  if (kind == TFaceKind::FixedWidth) f.font.setFixedPitch(true);
  f.font.setPointSize(size);
  f.font.setBold(true);
  f.color = ToQColor(color);
}
}  // namespace

void SetSharedFonts() {
  SetFont(CaptionFont, "Arial", 8, clBlack);
  SetFont(CommentFont, "Arial", 10, clNavy);
  SetFont(GreekFont, "Symbol", 10, clBlack, TFaceKind::Greek);
  SetFont(ResultFont, "Courier New", 10, clBlack, TFaceKind::FixedWidth);
  SetFont(OptionFont, "Arial", 8, clGreen);
  SetFont(MessageFont, "Arial", 10, clRed);
}

void FitFontSize() {
  const int limit = Zoom * 60 / 100;
  FontSize = std::max(1, 8 * Zoom / 100);
  QFont f = CaptionFont.font;
  // The width is measured as the main window would draw the text; the loop ends at size 1.
  for (;;) {
    f.setPointSize(FontSize);
    const int width = MainForm ? QFontMetrics(f, MainForm).horizontalAdvance(QStringLiteral("Abbruch"))
                               : QFontMetrics(f).horizontalAdvance(QStringLiteral("Abbruch"));
    if (width <= limit || FontSize <= 1) break;
    --FontSize;
  }
  if (MainForm) MainForm->setFont(f);
  if (UseBigFont) FontSize = FontSize * 9 / 10;
  FontSize = std::max(1, FontSize);
  FontSizeLarge = FontSize * 5 / 4;
  for (TSharedFont* s : {&CaptionFont, &CommentFont, &GreekFont, &OptionFont})
    s->font.setPointSize(FontSize);
  ResultFont.font.setPointSize(FontSizeLarge);
  MessageFont.font.setPointSize(FontSizeLarge);
}

TWindowBounds MainWindowBounds(int screenWidth, int screenHeight, int zoom) {
  TWindowBounds b{};
  b.width = 800 * zoom / 100;
  b.height = 600 * zoom / 100;
  b.left = std::max(0, (screenWidth - b.width) / 2);
  b.top = std::max(0, (static_cast<int>(screenHeight * 0.95) - b.height) / 2);
  return b;
}

void ApplyZoomLayout() {
  if (MainForm) {
    if (StartMaximized) {
      MainForm->setWindowState(MainForm->windowState() | Qt::WindowMaximized);
    } else {
      MainForm->setWindowState(MainForm->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
      const QScreen* screen = MainForm->screen() ? MainForm->screen() : QGuiApplication::primaryScreen();
      const QSize s = screen ? screen->geometry().size() : QSize(0, 0);
      const TWindowBounds b = MainWindowBounds(s.width(), s.height(), Zoom);
      MainForm->setGeometry(b.left, b.top, b.width, b.height);
    }
  }
  RowHeight = Zoomed(20);
  EditWidth = Zoomed(EditWidthBase);
  GridColWidth = Zoomed(100);
  SmallSize = Zoomed(24);
  FitFontSize();
  for (int i = 1; i <= 7; ++i) {
    RowTop[i] = Zoomed(16 + 24 * (i - 1));
    ColLeft[i] = Zoomed(16 + 60 * (i - 1));
  }
  HalfRow = (RowTop[2] - RowTop[1]) / 2;
  if (UseMDI && MainForm) {
    if (auto* area = qobject_cast<QMdiArea*>(MainForm->centralWidget())) {
      const auto windows = area->subWindowList();
      for (auto it = windows.rbegin(); it != windows.rend(); ++it) RefreshForm((*it)->widget());
      area->cascadeSubWindows();
    }
  }
}
