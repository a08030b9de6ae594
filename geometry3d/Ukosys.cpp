/*
 * Keeps one point in cartesian form in point_ and uses the three edits as a view of it in the
 * chosen system and angle unit. A click reads the fields under the old choice, changes the choice
 * and writes the fields again, so the order of these steps is what makes the conversion right. The
 * system is held in auswahl, while the unit lives in AngleMode, which is not a member of this
 * class. Entering page 1 reads the fields once more and lists the point.
 */
#include "Ukosys.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/calc/UCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Uformat.h"
#include "core/settings/IniFile.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/calc/UkosysCalc.h"

namespace {
const bool registered = RegisterSheet({"MKoSys", "kosys", [](QWidget* owner) { return new TFKoSys(owner); }});

// A system or angle unit as stored: a whole number from 0 to 2, anything else 0.
int StoredChoice(const std::string& text) {
  // The range test comes after a successful parse, so "2" gives 2, while "3", "-1" and "abc" give
  // 0 and the result can index a table of three.
  int v = 0;
  return ParseInt(text, v) && v >= 0 && v <= 2 ? v : 0;
}
}  // namespace

TFKoSys::TFKoSys(QWidget* owner) : TWorksheet(owner, IKoSys, "kosys") {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  Memo = AddMemo(1);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QLineEdit** edits[3] = {&Edit1, &Edit2, &Edit3};
  QLabel** labels[3] = {&Edit1Lbl, &Edit2Lbl, &EDit3Lbl};
  const char* names[3] = {"Edit1", "Edit2", "Edit3"};
  const char* labelNames[3] = {"Edit1Lbl", "Edit2Lbl", "EDit3Lbl"};
  const char* keys[3] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    *labels[i] = new QLabel(Eingabe());
    (*labels[i])->setObjectName(QString::fromLatin1(labelNames[i]));
    *edits[i] = new QLineEdit(Eingabe());
    (*edits[i])->setObjectName(QString::fromLatin1(names[i]));
    BindKey(keys[i], *edits[i]);
  }
  rbAuswahl = new TRadioGroup(Eingabe());
  rbAuswahl->setObjectName(QStringLiteral("rbAuswahl"));
  rbWinkel = new TRadioGroup(Eingabe());
  rbWinkel->setObjectName(QStringLiteral("rbWinkel"));
  rbWinkel->setItems({QStringLiteral(" DEG"), QStringLiteral(" RAD"), QStringLiteral(" GON")});
  connect(rbAuswahl, &TRadioGroup::clicked, this, &TFKoSys::rbAuswahlClick);
  connect(rbWinkel, &TRadioGroup::clicked, this, &TFKoSys::rbWinkelClick);
  // A load takes the system and the unit the texts were typed in, without converting them.
  BindKey("system", [this] { return std::to_string(auswahl); },
          [this](const std::string& v) {
            // Set before ShowLabels, which picks the captions by auswahl. Calling rbAuswahlClick
            // here instead would convert the loaded texts.
            auswahl = StoredChoice(v);
            rbAuswahl->setItemIndex(auswahl);
            ShowLabels();
          });
  BindKey("winkel", [this] { return std::to_string(rbWinkel->itemIndex()); },
          [this](const std::string& v) {
            AngleMode = StoredChoice(v);
            rbWinkel->setItemIndex(AngleMode);
          });
  FinishCreate();
  // The sheet starts with the cartesian system and with RAD, item 1 of the unit group. AngleMode
  // is set ahead of the first click handler because that handler already reads and rewrites the
  // fields; empty ones count as 0.
  AngleMode = 1;
  rbAuswahl->setItemIndex(0);
  rbAuswahlClick(0);
  rbWinkel->setItemIndex(1);
  rbWinkelClick(1);
}

void TFKoSys::LayoutForm() {
  static const char* const captions[3][3] = {
      {"x = ", "y = ", "z = "}, {"r = ", "phi = ", "Theta = "}, {"rho = ", "phi = ", "z = "}};
  // One fixed caption serves as the label width for all three systems, so the edits stay in place
  // when the system changes.
  const int w = QFontMetrics(CaptionFont.font).horizontalAdvance(QStringLiteral(" Theta = "));
  const int tops[3] = {RowTop[3] + HalfRow, RowTop[5], RowTop[6] + HalfRow};
  QLineEdit* const edits[3] = {Edit1, Edit2, Edit3};
  QLabel* const labels[3] = {Edit1Lbl, Edit2Lbl, EDit3Lbl};
  // The index selects a row of captions, so a value such as -1 for no selection has to be brought
  // into 0 to 2.
  const int item = std::clamp(rbAuswahl->itemIndex(), 0, 2);
  for (int i = 0; i < 3; ++i)
    SetLabelEdit(labels[i], edits[i], ColLeft[1], tops[i], w, QString::fromLatin1(captions[item][i]));
  // The groups stand to the right of the edits and take their top and size from Edit1 and Edit3,
  // so the loop above must have placed those.
  const int left = w + EditWidth + 2 * ColLeft[1];
  const int top = static_cast<int>(Edit1->y() - 0.4 * RowHeight);
  const int width = Edit3->y() + RowHeight - top;
  ApplyFont(rbAuswahl, OptionFont);
  ApplyFont(rbWinkel, OptionFont);
  rbAuswahl->setGeometry(left, top, width, static_cast<int>(1.4 * width));
  rbAuswahl->setTitle(T(2));
  rbAuswahl->setItems({T(3), T(4), T(5)});
  rbAuswahl->layoutItems(RowHeight);
  rbWinkel->setGeometry(left + width + ColLeft[1], top, width, static_cast<int>(1.4 * width) / 2);
  rbWinkel->setTitle(T(IRange, 19));
  rbWinkel->layoutItems(RowHeight);
}

bool TFKoSys::ReadPoint() {
  QLineEdit* const edits[3] = {Edit1, Edit2, Edit3};
  Extended v[3] = {};
  QLineEdit* failed = nullptr;
  for (int i = 0; i < 3; ++i) {
    int ok = 1;
    const QString text = edits[i]->text().trimmed();
    // An empty field is evaluated as "0", so a point on an axis can be typed with a single number.
    EvalCheck(text.isEmpty() ? "0" : text.toStdString(), v[i], 'e', ok);
    // Later failures replace earlier ones, so the focus goes to the last bad field.
    if (!ok) failed = edits[i];
  }
  if (failed) {
    ShowError(22, failed);
    return false;
  }
  // Reached only when all three fields are good, so point_ never mixes new and old coordinates.
  // The texts are taken in the system auswahl names at this moment.
  point_ = KoSysPoint(auswahl, v[0], v[1], v[2]);
  return true;
}

void TFKoSys::ShowLabels() {
  QLabel* const labels[3] = {Edit1Lbl, Edit2Lbl, EDit3Lbl};
  for (int i = 0; i < 3; ++i) labels[i]->setText(QString::fromUtf8(KoSysLabel(auswahl, i)));
}

void TFKoSys::ShowPoint() {
  Extended v[3];
  KoSysCoordinates(auswahl, point_, v[0], v[1], v[2]);
  QLineEdit* const edits[3] = {Edit1, Edit2, Edit3};
  // The next ReadPoint rebuilds point_ from these texts, so what FloatText writes here is what
  // later conversions start from.
  for (int i = 0; i < 3; ++i) edits[i]->setText(QString::fromStdString(FloatText(8, v[i])));
  ShowLabels();
}

void TFKoSys::rbAuswahlClick(int index) {
  // Must come before auswahl changes, as the texts still belong to the old system. For example, 3,
  // 4, 5 read as cartesian and then shown as cylindrical gives rho = 5 and z = 5. If a field
  // fails, the switch still happens and ShowPoint fills the fields from the last good point.
  ReadPoint();
  auswahl = std::clamp(index, 0, 2);
  ShowPoint();
}

void TFKoSys::rbWinkelClick(int index) {
  // Read under the old unit, for the same reason as with the system: a phi of 180 typed in DEG has
  // to be understood as degrees before RAD shows it as about 3.14159.
  ReadPoint();
  // An index outside 0 to 2 keeps the unit, but the fields are still rewritten.
  if (index >= 0 && index <= 2) AngleMode = index;
  ShowPoint();
}

void TFKoSys::ShowPage(int page) {
  if (page != 1) return;
  // Takes up edits made since the last click. After a failed field the list shows the point stored
  // before.
  ReadPoint();
  ShowLines(Memo, KoSysLines(point_));
}
