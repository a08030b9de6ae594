/*
 * Builds the main window's menus, tool bar, worksheet area and status bar and passes the commands
 * on to the active worksheet through TWorksheetCalls. A calculator item's name leads through the
 * sheet registry to a new form, which TestMDI puts into a subwindow; the end of that subwindow
 * comes back as SheetClosed. Quitting runs between closeEvent and SheetClosed, with quitPending_
 * and quitConfirmed_ as their shared state, because a worksheet may have to stop its work before
 * it closes. Texts are set apart from the building, by TranslateMainMenu, which finds the window
 * through FMenu.
 */
#include "Umenu.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "core/calc/UBitArray.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UCommands.h"
#include "core/shell/UCalcLauncher.h"
#include "core/frame/UFileDialog.h"
#include "core/frame/UHelp.h"
#include "core/frame/UMessage.h"
#include "core/frame/UPrint.h"
#include "core/shell/Uinfo.h"
#include "core/shell/Uopt.h"
#include "core/shell/UQtLanguage.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"
#include "core/frame/WorksheetCalls.h"
#include "core/shell/uFlipFlop.h"

// The main window while one exists. With null, TranslateMainMenu still loads Qt's texts and sets
// BiDi, then returns.
TFMenu* FMenu = nullptr;

namespace {
QString Txt(TTextIndex topic, int index) { return QString::fromStdString(GetText(topic, index)); }

// Made on first use. While the function is empty, ChooseSheetFile shows Qt's file dialogs; a
// function put in takes their place.
TFileChooser& Chooser() {
  static TFileChooser chooser;
  return chooser;
}

// The glyphs of the tool and language buttons, drawn here.
enum class TGlyph { Open, Save, Cut, Copy, Paste, Print, Snap, Grid, Quit, Help, FlagDE, FlagUK, FlagFR, FlagX };

// The glyph for a button on the panel colour: its outlines and its red strokes keep their
// designed colours where they stand out on the panel, else the readable ones of their kind.
QIcon DrawGlyph(TGlyph g, const QColor& panel) {
  const bool flag = g == TGlyph::FlagDE || g == TGlyph::FlagUK || g == TGlyph::FlagFR || g == TGlyph::FlagX;
  const QSize size = flag ? QSize(30, 20) : QSize(20, 20);
  // Twice the pixels at a device pixel ratio of 2: the code below draws in units of 20 by 20 (30
  // by 20 for a flag), and the glyph stays sharp on a dense screen.
  QPixmap pm(size * 2);
  pm.setDevicePixelRatio(2);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = ReadableColor(QColor(40, 40, 40), panel);
  const QColor alarm = ReadableColor(QColor(200, 30, 30), panel);
  p.setPen(QPen(ink, 1.2));
  // Draws a white sheet with the current pen and leaves the brush white, so a shape of another
  // colour drawn after it has to set its own brush.
  auto page = [&](qreal x, qreal y, qreal w, qreal h) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x, y, w, h));
  };
  switch (g) {
    case TGlyph::Open:
      p.setBrush(QColor(240, 200, 90));
      p.drawPolygon(QPolygonF({{2, 5}, {8, 5}, {10, 7}, {17, 7}, {17, 16}, {2, 16}}));
      p.setBrush(QColor(250, 220, 120));
      p.drawPolygon(QPolygonF({{4, 9}, {19, 9}, {17, 16}, {2, 16}}));
      break;
    case TGlyph::Save:
      p.setBrush(QColor(60, 90, 170));
      p.drawRect(QRectF(3, 3, 14, 14));
      page(6, 3, 8, 6);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(6, 12, 8, 5));
      break;
    case TGlyph::Cut:
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(3, 12, 5, 5));
      p.drawEllipse(QRectF(12, 12, 5, 5));
      p.drawLine(QPointF(7, 12), QPointF(14, 2));
      p.drawLine(QPointF(13, 12), QPointF(6, 2));
      break;
    case TGlyph::Copy:
      page(3, 2, 9, 12);
      page(8, 6, 9, 12);
      break;
    case TGlyph::Paste:
      p.setBrush(QColor(170, 120, 70));
      p.drawRect(QRectF(3, 3, 12, 15));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(6, 1.5, 6, 3));
      page(9, 8, 8, 10);
      break;
    case TGlyph::Print:
      page(5, 2, 10, 6);
      p.setBrush(QColor(180, 180, 180));
      p.drawRect(QRectF(2, 8, 16, 7));
      page(5, 12, 10, 6);
      break;
    case TGlyph::Snap:
      p.setBrush(QColor(90, 90, 90));
      p.drawRect(QRectF(2, 6, 16, 11));
      p.drawRect(QRectF(6, 3, 6, 3));
      p.setBrush(QColor(150, 200, 240));
      p.drawEllipse(QRectF(6.5, 8, 7, 7));
      break;
    case TGlyph::Grid:
      p.setPen(QPen(QColor(150, 150, 150), 0.8));
      for (int i = 5; i < 19; i += 4) {
        p.drawLine(QPointF(i, 2), QPointF(i, 18));
        p.drawLine(QPointF(2, i), QPointF(18, i));
      }
      p.setPen(QPen(ink, 1.5));
      p.drawLine(QPointF(3, 17), QPointF(18, 17));
      p.drawLine(QPointF(3, 17), QPointF(3, 2));
      p.setPen(QPen(alarm, 1.5));
      p.drawPolyline(QPolygonF({{3, 15}, {8, 8}, {12, 12}, {18, 3}}));
      break;
    case TGlyph::Quit:
      p.setBrush(QColor(150, 100, 60));
      p.drawRect(QRectF(4, 2, 9, 16));
      p.setPen(QPen(alarm, 2));
      p.drawLine(QPointF(9, 10), QPointF(18, 10));
      p.drawLine(QPointF(15, 7), QPointF(18, 10));
      p.drawLine(QPointF(15, 13), QPointF(18, 10));
      break;
    case TGlyph::Help: {
      p.setBrush(QColor(40, 100, 200));
      p.drawEllipse(QRectF(2, 2, 16, 16));
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(13);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case TGlyph::FlagDE:
      p.setPen(Qt::NoPen);
      p.fillRect(QRectF(0, 1, 30, 6), QColor(0, 0, 0));
      p.fillRect(QRectF(0, 7, 30, 6), QColor(221, 0, 0));
      p.fillRect(QRectF(0, 13, 30, 6), QColor(255, 206, 0));
      break;
    // Painted from back to front: the blue field, the diagonals, then the upright cross over them.
    // Red 1.5 wide on white 4, and red 3.5 on white 6, both leave a white edge of 1.25 on either
    // side.
    case TGlyph::FlagUK: {
      p.fillRect(QRectF(0, 1, 30, 18), QColor(1, 33, 105));
      p.setPen(QPen(Qt::white, 4));
      p.drawLine(QPointF(0, 1), QPointF(30, 19));
      p.drawLine(QPointF(30, 1), QPointF(0, 19));
      p.setPen(QPen(QColor(200, 16, 46), 1.5));
      p.drawLine(QPointF(0, 1), QPointF(30, 19));
      p.drawLine(QPointF(30, 1), QPointF(0, 19));
      p.setPen(QPen(Qt::white, 6));
      p.drawLine(QPointF(15, 1), QPointF(15, 19));
      p.drawLine(QPointF(0, 10), QPointF(30, 10));
      p.setPen(QPen(QColor(200, 16, 46), 3.5));
      p.drawLine(QPointF(15, 1), QPointF(15, 19));
      p.drawLine(QPointF(0, 10), QPointF(30, 10));
      break;
    }
    case TGlyph::FlagFR:
      p.setPen(Qt::NoPen);
      p.fillRect(QRectF(0, 1, 10, 18), QColor(0, 35, 149));
      p.fillRect(QRectF(10, 1, 10, 18), Qt::white);
      p.fillRect(QRectF(20, 1, 10, 18), QColor(237, 41, 57));
      break;
    case TGlyph::FlagX: {
      p.setBrush(QColor(230, 230, 230));
      p.drawRect(QRectF(0.5, 1.5, 29, 17));
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(12);
      p.setFont(f);
      p.drawText(QRectF(0, 1, 30, 18), Qt::AlignCenter, QStringLiteral("X"));
      break;
    }
  }
  return QIcon(pm);
}

// The property of a tool or language button that names its glyph.
constexpr char kGlyph[] = "zfGlyph";

// A worksheet window that is maximised keeps its own title bar with its buttons, so the main
// menu bar keeps its items, their font and their place.
class TSheetWindowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    // With 0, Qt would move the buttons of a maximised worksheet into the menu bar of the main
    // window.
    if (hint == SH_Workspace_FillSpaceOnMaximize) return 1;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

// Gives the action the platform's keys of a standard command; `shown` (the menu shows it) comes
// first and is added where the platform's scheme has no such key.
void SetStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& shown = {}) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(key);
  if (!shown.isEmpty()) {
    // Taken out before it is put in front, so the key is not listed twice: Ctrl+F4, Ctrl+W with
    // Ctrl+W shown becomes Ctrl+W, Ctrl+F4.
    keys.removeAll(shown);
    keys.prepend(shown);
  }
  action->setShortcuts(keys);
}

}  // namespace

// Hands back the chooser set before, so a caller can restore it later; an empty function brings
// Qt's dialogs back.
TFileChooser SetFileChooser(TFileChooser chooser) { return std::exchange(Chooser(), std::move(chooser)); }

bool ConfirmSaveTarget(QWidget* parent, const QString& fileName) {
  const QFileInfo info(fileName);
  // A new name and an existing "sheet.DAT" pass unasked. An existing "notes.txt" is replaced only
  // after a Yes; any other answer refuses.
  if (!info.exists() || info.suffix().compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0) return true;
  return ShowMessage(parent, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(29)),
                     TMsgDlgType::mtConfirmation, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TFMenu::TFMenu(QWidget* parent) : QMainWindow(parent) {
  // Set first, because TranslateMainMenu below works on the window FMenu points to.
  FMenu = this;
  MainForm = this;
  setWindowTitle(QStringLiteral("Zifferon"));
  // Every window of the program (worksheets, dialogs, help) shows the program's icon, at each
  // size it comes in; the desktop entry "zifferon.desktop" describes the program to the desktop.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/zifferon-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral("zifferon"));
  sheetStyle_ = new TSheetWindowStyle;
  // A widget does not own the style set on it, so the main window owns this one, which its
  // worksheet windows share.
  sheetStyle_->setParent(this);
  // The order counts: ApplyPalette needs the buttons, the status line and the area, and
  // TranslateMainMenu needs the menu items as well.
  CreateMenus();
  CreatePanels();
  ApplyPalette();
  SetSharedFonts();
  TranslateMainMenu(Language);
  ApplyZoomLayout();
  // Replaces whatever value was there: a form of variable size opens as an ordinary window with
  // its buttons, not maximised with a bare title (see TestMDI).
  UseMDI = true;
  connect(Area, &QMdiArea::subWindowActivated, this, &TFMenu::UpdateMenuItems);
  UpdateMenuItems();
  // BitArrayBuf points straight into this vector, so the vector must not be resized while the
  // pointer is in use. ReleaseBuffers gives up both together.
  BitArrayStore.assign(32701, 0);  // 65402 bytes
  BitArrayBuf = BitArrayStore.data();
  BitArrayBufWords = BitArrayStore.size();
  const QString flag = QString::fromStdString(ExternPictureFile());
  if (!flag.isEmpty()) {
    const QPixmap pm(flag);
    // A file that Qt cannot read as a picture gives a null pixmap, and the button keeps its drawn
    // "X".
    if (!pm.isNull()) BitBtnX->setIcon(QIcon(pm));
  }
}

TFMenu::~TFMenu() {
  // The worksheets go with the window; they must not call back into it while it is destroyed.
  Area->disconnect(this);
  // These connections lead to SheetClosed. The base classes delete the subwindows after this
  // destructor has run, when the members SheetClosed uses are gone.
  for (QMdiSubWindow* w : Area->findChildren<QMdiSubWindow*>()) w->disconnect(this);
  ReleaseBuffers();
  // If another window has taken the pointer over meanwhile, it keeps it.
  if (FMenu == this) FMenu = nullptr;
  if (MainForm == this) MainForm = nullptr;
}

QString TFMenu::applicationpfad() { return QString::fromStdString(ApplicationPath()); }

// May run twice: closeEvent calls it when it accepts, the destructor calls it again. The shared
// pointer is cleared only while it points into this window's own store, so a buffer set by someone
// else stays.
void TFMenu::ReleaseBuffers() {
  if (BitArrayBuf == BitArrayStore.data()) {
    BitArrayBuf = nullptr;
    BitArrayBufWords = 0;
  }
  BitArrayStore.clear();
  // clear keeps the capacity; this asks for the memory itself to be given back.
  BitArrayStore.shrink_to_fit();
}

// Menus and items are made with empty texts, which TranslateMainMenu fills in at the start and
// again at a change of language. A new item therefore needs a line there too.
void TFMenu::CreateMenus() {
  QMenuBar* bar = menuBar();
  MDatei = bar->addMenu(QString());
  MAlg = bar->addMenu(QString());
  MGeo2d = bar->addMenu(QString());
  MGeo3d = bar->addMenu(QString());
  MAna = bar->addMenu(QString());
  MSto = bar->addMenu(QString());
  MLin = bar->addMenu(QString());
  MFenster = bar->addMenu(QString());
  MHilfe = bar->addMenu(QString());

  MLoad = MDatei->addAction(QString(), this, &TFMenu::BtnOpenClick);
  MSave = MDatei->addAction(QString(), this, &TFMenu::BtnSaveClick);
  MClose = MDatei->addAction(QString(), this, &TFMenu::MCloseClick);
  MDatei->addSeparator();
  MPrint = MDatei->addAction(QString(), this, &TFMenu::BtnPrintClick);
  MSetup = MDatei->addAction(QString(), this, &TFMenu::MSetupClick);
  MDatei->addSeparator();
  MOpt = MDatei->addAction(QString(), this, &TFMenu::MOptClick);
  MDatei->addSeparator();
  MQuit = MDatei->addAction(QString(), this, &TFMenu::BtnQuitClick);

  // Translates the menu name in a command's table entry. at() throws for a name that is not
  // listed, so a command for another menu needs an entry here first.
  const std::map<std::string, QMenu*> menus = {{"MAlg", MAlg}, {"MGeo2d", MGeo2d}, {"MGeo3d", MGeo3d},
                                               {"MAna", MAna}, {"MSto", MSto},     {"MLin", MLin}};
  for (const TCalcCommand& c : CalculatorCommands()) {
    QMenu* menu = menus.at(c.menu);
    if (c.inPlaton) {
      // Made at the first command that belongs in it, so the submenu stands at that command's
      // place; without such a command there is none and MPlaton stays null.
      if (!MPlaton) MPlaton = menu->addMenu(QString());
      menu = MPlaton;
    }
    // Comes after the choice of menu, so a separated command in the submenu gets its line there.
    if (c.separated) menu->addSeparator();
    const std::string item = c.item;
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(c.item));
    if (item == DesktopCalcItem) {
      connect(a, &QAction::triggered, this, &TFMenu::MWinCalcClick);
    } else {
      // The lambda holds its own copy of the name, as the loop's string is gone when the command
      // is chosen.
      connect(a, &QAction::triggered, this, [this, item] { OpenCalculator(item); });
      // A command is offered only once its worksheet exists.
      a->setEnabled(FindSheetByCommand(item) != nullptr);
    }
    // TranslateMainMenu looks up each command of the table here with at(), which throws for a
    // missing one.
    CalcItems[item] = a;
  }

  MCascade = MFenster->addAction(QString(), this, &TFMenu::MCascadeClick);
  MTile = MFenster->addAction(QString(), this, &TFMenu::MTileClick);
  MArrange = MFenster->addAction(QString(), this, &TFMenu::MArrangeClick);
  MFenster->addSeparator();
  // The list of open worksheets follows the separator; it is rebuilt each time the menu opens.
  connect(MFenster, &QMenu::aboutToShow, this, [this] {
    // A copy of the list, so removing items does not upset the loop. Entries 0 to 3 are fixed, the
    // three arranging commands and the separator; the window items start at 4.
    const auto actions = MFenster->actions();
    for (int i = 4; i < actions.size(); ++i) {
      MFenster->removeAction(actions[i]);
      delete actions[i];
    }
    const auto windows = Area->subWindowList();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
      // Skipped before the counter moves on, so the numbers run 1, 2, 3 without a gap.
      if (w->isHidden()) continue;
      // The "&" makes the number's first digit the access key of the item.
      QAction* a = MFenster->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
      a->setCheckable(true);
      a->setChecked(w == Area->currentSubWindow());
      connect(a, &QAction::triggered, Area, [this, w] { Area->setActiveSubWindow(w); });
    }
  });

  MIndex = MHilfe->addAction(QString(), this, &TFMenu::MIndexClick);
  MHilfe->addSeparator();
  MAbout = MHilfe->addAction(QString(), this, &TFMenu::MAboutClick);

  // The keys of the file and help commands, as the platform knows them. F1 gives the help of the
  // active worksheet (the contents without one); a click on the item gives the contents.
  SetStandardKeys(MLoad, QKeySequence::Open);
  SetStandardKeys(MSave, QKeySequence::Save);
  // TestMDI takes these keys off a worksheet's system menu: the same key on two active actions is
  // ambiguous to Qt and would trigger neither.
  SetStandardKeys(MClose, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
  SetStandardKeys(MPrint, QKeySequence::Print);
  SetStandardKeys(MQuit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
  SetStandardKeys(MIndex, QKeySequence::HelpContents);
  // Lets eventFilter see the key before the action turns it into a click.
  MIndex->installEventFilter(this);
}

// Stacks three rows without gaps: the tools 30 high, the status row 32 high, and between them the
// worksheet area, which has the only stretch and takes the rest.
void TFMenu::CreatePanels() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  SpeedPanel = new QWidget(central);
  SpeedPanel->setFixedHeight(30);
  // Makes a button at a fixed place, without an icon. It stores just the glyph's number as a
  // property; ApplyPalette draws the icon from it, now and after a change of palette.
  auto button = [this](QWidget* parent, int left, int top, TGlyph g, void (TFMenu::*slot)(), QSize size) {
    auto* b = new QToolButton(parent);
    b->setGeometry(left, top, size.width(), size.height());
    b->setProperty(kGlyph, static_cast<int>(g));
    // Three pixels stay free on each side: a 26 by 26 tool gets a 20 by 20 icon, a 38 by 26
    // language button has 32 by 20 for its flag of 30 by 20.
    b->setIconSize(size - QSize(6, 6));
    b->setAutoRaise(true);
    // A click leaves the keyboard focus in the worksheet, so typing can go on there; Tab still
    // reaches the button.
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QToolButton::clicked, this, slot);
    return b;
  };
  const QSize tool(26, 26);
  BtnOpen = button(SpeedPanel, 8, 2, TGlyph::Open, &TFMenu::BtnOpenClick, tool);
  BtnSave = button(SpeedPanel, 36, 2, TGlyph::Save, &TFMenu::BtnSaveClick, tool);
  BtnCut = button(SpeedPanel, 72, 2, TGlyph::Cut, &TFMenu::BtnCutClick, tool);
  BtnCopy = button(SpeedPanel, 100, 2, TGlyph::Copy, &TFMenu::BtnCopyClick, tool);
  BtnPaste = button(SpeedPanel, 128, 2, TGlyph::Paste, &TFMenu::BtnPasteClick, tool);
  BtnPrint = button(SpeedPanel, 166, 2, TGlyph::Print, &TFMenu::BtnPrintClick, tool);
  BtnSnap = button(SpeedPanel, 194, 2, TGlyph::Snap, &TFMenu::BtnSnapClick, tool);
  BtnGrid = button(SpeedPanel, 232, 2, TGlyph::Grid, &TFMenu::BtnGridClick, tool);
  BtnQuit = button(SpeedPanel, 264, 2, TGlyph::Quit, &TFMenu::BtnQuitClick, tool);
  BtnHelp = button(SpeedPanel, 360, 2, TGlyph::Help, &TFMenu::MIndexClick, tool);
  column->addWidget(SpeedPanel);

  Area = new QMdiArea(central);
  Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  column->addWidget(Area, 1);

  Panel1 = new QFrame(central);
  Panel1->setFixedHeight(32);
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  StatusLine = new QLabel(Panel1);
  StatusLine->setTextFormat(Qt::PlainText);  // hints of the language file as they stand
  StatusLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  StatusLine->installEventFilter(this);
  row->addWidget(StatusLine, 1);
  Panel2 = new QFrame(Panel1);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setFixedWidth(168);
  const QSize lang(38, 26);
  BitBtnDE = button(Panel2, 8, 1, TGlyph::FlagDE, &TFMenu::BitBtnDEClick, lang);
  BitBtnUK = button(Panel2, 48, 1, TGlyph::FlagUK, &TFMenu::BitBtnUKClick, lang);
  BitBtnFR = button(Panel2, 88, 1, TGlyph::FlagFR, &TFMenu::BitBtnFRClick, lang);
  BitBtnX = button(Panel2, 127, 1, TGlyph::FlagX, &TFMenu::BitBtnXClick, lang);
  row->addWidget(Panel2);
  column->addWidget(Panel1);

  setCentralWidget(central);
}

bool TFMenu::event(QEvent* e) {
  // Hints of menu items and buttons go to the status line.
  if (e->type() == QEvent::StatusTip) {
    // Taken here because QMainWindow would hand the hint to a QStatusBar, which this window does
    // not have. An empty tip, sent when the pointer leaves an item, clears the line.
    StatusLine->setText(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

bool TFMenu::eventFilter(QObject* watched, QEvent* e) {
  // A key reaches the action as a Shortcut event, a mouse click does not. Returning true keeps the
  // action from being triggered too, which would open the contents as well.
  if (watched == MIndex && e->type() == QEvent::Shortcut) {
    HelpKey();
    return true;
  }
  if (watched == StatusLine && e->type() == QEvent::MouseButtonPress) {
    // The puzzle opens only while exactly the left and the right button are held.
    const auto* me = static_cast<QMouseEvent*>(e);
    // buttons() holds the state after this press, so the order of the two does not matter, and a
    // third button held makes the test fail.
    if (me->buttons() == (Qt::LeftButton | Qt::RightButton)) {
      TFlipFlop puzzle(this);
      puzzle.exec();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

void TFMenu::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Once every widget has the new palette, the colours are chosen for it.
  if (e->type() == QEvent::PaletteChange && !palettePending_) {
    // Changes that arrive before the timer fires are folded into one call; ApplyPalette clears the
    // flag at its end.
    palettePending_ = true;
    QTimer::singleShot(0, this, &TFMenu::ApplyPalette);
  }
}

void TFMenu::ApplyPalette() {
  const QColor panel = palette().color(QPalette::Window);
  for (QToolButton* b : findChildren<QToolButton*>()) {
    // findChildren also reaches tool buttons inside the worksheets. Those without this property
    // keep their icons.
    const QVariant glyph = b->property(kGlyph);
    if (glyph.isValid()) b->setIcon(DrawGlyph(static_cast<TGlyph>(glyph.toInt()), panel));
  }
  QPalette green = StatusLine->palette();
  green.setColor(QPalette::WindowText, ReadableColor(ToQColor(clGreen), TextBackground(StatusLine)));
  StatusLine->setPalette(green);
  // The worksheets take their colours anew from the palette.
  for (QMdiSubWindow* w : Area->subWindowList()) RefreshForm(w->widget());
  palettePending_ = false;
}

void TFMenu::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  StartMaximized = isMaximized();
  // Keeps the button at the right-hand end: in a window 800 wide it starts at 750. The left edge
  // given in CreatePanels lasts until the first resize.
  BtnHelp->move(width() - 50, BtnHelp->y());
}

void TFMenu::closeEvent(QCloseEvent* e) {
  // A fresh attempt to close drops what an earlier one left waiting; it is set again below if
  // worksheets still need time.
  quitPending_ = false;
  // The exchange uses the confirmation up: the close that SheetClosed starts is not asked about, a
  // later one is.
  if (!std::exchange(quitConfirmed_, false)) {
    const int answer = MessageDlgCaption(Txt(IQuit, 2), Txt(IQuit, 1), TMsgDlgType::mtConfirmation,
                                         QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
      e->ignore();
      return;
    }
  }
  // Each worksheet closes through its own handler. One whose work still runs (a drawing) stops
  // it and closes afterwards: the program then ends after it, unasked. One that refuses (a
  // search that lets events run) keeps the program open, with the buffers it uses.
  for (QMdiSubWindow* w : Area->subWindowList())
    if (!w->isHidden()) w->close();
  // close() can be refused or put off, so the visible worksheets are counted again. Those that did
  // close are hidden by now, even if Qt has not deleted them yet.
  if (WorksheetCount() > 0) {
    // The quit stays pending only if all that are left will close by themselves. One drawing being
    // stopped gives true; that drawing beside a search that refuses gives false, and the user has
    // to quit again.
    quitPending_ = std::ranges::all_of(Area->subWindowList(), [](const QMdiSubWindow* w) {
      const auto* calls = dynamic_cast<const TWorksheetCalls*>(w->widget());
      return w->isHidden() || (calls && calls->ClosesAfterWork());
    });
    e->ignore();
    return;
  }
  ReleaseBuffers();
  e->accept();
}

// Runs when a worksheet window is destroyed, with or without a quit pending. If two drawings are
// being stopped, the first to end leaves a count of 1 and nothing more happens; the second brings
// it to 0 and starts the close.
void TFMenu::SheetClosed() {
  UpdateMenuItems();
  if (!quitPending_) return;
  if (WorksheetCount() > 0) return;
  quitPending_ = false;
  // Makes closeEvent skip its question, which was answered with Yes before the wait began.
  quitConfirmed_ = true;
  // Once the closing worksheet's code has been left.
  QTimer::singleShot(0, this, [this] { close(); });
}

// A closed worksheet is hidden at once but stays in the list until it is deleted, so hidden ones
// are left out; a minimised one counts. isHidden, unlike !isVisible, does not depend on whether
// the main window itself is shown.
int TFMenu::WorksheetCount() const {
  int n = 0;
  for (const QMdiSubWindow* w : Area->subWindowList())
    if (!w->isHidden()) ++n;
  return n;
}

QMdiSubWindow* TFMenu::ActiveWorksheet() const {
  // The current window stays known while a dialog or another program has the focus;
  // activeSubWindow would give null then.
  QMdiSubWindow* w = Area->currentSubWindow();
  if (w && !w->isHidden()) return w;
  // The history ends with the window activated last, so going backwards finds the visible
  // worksheet used most recently. Null means that none is visible.
  const auto windows = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (!(*it)->isHidden()) return *it;
  return nullptr;
}

// Puts the form into a subwindow, which becomes its parent, and shows it. The returned pointer is
// not the caller's to delete: the window goes when the user closes it, or with the area.
QMdiSubWindow* TFMenu::TestMDI(QWidget* form) {
  QMdiSubWindow* w = Area->addSubWindow(form);
  // Without this a closed worksheet would just be hidden, and destroyed, which calls SheetClosed,
  // would not come.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setStyle(sheetStyle_);
  if (form->minimumSize() == form->maximumSize()) {
    // A form of fixed size (the pocket calculators): no sizing frame, only the minimise button.
    w->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowMinimizeButtonHint);
    if (w->layout()) w->layout()->setSizeConstraint(QLayout::SetFixedSize);  // follows the form
  } else if (UseMDI) {
    w->setWindowFlags(Qt::SubWindow | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                      Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  } else {
    w->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setWindowState(Qt::WindowMaximized);
  }
  // The main window's Close item holds the keys that close a worksheet.
  if (QMenu* system = w->systemMenu())
    for (QAction* a : system->actions())
      for (const QKeySequence& k : MClose->shortcuts())
        if (a->shortcuts().contains(k)) a->setShortcuts({});
  quitPending_ = false;  // a worksheet opened meanwhile keeps the program
  // Connected to the end of the object, not to its closing, so a pending quit goes on only once
  // the worksheet is really gone.
  connect(w, &QObject::destroyed, this, &TFMenu::SheetClosed);
  w->show();
  w->setLayoutDirection(BiDi == 1 ? Qt::RightToLeft : Qt::LeftToRight);
  UpdateMenuItems();
  return w;
}

// Returns null when no worksheet is registered for the command. Otherwise a new form is made on
// each call; one of the same kind that is already open is not looked for.
QMdiSubWindow* TFMenu::OpenCalculator(const std::string& command) {
  const SheetKind* kind = FindSheetByCommand(command);
  if (!kind) return nullptr;
  return TestMDI(kind->create(this));
}

void TFMenu::UpdateMenuItems() {
  const bool open = WorksheetCount() > 0;
  // Disabling an action switches its keys off too. The tool buttons stay enabled and answer with a
  // message when no worksheet is open.
  for (QAction* a : {MLoad, MSave, MClose, MPrint}) a->setEnabled(open);
  menuBar()->setLayoutDirection(BiDi == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

// noSheetMessage is the catalogue number of the text shown when no worksheet is open. Null can
// also mean a form that does not implement TWorksheetCalls; that case passes without a message, so
// callers just test the result.
TWorksheetCalls* TFMenu::SheetCalls(int noSheetMessage) {
  QMdiSubWindow* w = ActiveWorksheet();
  if (!w) {
    ShowMessage(this, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(noSheetMessage)),
                TMsgDlgType::mtError);
    return nullptr;
  }
  return dynamic_cast<TWorksheetCalls*>(w->widget());
}

// On true the chosen path is in the shared SheetFileName for the load or save that follows; on
// false SheetFileName keeps its old value.
bool TFMenu::ChooseSheetFile(bool save) {
  QString file;
  if (Chooser()) {
    file = Chooser()(this, save);
  } else {
    const QString filter = Txt(IDatei, 11) + QStringLiteral(" (*.dat *.DAT);;") + Txt(IDatei, 12) +
                           QStringLiteral(" (*)");
    const QString start = DialogFolder();
    // The save dialog must not ask about overwriting, because ".dat" may still be added to the
    // name. ConfirmSaveTarget asks about the final one.
    file = save ? QFileDialog::getSaveFileName(this, Txt(IDatei, 20), start, filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite)
                : QFileDialog::getOpenFileName(this, Txt(IDatei, 10), start, filter);
  }
  if (file.isEmpty()) return false;
  // Comes before the confirmation, so the choice is remembered even if the user then refuses to
  // overwrite.
  RememberDialogFile(file);
  // A name typed without an extension gets ".dat", so the open dialog's filter shows it.
  if (save && QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".dat");
  // Typing "plan" checks "plan.dat", which is replaced unasked if it exists; typing "plan.txt"
  // checks that very name and asks.
  if (save && !ConfirmSaveTarget(this, file)) return false;
  SheetFileName = file.toStdString();
  return true;
}

void TFMenu::BtnOpenClick() {
  if (!ActiveWorksheet()) {
    // Called for its message alone, as there is no worksheet to return.
    SheetCalls(47);
    return;
  }
  // The worksheet that was active when the command was given receives it.
  QPointer<QMdiSubWindow> sheet = ActiveWorksheet();
  // The dialog lets events run, so the worksheet can be gone when it returns. The QPointer is null
  // then and the command ends.
  if (!ChooseSheetFile(false) || !sheet) return;
  if (auto* calls = dynamic_cast<TWorksheetCalls*>(sheet->widget())) calls->LoadSheet();
}

void TFMenu::BtnSaveClick() {
  if (!ActiveWorksheet()) {
    SheetCalls(47);
    return;
  }
  // Held across the dialog for the same reasons as in BtnOpenClick.
  QPointer<QMdiSubWindow> sheet = ActiveWorksheet();
  if (!ChooseSheetFile(true) || !sheet) return;
  if (auto* calls = dynamic_cast<TWorksheetCalls*>(sheet->widget())) calls->SaveSheet();
}

void TFMenu::BtnSnapClick() {
  if (auto* calls = SheetCalls(48)) calls->Snapshot();
}

void TFMenu::BtnGridClick() {
  if (auto* calls = SheetCalls(48)) calls->SetGrid();
}

void TFMenu::BtnPrintClick() {
  if (auto* calls = SheetCalls(47)) calls->PrintSheet();
}

void TFMenu::EditCommand(TEditAction action) {
  QMdiSubWindow* w = ActiveWorksheet();
  if (!w) {
    SheetCalls(action == TEditAction::Paste ? 46 : 45);
    return;
  }
  // A form remembers its focused field while the focus is elsewhere, so the command still finds it
  // when given from a menu.
  QWidget* focused = w->widget() ? w->widget()->focusWidget() : nullptr;
  if (!focused || !w->widget()->isAncestorOf(focused)) return;
  // The three editor classes share no base class with cut, copy and paste, so a generic lambda
  // serves them all. Any other focused widget, a button for instance, is left alone.
  auto run = [action](auto* edit) {
    switch (action) {
      case TEditAction::Cut: edit->cut(); break;
      case TEditAction::Copy: edit->copy(); break;
      case TEditAction::Paste: edit->paste(); break;
    }
  };
  if (auto* e = qobject_cast<QLineEdit*>(focused)) run(e);
  else if (auto* t = qobject_cast<QTextEdit*>(focused)) run(t);
  else if (auto* p = qobject_cast<QPlainTextEdit*>(focused)) run(p);
}

void TFMenu::BtnCutClick() { EditCommand(TEditAction::Cut); }
void TFMenu::BtnCopyClick() { EditCommand(TEditAction::Copy); }
void TFMenu::BtnPasteClick() { EditCommand(TEditAction::Paste); }

void TFMenu::BtnQuitClick() { close(); }

void TFMenu::MCloseClick() {
  if (QMdiSubWindow* w = ActiveWorksheet()) w->close();
  // A closed worksheet is hidden at once but destroyed later, so the items are brought up to date
  // here without waiting for SheetClosed.
  UpdateMenuItems();
}

void TFMenu::MSetupClick() { ExecPrinterSetup(this); }
void TFMenu::MCascadeClick() { Area->cascadeSubWindows(); }
void TFMenu::MTileClick() { Area->tileSubWindows(); }

void TFMenu::MArrangeClick() {
  // Lines the minimised worksheets up along the bottom of the area.
  int left = 0;
  for (QMdiSubWindow* w : Area->subWindowList()) {
    if (w->isHidden() || !w->isMinimized()) continue;
    // Two minimised windows 160 wide go to 0 and 160, their lower edges on the lower edge of the
    // viewport.
    w->move(left, Area->viewport()->height() - w->height());
    left += w->width();
  }
}

void TFMenu::MOptClick() {
  TFOpt dialog(this);
  dialog.exec();
}

void TFMenu::MAboutClick() {
  TFInfo box(this);
  box.exec();
}

void TFMenu::MIndexClick() { ShowHelpContents(this); }

void TFMenu::HelpKey() {
  QMdiSubWindow* w = ActiveWorksheet();
  auto* calls = w ? dynamic_cast<TWorksheetCalls*>(w->widget()) : nullptr;
  // The contents come up in three cases: no worksheet, a form without TWorksheetCalls, or a
  // ShowHelp that returns false.
  if (!calls || !calls->ShowHelp()) ShowHelpContents(this);
}

void TFMenu::MWinCalcClick() { StartDesktopCalculator(this); }

void TFMenu::SwitchLanguage(int language) {
  BtnHelp->setFocus();
  // Must come before the translation: TranslateMainMenu ignores its argument and reads this shared
  // value.
  Language = language;
  TranslateMainMenu(language);
  SetHelpLanguage(language);
}

void TFMenu::BitBtnDEClick() { SwitchLanguage(0); }
void TFMenu::BitBtnUKClick() { SwitchLanguage(1); }
void TFMenu::BitBtnFRClick() { SwitchLanguage(2); }

void TFMenu::BitBtnXClick() {
  // "None" stands for no external language file; the language in force then stays.
  if (ExternName == "None") {
    BtnHelp->setFocus();
    ShowMessage(this, QStringLiteral("Zifferon"), QStringLiteral("Keine externe Sprachdatei geladen."),
                TMsgDlgType::mtInformation);
    return;
  }
  // 3 is the external language. LoadQtTranslations has no file for it, so Qt's own dialogs turn to
  // English.
  SwitchLanguage(3);
}

namespace {
// A hint shows a caption as text: the "&" before a menu's underlined letter is no part of it
// ("A&ide" reads "Aide"), "&&" stands for "&".
QString HintText(const QString& caption) {
  QString text;
  for (int i = 0; i < caption.size(); ++i) {
    // Steps over the "&" and takes the next character as it is, so "A&&B" gives "A&B". An "&" at
    // the very end has no successor and is dropped by the next test.
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
    else if (caption[i] == QLatin1Char('&')) continue;
    text += caption[i];
  }
  return text;
}

// The caption keeps its "&", which marks the access key; the hint loses it.
void SetItem(QAction* item, const QString& caption, const QString& hint) {
  item->setText(caption);
  item->setStatusTip(HintText(hint));
}

void SetButtonHint(QAbstractButton* b, const QString& hint) {
  b->setToolTip(HintText(hint));
  b->setStatusTip(HintText(hint));
}
}  // namespace

// Brings the shown texts in line with the shared Language. It may be called again at any time
// while the window exists, since it sets texts and adds no items.
void TranslateMainMenu(int /*language*/) {
  LoadQtTranslations(Language);
  // The catalogue itself says which way a language runs: "right" mirrors the windows, any other
  // text means left to right. Set before the null test, so BiDi is valid without a window too.
  BiDi = Txt(IPage, 0).trimmed() == QStringLiteral("right") ? 1 : 0;
  if (!FMenu) return;
  TFMenu& m = *FMenu;
  const Qt::LayoutDirection direction = BiDi == 1 ? Qt::RightToLeft : Qt::LeftToRight;
  m.setLayoutDirection(direction);
  m.menuBar()->setLayoutDirection(direction);

  SetButtonHint(m.BtnOpen, Txt(IDatei, 10));
  SetButtonHint(m.BtnSave, Txt(IDatei, 20));
  SetButtonHint(m.BtnCut, Txt(ITool, 1));
  SetButtonHint(m.BtnCopy, Txt(ITool, 2));
  SetButtonHint(m.BtnPaste, Txt(ITool, 3));
  SetButtonHint(m.BtnSnap, Txt(ITool, 4));
  SetButtonHint(m.BtnPrint, Txt(IPrint, 0));
  SetButtonHint(m.BtnGrid, Txt(IRange, 0));
  SetButtonHint(m.BtnQuit, Txt(IQuit, 0));
  SetButtonHint(m.BtnHelp, Txt(IHelp, 0));

  const std::pair<QMenu*, TTextIndex> tops[] = {{m.MDatei, IDatei}, {m.MAlg, IAlg},   {m.MAna, IAna},
                                                {m.MSto, ISto},     {m.MLin, ILinAlg}, {m.MFenster, IFenster}};
  // A negative index fetches the hint that belongs to a caption: -1 for the caption 0 of a topic,
  // and below -10 for 10 and -20 for 20.
  for (const auto& [menu, topic] : tops) SetItem(menu->menuAction(), Txt(topic, 0), Txt(topic, -1));
  m.MHilfe->setTitle(Txt(IHelp, 0));
  // One catalogue word serves both geometry menus; the dimension is joined on behind it, or in
  // front in a right-to-left language.
  const QString geo = Txt(IGeo, 0);
  const bool rtl = BiDi == 1;
  SetItem(m.MGeo2d->menuAction(), rtl ? QStringLiteral("2D-") + geo : geo + QStringLiteral(" 2D"), Txt(IGeo, -1));
  SetItem(m.MGeo3d->menuAction(), rtl ? QStringLiteral("3D-") + geo : geo + QStringLiteral(" 3D"), Txt(IGeo, -1));

  SetItem(m.MLoad, Txt(IDatei, 10), Txt(IDatei, -10));
  SetItem(m.MSave, Txt(IDatei, 20), Txt(IDatei, -20));
  SetItem(m.MClose, Txt(IDatei, 30), QStringLiteral("Schließt das aktuelle Arbeitsblatt"));
  SetItem(m.MPrint, Txt(IPrint, 0), QStringLiteral("Arbeitsblatt drucken"));
  SetItem(m.MSetup, Txt(IPrint, 1), QStringLiteral("Standarddrucker auswählen"));
  m.MOpt->setText(Txt(IOpt, 0));
  m.MQuit->setText(Txt(IQuit, 0));

  for (const TCalcCommand& c : CalculatorCommands())
    SetItem(m.CalcItems.at(c.item), Txt(c.topic, 0), Txt(c.topic, -1));
  if (m.MPlaton) SetItem(m.MPlaton->menuAction(), Txt(IPLaton, 0), Txt(IPLaton, -1));

  m.MCascade->setText(Txt(IFenster, 1));
  m.MTile->setText(Txt(IFenster, 2));
  m.MArrange->setText(Txt(IFenster, 3));
  m.MIndex->setText(Txt(IHelp, 1));
  m.MAbout->setText(Txt(IHelp, 3));

  // Done last, so open worksheets are refreshed when Language, BiDi and Qt's translations already
  // have their new values.
  for (QMdiSubWindow* w : m.Area->subWindowList()) {
    w->setLayoutDirection(direction);
    RefreshForm(w->widget());
  }
}
