// The chart worksheet: a worksheet (UWorksheet.h) with one or more chart pages, each holding a
// two-dimensional chart (RChart) that fills the page's content group. The frame gives every
// chart page
//   - the chart menu on a right click: "verschieben" (drag pans), "zoomen" (drag spans a zoom
//     box), "1 : 1" (EqualizeAxes on every chart, then RedrawChart) and "Einstellungen" (the
//     chart settings call, as the main window's tool button makes it);
//   - a double click that toggles the chart between panning and zooming;
//   - the snapshot call: the chart of the page shown (else the first) goes to the clipboard,
//     in black and white when CopyBlackWhite says so;
//   - the chart settings call: the dialog TFFormChart on that chart with the worksheet's curve
//     colours (ColorRange), then RedrawChart, whether the dialog was confirmed or not;
//   - printing: below the title and the result lines, the charts of PrintedCharts, each with
//     PrintChart (PrintScale, PrintBlackWhite).
//
// A chart worksheet derives from TChartSheet and draws in two steps:
//
//   class TFKreis : public TChartSheet {
//    public:
//     explicit TFKreis(QWidget* owner) : TChartSheet(owner, IKreis, "kreis") {
//       AddPage(IPage, 1);  AddPage(IPage, 2);  Memo = AddMemo(1);
//       RChart1 = AddChartPage(IPage, 4);      // page 2, content group "grafik"
//       ...
//       FinishCreate();
//     }
//    protected:
//     void ShowPage(int page) override;   // check, compute; on the chart page ResetChart()
//                                         // the first time (or always), else RedrawChart()
//     void ResetChart() override;         // ClearGraf, ranges, EqualizeAxes, InitChartScale,
//                                         // InitChartColors, then RedrawChart()
//     void RedrawChart() override;        // ClearGraf, DrawAxes, the items, ShowGraf
//     void LayoutForm() override;         // call TChartSheet::LayoutForm() first
//   };
//
// RedrawChart never changes ranges, grid or colours, so panning, zooming, "1 : 1" and the
// settings survive it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ui/UWorksheet.h"

class QAction;
class QMenu;
class RChart;

class TChartSheet : public TWorksheet {
  Q_OBJECT

 public:
  TChartSheet(QWidget* owner, TTextIndex topic, std::string section);

  // The worksheet calls of the main window.
  void Snapshot() override;
  void SetGrid() override;

  int ChartCount() const { return static_cast<int>(charts_.size()); }
  RChart* Chart(int index) const { return charts_[index].chart; }
  // The chart of the page shown, else the first chart (nullptr when there is none).
  RChart* CurrentChart() const;

  // The chart menu and its handlers.
  QMenu* PopupMenu1;
  QAction *miPanning, *miZooming, *miAspectRatio, *miKoord;
  void miPanningClick();
  void miZoomingClick();
  void miAspectRatioClick();
  void miKoordClick() { SendWorksheetMessage(WM_SETGRID); }
  // Checks "verschieben" exactly when the chart pans, "zoomen" otherwise.
  void PopupMenu1Popup(const RChart* chart);
  // Panning becomes zooming; anything else becomes panning.
  static void ToggleMouseAction(RChart* chart);

 protected:
  // Adds a page captioned with the text (topic, index) whose content group ("grafik",
  // "grafik2", ...) holds a chart set up as every chart worksheet has it: rims 50, 20, 20, 40,
  // no grid, no mouse action, linear numeric axes; returns the chart. A chart without the
  // chart menu has neither the menu nor the double-click toggle: dragging spans a zoom box.
  RChart* AddChartPage(TTextIndex captionTopic, int captionIndex, bool chartMenu = true);
  // The page that holds a chart (-1 for none).
  int ChartPage(const RChart* chart) const;

  // The first drawing with the worksheet's bounds, and a drawing inside the current ranges.
  virtual void ResetChart() {}
  virtual void RedrawChart() {}
  // A mouse button was released over the chart (after any pan or zoom it ended).
  virtual void ChartMouseUp(RChart* chart) {}
  // The curve colours (first, last of 0 .. 10) that the chart settings dialog offers.
  virtual std::pair<int, int> ColorRange() const { return {1, 3}; }
  // The charts printed below the result lines; all of them by default.
  virtual std::vector<RChart*> PrintedCharts() const;
  // Whether the menu takes its captions and hints from the catalogue (on every layout).
  bool MenuTextsFromCatalogue = true;

  // Lays the charts over their groups and gives the menu its texts. Derived forms that lay out
  // more call this first.
  void LayoutForm() override;
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) override;

 private:
  struct ChartPageEntry {
    int page;
    RChart* chart;
    bool menu;
  };
  std::vector<ChartPageEntry> charts_;
};
