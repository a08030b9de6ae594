/*
 * Takes in three-component vectors and shows the lines computed from them. The constructor makes
 * one block per letter in names, and blocks_ keeps that order for layout, checking and computing.
 * Opening the result page starts the work: ShowPage first checks all the fields, and only if every
 * one passes does it read them again as typed values, hand them to ResultLines and fill the memo.
 */
#include "UVectorSheet.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/calc/UCheck.h"
#include "core/frame/ULayout.h"

TVectorSheet::TVectorSheet(QWidget* owner, TTextIndex topic, std::string section,
                           const std::string& names, QString labelSample, int gapRows)
    : TWorksheet(owner, topic, std::move(section)), labelSample_(std::move(labelSample)),
      gapRows_(gapRows) {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);  // aligned columns, both scroll bars
  int number = 1;
  for (char name : names) {
    TBlock b{name, new QLabel(Eingabe()), new QLabel(Eingabe()), {}};
    // The block is not yet in the list, hence the plus 1: the first block's labels are Lbl11 and
    // Lbl12, the second's Lbl21 and Lbl22.
    b.arrow->setObjectName(QStringLiteral("Lbl%1%2").arg(blocks_.size() + 1).arg(1));
    b.label->setObjectName(QStringLiteral("Lbl%1%2").arg(blocks_.size() + 1).arg(2));
    for (int k = 0; k < 3; ++k) {
      b.edit[k] = new QLineEdit(Eingabe());
      b.edit[k]->setObjectName(QStringLiteral("Edit%1").arg(number++));
      // "xyz"[k] is a single character, so block a with k = 1 gets the key "ay".
      BindKey(std::string(1, name) + "xyz"[k], b.edit[k]);
    }
    blocks_.push_back(b);
  }
  FinishCreate();
}

// Needs at least one block, so names must not be empty.
QWidget* TVectorSheet::FirstInput() const { return blocks_.front().edit[0]; }

void TVectorSheet::LayoutForm() {
  int left = ColLeft[1];
  for (const TBlock& b : blocks_) {
    const QString name = QLatin1Char(b.name) + QStringLiteral(" =");
    ApplyFont(b.label, CaptionFont);
    // Wide enough for both the sample text and the arrow, so the edits of a block start at the
    // same place whichever is wider.
    const int labelWidth = std::max(TextWidth(b.label, labelSample_),
                                    QFontMetrics(ResultFont.font).horizontalAdvance(QStringLiteral("-> ")));
    SetLabel2(b.arrow, left, RowTop[3] + RowHeight / 4, labelWidth, RowHeight,
              QStringLiteral("-> "), ResultFont);
    SetLabel2(b.label, left, RowTop[3] + RowHeight, labelWidth, RowHeight, name, CaptionFont);
    for (int k = 0; k < 3; ++k) {
      b.edit[k]->setGeometry(left + labelWidth, RowTop[3] + k * RowHeight, EditWidth, RowHeight);
      ApplyFont(b.edit[k], CaptionFont);
    }
    left += labelWidth + EditWidth + gapRows_ * RowHeight;
  }
}

void TVectorSheet::ShowPage(int page) {
  if (page != 1) return;
  // Every field as a term, in block order; the bad ones give one message and the first of them
  // the focus.
  QLineEdit* firstBad = nullptr;
  for (const TBlock& b : blocks_)
    for (QLineEdit* edit : b.edit) {
      // Starts at 1 for each field, so one bad field does not mark those after it.
      int ok = 1;
      Extended value = 0;
      EvalCheck(edit->text().toStdString(), value, 'e', ok);
      if (!ok && !firstBad) firstBad = edit;
    }
  if (firstBad) return ShowError(22, firstBad);
  Trap([this] {
    // Entry i belongs to the i-th letter of names, and k = 0, 1, 2 are its x, y and z.
    std::vector<TTypedVec3> v(blocks_.size());
    for (std::size_t i = 0; i < blocks_.size(); ++i)
      for (int k = 0; k < 3; ++k) v[i][k] = TypedField(blocks_[i].edit[k]->text().toStdString());
    ShowLines(Memo, ResultLines(v));
  });
}
