/*
 * Lays out text and a chart down the pages of an open print job, and runs the dialogs of the one
 * shared printer. The print position travels through the calls by reference: PrintTitle sets it,
 * PrintLines and PrintChart move it on, and each starts a new page when too little room is left.
 * PrintTitle has to come first, since it also sets the result font and the line height the others
 * work with.
 */
#include "UPrint.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QPageSetupDialog>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "core/settings/Uinit.h"
#include "core/frame/Usetup.h"
#include "platform/RChart.h"

void PrintText(QPainter& printer, int x, int y, const QString& text) {
  const QFontMetrics fm(printer.font(), printer.device());
  // drawText places the baseline, so the ascent is added to turn the given top edge into one.
  printer.drawText(QPoint(x, y + fm.ascent()), text);
}

void NewPrintPage(QPainter& printer) {
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(printer.device())) paged->newPage();
}

void PrintTitle(QPainter& printer, int& x, int& y, int& lineHeight, const QString& title) {
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSize(14);
  titleFont.setBold(true);
  printer.setFont(titleFont);
  printer.setPen(Qt::black);
  x = PrintMargin;
  y = PrintMargin;
  PrintText(printer, x, y, title);
  y += 100;
  printer.setFont(ResultFont.font);
  printer.setPen(ResultFont.color);
  lineHeight = QFontMetrics(printer.font(), printer.device()).height();
}

void PrintLines(QPainter& printer, int x, int& y, int lineHeight, const QStringList& lines) {
  const int pageHeight = printer.device()->height();
  for (const QString& line : lines) {
    // The step comes before the text, so the first line after a page change stands one line height
    // below the margin.
    y += lineHeight;
    PrintText(printer, x, y, line);
    // With a page height of 1000 and lines of 50, a line at y = 900 stays on the page with more to
    // follow (900 + 100 is not above 1000), while one at 950 brings a new page. The last line can
    // do so too.
    if (pageHeight < y + 2 * lineHeight) {
      NewPrintPage(printer);
      x = PrintMargin;
      y = PrintMargin;
    }
  }
  y += lineHeight;
}

void PrintChart(QPainter& printer, int x, int& y, int lineHeight, RChart& chart) {
  const int pageHeight = printer.device()->height();
  const QScreen* screen = chart.screen() ? chart.screen() : QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->geometry().height() : 0;
  // A chart 540 pixels high on a screen of 1080 needs a quarter of the page: 6000 / 2 * 540 / 1080
  // = 1500. Without a known screen the room is 0, and FitPrintedWidget alone decides on the page
  // change.
  const double room = screenHeight > 0 ? pageHeight / 2.0 * chart.height() / screenHeight : 0.0;
  if (pageHeight - y < room) {
    NewPrintPage(printer);
    x = PrintMargin;
    y = PrintMargin;
  }
  const double scale = FitPrintedWidget(printer, x, y, chart, PrintScale);
  const TColor background = chart.WindColor;
  // White only for the print; the chart's own background is put back before ShowGraf.
  chart.WindColor = clWhite;
  chart.CopyToOpenPrinter(printer, x, y, scale, PrintBlackWhite);
  chart.WindColor = background;
  chart.ShowGraf();
  y += 2 * lineHeight;
}

double FitPrintedWidget(QPainter& printer, int x, int& y, const QWidget& widget, double scale) {
  const QPaintDevice* device = printer.device();
  // Printer pixels per screen pixel, for example 600 / 96 = 6.25. The lower bound of 1 keeps the
  // division from failing on a resolution of 0.
  const double perX = static_cast<double>(device->logicalDpiX()) / std::max(1, widget.logicalDpiX());
  const double perY = static_cast<double>(device->logicalDpiY()) / std::max(1, widget.logicalDpiY());
  // Printed size at a factor, rounded up a pixel as PaintScaledAt rounds.
  auto height = [&](double f) { return widget.height() * perY * f + 1; };
  auto width = [&](double f) { return widget.width() * perX * f + 1; };
  if (y + height(scale) > device->height()) {
    NewPrintPage(printer);
    y = PrintMargin;
  }
  const double roomY = device->height() - y, roomX = device->width() - x;
  if (roomY <= 1 || roomX <= 1) return 0.0;
  // The height formula solved for the factor: a widget 400 high at 6.25 printer pixels each needs
  // 2501; with room for 2001 the factor becomes 2000 / 2500 = 0.8, which gives 2001 exactly. A
  // widget of height 0 needs 1 pixel and never gets to this division.
  if (height(scale) > roomY) scale = (roomY - 1) / (widget.height() * perY);
  // Tested with the factor already reduced for the height; it can only shrink further, so the
  // height still fits.
  if (width(scale) > roomX) scale = (roomX - 1) / (widget.width() * perX);
  return scale;
}

QPrinter& AppPrinter() {
  // Kept for the whole run (it outlives the windows that print on it).
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

bool ExecPrintDialog(QWidget* parent) {
  QPrinter& printer = AppPrinter();
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  // A file name on the printer means that printing to a file was chosen. The printer is shared, so
  // the format stays set for later jobs.
  if (!printer.outputFileName().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  return true;
}

void ExecPrinterSetup(QWidget* parent) {
  QPageSetupDialog dialog(&AppPrinter(), parent);
  dialog.exec();
}

int MessageDlgCaption(const QString& caption, const QString& message, TMsgDlgType type,
                      QMessageBox::StandardButtons buttons) {
  return ShowMessage(QApplication::activeWindow(), caption, message, type, buttons);
}
