/*
 * Lays four vector blocks side by side as one equation and hands the typed vectors to LinKomLines
 * for the result text. TVectorSheet supplies the blocks; this class only names them, places them
 * and overrides the two hooks LayoutForm and ResultLines.
 */
#include "Ulinkom.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "algebra/calc/UlinkomCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
// The constant exists for its initialiser: the call runs during static initialisation, and the
// lambda creates a form only when it is called.
const bool registered = RegisterSheet({"MLinKomb", "linkom", [](QWidget* owner) { return new TFLinKom(owner); }});
}  // namespace

TFLinKom::TFLinKom(QWidget* owner)
    : TVectorSheet(owner, ILinKom, "linkom", "abcd", QString(), 0) {
  for (const TBlock& b : Blocks()) {
    b.arrow->hide();
    b.label->setObjectName(QStringLiteral("Lbl") + QLatin1Char(b.name));
    for (int k = 0; k < 3; ++k)
      b.edit[k]->setObjectName(QStringLiteral("Edit") + QLatin1Char(b.name) +
                               QLatin1Char("xyz"[k]));
  }
  // While the base constructor runs, a virtual call does not reach this class's LayoutForm, so the
  // layout is asked for here.
  relayout();
}

void TFLinKom::LayoutForm() {
  static const char* const captions[4] = {" a· ", " + b· ", " + c· ", " = "};
  // Truncated to whole pixels: an EditWidth of 50 gives 37.5 and so 37.
  const int editWidth = static_cast<int>(std::trunc(0.75 * EditWidth));
  int left = ColLeft[1];
  int i = 0;
  for (const TBlock& b : Blocks()) {
    const QString caption = QString::fromUtf8(captions[i++]);
    ApplyFont(b.label, CaptionFont);
    // The wider of caption and arrow counts, so that neither is cut off; the caption goes on the
    // middle of the three edit rows.
    const int width = std::max(TextWidth(b.label, caption),
                               QFontMetrics(ResultFont.font).horizontalAdvance(QStringLiteral("-> ")));
    SetLabel2(b.label, left, RowTop[3] + RowHeight, width, RowHeight, caption, CaptionFont);
    // The vector arrow above the name, as in the other vector worksheets.
    SetLabel2(b.arrow, left, RowTop[3] + RowHeight / 4, width, RowHeight, QStringLiteral("-> "), ResultFont);
    left += width;
    for (int k = 0; k < 3; ++k) {
      b.edit[k]->setGeometry(left, RowTop[3] + k * RowHeight, editWidth, RowHeight);
      ApplyFont(b.edit[k], CaptionFont);
    }
    left += editWidth;
  }
}

std::vector<std::string> TFLinKom::ResultLines(const std::vector<TTypedVec3>& v) const {
  return LinKomLines(v[0], v[1], v[2], v[3]);
}
