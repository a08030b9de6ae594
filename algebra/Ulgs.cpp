/*
 * Solves a system of n linear equations in n unknowns typed as an augmented matrix, with echelon
 * forms on request. The spin box chooses n, SetGridSize fits the grid to it, and LayoutForm and
 * Calculate then take n from the grid's row count, so the two must agree. Import and file reading
 * also set both. Opening page 1 checks the grid, runs the elimination as interruptible work and
 * replaces the memo only when there are lines to show.
 */
#include "Ulgs.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

#include "algebra/calc/UlgsCalc.h"
#include "core/settings/IniFile.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/UUpDown.h"
#include "core/frame/uMatExport.h"
#include "platform/HtmlLab.h"

namespace {
const bool registered = RegisterSheet({"MLGS", "lgs", [](QWidget* owner) { return new TFLGS(owner); }});
}  // namespace

TFLGS::TFLGS(QWidget* owner) : TMatrixSheet(owner, ILGS, "lgs") {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  Memo = AddMemo(1);
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);  // the equations and forms are aligned columns

  SpinLbl = new QLabel(Eingabe());
  SpinLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SpinLbl->setLayoutDirection(Qt::LeftToRight);
  edSpin = new QLineEdit(Eingabe());
  edSpin->setReadOnly(true);
  udSpin = new TUpDown(Eingabe());
  udSpin->SetRange(MinEquations, MaxEquations);
  udSpin->SetBuddy(edSpin);
  udSpin->SetPosition(3);
  connect(udSpin, &TUpDown::Click, this, &TFLGS::udSpinClick);
  HtmlGleichung1 = new HtmlLab(Eingabe());
  HtmlGleichung2 = new HtmlLab(Eingabe());
  HtmlGleichung3 = new HtmlLab(Eingabe());
  // The formula labels let mouse events through to the widget beneath them.
  for (HtmlLab* h : {HtmlGleichung1, HtmlGleichung2, HtmlGleichung3})
    h->setAttribute(Qt::WA_TransparentForMouseEvents);
  cb_ref = new QCheckBox(Eingabe());
  cb_rref = new QCheckBox(Eingabe());
  Matrix1 = AddMatrixGrid(Eingabe(), /*withTranspose=*/false, /*menuOnInputGroup=*/false,
                          /*leftToRight=*/false);
  // Matches the spin position of 3: a header column, three unknowns and the right-hand side make 5
  // columns, a header row and three equations 4 rows.
  Matrix1->SetColCount(5);
  Matrix1->SetRowCount(4);

  SpinLbl->setObjectName(QStringLiteral("SpinLbl"));
  edSpin->setObjectName(QStringLiteral("edSpin"));
  udSpin->setObjectName(QStringLiteral("udSpin"));
  cb_ref->setObjectName(QStringLiteral("cb_ref"));
  cb_rref->setObjectName(QStringLiteral("cb_rref"));
  Matrix1->setObjectName(QStringLiteral("Matrix1"));
  FinishCreate();
}

// The grid of n equations. Each coefficient keeps its row and column and the right-hand sides
// move with the last column: a new unknown's column starts empty, and the coefficients of an
// unknown and the equation that are given up go.
void TFLGS::SetGridSize() {
  const int n = udSpin->Position();
  // A cell still being typed into keeps its text in its own place.
  if (QWidget* editor = Matrix1->indexWidget(Matrix1->currentIndex())) {
    // The commit must come first, since closing an editor does not save its text, and both must
    // precede the reading of the cells below.
    emit Matrix1->itemDelegate()->commitData(editor);
    emit Matrix1->itemDelegate()->closeEditor(editor);
  }
  // The right-hand side is the last column. Going from n = 3 to 4, it moves from column 4 to 5 and
  // column 4 is cleared for the new unknown. Going from 3 to 2, it moves to column 3, over the
  // coefficients of the dropped unknown.
  const int oldB = Matrix1->ColCount() - 1;
  QStringList b;
  // Copied before the resize, because shrinking the grid removes this column.
  for (int i = 1; i < Matrix1->RowCount(); ++i) b << Matrix1->Cell(oldB, i);
  Matrix1->SetColCount(n + 2);
  Matrix1->SetRowCount(n + 1);
  // The number of columns is unchanged, so the right-hand side is already in its place.
  if (oldB == n + 1) return;
  for (int i = 1; i <= n; ++i) {
    // For a row that did not exist before, value() returns an empty string instead of reading past
    // the end of the list.
    Matrix1->SetCell(n + 1, i, b.value(i - 1));
    if (oldB <= n) Matrix1->SetCell(oldB, i, QString());
  }
}

// The grid is resized first because LayoutForm takes n from its row count to set headers,
// separator and size.
void TFLGS::udSpinClick() {
  SetGridSize();
  relayout();
}

QWidget* TFLGS::FirstInput() const { return Matrix1; }

void TFLGS::LayoutForm() {
  if (!Matrix1) return;  // still being built
  LayoutMenus();
  // The number of equations.
  const int spinSide = SmallSize;
  SetLabel2(SpinLbl, ColLeft[1], RowTop[3] + 2, spinSide + 1, spinSide + 1, QStringLiteral("n = "),
            CaptionFont);
  SpinLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Measured after SetLabel2 has been given the font; the label grows when its text needs more
  // than the square.
  const int spinLblWidth = std::max(spinSide + 1, TextWidth(SpinLbl, SpinLbl->text()));
  SpinLbl->resize(spinLblWidth, spinSide + 1);
  edSpin->setGeometry(ColLeft[1] + spinLblWidth + 1, RowTop[3], spinSide, spinSide);
  ApplyFont(edSpin, CaptionFont);
  udSpin->setGeometry(edSpin->x() + edSpin->width(), RowTop[3], std::max(8, spinSide * 2 / 3),
                      spinSide);

  // The general form of the system.
  const int formulaLeft = edSpin->x() + edSpin->width() + 3 * (edSpin->height() + 1);
  const QString rows[3] = {
      QStringLiteral("  a<sub>1,1</sub>·x<sub>1</sub> + ... + a<sub>1,n</sub>·x<sub>n</sub> = b<sub>1</sub>"),
      QStringLiteral("    :                   :           :   "),
      QStringLiteral("  a<sub>n,1</sub>·x<sub>1</sub> + ... + a<sub>n,n</sub>·x<sub>n</sub> = b<sub>n</sub>")};
  const int tops[3] = {RowTop[2], RowTop[2] + HalfRow, RowTop[3]};
  HtmlLab* labels[3] = {HtmlGleichung1, HtmlGleichung2, HtmlGleichung3};
  // The order matters: the ascent needs the font, and sizeHint needs both font and caption, so the
  // geometry comes last.
  for (int k = 0; k < 3; ++k) {
    ApplyFont(labels[k], CommentFont);
    labels[k]->SetPosY(QFontMetrics(labels[k]->font()).ascent());
    labels[k]->SetCaption(rows[k]);
    labels[k]->setGeometry(formulaLeft, tops[k], labels[k]->sizeHint().width(), labels[k]->sizeHint().height());
  }

  // Echelon forms on request.
  cb_ref->setGeometry(ColLeft[7], RowTop[3] - HalfRow, EditWidth, RowHeight);
  cb_rref->setGeometry(ColLeft[7], RowTop[3] + HalfRow, EditWidth, RowHeight);
  cb_ref->setText(QStringLiteral(" ref(A)"));
  cb_rref->setText(QStringLiteral(" rref(A)"));
  ApplyFont(cb_ref, CaptionFont);
  ApplyFont(cb_rref, CaptionFont);

  // The augmented matrix: n rows, the coefficients and the right-hand side.
  const int n = Matrix1->RowCount() - 1;
  Matrix1->SetCell(0, 0, QStringLiteral("a"));
  for (int j = 1; j <= n; ++j) Matrix1->SetCell(j, 0, QString::number(j));
  Matrix1->SetCell(n + 1, 0, QStringLiteral("b"));
  for (int i = 1; i <= n; ++i) Matrix1->SetCell(0, i, QString::number(i));
  const int cw = static_cast<int>(std::trunc(GridColWidth * 0.75));
  Matrix1->SetDefaultColWidth(cw);
  Matrix1->SetDefaultRowHeight(SmallSize);
  Matrix1->SetFixedColWidth(SmallSize);
  // With columns 0 to n + 1, ColCount() - 2 is column n, the last unknown. For n = 3 that is 5 - 2
  // = 3, just before the right-hand side.
  SetSeparatorColumn(Matrix1, Matrix1->ColCount() - 2);
  const int L = TStringGrid::GridLineWidth;
  const int frame = 2 * Matrix1->frameWidth();
  int width, height;
  if (n > 5) {
    // Beyond five equations the grid stops growing. It keeps room for six value columns beside the
    // header column and six rows with the header, and the rest is reached by scrolling.
    width = 6 * cw + SmallSize + 7 * L + 20;
    height = 6 * SmallSize + 7 * L + 20;
    Matrix1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Matrix1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  } else {
    // Every cell in view: at least the headers, the columns and the frame.
    width = std::max((n + 3) * L + (n + 1) * cw + SmallSize + 2, SmallSize + (n + 1) * cw + frame);
    // For n = 3 the first term counts four rows, header included, and five grid lines; the second
    // makes sure that rows and frame fit.
    height = std::max((n + 2) * L + (n + 1) * SmallSize + 2, (n + 1) * SmallSize + frame);
    Matrix1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Matrix1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  Matrix1->setGeometry(ColLeft[1], RowTop[5], width, height);
}

void TFLGS::ShowPage(int page) {
  if (page != 1) return;
  if (!CheckMatrixGrid(Matrix1, 0)) return;
  Trap([this] { Calculate(); });
}

void TFLGS::Calculate() {
  const int n = Matrix1->RowCount() - 1;
  // Reads n rows of n + 1 columns, so the right-hand side is the last column of a.
  const TTypedMatrix a = ReadTypedGrid(Matrix1, n, n + 1);
  // Copied before the work starts, so one run uses one choice of forms throughout.
  const bool ref = cb_ref->isChecked(), rref = cb_rref->isChecked();
  // Filled by the lambda inside RunLongWork. An empty result is treated like an interrupted run
  // and leads back to the input page.
  std::vector<std::string> lines;
  // ESC stops a long elimination: the input page, the memo as it was.
  if (!RunLongWork([&](const TPoll& poll) { lines = LgsResultLines(a, n, ref, rref, poll); }) || lines.empty())
    return ShowInputPage();
  ShowLines(Memo, lines);
}

// Loads a square system with its right-hand side from a CSV file; the number of rows in the file
// decides n. A file that cannot be read or has a row count out of range returns false before the
// grid is changed.
bool TFLGS::ImportFile(TStringGrid* grid, const QString& fileName) {
  TCsvTable table;
  if (!ReadCsvFile(fileName, table, this)) return false;
  const int c = static_cast<int>(table.rows.size());
  if (c < MinEquations || c > MaxEquations) {
    ShowCatalogueMessage(this, 21);
    return false;
  }
  // Sized directly rather than through SetGridSize, as the loop below overwrites all value cells
  // and no column has to be moved.
  grid->SetRowCount(c + 1);
  grid->SetColCount(c + 2);
  for (int i = 1; i <= c; ++i) {
    const auto& items = table.rows[i - 1];
    // Short rows are padded with empty cells and extra items are ignored. In a file of three rows,
    // a row with three items leaves its right-hand side in column 4 empty.
    for (int j = 1; j <= c + 1; ++j)
      grid->SetCell(j, i, j <= static_cast<int>(items.size()) ? QString::fromStdString(items[j - 1])
                                                               : QString());
  }
  // Brings the spin box in line with the grid, since WriteSheet and SetGridSize take n from it.
  udSpin->SetPosition(c);
  return true;
}

// The coefficients are stored as an n by n block under 'a' and the right-hand side apart as b1 to
// bn. For n = 3, b1 to b3 come from column 4.
void TFLGS::WriteSheet(IniFile& ini) {
  const int n = udSpin->Position();
  ini.WriteInteger(Section(), "n", n);
  WriteGridKeys(ini, 'a', Matrix1, n, n);
  for (int i = 1; i <= n; ++i)
    ini.WriteString(Section(), "b" + std::to_string(i), Matrix1->Cell(n + 1, i).toStdString());
}

// The size has to be set before the cells: SetGridSize reads the spin box and moves the old
// right-hand side, which would disturb values already loaded. A missing b key empties its cell, so
// no old entry remains there.
void TFLGS::ReadSheet(const IniFile& ini) {
  udSpin->SetPosition(ReadSize(ini, "n", MinEquations, MaxEquations));
  SetGridSize();
  const int n = udSpin->Position();
  ReadGridKeys(ini, 'a', Matrix1, n, n);
  for (int i = 1; i <= n; ++i)
    Matrix1->SetCell(n + 1, i,
                     QString::fromStdString(ini.ReadString(Section(), "b" + std::to_string(i), "")));
}
