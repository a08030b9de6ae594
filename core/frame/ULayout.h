// The form layout kit: plain routines that place the controls of a worksheet when it lays
// itself out (TWorksheet::relayout). Every position and size comes from the shared layout
// metrics and Zoomed of Usetup.h, every font from the shared fonts, so a change of zoom, font
// or language shows at the next layout. No routine keeps state.
//
// The kit has two sets. Set A (SetLabel, SetLabelEdit, ...) follows the reading direction where
// the routine says so; set B (the routines ending in 2, and the grid routines of the matrix,
// plotter and intersection worksheets) lays out left to right. The row routines always lay out
// left to right: each places label and edit pairs from a running left position that moves on by
// the label's and the edit's width. Captions are measured in the label's current font.
#pragma once

#include <string>
#include <vector>

#include <QRect>
#include <QString>

#include "core/text/UText.h"
#include "core/frame/UStringGrid.h"
#include "core/frame/Usetup.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Controls with an object name (the name tests, the driver and the worksheet files refer to).
QLineEdit* NewEdit(QWidget* parent, const char* name);
QLabel* NewLabel(QWidget* parent, const char* name);
// A button that is never the default one (Enter stays OK of the page).
QPushButton* NewButton(QWidget* parent, const char* name);

// The default window size of a worksheet by its topic, already zoomed.
void DefaultFormSize(TTextIndex topic, int& width, int& height);

// Gives the widget the font and its colour, kept readable on the widget's backgrounds
// (ReadableColor).
void ApplyFont(QWidget* w, const TSharedFont& font);

// The strip at the top of a group that its title (and check box) takes, across the group's
// width, in the group's coordinates; empty for a group without a title.
QRect GroupTitleBand(const QGroupBox* box);
// The top line of the frame of a titled group as its style draws it, in the group's
// coordinates (a style may leave room for a check box beside any title, below small fonts);
// 0 for a group without a title.
int GroupFrameTop(const QGroupBox* box);
// The top below which a group's contents go: the title band's bottom and a small gap.
int GroupContentTop(const QGroupBox* box);
// The top below which what a group's contents show goes: below GroupContentTop and the
// frame's top line with a small gap.
int GroupShownTop(const QGroupBox* box);
// How far below a widget's top edge it shows something: the indicator or caption of a check
// box or radio button, centred in its row; a label's text where its alignment puts it; 0 for
// any other widget.
int PaintedTop(const QWidget* w);
// Moves the shown children of every titled group under root (root included) down by the least
// that puts them all at or below GroupContentTop and what each shows (PaintedTop) at or below
// GroupShownTop; a group whose children already are keeps them where they are.
void KeepGroupsClearOfTitles(QWidget* root);

// The width of the caption in the widget's current font.
int TextWidth(const QWidget* w, const QString& caption);

// The legend of a page: the legend box Zoomed(80) wide at the right of the page, the content
// box formWidth - Zoomed(77) wide at its left, both as high as the page and without caption;
// the buttons OK, ESC ("Abbrechen") and Help, Zoomed(72) x Zoomed(20) at left Zoomed(4), tops
// Zoomed(12), Zoomed(36), Zoomed(60), in CaptionFont. Mirrored on a right-to-left page. Where
// the boxes meet, the content box lies over the legend's frame.
void SetLegendBox(int formWidth, QGroupBox* inputBox, QGroupBox* legendBox, QPushButton* btnOK,
                  QPushButton* btnESC, QPushButton* btnHelp);

// A page of a tabbed form: the sheet the tab shows, the content box and the legend box with its
// buttons OK, ESC and Help.
struct TLegendPage {
  QWidget* sheet = nullptr;
  QGroupBox* content = nullptr;
  QGroupBox* legend = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* esc = nullptr;
  QPushButton* help = nullptr;
};
// Creates the widgets of a page; the sheet has no parent until a tab widget takes it.
TLegendPage NewLegendPage();
// SetLegendBox on the boxes and buttons of the page.
void SetLegendBox(int formWidth, const TLegendPage& page);

// Word-wrapped label with font, bounds (width 0: the caption's width) and caption.
void SetLabel(QLabel* label, int left, int top, int width, int height, const QString& caption,
              const TSharedFont& font);
// As SetLabel without switching word wrap on.
void SetLabel2(QLabel* label, int left, int top, int width, int height, const QString& caption,
               const TSharedFont& font);

// A right-justified label labelWidth (0: the caption's width) x RowHeight at (left, top) and the
// control EditWidth x RowHeight right of it, both in CaptionFont. With BiDi = 1 the control
// goes to left and the label to left + EditWidth.
void SetLabelEdit(QLabel* label, QWidget* control, int left, int top, int labelWidth,
                  const QString& caption);
// As SetLabelEdit, always label first.
void SetLabelEdit2(QLabel* label, QWidget* control, int left, int top, int labelWidth,
                   const QString& caption);
// As SetLabelEdit2 with an edit 0.75 * EditWidth wide.
void SetLabelEditShort(QLabel* label, QWidget* edit, int left, int top, int labelWidth,
                       const QString& caption);
// As SetLabelEdit2 with the label in the given font and the edit editWidth wide.
void SetLabelEditFont(QLabel* label, QWidget* edit, int left, int top, int labelWidth,
                      int editWidth, const QString& caption, const TSharedFont& font);
void SetLabelEditFont2(QLabel* label, QWidget* edit, int left, int top, int labelWidth,
                       int editWidth, const QString& caption, const TSharedFont& font);

void SetButton(QPushButton* button, int left, int top, int width, int height,
               const QString& caption, const TSharedFont& font);
void SetButton2(QPushButton* button, int left, int top, int width, int height,
                const QString& caption, const TSharedFont& font);

// name + " ( ", three edits 0.8 * EditWidth wide and 1 pixel apart, " )".
void SetPointRow(QLabel* lblOpen, QLabel* lblClose, QWidget* edX, QWidget* edY, QWidget* edZ,
                 const QString& name, int left, int top);
// caption [a] " ·x + " [b] " ·y + " [c] " ·z = " [d]; the edits 0.8 * EditWidth wide
// (SetPlaneRow2: Zoomed(80)); EditWidth is Zoomed(EditWidthBase) afterwards.
void SetPlaneRow(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QLabel* lbl4, QWidget* edA,
                 QWidget* edB, QWidget* edC, QWidget* edD, const QString& caption, int left, int top);
void SetPlaneRow2(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QLabel* lbl4, QWidget* edA,
                  QWidget* edB, QWidget* edC, QWidget* edD, const QString& caption, int left, int top);
// name + " :  M( " [x][y] " )    r = " [r].
void SetCircleRow(QLabel* lblM, QLabel* lblR, QWidget* edX, QWidget* edY, QWidget* edR,
                  const QString& name, int left, int top);
// caption [a] " · x + " [b] " · y = " [c].
void SetLineRow(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QWidget* edA, QWidget* edB,
                QWidget* edC, const QString& caption, int left, int top);
void SetLineRow2(QLabel* lbl1, QLabel* lbl2, QLabel* lbl3, QWidget* edA, QWidget* edB,
                 QWidget* edC, const QString& caption, int left, int top);
// The line name : x = p + param · u with p and u as column vectors over three rows, the arrow
// "->   " above the x.
void SetLineVectorRows(QLabel* lblArrow, QLabel* lblName, QLabel* lblPlus, QWidget* edPx,
                       QWidget* edPy, QWidget* edPz, QWidget* edUx, QWidget* edUy, QWidget* edUz,
                       const QString& name, const QString& param, int left, int top);
void SetLineVectorRows2(QLabel* lblArrow, QLabel* lblName, QLabel* lblPlus, QWidget* edPx,
                        QWidget* edPy, QWidget* edPz, QWidget* edUx, QWidget* edUy, QWidget* edUz,
                        const QString& name, const QString& param, int left, int top);
// The plane name : x = p + param1 · u + param2 · v, built like SetLineVectorRows (also left to
// right).
void SetPlaneVectorRows(QLabel* lblArrow, QLabel* lblName, QLabel* lblPlus1, QLabel* lblPlus2,
                        QWidget* edPx, QWidget* edPy, QWidget* edPz, QWidget* edUx, QWidget* edUy,
                        QWidget* edUz, QWidget* edVx, QWidget* edVy, QWidget* edVz,
                        const QString& name, const QString& param1, const QString& param2,
                        int left, int top);
// mCaption [x][y][z] rCaption [r], the edits Zoomed(80) wide; EditWidth is
// Zoomed(EditWidthBase) afterwards.
void SetSphereRow(QLabel* lblM, QLabel* lblR, QWidget* edX, QWidget* edY, QWidget* edZ,
                  QWidget* edR, const QString& mCaption, const QString& rCaption, int left, int top);
// The label at (left, top) as wide as its caption and size high; the edit and the up-down
// control, each size x size, right after it and Zoomed(2) higher.
void SetSpinRow(QLabel* label, QWidget* edit, QWidget* upDown, int left, int top, int size,
                const QString& caption);

// Coordinate grids: headers "x", "y", ("z") over the columns, "A", "B", ... before the rows.
void SetPointGrid(TStringGrid* grid, int left, int top);
// 2 data columns and 20 rows "A" to "T", EditWidth wide columns, a vertical scroll bar.
void SetXYGrid(TStringGrid* grid, int left, int top, int height);
void SetXYGrid2(TStringGrid* grid, int left, int top, int height);
// Rows "P", "Q" (SetCentreGrid: "Z") under "x", "y", at (ColLeft[1], 1.5 * RowTop[1]).
void SetTwoPointGrid(TStringGrid* grid);
void SetCentreGrid(TStringGrid* grid);
// rows x cols data cells numbered 1.. in the fixed row and column, corner text in (0, 0); at
// most 5 x 5 visible, with scroll bars (18 pixels each) beyond.
void SetMatrixGrid(TStringGrid* grid, int left, int top, int rows, int cols, const QString& corner);

// The shared grid look: CaptionFont, grid lines, editing, Tab moves between cells.
void StyleGrid(TStringGrid* grid);
void StyleGrid2(TStringGrid* grid);  // also left to right
// Styles the grid, opens the editor on the first data cell and focuses the grid
// (FocusGrid2 styles after focusing).
void FocusGrid(TStringGrid* grid);
void FocusGrid2(TStringGrid* grid);
// Opens the editor on (col, row) and focuses the grid (shows a cell whose check failed).
void FocusGridCell(TStringGrid* grid, int col, int row);

void ClearMemo(QPlainTextEdit* memo);
void ClearMemo2(QPlainTextEdit* memo);
// Adds the lines below the memo's text (a running record's new block).
void AppendLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
// The characters of the result font that fit on one line of the memo (at most 100).
int MemoLineLength(const QPlainTextEdit* memo);
