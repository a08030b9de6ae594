#include "Usetup.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>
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
// What a face matched by fontconfig offers.
struct TFaceMatch {
  QString family;
  bool fixedWidth = false;
  bool greek = false;
};

// fontconfig's best match for the pattern (a family name or "monospace", "sans-serif"), asked
// for monospaced spacing and the Greek letters where the kind needs them.
TFaceMatch MatchFace(const QString& name, TFaceKind kind) {
  TFaceMatch result;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return result;
  const QByteArray family = name.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
  if (kind == TFaceKind::FixedWidth) FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
  FcCharSet* greek = FcCharSetCreate();
  for (FcChar32 c : {0x3B1u, 0x3B2u, 0x3B3u}) FcCharSetAddChar(greek, c);
  if (kind == TFaceKind::Greek) FcPatternAddCharSet(pattern, FC_CHARSET, greek);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult status = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &status)) {
    FcChar8* matched = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
      result.family = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    int spacing = FC_PROPORTIONAL;
    result.fixedWidth = FcPatternGetInteger(match, FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_MONO;
    FcCharSet* chars = nullptr;
    result.greek = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                   FcCharSetIsSubset(greek, chars);
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(greek);
  FcPatternDestroy(pattern);
  return result;
}

bool Serves(const TFaceMatch& m, TFaceKind kind) {
  if (m.family.isEmpty()) return false;
  return kind == TFaceKind::FixedWidth ? m.fixedWidth : kind == TFaceKind::Greek ? m.greek : true;
}
}  // namespace

QString ResolvedFamily(const QString& family, TFaceKind kind) {
  const TFaceMatch named = MatchFace(family, kind);
  if (Serves(named, kind)) return named.family;
  const TFaceMatch generic = MatchFace(kind == TFaceKind::FixedWidth ? QStringLiteral("monospace")
                                                                     : QStringLiteral("sans-serif"), kind);
  if (Serves(generic, kind)) return generic.family;
  return named.family.isEmpty() ? family : named.family;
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
