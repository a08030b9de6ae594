// The window of the pocket calculators: one fixed-size key-pad window without pages, with the
// display rows and the key pad at the left and the legend (OK, ESC, Help) at the right.
//
// The form only maps keys, clicks and labels onto its calculator (TPocketKeys): every key
// stroke reaches the dispatcher before the focused child (Enter acts as "=", Alt and Ctrl
// combinations are left alone), a click on a key button is the key stroke of its code, key
// buttons take no focus, and the focus returns to "=" after each key-pad click (calculators
// with two entry columns: after every released key, and Tab switches the column on release).
// The beep of the error states is MessageBeep. The window stores and prints nothing: load,
// save and print of the main window are ignored.
//
// A calculator form derives from it, creates its labels and further keys with AddDisplay and
// AddKey, and calls FinishCreate at the end of its constructor; LayoutForm places the displays
// (Place) and the key pad (LayoutKeyPad), ShowDisplay writes the calculator's texts into the
// labels.
#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "algebra/calc/UPocketCalc.h"
#include "core/text/UText.h"
#include "core/frame/WorksheetCalls.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;

class TPocketForm : public QWidget, public TWorksheetCalls {
  Q_OBJECT

 public:
  // calc: the derived form's calculator (used from FinishCreate on).
  TPocketForm(QWidget* owner, TTextIndex topic, TPocketKeys& calc);

  // Lays the window out anew from the zoom, the fonts and the catalogue.
  Q_INVOKABLE void relayout();

  TTextIndex Topic() const { return tx; }
  TPocketKeys& Calc() const { return calc_; }

  // A click on a key button: the focus to "=", then the key of its code.
  void CalcButtonClick(QPushButton* sender);
  // OK: the key "=".
  void OkBtnClick() { CalcButtonClick(ButtonEq); }
  void Legende1BtnEscClick();
  void Legende1BtnHelpClick();
  bool ShowHelp() override {
    Legende1BtnHelpClick();
    return true;
  }

  // The shared components, named as they are.
  QGroupBox *Eingabe, *Legende1;
  QPushButton *btnOK1, *btnESC1, *btnHelp1;
  QFrame *paDisplay2, *paDisplay1, *paTastenfeld;
  std::array<QPushButton*, 10> Button;  // Button0 .. Button9
  QPushButton *ButtonSign, *ButtonAdd, *ButtonSub, *ButtonMult, *ButtonDiv, *ButtonAuf, *ButtonZu,
      *ButtonEq, *ButtonCE, *ButtonAC;

 protected:
  // ---- Building ----
  // A key button on the key pad: caption, key code, no focus; a click is the key.
  QPushButton* AddKey(const char* name, const QString& caption, char32_t code);
  // A right-aligned display label in a lowered panel of the display row.
  QLabel* AddDisplay(QFrame* row, const char* panelName, const char* labelName);
  // Installs the key and click handling on every child; the first layout.
  void FinishCreate();

  // ---- Hooks ----
  virtual void LayoutForm() = 0;
  virtual void ShowDisplay() = 0;
  // A click on a label (entry columns, the argument).
  virtual void LabelClick(QLabel* label) {}

  // ---- Services ----
  // The widget at the zoomed bounds.
  static void Place(QWidget* w, int left, int top, int width, int height);
  // The key pad: per row the keys of the function, digit and operator groups (nullptr leaves a
  // place empty); keys Zoomed(32) square in columns from Zoomed(12), the groups 16 pixels apart,
  // "0" and "=" two keys wide; the first row at Zoomed(top).
  using TKeyRow = std::array<std::vector<QPushButton*>, 3>;
  void LayoutKeyPad(int functionColumns, int top, const std::vector<TKeyRow>& rows);
  // Runs a key stroke, then shows the displays.
  void Key(char32_t key);
  // The panel background of the displays.
  static const QColor& DisplayGrey();
  // Label background and text colour.
  static void SetColors(QLabel* label, const QColor& background, const QColor& text);
  // The entry labels of columns 0 and 1: the active one red on yellow, the other black on grey.
  void ShowColumns(QLabel* column0, QLabel* column1);

  bool eventFilter(QObject* watched, QEvent* e) override;
  // The window opens with the focus on "=".
  void showEvent(QShowEvent* e) override;

  TTextIndex tx;

 private:
  bool KeyDown(QObject* receiver, QKeyEvent* e);
  bool KeyUp(QKeyEvent* e);

  TPocketKeys& calc_;
};
