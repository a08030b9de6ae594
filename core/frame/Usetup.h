// The look of the whole program: the six shared fonts, the zoom and the layout metrics every
// form reads when it lays itself out, and the set-up of the main window from them.
//
// Every pixel size of a form goes through Zoomed or one of the metrics below, and every form
// reads them on each layout, so a change of Zoom shows at the next layout after ApplyZoomLayout.
#pragma once

#include <QColor>
#include <QFont>

class QMainWindow;
class QWidget;

// A shared font: face, size and style with its colour.
struct TSharedFont {
  QFont font;
  QColor color;
};

extern TSharedFont CaptionFont;  // labels and captions (Arial 8, black)
extern TSharedFont CommentFont;  // task texts and comments (Arial 10, navy)
extern TSharedFont GreekFont;    // Greek letters (Symbol 10, black)
extern TSharedFont ResultFont;   // result memos and printouts (Courier New 10, black)
extern TSharedFont OptionFont;   // choices (Arial 8, green)
extern TSharedFont MessageFont;  // messages on the forms (Arial 10, red)

// Layout metrics in pixels, set by ApplyZoomLayout.
constexpr int EditWidthBase = 120;  // design width of an input edit
extern int RowHeight;      // height of labels, edits and grid rows
extern int EditWidth;      // width of an input edit (row routines may change it for one row)
extern int GridColWidth;   // default column width of coordinate grids
extern int SmallSize;      // small square size
extern int RowTop[8];      // [1..7]: tops of the input rows
extern int ColLeft[8];     // [1..7]: lefts of the input columns
extern int HalfRow;        // half a row step
extern int FontSize;       // size of the caption, comment, Greek and option fonts
extern int FontSizeLarge;  // size of the result and message fonts

// The main window that ApplyZoomLayout places and whose font FitFontSize sets; nullptr while
// there is none (the routines then only compute the metrics and fonts).
extern QMainWindow* MainForm;

// Lays a form out anew: calls its invokable or slot "relayout()" when it has one (worksheets and
// dialogs that lay themselves out from the metrics), otherwise schedules a repaint.
void RefreshForm(QWidget* form);

// v scaled by Zoom percent, truncating: v * Zoom / 100.
int Zoomed(int v);

// The kinds of face a shared font needs.
enum class TFaceKind { Text, FixedWidth, Greek };

// The family this machine draws the named face with, chosen by what Qt really draws: the family
// Qt substitutes for the name when it serves the kind, else the desktop's monospace or sans-serif
// family, a common Unicode face or any face present that does. A FixedWidth family gives every
// Latin letter, digit and sign of the result lines the same advance; a Greek family draws the
// Greek letters with glyphs of its own (a symbol face that only claims them does not serve).
QString ResolvedFamily(const QString& family, TFaceKind kind);

// Gives the six shared fonts their face (resolved to a family present on this machine:
// the result font fixed-width, the Greek font with Greek letters), size, colour and style (bold).
void SetSharedFonts();

// Fits FontSize to the zoom (smaller while "Abbruch" is wider than Zoom * 60 / 100 pixels),
// sets the main window's font and the sizes of the shared fonts. Called by ApplyZoomLayout.
void FitFontSize();

// Places the main window (maximised, or z(800) x z(600) centred), sets every metric and the
// font sizes from Zoom, and with several worksheet windows refreshes and cascades them.
void ApplyZoomLayout();

// The normal bounds of the main window at the given zoom on a screen of the given size.
struct TWindowBounds {
  int left, top, width, height;
};
TWindowBounds MainWindowBounds(int screenWidth, int screenHeight, int zoom);

