// Zoom, layout metrics, shared fonts and the main window's place.
#include <QMainWindow>
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>

#include "core/settings/Uinit.h"
#include "core/frame/Usetup.h"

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
    // The design faces resolve to families present here: the result font to a fixed-width one,
    // the Greek font to one with the Greek letters.
    QCOMPARE(ResultFont.font.family(), ResolvedFamily(QStringLiteral("Courier New"), TFaceKind::FixedWidth));
    QVERIFY(QFontInfo(ResultFont.font).fixedPitch());
    QCOMPARE(QFontInfo(ResultFont.font).family(), ResultFont.font.family());
    QCOMPARE(QFontInfo(CaptionFont.font).family(), CaptionFont.font.family());
    QVERIFY(QRawFont::fromFont(GreekFont.font).supportsCharacter(U'β'));
  }

  // A family missing on the machine still gives a face of its kind.
  void missingFamiliesResolveByKind() {
    const QString missing = QStringLiteral("No Such Face 7f3a");
    QVERIFY(QFontInfo(QFont(ResolvedFamily(missing, TFaceKind::FixedWidth))).fixedPitch());
    QVERIFY(QRawFont::fromFont(QFont(ResolvedFamily(missing, TFaceKind::Greek))).supportsCharacter(U'γ'));
    QVERIFY(!ResolvedFamily(missing, TFaceKind::Text).isEmpty());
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
