/*
 * Lets the user change the program's language, zoom, window behaviour, print settings, shared
 * fonts and installation kind. The constructor builds the controls once; relayout() then fills in
 * their texts, states and places from the global settings and runs again after a change that
 * alters the dialog's look. Most clicks write straight into those globals, so they act at once
 * even without saving, while the line style and colour choices stay in members until the save
 * button writes them to the settings file. A failed save is remembered, and closing the dialog
 * then puts the installation kind and its folders back.
 */
#include "Uopt.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/UHelp.h"
#include "core/frame/ULayout.h"
#include "core/frame/UMessage.h"
#include "core/frame/UWorksheet.h"
#include "core/frame/Usetup.h"
#include "core/shell/Umenu.h"
#include "platform/ZfColor.h"

namespace {
QString Txt(TTextIndex topic, int index) { return QString::fromStdString(GetText(topic, index)); }

void SetGroupFont(QWidget* w, const QFont& font, const QColor& color) { ApplyFont(w, TSharedFont{font, color}); }

void ShowInFont(QLabel* l, const TSharedFont& f) { ApplyFont(l, f); }

// The entries are data as well as labels: OptSizeClick reads the number before the percent sign,
// and relayout() finds the entry by counting down from 150 in steps of 10. A new size must keep
// that order and spacing.
const char* const kSizes[] = {"  150 %", "  140 % ", "  130 %", "  120 %", "  110 %", "  100 %", "    90 %", "    80 %"};
// These labels are not parsed. Position i stands for the scale 1.0 - 0.1 * i, in rgPrintSizeClick
// as well as in relayout(), so text and position must agree.
const char* const kPrintSizes[] = {" 100 %", "   90 %", "   80 %", "   70 %", "   60 %", "   50 %"};
}  // namespace

TFOpt::TFOpt(QWidget* parent) : QDialog(parent) {
  Eingabe = new QGroupBox(this);
  Legende1 = new QGroupBox(this);
  BtnOk1 = new QPushButton(QStringLiteral("OK"), Legende1);
  BtnEsc1 = new QPushButton(Legende1);
  BtnHelp1 = new QPushButton(Legende1);
  OptSpr = new TRadioGroup(Eingabe);
  OptSize = new TRadioGroup(Eingabe);
  rgPrintSize = new TRadioGroup(Eingabe);
  rgLineStyle = new TRadioGroup(Eingabe);
  OptLay = new QGroupBox(Eingabe);
  CheckMDI = new QCheckBox(OptLay);
  CheckMax = new QCheckBox(OptLay);
  gbFarbe = new QGroupBox(Eingabe);
  CheckFarbe = new QCheckBox(gbFarbe);
  OptFont = new QGroupBox(Eingabe);
  FontLbl1 = new QLabel(OptFont);
  FontLbl2 = new QLabel(OptFont);
  FontLbl4 = new QLabel(OptFont);
  FontLbl6 = new QLabel(OptFont);
  // A QLabel has no clicked signal, so the four font samples report their mouse events to
  // eventFilter() of the dialog.
  for (QLabel* l : {FontLbl1, FontLbl2, FontLbl4, FontLbl6}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }
  OptDir = new QGroupBox(Eingabe);
  rbLocal = new QRadioButton(OptDir);
  rbPortable = new QRadioButton(OptDir);
  lblAccessverz = new QLabel(OptDir);
  lblDatenverz = new QLabel(OptDir);
  // Folder names and catalogue texts as they stand.
  for (QLabel* l : {FontLbl1, FontLbl2, FontLbl4, FontLbl6, lblAccessverz, lblDatenverz})
    l->setTextFormat(Qt::PlainText);
  BtnDefault = new QPushButton(Eingabe);
  btnSave = new QPushButton(Eingabe);

  // The percentages are the same in every language and are set once here; the items of the
  // language and line style groups are set in relayout() because their texts change.
  QStringList sizes, printSizes;
  for (const char* s : kSizes) sizes << QString::fromLatin1(s);
  for (const char* s : kPrintSizes) printSizes << QString::fromLatin1(s);
  OptSize->setItems(sizes);
  rgPrintSize->setItems(printSizes);

  connect(OptSpr, &TRadioGroup::clicked, this, &TFOpt::OptSprClick);
  connect(OptSize, &TRadioGroup::clicked, this, &TFOpt::OptSizeClick);
  connect(rgPrintSize, &TRadioGroup::clicked, this, &TFOpt::rgPrintSizeClick);
  connect(rgLineStyle, &TRadioGroup::clicked, this, [this](int item) { lineStyleChoice_ = item; });
  // QCheckBox and QRadioButton emit clicked for the user's action but not for setChecked(), so
  // relayout() can set their states without running these handlers.
  connect(CheckMDI, &QCheckBox::clicked, this, &TFOpt::CheckMDIClick);
  connect(CheckMax, &QCheckBox::clicked, this, &TFOpt::CheckMaxClick);
  connect(CheckFarbe, &QCheckBox::clicked, this, [this](bool on) { colourChoice_ = on; });
  connect(rbLocal, &QRadioButton::clicked, this, &TFOpt::rbLocalClick);
  connect(rbPortable, &QRadioButton::clicked, this, &TFOpt::rbPortableClick);
  connect(BtnDefault, &QPushButton::clicked, this, &TFOpt::BtnDefaultClick);
  connect(btnSave, &QPushButton::clicked, this, &TFOpt::btnSaveClick);
  connect(BtnOk1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnEsc1, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnHelp1, &QPushButton::clicked, this, &TFOpt::BtnHelp1Click);

  // The setting counts from 1 and the radio group from 0: a setting of 2 becomes item 1. A value
  // outside 1 to 3 becomes -1, which matches no item.
  lineStyleChoice_ = GridStyleSetting >= 1 && GridStyleSetting <= 3 ? GridStyleSetting - 1 : -1;
  colourChoice_ = !PrintBlackWhite;
  // The state that RestoreSavedKind() returns to after a failed save; a successful save replaces
  // it.
  openPortable_ = PortableMode;
  openAccessoryDir_ = AccessoryDir;
  openDataDir_ = DataDir;
  // The size comes first, since relayout() places the legend and the input group by width() and
  // height().
  ResizeDialog();
  relayout();
}

// Has to follow each change of Zoom. On a visible dialog the resize itself triggers a relayout(),
// but callers that go on to ApplyZoomLayout() still need another one afterwards, because the first
// ran too early.
void TFOpt::ResizeDialog() { resize(Zoomed(620), Zoomed(420)); }

void TFOpt::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  relayout();
}

void TFOpt::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  relayout();
}

void TFOpt::relayout() {
  // Changing fonts, direction or geometry can bring events that lead back here; the flag turns
  // such a nested call into a no-op. It is cleared on the last line, so an early return added in
  // between would block all later layouts.
  if (laying_) return;
  laying_ = true;
  setWindowTitle(Txt(IOpt, 0));
  setLayoutDirection(BiDi == 1 ? Qt::RightToLeft : Qt::LeftToRight);
  const QFont& caption = CaptionFont.font;
  Eingabe->setFont(caption);
  setFont(caption);

  // The legend on the right with OK, ESC and Help, the input group filling the rest.
  Eingabe->setTitle(QString());
  Legende1->setTitle(QString());
  Legende1->setGeometry(width() - Zoomed(80), 0, Zoomed(80), height());
  // The input group reaches 3 units under the legend: with unscaled numbers the legend starts at
  // 540 of 620 and the group ends at 543. The legend was created later and so lies on top.
  Eingabe->setGeometry(0, 0, width() - Zoomed(77), height());
  int top = Zoomed(12);
  for (QPushButton* b : {BtnOk1, BtnEsc1, BtnHelp1}) {
    b->setFont(caption);
    b->setGeometry(Zoomed(4), top, Zoomed(72), Zoomed(20));
    top += Zoomed(24);
  }
  BtnOk1->setDefault(true);
  BtnEsc1->setText(Txt(IQuit, 3));
  BtnHelp1->setText(Txt(IHelp, 0));

  SetGroupFont(OptSpr, caption, ToQColor(clNavy));
  SetGroupFont(OptSize, caption, ToQColor(clMaroon));
  SetGroupFont(OptLay, caption, ToQColor(clGreen));
  SetGroupFont(OptDir, caption, ToQColor(clTeal));
  for (QWidget* g : {static_cast<QWidget*>(rgPrintSize), static_cast<QWidget*>(rgLineStyle),
                     static_cast<QWidget*>(gbFarbe), static_cast<QWidget*>(OptFont)})
    SetGroupFont(g, caption, CaptionFont.color);
  for (QLabel* l : {lblAccessverz, lblDatenverz}) ShowInFont(l, CommentFont);
  // Each sample is shown in the very font and colour that a click on it changes, so the effect of
  // FontLblClick() is visible after the next relayout().
  ShowInFont(FontLbl1, CaptionFont);
  ShowInFont(FontLbl2, CommentFont);
  ShowInFont(FontLbl4, ResultFont);
  ShowInFont(FontLbl6, MessageFont);

  // Texts and the state of every control.
  OptSpr->setTitle(Txt(IOpt, 1));
  // The order is fixed: the item's position is the value of Language, and OptSprClick() stores it
  // unchanged.
  OptSpr->setItems({QStringLiteral(" ") + Txt(IOpt, 5), QStringLiteral(" ") + Txt(IOpt, 6),
                    QStringLiteral(" ") + Txt(IOpt, 7), QStringLiteral(" ") + QString::fromStdString(ExternName)});
  OptSpr->setItemIndex(Language);
  OptSize->setTitle(Txt(IOpt, 8));
  // Zoom 100 gives item 5 and 80 gives item 7. Integer division puts 125 on the 120 % item (15 -
  // 12 = 3), and a zoom below 80 is held at the last item.
  OptSize->setItemIndex(std::min(15 - Zoom / 10, 7));
  OptLay->setTitle(Txt(IOpt, 2));
  CheckMDI->setText(QStringLiteral(" ") + Txt(IOpt, 9));
  CheckMax->setText(QStringLiteral(" ") + Txt(IOpt, 10));
  CheckMDI->setChecked(UseMDI);
  CheckMax->setChecked(StartMaximized);
  rgPrintSize->setTitle(Txt(IRange, 43));
  // Rounding is needed because a scale such as 0.7 has no exact binary form, and cutting off the
  // fraction could land one item too far. 0.7 gives 10 - 7 = 3, the 70 % item.
  rgPrintSize->setItemIndex(10 - static_cast<int>(std::lround(PrintScale * 10)));
  gbFarbe->setTitle(QString());
  CheckFarbe->setText(Txt(IRange, 44));
  // Taken from the member and not from PrintBlackWhite; otherwise any relayout, for instance after
  // a language change, would undo a choice not yet saved. The line style below works the same way.
  CheckFarbe->setChecked(colourChoice_);
  rgLineStyle->setTitle(Txt(IRange, 20));
  rgLineStyle->setItems({Txt(IRange, 211), Txt(IRange, 212), Txt(IRange, 213)});
  rgLineStyle->setItemIndex(lineStyleChoice_);
  OptFont->setTitle(Txt(IOpt, 3));
  FontLbl1->setText(Txt(IOpt, 11));
  FontLbl2->setText(Txt(IOpt, 12));
  FontLbl4->setText(Txt(IOpt, 14));
  FontLbl6->setText(Txt(IOpt, 16));
  OptDir->setTitle(Txt(IOpt, 4));
  rbLocal->setText(Txt(IOpt, 20));
  rbPortable->setText(Txt(IOpt, 21));
  (PortableMode ? rbPortable : rbLocal)->setChecked(true);
  const QString accessory = Txt(IOpt, 18) + QStringLiteral(":  ");
  const QString data = Txt(IOpt, 19) + QStringLiteral(":  ");
  lblAccessverz->setText(accessory + QString::fromStdString(AccessoryDir));
  BtnDefault->setText(Txt(IOpt, 17));
  btnSave->setText(Txt(IDatei, 20));

  // Placement.
  const int gap = Zoomed(12);
  const int left = ColLeft[1];
  const int top1 = RowTop[1];
  const int itemHeight = RowHeight;
  OptSpr->setGeometry(left, top1, Zoomed(150), Zoomed(110));
  // QRect's right() and bottom() name the last pixel inside the rectangle, hence the + 1 wherever
  // the next group is placed.
  OptSize->setGeometry(OptSpr->geometry().right() + 1 + gap, top1, Zoomed(88), Zoomed(200));
  const int sizeBottom = OptSize->geometry().bottom() + 1;
  // Takes the height that is left so that it ends level with the size group: unscaled, 200 - 110 -
  // 12 = 78. The colour group gets 200 - 154 - 12 = 34 in the same way.
  OptLay->setGeometry(left, OptSpr->geometry().bottom() + 1 + gap, Zoomed(150),
                      sizeBottom - (OptSpr->geometry().bottom() + 1 + gap));
  CheckMDI->setGeometry(Zoomed(8), RowTop[1], Zoomed(138), itemHeight);
  CheckMax->setGeometry(Zoomed(8), RowTop[2], Zoomed(138), itemHeight);
  rgPrintSize->setGeometry(OptSize->geometry().right() + 1 + gap, top1, Zoomed(88), Zoomed(154));
  gbFarbe->setGeometry(rgPrintSize->x(), rgPrintSize->geometry().bottom() + 1 + gap, Zoomed(88),
                       sizeBottom - (rgPrintSize->geometry().bottom() + 1 + gap));
  CheckFarbe->setGeometry(Zoomed(8), (gbFarbe->height() - itemHeight) / 2, Zoomed(76), itemHeight);
  rgLineStyle->setGeometry(rgPrintSize->geometry().right() + 1 + gap, top1, Zoomed(150), Zoomed(83));
  // Unscaled, 83 + 12 + 105 = 200, so this column also ends level with the size group. Changing
  // one of these heights means adjusting the other.
  OptFont->setGeometry(rgLineStyle->x(), rgLineStyle->geometry().bottom() + 1 + gap, Zoomed(150), Zoomed(105));
  int fontTop = Zoomed(20);
  for (QLabel* l : {FontLbl1, FontLbl2, FontLbl4, FontLbl6}) {
    l->setGeometry(Zoomed(10), fontTop, Zoomed(136), Zoomed(20));
    fontTop += Zoomed(20);
  }
  OptSpr->layoutItems(itemHeight);
  OptSize->layoutItems(itemHeight - Zoomed(1));
  rgPrintSize->layoutItems(itemHeight);
  rgLineStyle->layoutItems(itemHeight);

  const int dirTop = sizeBottom + gap;
  // Spans all four columns, unscaled 150 + 88 + 88 + 150 plus three gaps of 12, which is 512.
  const int dirWidth = OptFont->geometry().right() + 1 - left;
  OptDir->setGeometry(left, dirTop, dirWidth, Zoomed(100));
  rbLocal->setGeometry(Zoomed(10), RowTop[1], dirWidth / 2 - Zoomed(10), itemHeight);
  rbPortable->setGeometry(dirWidth / 2, RowTop[1], dirWidth / 2 - Zoomed(10), itemHeight);
  // Both folder names start at the same x: the data label is shifted by the difference of the
  // two caption widths.
  const QFontMetrics fm(CommentFont.font);
  // Measured in CommentFont because both labels use it. With captions 90 and 70 pixels wide the
  // data label moves 20 to the right, and its width shrinks by the same 20 so that the right edge
  // stays.
  const int shift = fm.horizontalAdvance(accessory) - fm.horizontalAdvance(data);
  lblAccessverz->setGeometry(Zoomed(10), RowTop[2] + Zoomed(4), dirWidth - Zoomed(20), itemHeight);
  lblDatenverz->setGeometry(Zoomed(10) + std::max(0, shift), RowTop[3] + Zoomed(4),
                            dirWidth - Zoomed(20) - std::max(0, shift), itemHeight);
  lblDatenverz->setText(data + QString::fromStdString(DataDir));
  const int buttonTop = dirTop + Zoomed(100) + gap;
  BtnDefault->setGeometry(left, buttonTop, Zoomed(150), Zoomed(25));
  btnSave->setGeometry(left + dirWidth - Zoomed(150), buttonTop, Zoomed(150), Zoomed(25));
  KeepGroupsClearOfTitles(this);
  BtnOk1->setFocus();
  laying_ = false;
}

// Language must be set first, because the catalogue reads it and TranslateMainMenu() ignores its
// argument. That call also sets BiDi, which relayout() needs for the reading direction.
void TFOpt::OptSprClick(int item) {
  Language = item;
  TranslateMainMenu(item);
  SetHelpLanguage(item);
  relayout();
}

void TFOpt::OptSizeClick(int item) {
  const QString text = OptSize->item(item);
  bool ok = false;
  // From "  130 %" the part before the sign is trimmed to "130" and read as 130. A label without a
  // readable number leaves the zoom as it was.
  const int zoom = text.left(text.indexOf(QLatin1Char('%'))).trimmed().toInt(&ok);
  if (!ok) return;
  Zoom = zoom;
  ResizeDialog();
  ApplyZoomLayout();
  relayout();
}

void TFOpt::CheckMDIClick() { UseMDI = CheckMDI->isChecked(); }
void TFOpt::CheckMaxClick() { StartMaximized = CheckMax->isChecked(); }

void TFOpt::rgPrintSizeClick(int item) {
  // Item 3 gives 0.7. An item outside the list leaves the scale unchanged.
  if (item >= 0 && item <= 5) PrintScale = 1.0 - 0.1 * item;
}

// The kind and both folders change together, here and in rbPortableClick(), and relayout() shows
// the new folder names. Nothing is written to disk until the save button is used.
void TFOpt::rbLocalClick() {
  PortableMode = false;
  AccessoryDir = ProgramFilesDir;
  DataDir = LocalDataDir;
  relayout();
}

void TFOpt::rbPortableClick() {
  PortableMode = true;
  AccessoryDir = ProgramDir;
  DataDir = ProgramDir;
  relayout();
}

// Acts on the release of any mouse button over a font sample and consumes that event; everything
// else goes on to QDialog.
bool TFOpt::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease) {
    for (QLabel* l : {FontLbl1, FontLbl2, FontLbl4, FontLbl6}) {
      if (watched == l) {
        FontLblClick(l);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, e);
}

void TFOpt::FontLblClick(QLabel* label) {
  // A reference, so the assignments below change the shared font itself. MessageFont is the
  // fallback for any other label, which fits because eventFilter() passes only the four samples.
  TSharedFont& f = label == FontLbl1 ? CaptionFont
                   : label == FontLbl2 ? CommentFont
                   : label == FontLbl4 ? ResultFont
                                       : MessageFont;
  // The dialog opens on the face really in use: its family, size and weight.
  const QFontInfo inUse(f.font);
  QFont preset(inUse.family());
  preset.setPointSize(inUse.pointSize());
  preset.setWeight(static_cast<QFont::Weight>(inUse.weight()));
  preset.setItalic(inUse.italic());
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, preset, this, label->text());
  // Cancelling the font dialog changes nothing and skips the colour question. Cancelling the
  // colour dialog yields an invalid colour: the new font is kept with the old colour.
  if (!ok) return;
  const QColor colour = QColorDialog::getColor(f.color, this, label->text());
  f.font = chosen;
  if (colour.isValid()) f.color = colour;
  ApplyZoomLayout();
  relayout();
}

// Resets the fonts, language, zoom and print scale, leaving the window options, line style, colour
// choice and installation kind alone. OptSprClick(0) runs the whole language switch but lays out
// with the old zoom, so the final relayout() is still needed.
void TFOpt::BtnDefaultClick() {
  SetSharedFonts();
  OptSprClick(0);
  Zoom = 100;
  PrintScale = 1.0;
  ResizeDialog();
  ApplyZoomLayout();
  relayout();
}

// An empty file name means there is nowhere to save and gets its own message. A folder error is
// thrown into the local catch, so it is reported the same way as a failure while writing.
void TFOpt::btnSaveClick() {
  int folderError = 0;
  if (const std::string file = OptionsSaveFile(&folderError); !file.empty()) {
    try {
      // A settings folder that could not be made says why, not only that the file is missing.
      if (folderError != 0) throw IniFileError("cannot make the folder of " + file, 31, folderError, file);
      // Throws on failure, so the lines that record the new saved state run only after a complete
      // save. The flag must be cleared before accept(), which ends in done() and would otherwise
      // restore the old kind.
      SaveOptions();
      // Saved: the installation kind and folders stay as they are now, whatever follows.
      saveFailed_ = false;
      openPortable_ = PortableMode;
      openAccessoryDir_ = AccessoryDir;
      openDataDir_ = DataDir;
      accept();
      return;
    } catch (const IniFileError& e) {
      // The file is named in the text: a window title may not be shown.
      ShowMessage(this, QStringLiteral("Zifferon"), QString::fromStdString(e.FileText()), TMsgDlgType::mtError);
    }
  } else {
    ShowMessage(this, QStringLiteral("Zifferon"), QString::fromStdString(MessageText(49)), TMsgDlgType::mtError);
  }
  // Not saved: the dialog stays open with the choices, to choose again or close it.
  saveFailed_ = true;
}

// Only the kind and folders go back; other choices stay in force for the running program. Without
// a failed save nothing is restored, even if the user never saved. Clearing the flag makes a
// second call harmless, as when the destructor follows done().
void TFOpt::RestoreSavedKind() {
  if (!saveFailed_) return;
  // The installation kind says where the settings live: one that could not be saved goes back
  // to the kind and the folders of the last save (or of the dialog's opening) when it closes.
  PortableMode = openPortable_;
  AccessoryDir = openAccessoryDir_;
  DataDir = openDataDir_;
  saveFailed_ = false;
}

// QDialog's accept() and reject() both end here, so OK, Esc and closing the window are covered in
// one place. The restore comes first, so that whoever reacts to the dialog's end already sees the
// final folders.
void TFOpt::done(int result) {
  RestoreSavedKind();
  QDialog::done(result);
}

// Covers a dialog that is destroyed without having gone through done().
TFOpt::~TFOpt() { RestoreSavedKind(); }

void TFOpt::SaveOptions() {
  // While another program holds the file (a few seconds at most) the dialog paints but takes
  // no input.
  IniFile ini(OptionsSaveFile(), TIniAccess::Update, [] {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return false;
  });
  ini.WriteString("options", "language", std::to_string(static_cast<int>(Language)));
  ini.WriteString("options", "zoom", std::to_string(Zoom));
  ini.WriteString("options", "MDI", UseMDI ? "1" : "0");
  ini.WriteString("options", "MAX", StartMaximized ? "1" : "0");
  ini.WriteString("options", "Portable", PortableMode ? "true" : "false");
  // Written counting from 1, as the constructor expects GridStyleSetting: item 0 is stored as 1.
  // The print size below is stored as a position too, not as a percentage, so 70 % becomes 4.
  ini.WriteString("grid", "gridstyle", std::to_string(rgLineStyle->itemIndex() + 1));
  ini.WriteString("grid", "printsize", std::to_string(rgPrintSize->itemIndex() + 1));
  ini.WriteString("grid", "printcol", CheckFarbe->isChecked() ? "true" : "false");
  ini.UpdateFile();
}

void TFOpt::BtnHelp1Click() { ShowHelpContext(this, HelpContextOf(IOpt)); }
