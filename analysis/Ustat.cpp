/*
 * Evaluates a list of data with a class width and shows the statistics as text on page 1 and as a
 * bar chart on page 2. ShowPage first calls ReadData, which parses the list only when needed and
 * keeps the result in Daten, Vec1 and lines_. Compute then runs the evaluation as a long work that
 * can be stopped and turns faults into messages. New results replace the old ones only when they
 * are complete, and DrawChart draws from the stored chart_.
 */
#include "Ustat.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/UExact.h"
#include "core/calc/Umath.h"
#include "core/calc/Uformat.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "platform/RChart.h"

namespace {
const bool registered = RegisterSheet({"MStat", "stat", [](QWidget* owner) { return new TFStat(owner); }});
}  // namespace

TFStat::TFStat(QWidget* owner) : TBarSheet(owner, IStat, "stat", 3, 4) {
  Memo->setObjectName(QStringLiteral("Memo2"));
  Lbl1 = new QLabel(Eingabe());
  Memo1 = new QPlainTextEdit(Eingabe());
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLayoutDirection(Qt::LeftToRight);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  gbKlabreit = new QGroupBox(Eingabe());
  gbKlabreit->setObjectName(QStringLiteral("gbKlabreit"));
  EdKlaBreit = new QLineEdit(gbKlabreit);
  EdKlaBreit->setObjectName(QStringLiteral("EdKlaBreit"));
  EdKlaBreit->setText(QStringLiteral("1"));
  cbFarbe = new QCheckBox(Eingabe());
  cbFarbe->setObjectName(QStringLiteral("cbFarbe"));
  // The list is read again only when it changed.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { ++listChanges_; });
  FinishCreate();
}

void TFStat::LayoutForm() {
  TBarSheet::LayoutForm();
  gbKlabreit->setTitle(T(3));
  ApplyFont(gbKlabreit, CaptionFont);
  // As wide as its title needs, in every language.
  const int groupWidth = std::max(EditWidth - 2 * ColLeft[1], TextWidth(gbKlabreit, T(3)) + Zoomed(12));
  const int groupLeft = Eingabe()->width() - groupWidth - Zoomed(8);
  // The field inside the group's frame, below its title.
  const int inset = Zoomed(4), fieldTop = std::max(RowHeight, GroupShownTop(gbKlabreit));
  gbKlabreit->setGeometry(groupLeft, RowTop[1], groupWidth, fieldTop + RowHeight + inset);
  EdKlaBreit->setGeometry(inset, fieldTop, groupWidth - 2 * inset, RowHeight);
  cbFarbe->setGeometry(groupLeft, gbKlabreit->geometry().bottom() + 1 + Zoomed(2), groupWidth, RowHeight);
  cbFarbe->setText(T(4));
  ApplyFont(cbFarbe, CaptionFont);
  SetLabel2(Aufgabe, ColLeft[1], RowTop[1], groupLeft - 2 * ColLeft[1], ColLeft[2], T(1), CommentFont);
  Aufgabe->setWordWrap(true);
  SetLabel2(Lbl1, ColLeft[1], RowTop[3], Eingabe()->width() - 2 * ColLeft[1], RowHeight, T(2), OptionFont);
  // The data fill the rest of the group inside its frame.
  const QRect area = Eingabe()->contentsRect().adjusted(Zoomed(4), 0, -Zoomed(4), -Zoomed(4));
  // The list starts below the check box when the group at the right reaches further down than the
  // usual row.
  const int memoTop = std::max(RowTop[4], cbFarbe->geometry().bottom() + 1 + Zoomed(2));
  Memo1->setGeometry(area.left(), memoTop, area.width(), area.bottom() - memoTop);
  ApplyFont(Memo1, ResultFont);
}

// Parses the list again when its text or the angle mode has changed since the last reading, as the
// mode can alter the value of a term. The class width is read on every call, so changing it alone
// costs no new parsing.
bool TFStat::ReadData() {
  Extended width = 0;
  if (!CheckFields({{EdKlaBreit, &width, 'e'}})) return false;
  if (readChanges_ != listChanges_ || readAngleMode_ != AngleMode) {
    // Noted before the work starts, so that the count stored later belongs to the text that was
    // actually read.
    const int changes = listChanges_;
    TCurveFit daten;
    TVector vec1;
    std::vector<std::string> lines;
    TStatRead r;
    const int angle = AngleMode;
    const bool done = RunLongWork([&](const TPoll& poll) {
      // The lines as the memo's plain text has them, taken a paragraph at a time.
      lines.clear();
      TPollMeter meter(poll);
      for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) {
        QString text = block.text();
        // The text of a block still holds Qt's line separators and non-breaking spaces, which
        // toPlainText would convert. Doing it here gives the parser the same characters that
        // SaveSheet writes.
        text.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
        for (std::string& line : SplitTextLines(text.toStdString())) lines.push_back(std::move(line));
        // An empty paragraph yields no line from the split, so one is added to keep line indexes
        // in step with paragraph numbers. The paragraphs 3, blank and 5 give three lines, with 5
        // at index 2. A blank last paragraph adds nothing.
        if (text.isEmpty() && block.next().isValid()) lines.emplace_back();
        // The 1 stands for the paragraph's line break, so blank paragraphs also count towards the
        // next poll.
        if (meter.Add(static_cast<std::size_t>(text.size()) + 1)) {
          r = {false};
          return;
        }
      }
      r = ReadStatData(lines, daten, vec1, poll);
    });
    // After a stop or a refusal the members keep the last good reading, and the old change count
    // makes the next call read the list again.
    if (!done || !r.done) {
      ShowInputPage();
      return false;
    }
    if (r.Refused()) {
      ShowError(22, Memo1);
      SelectRefused(r, lines);
      return false;
    }
    // Data, lines and both marks are replaced together, so they always describe the same reading.
    Daten = std::move(daten);
    Vec1 = std::move(vec1);
    lines_ = std::move(lines);
    readChanges_ = changes;  // a change while the list was read reads it again next time
    readAngleMode_ = angle;
  }
  // The width as typed, held exactly (an empty field reads as 0).
  TTypedValue w;
  int code = 0;
  if (!ReadTypedValue(EdKlaBreit->text().toStdString(), w, code)) w = {ExtendedRational(width), 0};
  b = w;
  bText_ = EdKlaBreit->text();
  return true;
}

// Selects the refused part of the list. Its start and length count bytes of UTF-8 while the cursor
// counts UTF-16 units, so each piece is converted and measured: in "ä;x" the x is at byte 3 but at
// position 2.
void TFStat::SelectRefused(const TStatRead& r, const std::vector<std::string>& lines) {
  const QTextBlock block = Memo1->document()->findBlockByNumber(r.badLine);
  if (!block.isValid()) return;
  const std::string& line = lines[static_cast<std::size_t>(r.badLine)];
  const int start = static_cast<int>(QString::fromStdString(line.substr(0, r.badStart)).size());
  const int length = static_cast<int>(QString::fromStdString(line.substr(r.badStart, r.badLength)).size());
  QTextCursor c(block);
  c.setPosition(block.position() + start);
  // KeepAnchor leaves the anchor at the start set before, which turns the move into a selection.
  c.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
  Memo1->setTextCursor(c);
}

// Returns true only when the work ran to its end and compute reported a complete result. The
// callers touch the pages only after that.
bool TFStat::Compute(const std::function<bool(const TPoll&)>& compute) {
  try {
    bool done = false;
    if (!RunLongWork([&](const TPoll& poll) { done = compute(poll); }) || !done) {
      ShowInputPage();  // stopped: the results stay as they were
      return false;
    }
    // The width used, as the general number text of 15 digits where that is the same number
    // (1/4 shows as 0.25), else as typed (1/3 stays 1/3).
    const std::string general = GeneralFloatText(15, ToExtended(b.q));
    const std::optional<mpq_class> shown = TypedRational(general);
    EdKlaBreit->setText(shown && *shown == b.q ? QString::fromStdString(general) : bText_);
    return true;
  } catch (const MathFault& f) {
    // Message 22 is put down to the class width, any other fault to the list, and the focus target
    // follows from that.
    ShowError(f.message(), f.message() == 22 ? static_cast<QWidget*>(EdKlaBreit) : Memo1);
    return false;
  }
}

void TFStat::ShowPage(int page) {
  if (!ReadData()) return;
  std::vector<std::string> lines;
  if (page == 1) {
    if (Compute([&](const TPoll& poll) {
          lines = StatLines(lines_, Daten, Vec1, b, poll);
          // An empty result stands for a stopped evaluation, so Compute treats it as not done.
          return !lines.empty();
        }) &&
        !ShowManyLines(Memo, lines))
      ShowInputPage();  // stopped: the results stay as they were
  } else if (page == 2 && Compute([&](const TPoll& poll) {
               TStatChart c = StatChart(Daten, Vec1, b, poll);
               // Read before the move, because c must not be relied on afterwards.
               const bool complete = c.complete;
               if (complete) chart_ = std::move(c);
               return complete;
             })) {
    RChart1->Scale1X().RangeHigh = chart_.x.hi;
    RChart1->Scale1X().RangeLow = chart_.x.lo;
    RChart1->Scale1Y().RangeHigh = chart_.y.hi;
    RChart1->Scale1Y().RangeLow = chart_.y.lo;
    RChart1->Scale1Y().ScaleInscript = "& %";
    RChart1->DataColor = clBlack;
    DrawChart();
  }
}

// Colour, depth and angle are read from the controls at each drawing, so a change of them needs no
// new evaluation. With a count of 0 the chart stays empty.
void TFStat::DrawChart() {
  RChart1->ClearGraf();
  if (chart_.count > 0)
    DrawBars(*RChart1, StatBars(chart_, cbFarbe->isChecked(), SBarAngle->value()), SBarDepth->value(),
             SBarAngle->value());
  RChart1->ShowGraf();
}

void TFStat::LoadSheet() {
  const std::unique_ptr<const IniFile> ini = ReadSheetFile();
  if (!ini || !SheetFileReadable(this, *ini)) return;
  EdKlaBreit->setText(QString::fromStdString(ini->ReadString("stat", "kb", "1")));
  std::vector<std::string> lines;
  for (const auto& [key, value] : ini->ReadSectionValues("stat")) {
    std::string k;
    AsciiLower(key, k);
    // Every key except kb counts as a data line, whatever its name, in the order the section gives
    // them. The comparison is made in lower case, so KB is recognised too.
    if (k != "kb") lines.push_back(value);
  }
  ShowLines(Memo1, lines);
}

void TFStat::SaveSheet() {
  SaveSheetFile(this, [this](IniFile& ini) {
    // LoadSheet takes all keys of the section as data, so leftovers would come back as lines:
    // after a save of five lines and then one of three, z3 and z4 would still be there.
    ini.EraseSection("stat");
    ini.WriteString("stat", "kb", EdKlaBreit->text().toStdString());
    const std::vector<std::string> lines = SplitTextLines(Memo1->toPlainText().toStdString());
    for (std::size_t i = 0; i < lines.size(); ++i) ini.WriteString("stat", "z" + std::to_string(i), lines[i]);
  });
}
