// Printing of a worksheet: its title, its result lines and its chart, one below the other on the
// pages of an open print job; and the message box with a caption of the program's choosing.
//
// A print handler keeps the cursor for one job: x and y, the print position in printer pixels,
// and lineHeight, the height of one text line. The page margin is 100 printer pixels.
//
//   QPainter canvas(&printer);
//   int x, y, lineHeight;
//   PrintTitle(canvas, x, y, lineHeight, caption);
//   PrintLines(canvas, x, y, lineHeight, memoLines);
//   PrintChart(canvas, x, y, lineHeight, chart);
//   canvas.end();
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "core/frame/UMessage.h"

class QPainter;
class QPrinter;
class QWidget;
class RChart;

constexpr int PrintMargin = 100;

// Prints the title in Arial 14 bold at (100, 100), moves y 100 pixels down, then sets the canvas
// font to the result font and lineHeight to the height of "Hy" in it.
void PrintTitle(QPainter& printer, int& x, int& y, int& lineHeight, const QString& title);

// Prints the lines one below the other, each one line height below the last; after a line that
// leaves less than two line heights on the page, the next page starts at y = 100. Ends one line
// height below the last line.
void PrintLines(QPainter& printer, int x, int& y, int lineHeight, const QStringList& lines);

// Prints the chart at (x, y) scaled by PrintScale, in black and white when PrintBlackWhite, on a
// white background; a chart as high as the screen needs half a page below y, and a chart whose
// printed height does not fit above the page's bottom goes to the top of the next page (a chart
// larger than a page is scaled down to fit). Ends two line heights below the chart.
void PrintChart(QPainter& printer, int x, int& y, int lineHeight, RChart& chart);

// Makes room for a widget printed at (x, y) with the scale factor: when its printed height does
// not fit between y and the bottom of the page, starts a new page and puts y at the top margin;
// returns the scale factor, reduced where the widget at that factor would still be higher or
// wider than the page's printable area inside the margins. Nothing printed with the returned
// factor at (x, y) leaves the page.
double FitPrintedWidget(QPainter& printer, int x, int& y, const QWidget& widget, double scale);

// Writes text with its top left corner at (x, y) in the canvas's current font and pen.
void PrintText(QPainter& printer, int x, int y, const QString& text);

// Starts the next page of the job (nothing on a canvas that has no pages).
void NewPrintPage(QPainter& printer);

// The program's printer: the printer set-up and every print job use this one.
QPrinter& AppPrinter();

// The standard print dialog on the program's printer, with printing to a file offered; returns
// true when confirmed. Printing to a file writes a PDF.
bool ExecPrintDialog(QWidget* parent);

// The printer set-up dialog on the program's printer.
void ExecPrinterSetup(QWidget* parent);

// A modal message box with the given window caption, icon and buttons; returns the button
// pressed (QMessageBox::Yes, ...).
int MessageDlgCaption(const QString& caption, const QString& message, TMsgDlgType type,
                      QMessageBox::StandardButtons buttons);
