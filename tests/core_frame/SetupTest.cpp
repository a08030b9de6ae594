// Zoom, layout metrics, shared fonts and the main window's place.
#include <QMainWindow>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtTest>

#include "core/settings/Uinit.h"
#include "core/frame/Usetup.h"

namespace {
// Every digit, letter and sign of the result lines has the same advance.
bool FixedPitch(const QFont& font) {
  const QFontMetricsF m(font);
  const QString sample = QStringLiteral("0123456789 iWm.,:;|()+-=*/^_ABCXYZabcxyzäöüß");
  for (QChar c : sample)
    if (m.horizontalAdvance(c) != m.horizontalAdvance(QLatin1Char('0'))) return false;
  return true;
}

// The face Qt draws the font with maps α to ω to glyphs of its own.
bool DrawsGreek(const QFont& font) {
  const QRawFont face = QRawFont::fromFont(font);
  if (!face.isValid() || face.familyName() != QFontInfo(font).family()) return false;
  for (char32_t c = U'α'; c <= U'ω'; ++c)
    if (!face.supportsCharacter(c)) return false;
  return true;
}
}  // namespace

class SetupTest : public QObject {
  Q_OBJECT

  int savedZoom = 100;
  bool savedBigFont = false;

 private slots:
  void init() {
    savedZoom = Zoom;
    savedBigFont = UseBigFont;
    SetSharedFonts();
  }
  void cleanup() {
    Zoom = savedZoom;
    UseBigFont = savedBigFont;
    SetSharedFonts();
    ApplyZoomLayout();
  }

  void metrics_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("bigFont");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("fontSizeLarge");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("editWidth");
    QTest::addColumn<int>("rowTop1");
    QTest::addColumn<int>("rowTop2");
    QTest::addColumn<int>("rowTop7");
    QTest::addColumn<int>("colLeft7");
    QTest::addColumn<int>("halfRow");
    QTest::addColumn<int>("zoomed72");
    //                        zoom  big    fs  fsl  rh  ew   rt1 rt2 rt7  cl7  half z72
    QTest::newRow("100") << 100 << false << 8 << 10 << 20 << 120 << 16 << 40 << 160 << 376 << 12 << 72;
    QTest::newRow("100 big") << 100 << true << 7 << 8 << 20 << 120 << 16 << 40 << 160 << 376 << 12 << 72;
    QTest::newRow("80") << 80 << false << 6 << 7 << 16 << 96 << 12 << 32 << 128 << 300 << 10 << 57;
    QTest::newRow("150") << 150 << false << 12 << 15 << 30 << 180 << 24 << 60 << 240 << 564 << 18 << 108;
  }
  void metrics() {
    QFETCH(int, zoom);
    QFETCH(bool, bigFont);
    Zoom = zoom;
    UseBigFont = bigFont;
    ApplyZoomLayout();
    QTEST(FontSize, "fontSize");
    QTEST(FontSizeLarge, "fontSizeLarge");
    QTEST(RowHeight, "rowHeight");
    QTEST(EditWidth, "editWidth");
    QTEST(RowTop[1], "rowTop1");
    QTEST(RowTop[2], "rowTop2");
    QTEST(RowTop[7], "rowTop7");
    QTEST(ColLeft[7], "colLeft7");
    QTEST(HalfRow, "halfRow");
    QTEST(Zoomed(72), "zoomed72");
    // The shared fonts follow the fitted sizes.
    QCOMPARE(CaptionFont.font.pointSize(), FontSize);
    QCOMPARE(GreekFont.font.pointSize(), FontSize);
    QCOMPARE(ResultFont.font.pointSize(), FontSizeLarge);
    QCOMPARE(MessageFont.font.pointSize(), FontSizeLarge);
  }

  // A zoom so small that "Abbruch" never fits still ends, at the smallest size.
  void fitEndsAtTinyZoom() {
    Zoom = 1;
    ApplyZoomLayout();
    QVERIFY(FontSize >= 1);
    QVERIFY(FontSizeLarge >= 1);
  }

  void sharedFontsDesign() {
    SetSharedFonts();
    QCOMPARE(CommentFont.font.pointSize(), 10);
    QVERIFY(CommentFont.font.bold());
    QCOMPARE(CommentFont.color, QColor(0, 0, 0x80));   // navy
    QCOMPARE(OptionFont.color, QColor(0, 0x80, 0));    // green
    QCOMPARE(MessageFont.color, QColor(0xFF, 0, 0));   // red
    // The shared fonts' faces resolve to families Qt draws as they stand: the result font a fixed-width
    // one, the Greek font one with the Greek letters (bold, and regular as the sketches draw it).
    QCOMPARE(ResultFont.font.family(), ResolvedFamily(QStringLiteral("Courier New"), TFaceKind::FixedWidth));
    QVERIFY(FixedPitch(ResultFont.font));
    QCOMPARE(QFontInfo(ResultFont.font).family(), ResultFont.font.family());
    QCOMPARE(QFontInfo(CaptionFont.font).family(), CaptionFont.font.family());
    QFont greek = GreekFont.font;
    for (bool bold : {true, false}) {
      greek.setBold(bold);
      QVERIFY(DrawsGreek(greek));
    }
  }

  // Every face resolves to one that Qt draws as it stands and that serves its kind: a missing
  // family, the shared fonts' faces, the common Unicode faces, and symbol faces that may claim Greek
  // letters without glyphs for them (the URW symbol face where it is installed).
  void facesResolveByWhatQtDraws_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("kind");
    for (const char* face : {"No Such Face 7f3a", "Courier New", "Courier", "DejaVu Sans Mono", "Noto Sans Mono",
                             "Nimbus Mono PS", "Arial"})
      QTest::newRow(face) << QString::fromLatin1(face) << int(TFaceKind::FixedWidth);
    for (const char* face : {"No Such Face 7f3a", "Symbol", "Standard Symbols PS", "OpenSymbol", "Arial", "DejaVu Sans"})
      QTest::newRow(face) << QString::fromLatin1(face) << int(TFaceKind::Greek);
    QTest::newRow("text") << QStringLiteral("No Such Face 7f3a") << int(TFaceKind::Text);
  }
  void facesResolveByWhatQtDraws() {
    QFETCH(QString, family);
    QFETCH(int, kind);
    const QString resolved = ResolvedFamily(family, TFaceKind(kind));
    QVERIFY(!resolved.isEmpty());
    for (bool bold : {true, false}) {
      QFont f(resolved);
      f.setBold(bold);
      QCOMPARE(QFontInfo(f).family(), resolved);
      if (TFaceKind(kind) == TFaceKind::FixedWidth) QVERIFY2(FixedPitch(f), qPrintable(resolved));
      if (TFaceKind(kind) == TFaceKind::Greek) QVERIFY2(DrawsGreek(f), qPrintable(resolved));
    }
  }

  void windowBounds_data() {
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1024x768") << 1024 << 768 << 100 << 112 << 64 << 800 << 600;
    QTest::newRow("smaller screen") << 640 << 480 << 100 << 0 << 0 << 800 << 600;
    QTest::newRow("zoom 150") << 1920 << 1080 << 150 << 360 << 63 << 1200 << 900;
  }
  void windowBounds() {
    QFETCH(int, screenWidth);
    QFETCH(int, screenHeight);
    QFETCH(int, zoom);
    const TWindowBounds b = MainWindowBounds(screenWidth, screenHeight, zoom);
    QTEST(b.left, "left");
    QTEST(b.top, "top");
    QTEST(b.width, "width");
    QTEST(b.height, "height");
  }

  // A normal main window is placed and sized by the zoom; a maximised one stays maximised.
  void placesMainWindow() {
    const bool savedMax = StartMaximized;
    QMainWindow w;
    MainForm = &w;
    StartMaximized = false;
    ApplyZoomLayout();
    QCOMPARE(w.size(), QSize(800, 600));
    StartMaximized = true;
    ApplyZoomLayout();
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    MainForm = nullptr;
    StartMaximized = savedMax;
  }
};

QTEST_MAIN(SetupTest)
#include "SetupTest.moc"
