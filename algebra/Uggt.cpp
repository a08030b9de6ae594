/*
 * Collects up to ten natural numbers from two columns of fields and shows the lines computed from
 * them. Opening page 1 checks the fields into value, and Calculate converts them to 64-bit
 * integers and replaces the memo's text.
 */
#include "Uggt.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "algebra/calc/UggtCalc.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"

namespace {
const bool registered = RegisterSheet({"MggT", "ggt", [](QWidget* owner) { return new TFggT(owner); }});
}

TFggT::TFggT(QWidget* owner) : TFieldSheet(owner, IggT, "ggt") {
  Memo = AddResultPages();
  for (int i = 0; i < GgtCount; ++i)  // keys "a" to "k"
    Edit[i] = AddField(QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData(), std::string(1, GgtLetters[i]));
  FinishCreate();
}

void TFggT::LayoutForm() {
  for (int i = 0; i < GgtCount; ++i) {
    // Fields 0 to 4 form the left column, 5 to 9 the right. For i = 6, left is Zoomed(196) and top
    // lies Zoomed(48) below RowTop[2], the second place.
    const int left = Zoomed(i < 5 ? 16 : 196), top = RowTop[2] + Zoomed(24 * (i % 5 + 1));
    PlaceField(i, left, top, Zoomed(30), QString(QLatin1Char(GgtLetters[i])) + " = ");
  }
}

void TFggT::ShowPage(int page) {
  if (page != 1) return;
  // The ten fields are written out, and Edit and value have ten elements, so a change of GgtCount
  // needs changes here and in the header.
  if (!CheckFields({{Edit[0], &value[0], 'n'}, {Edit[1], &value[1], 'n'}, {Edit[2], &value[2], 'N'},
                    {Edit[3], &value[3], 'N'}, {Edit[4], &value[4], 'N'}, {Edit[5], &value[5], 'N'},
                    {Edit[6], &value[6], 'N'}, {Edit[7], &value[7], 'N'}, {Edit[8], &value[8], 'N'},
                    {Edit[9], &value[9], 'N'}}))
    return;
  Trap([this] { Calculate(); });
}

void TFggT::Calculate() {
  std::array<std::uint64_t, GgtCount> v{};
  for (int i = 0; i < GgtCount; ++i) v[i] = static_cast<std::uint64_t>(value[i]);
  ShowLines(Memo, GgtLines(v, {T(4).toStdString(), T(5).toStdString(), T(6).toStdString()}));
}
