// The key pad shared by the pocket calculators for number bases, fractions and complex numbers:
// the entry states, the operation stack that evaluates chained operations with parentheses by
// precedence, and the key dispatcher. A calculator derives from TPocketCalc<T> with its value
// type T and supplies its display texts, its own keys and its arithmetic; its form only maps
// key strokes, clicks and labels onto it.
//
// Keys are characters: the digits, '#' (change sign), '(' ')' '=' '+' '-' '*' '/' and, where
// the calculator has a power, '^'; Backspace (8) deletes the last character, Tab (9) switches
// the entry column of a calculator with two; CE and AC are KeyCE and KeyAC (the complex
// calculator: 'X' and 'Y'). Letters a..z count as A..Z, the program's decimal separator as '.'
// (the complex calculator: ',').
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/calc/MathFault.h"
#include "core/calc/Uformat.h"
#include "core/text/UText.h"

enum class TCalcStatus {
  CS_FIRST,    // a start value, a result or a value just cleared: a digit starts a new number
  CS_VALID,    // a number is being typed: digits are appended
  CS_ERROR,    // an error (a zero divisor, a failing function): only CE is taken
  CS_OVERFLOW  // a value beyond the display or the arithmetic: only CE is taken
};

// The operators of the stack; the order is the precedence.
enum class Toperator { auf, zu, start, stop, plus, minus, mal, durch, hoch };

constexpr char32_t KeyBackspace = 8;
constexpr char32_t KeyTab = 9;
constexpr char32_t KeyCE = 0x153;  // the key-pad codes of clear entry and all clear
constexpr char32_t KeyAC = 0x147;

// The key of an arithmetic operator ('+', '-', '*', '/', '^'); 0 for the others.
char OperatorChar(Toperator op);

// "CS_FIRST", "CS_VALID", "CS_ERROR", "CS_OVERFLOW".
const char* StatusName(TCalcStatus s);

// The first character of a UTF-8 text (0 for "").
char32_t FirstChar(const std::string& s);
// s without its last character (UTF-8).
void DropLastChar(std::string& s);

// What a form needs of a pocket calculator, whatever its value type.
class TPocketKeys {
 public:
  virtual ~TPocketKeys() = default;
  // A key stroke or a click on a key button with the key's character.
  virtual void KeyPress(char32_t key) = 0;
  // A released key: Tab switches the entry column of a calculator with two.
  virtual void KeyRelease(char32_t key) = 0;
  // Makes column c (0 or 1) the active one (a click on an entry label).
  virtual void SetColumn(int c) = 0;
  // The error and overflow texts anew from the catalogue (the language may have changed); the
  // error label shows the new one.
  virtual void UpdateTexts() = 0;
  virtual TCalcStatus Status() const = 0;
  // The entries pending above the bottom marker of the stack.
  virtual int Pending() const = 0;
  // The active entry column, -1 for a calculator with one display.
  virtual int Spalte() const = 0;

  // Called for each beep (the error and overflow states).
  std::function<void()> Beep;
};

template <class T>
class TPocketCalc : public TPocketKeys {
 public:
  // Stack slots: 0 holds a copy of the bottom marker, 1 the marker, 2 .. 100 the entries.
  static constexpr int StackSlots = 101;

  void KeyPress(char32_t key) override {
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (key == FirstChar(DecimalSeparator)) key = DecimalKey();
    const bool clearEntry = key == CEKey();
    if (InError() && !clearEntry) return;
    try {
      if (clearEntry)
        ClearEntry();
      else if (key == ACKey())
        AllClear();
      else if (IsDigit(key))
        DigitKey(key);
      else if (key == KeyBackspace)
        BackspaceKey();
      else if (Toperator op; OperatorOf(key, op))
        OperationKey(key, op);
      else
        CalcKey(key);
    } catch (const MathFault&) {  // an entry that is no number, a function that fails
      SetStatus(TCalcStatus::CS_ERROR);
    }
    Finish();
  }

  void KeyRelease(char32_t key) override {
    if (key == KeyTab && spalte >= 0) SetColumn(1 - spalte);
  }

  void SetColumn(int c) override { SelectColumn(c, false); }

  void UpdateTexts() override {
    ERR_TXT = GetText(tx, 2);
    OFL_TXT = GetText(tx, 3);
    if (InError()) ShowStateText();  // the text of the state in the language now
  }

  TCalcStatus Status() const override { return fStatus; }
  int Pending() const override { return zeiger - 1; }
  int Spalte() const override { return spalte; }

  // The value of the display (the zero value in the error states); throws MathFault when an
  // entry text is no number.
  T CalcResult() const { return InError() ? T{} : Read(); }
  // The value taken at the end of the last key.
  const T& Result() const { return fResult; }

  // All clear: start texts, zero values, empty stack.
  void Clear() {
    SetStatus(TCalcStatus::CS_FIRST);
    StartTexts();
    Refresh();
    operand = T{};
    operator_ = 0;
    ResetStack();
    x_alt = T{};
    op_alt = Toperator::start;
  }

 protected:
  // columns: 2 for a calculator with two entry columns, else 1.
  TPocketCalc(TTextIndex topic, int columns) : tx(topic), spalte(columns == 2 ? 0 : -1) {
    UpdateTexts();
  }

  // ---- The calculator's part ----
  // The value of the display texts; throws MathFault when a text is no number.
  virtual T Read() const = 0;
  // CalcResult := v: the display texts of v (a writer may refuse a text and set the overflow
  // state) and the secondary display.
  virtual void Write(const T& v) = 0;
  // The start texts of Clear.
  virtual void StartTexts() = 0;
  // The text the digits go to.
  virtual std::string& ActiveText() = 0;
  // A typed text for the active display (a calculator may refuse it).
  virtual void TypeText(const std::string& text) { ActiveText() = text; }
  // The secondary display, from the display texts.
  virtual void Refresh() = 0;
  // The error label shows text; beside it no display shows a number (the fraction calculator
  // keeps the numerator above it, which is no value then).
  virtual void ShowErrorText(const std::string& text) = 0;
  // x := v op x; on a zero divisor or a failing arithmetic the calculator sets the state and x
  // stays.
  virtual void ApplyOperator(const T& v, Toperator op, T& x) = 0;
  // The calculator's own keys; unknown keys do nothing.
  virtual void CalcKey(char32_t key) = 0;
  // The digit keys ('0'..'9'; the number-base calculator also 'A'..'F').
  virtual bool IsDigit(char32_t key) const { return key >= '0' && key <= '9'; }
  // Whether a digit key is taken (the number-base calculator: only digits below the base); a
  // refused digit beeps and changes nothing.
  virtual bool TakesDigit(char32_t key) const { return true; }
  virtual bool HasPower() const { return true; }
  virtual char32_t DecimalKey() const { return '.'; }
  virtual char32_t CEKey() const { return KeyCE; }
  virtual char32_t ACKey() const { return KeyAC; }
  // After step 5 of an operation key: the result has been written.
  virtual void ResultWritten(const T& x) {}
  // After an operation key, CE and AC (the first column becomes active).
  virtual void AfterEntry() {
    if (spalte >= 0) SelectColumn(0, true);
  }

  // ---- Services ----
  bool InError() const {
    return fStatus == TCalcStatus::CS_ERROR || fStatus == TCalcStatus::CS_OVERFLOW;
  }
  void SetStatus(TCalcStatus s) {
    fStatus = s;
    if (InError() && Beep) Beep();
  }
  // Makes column c active; force re-applies column 0 even when it is active already. Outside
  // the error states the next digit then starts a new number.
  void SelectColumn(int c, bool force) {
    if (spalte < 0 || (c == spalte && !force)) return;
    spalte = c;
    if (!InError()) fStatus = TCalcStatus::CS_FIRST;
  }
  // The error label shows the error or overflow text of the state.
  void ShowStateText() {
    if (fStatus == TCalcStatus::CS_ERROR) ShowErrorText(ERR_TXT);
    if (fStatus == TCalcStatus::CS_OVERFLOW) ShowErrorText(OFL_TXT);
  }
  const std::string& ErrText() const { return ERR_TXT; }
  const std::string& OflText() const { return OFL_TXT; }

  T fResult{};

 private:
  void Finish() {
    ShowStateText();
    try {
      fResult = CalcResult();
    } catch (const MathFault&) {
      SetStatus(TCalcStatus::CS_ERROR);
      ShowStateText();
      fResult = T{};
    }
  }

  void ClearEntry() {
    SetStatus(TCalcStatus::CS_FIRST);
    Write(T{});
    AfterEntry();
  }

  void AllClear() {
    Clear();
    AfterEntry();
  }

  void DigitKey(char32_t key) {
    if (!TakesDigit(key)) {  // a digit the calculator has not: refused with a beep
      if (Beep) Beep();
      return;
    }
    std::string text = fStatus == TCalcStatus::CS_FIRST || ActiveText() == "0" ? "" : ActiveText();
    SetStatus(TCalcStatus::CS_VALID);
    text += static_cast<char>(key);
    TypeText(text);
    Refresh();
  }

  void BackspaceKey() {
    std::string& text = ActiveText();
    if (!text.empty()) {
      DropLastChar(text);
      if (text.empty()) text = "0";
      SetStatus(TCalcStatus::CS_VALID);
    }
    Refresh();
  }

  bool OperatorOf(char32_t key, Toperator& op) const {
    switch (key) {
      case '(': op = Toperator::auf; return true;
      case ')': op = Toperator::zu; return true;
      case '=': op = Toperator::stop; return true;
      case '+': op = Toperator::plus; return true;
      case '-': op = Toperator::minus; return true;
      case '*': op = Toperator::mal; return true;
      case '/': op = Toperator::durch; return true;
      case '^': op = Toperator::hoch; return HasPower();
      default: return false;
    }
  }

  bool ParenthesisOpen() const {
    for (int i = 2; i <= zeiger; ++i)
      if (opcode[i] == Toperator::auf) return true;
    return false;
  }

  void OperationKey(char32_t key, Toperator s) {
    if (s == Toperator::zu && !ParenthesisOpen()) return;  // nothing to close: ignored
    T x = CalcResult();
    if (s == Toperator::auf) {
      PushEntry(x, s);  // the pushed value is never used
    } else if (s == Toperator::zu) {
      while (zeiger > 1) {
        PopEntry();
        if (op_alt == Toperator::auf) break;
        ApplyOperator(x_alt, op_alt, x);
      }
    } else {
      // Every pending entry of at least the key's precedence, top first; an error does not
      // stop the popping. The bottom marker and '(' entries rank below every such key.
      while (zeiger > 1 && opcode[zeiger] >= s) {
        PopEntry();
        ApplyOperator(x_alt, op_alt, x);
      }
      if (s != Toperator::stop) PushEntry(x, s);
    }
    Write(x);
    ResultWritten(x);
    if (s == Toperator::stop) ResetStack();
    if (!InError()) {
      SetStatus(TCalcStatus::CS_FIRST);
      operand = Read();
      operator_ = key;
    }
    AfterEntry();
  }

  // A full stack takes nothing more: the overflow state.
  void PushEntry(const T& v, Toperator op) {
    if (zeiger >= StackSlots - 1) {
      SetStatus(TCalcStatus::CS_OVERFLOW);
      return;
    }
    ++zeiger;
    stapel[zeiger] = v;
    opcode[zeiger] = op;
  }

  void PopEntry() {
    if (zeiger < 1) return;
    x_alt = stapel[zeiger];
    op_alt = opcode[zeiger];
    --zeiger;
  }

  void ResetStack() {
    zeiger = 0;
    stapel[0] = T{};
    opcode[0] = Toperator::start;
    PushEntry(T{}, Toperator::start);
  }

  TTextIndex tx;
  TCalcStatus fStatus = TCalcStatus::CS_FIRST;
  T operand{};
  char32_t operator_ = 0;
  std::array<T, StackSlots> stapel{};
  std::array<Toperator, StackSlots> opcode{};
  int spalte;
  int zeiger = 0;
  std::string ERR_TXT, OFL_TXT;
  T x_alt{};
  Toperator op_alt = Toperator::start;
};
