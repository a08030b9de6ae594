// pocketrun [--lang N] [--decimal C] CALC TOKEN...
//
// Creates the pocket calculator of the menu command CALC (MSysteme, MBruch, MComplex) offscreen
// with the decimal separator C (default "."), prints the line of the token START, then performs
// each TOKEN in order and prints its line. Tokens:
//   one character   that key typed into the window (press and release, to the focused child)
//   TAB, BS, ENTER  those keys
//   @Name           a click on the child of that object name (@ButtonCE, @lbPhi, ...)
//   base1=B, base2=B  the base up-down set as by the user (number bases)
//   mode=M          display mode M (0 to 3) chosen (fractions)
// A line is the token, then tab-separated name=value fields: the display labels as shown,
// spalte (calculators with two entry columns), state, stack (entries pending above the bottom
// marker) and beeps (beeps so far). Exits 0, or 2 for an unknown CALC or token.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "algebra/UPocketForm.h"
#include "core/calc/Uformat.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UMessage.h"
#include "core/frame/UUpDown.h"
#include "core/frame/Usetup.h"

namespace {

int Usage() {
  std::cerr << "usage: pocketrun [--lang N] [--decimal C] CALC TOKEN...\n";
  return 2;
}

const std::map<std::string, std::vector<const char*>> DisplayLabels = {
    {"MSysteme", {"lbResult1", "lbResult2"}},
    {"MBruch", {"lbZaehler", "lbNenner", "lbDezimal"}},
    {"MComplex", {"lbRe", "lbIm", "lbRho", "lbPhi"}},
};

void PrintLine(const std::string& token, TPocketForm* form, const std::vector<const char*>& labels) {
  std::cout << token;
  for (const char* name : labels)
    std::cout << '\t' << name << '=' << form->findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
  const TPocketKeys& calc = form->Calc();
  if (calc.Spalte() >= 0) std::cout << "\tspalte=" << calc.Spalte();
  std::cout << "\tstate=" << StatusName(calc.Status()) << "\tstack=" << calc.Pending()
            << "\tbeeps=" << BeepCount() << '\n';
}

// A key typed into the window: press and release at the focused child.
void Stroke(TPocketForm* form, int key, const QString& text) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  target = QApplication::focusWidget() ? QApplication::focusWidget() : form;
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Performs one token; false when the calculator has no such thing.
bool Perform(TPocketForm* form, const std::string& token) {
  const QString t = QString::fromStdString(token);
  if (token == "TAB") {
    Stroke(form, Qt::Key_Tab, QStringLiteral("\t"));
  } else if (token == "BS") {
    Stroke(form, Qt::Key_Backspace, QStringLiteral("\b"));
  } else if (token == "ENTER") {
    Stroke(form, Qt::Key_Return, QStringLiteral("\r"));
  } else if (t.startsWith(QLatin1Char('@'))) {
    auto* child = form->findChild<QWidget*>(t.mid(1));
    if (!child) return false;
    QTest::mouseClick(child, Qt::LeftButton);
  } else if (t.startsWith(QStringLiteral("base1=")) || t.startsWith(QStringLiteral("base2="))) {
    auto* ud = form->findChild<TUpDown*>(QStringLiteral("udBase") + t[4]);
    int base = 0;
    if (!ud || !ParseInt(token.substr(6), base)) return false;
    const int old = ud->Position();
    ud->SetPosition(base);
    if (ud->Position() != old) emit ud->Click();
  } else if (t.startsWith(QStringLiteral("mode="))) {
    auto* group = form->findChild<QWidget*>(QStringLiteral("rgDezimal"));
    int mode = -1;
    if (!group || !ParseInt(token.substr(5), mode)) return false;
    const auto items = group->findChildren<QRadioButton*>();
    if (mode < 0 || mode >= items.size()) return false;
    QTest::mouseClick(items[mode], Qt::LeftButton);
  } else if (t.toUcs4().size() == 1) {
    const char32_t c = t.toUcs4()[0];
    const int key = c >= 'a' && c <= 'z' ? static_cast<int>(c - 'a' + 'A') : c < 128 ? static_cast<int>(c) : 0;
    Stroke(form, key, t);
  } else {
    return false;
  }
  QApplication::processEvents();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int language = 0;
  std::string decimal = ".";
  while (args.size() >= 2 && (args[0] == "--lang" || args[0] == "--decimal")) {
    if (args[0] == "--lang" && (!ParseInt(args[1], language) || language < 0 || language > 3)) return Usage();
    if (args[0] == "--decimal") decimal = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty() || decimal.empty()) return Usage();

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Language = language;
  DecimalSeparator = decimal;
  SetSharedFonts();
  ApplyZoomLayout();

  const SheetKind* kind = FindSheetByCommand(args[0]);
  const auto labels = DisplayLabels.find(args[0]);
  if (!kind || labels == DisplayLabels.end()) {
    std::cerr << "pocketrun: no pocket calculator has the command " << args[0] << "\n";
    return 2;
  }
  QPointer<TPocketForm> form = dynamic_cast<TPocketForm*>(kind->create(nullptr));
  form->show();
  QApplication::setActiveWindow(form);
  QApplication::processEvents();
  PrintLine("START", form, labels->second);
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (!Perform(form, args[i])) {
      std::cout.flush();
      std::cerr << "pocketrun: " << args[0] << " has no " << args[i] << "\n";
      return 2;
    }
    if (!form) return 0;  // closed by its ESC button
    PrintLine(args[i], form, labels->second);
  }
  std::cout.flush();
  delete form;
  return 0;
}
