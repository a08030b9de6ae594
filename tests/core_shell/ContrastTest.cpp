// Text and icons under a light and a dark desktop palette: every fixed colour of the labels
// reaches a contrast of 4.5:1 on the palette's backgrounds, and the main window with a
// worksheet, the options dialog and the about box show every text at 4.5:1 on what is really
// drawn behind it (a tab page, the inside of a group frame), measured in a picture; plain
// labels take the palette's own text colour; the tool-bar glyphs stay visible on both, and
// drawings keep a face that dark ink reads on.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QStyleFactory>
#include <QtTest>

#include "core/frame/ULayout.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "core/shell/Umenu.h"
#include "core/shell/Uinfo.h"
#include "core/shell/Uopt.h"
#include "ContrastCheck.h"
#include "platform/ZfColor.h"

namespace {

// A dark desktop palette: light text on dark faces.
QPalette DarkPalette() {
  QPalette p;
  const QColor face(53, 53, 53), base(35, 35, 35), text(230, 230, 230);
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) p.setColor(role, face);
  p.setColor(QPalette::Base, base);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

// Every fixed colour a label, group title or the status line is given.
const TColor kLabelColours[] = {clBlack, clNavy, clGreen, clRed, clMaroon, clTeal};

// A worksheet with a label in each shared font on its input page, a group in the option font
// holding a label of its own and a check box in the group's colour, and a result page.
class FontSheet : public TWorksheet {
 public:
  FontSheet() : TWorksheet(nullptr, IKreis, "kreis") {
    AddPage(IPage, 1);
    AddPage(IPage, 2);
    AddMemo(1);
    for (int i = 0; i < 5; ++i) labels[i] = new QLabel(QStringLiteral("Text %1").arg(i), Eingabe());
    group = new QGroupBox(QStringLiteral("Gruppe"), Eingabe());
    inGroup = new QLabel(QStringLiteral("Beschriftung"), group);
    choice = new QCheckBox(QStringLiteral("Wahl"), group);
    edit = new QLineEdit(QStringLiteral("1+2"), Eingabe());
    FinishCreate();
  }
  using TWorksheet::Eingabe;
  QLabel* labels[5];
  QGroupBox* group;
  QLabel* inGroup;
  QCheckBox* choice;
  QLineEdit* edit;

 protected:
  void LayoutForm() override {
    const TSharedFont* fonts[5] = {&CaptionFont, &CommentFont, &GreekFont, &OptionFont, &MessageFont};
    for (int i = 0; i < 5; ++i) {
      ApplyFont(labels[i], *fonts[i]);
      labels[i]->setGeometry(ColLeft[1], RowTop[2] + i * RowHeight, 100, RowHeight);
    }
    ApplyFont(group, OptionFont);
    group->setGeometry(ColLeft[4], RowTop[2], 160, 90);
    ApplyFont(inGroup, CaptionFont);
    inGroup->setGeometry(10, 30, 140, RowHeight);
    choice->setGeometry(10, 30 + RowHeight, 140, RowHeight);
    edit->setGeometry(ColLeft[4], RowTop[6], EditWidth, RowHeight);
  }
};

using contrastcheck::Unreadable;

// How well a glyph shows on the panel: the share of its drawn pixels that stand out at 3:1 (the
// contrast a graphic needs to be seen), and whether those pixels span the glyph's whole extent
// (its outline is seen, not a detail inside it).
struct Visibility {
  double share = 0;
  bool wholeExtent = false;
};
Visibility Visible(const QIcon& icon, const QColor& panel) {
  const QImage glyph = icon.pixmap(QSize(40, 40)).toImage().convertToFormat(QImage::Format_ARGB32);
  QImage shown(glyph.size(), QImage::Format_RGB32);
  shown.fill(panel);
  QPainter(&shown).drawImage(0, 0, glyph);
  int drawn = 0, visible = 0;
  QRect drawnBox, visibleBox;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x) {
      if (qAlpha(glyph.pixel(x, y)) == 0) continue;
      ++drawn;
      drawnBox |= QRect(x, y, 1, 1);
      if (ContrastRatio(shown.pixelColor(x, y), panel) < 3.0) continue;
      ++visible;
      visibleBox |= QRect(x, y, 1, 1);
    }
  Visibility v;
  v.share = drawn ? double(visible) / drawn : 0;
  v.wholeExtent = !drawnBox.isEmpty() && visibleBox.width() >= drawnBox.width() * 9 / 10 &&
                  visibleBox.height() >= drawnBox.height() * 9 / 10;
  return v;
}

// The buttons of the tool bar.
QList<QToolButton*> Glyphs(const TFMenu& menu) { return menu.SpeedPanel->findChildren<QToolButton*>(); }

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

  QPalette saved_;

  static void UsePalette(const QString& which) {
    QApplication::setPalette(which == QStringLiteral("dark") ? DarkPalette() : QApplication::style()->standardPalette());
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    saved_ = QApplication::palette();
  }
  void cleanup() { QApplication::setPalette(saved_); }

  void palettes_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
  }

  // Every label colour reaches 4.5:1 on the window, edit and button faces of either palette: the
  // colour itself where it does (black, navy and maroon on the light one), else a shade of its
  // hue, lighter on the dark palette and darker on the light one (red, teal and green on a light
  // window).
  void labelColours_data() { palettes_data(); }
  void labelColours() {
    QFETCH(QString, palette);
    UsePalette(palette);
    const bool light = palette == QStringLiteral("light");
    const QPalette p = QApplication::palette();
    for (TColor stored : kLabelColours) {
      const QColor design = ToQColor(stored);
      for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        const QColor back = p.color(role), shown = ReadableColor(design, back);
        QVERIFY2(ContrastRatio(shown, back) >= kReadableContrast, qPrintable(design.name() + " on " + back.name()));
        if (ContrastRatio(design, back) >= kReadableContrast) QCOMPARE(shown, design);
        if (design.hslSaturation() > 0) QVERIFY(std::abs(shown.hslHue() - design.hslHue()) <= 2);
        QVERIFY(light ? shown.lightness() <= design.lightness() : shown.lightness() >= design.lightness());
      }
    }
    if (light) {
      for (TColor stored : {clBlack, clNavy, clMaroon})
        QCOMPARE(ReadableColor(ToQColor(stored), p.color(QPalette::Window)), ToQColor(stored));
      QVERIFY(ReadableColor(ToQColor(clGreen), p.color(QPalette::Window)) != ToQColor(clGreen));
    }
  }

  // On either palette the main window with a worksheet (labels in every shared font on a tab
  // page and in a group, tab captions, buttons, the result page), the options dialog (groups in
  // a group) and the about box show every text at 4.5:1 or more on what is drawn behind it. On
  // the dark palette a tab page and a group's inside are drawn lighter than the window, on the
  // light one a group's inside darker: measured against the window alone, texts miss there.
  void widgetsShowReadableText_data() { palettes_data(); }
  void widgetsShowReadableText() {
    QFETCH(QString, palette);
    UsePalette(palette);
    SetSharedFonts();
    ApplyZoomLayout();
    TFMenu menu;
    menu.StatusLine->setText(QStringLiteral("Hinweis"));
    menu.show();
    auto* sheet = new FontSheet;
    menu.TestMDI(sheet);
    sheet->ApplyDefaultSize();
    QCoreApplication::processEvents();
    QVERIFY(sheet->isVisible() && sheet->width() > 400);
    for (int page : {0, 1}) {
      sheet->Tabulator()->setCurrentIndex(page);
      QCoreApplication::processEvents();
      QCOMPARE(Unreadable(&menu), QStringList());
    }
    // Plain labels in the palette's own text colour.
    const QColor text = menu.palette().color(QPalette::WindowText);
    QCOMPARE(sheet->labels[0]->palette().color(QPalette::WindowText), text);
    QCOMPARE(sheet->inGroup->palette().color(QPalette::WindowText), text);
    TFOpt dialog(&menu);
    dialog.show();
    QCoreApplication::processEvents();
    QCOMPARE(Unreadable(&dialog), QStringList());
    TFInfo about(&menu);
    about.show();
    QCoreApplication::processEvents();
    QCOMPARE(Unreadable(&about), QStringList());
  }

  // The surface under a tab page and inside a group is what the style draws there: lighter than
  // the window on the dark palette, darker inside a group on the light one.
  void surfacesAsDrawn() {
    UsePalette(QStringLiteral("dark"));
    FontSheet dark;
    dark.show();
    const QColor window = dark.palette().color(QPalette::Window);
    QVERIFY(SurfaceColor(dark.Eingabe()->parentWidget()).lightness() > window.lightness());
    QVERIFY(SurfaceColor(dark.group).lightness() > window.lightness());
    UsePalette(QStringLiteral("light"));
    FontSheet light;
    light.show();
    QVERIFY(SurfaceColor(light.group).lightness() < SurfaceColor(light.Eingabe()->parentWidget()).lightness());
    QCOMPARE(TextBackground(light.group), SurfaceColor(light.Eingabe()));
    QCOMPARE(TextBackground(light.inGroup), SurfaceColor(light.group));
  }

  // A palette that turns dark while the program runs recolours the labels and glyphs (here the
  // main window's own palette changes: the application's reaches it only in a running event
  // loop).
  void paletteChangeWhileRunning() {
    UsePalette(QStringLiteral("light"));
    TFMenu menu;
    menu.StatusLine->setText(QStringLiteral("Hinweis"));
    menu.show();
    menu.TestMDI(new FontSheet)->widget()->resize(520, 260);
    QCoreApplication::processEvents();
    menu.setPalette(DarkPalette());
    QTRY_VERIFY(Visible(menu.BtnCut->icon(), menu.palette().color(QPalette::Window)).wholeExtent);
    QCOMPARE(Unreadable(&menu), QStringList());
  }

  // Each glyph of the tool bar shows its whole extent, with a quarter of its pixels or more
  // standing out, on a dark panel as on a light one.
  void glyphsStayVisible_data() { palettes_data(); }
  void glyphsStayVisible() {
    QFETCH(QString, palette);
    UsePalette(palette);
    TFMenu menu;
    const QColor panel = menu.palette().color(QPalette::Window);
    for (QToolButton* b : Glyphs(menu)) {
      const Visibility v = Visible(b->icon(), panel);
      QVERIFY2(v.wholeExtent && v.share >= 0.25, qPrintable(b->toolTip() + QStringLiteral(" %1").arg(v.share)));
    }
  }

  // Charts, scenes and sketches are drawn on a face that black ink reads on: the palette's on a
  // light palette, a light face of its own on a dark one.
  void drawingFaces_data() { palettes_data(); }
  void drawingFaces() {
    QFETCH(QString, palette);
    UsePalette(palette);
    for (TColor face : {clBtnFace, clWindow})
      QVERIFY(ContrastRatio(ToQColor(face), Qt::black) >= kReadableContrast);
    if (palette == QStringLiteral("light")) {
      QCOMPARE(ToQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
      QCOMPARE(ToQColor(clWindow), QApplication::palette().color(QPalette::Base));
    }
  }
};

QTEST_MAIN(ContrastTest)
#include "ContrastTest.moc"
