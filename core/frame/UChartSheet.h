// The chart worksheet: a worksheet (UWorksheet.h) with one or more chart pages, each holding a
// two-dimensional chart (RChart) that fills the page's content group. The frame gives every
// chart page
//   - the chart menu on a right click: "verschieben" (drag pans), "zoomen" (drag spans a zoom
//     box), "1 : 1" (EqualizeAxes on every chart, then RedrawChart) and "Einstellungen" (the
//     chart settings call, as the main window's tool button makes it);
//   - a double click that toggles the chart between panning and zooming;
//   - the snapshot call: the chart of the page shown (else the first) goes to the clipboard,
//     by the worksheet's own rule (SetSnapshotBlackWhite), else in black and white when
//     CopyBlackWhite says so;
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
// settings survive it. Every drawing the frame starts (a page shown, "1 : 1", the settings, a
// mouse release over a chart) runs under the worksheet's error trap (Trap): a fault of the
// drawing shows the input page with its message, as a fault of the results does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/frame/UWorksheet.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class RChart;

// The value-table page of a chart worksheet: the fields from, to and step (Lbl41..43 with
// Edit41..43), the button BtnNeu that makes the table, and the table's memo Memo2 below them in
// the content group "Tabelle". A worksheet with one derives from it besides TChartSheet and
// builds, lays out and reads it through TChartSheet's AddValueTable, LayoutValueTable,
// ReadValueTableFields and ShowValueTableLines.
struct TValueTablePage {
  int TablePageIndex = -1;
  QPlainTextEdit* Memo2 = nullptr;
  QLabel *Lbl41 = nullptr, *Lbl42 = nullptr, *Lbl43 = nullptr;
  QLineEdit *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr;
  QPushButton* BtnNeu = nullptr;
};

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

  // Builds the value table on the page (made with AddPage); BtnNeu calls onNew.
  void AddValueTable(TValueTablePage& t, int page, std::function<void()> onNew);
  // Lays it out from captions (the three fields', then the button's): a row from ColLeft[1] at
  // RowTop[1] of the labels with each field under its label (labelsAbove) or after it, the
  // button right of the last field; the memo from RowTop[3] down, from ColLeft[1] (memoInRow)
  // or from the group's inner left edge.
  void LayoutValueTable(const TValueTablePage& t, const QString (&captions)[4], bool labelsAbove, bool memoInRow);
  // Checks from, to and step in turn with CheckEdit on the table page; whether all three pass.
  bool ReadValueTableFields(const TValueTablePage& t, Extended& from, Extended& to, Extended& step);
  // Shows the lines of table() in the memo; a MathFault shows its message and focuses the step
  // field (message 22) or the "to" field, and leaves the memo as it was.
  void ShowValueTableLines(const TValueTablePage& t, const std::function<std::vector<std::string>()>& table);

  // The first drawing with the worksheet's bounds, and a drawing inside the current ranges.
  virtual void ResetChart() {}
  virtual void RedrawChart() {}
  // Runs a drawing as a long work (RunLongWork): the chart shows what is drawn so far every
  // tenth of a second, ESC stops the drawing and leaves what it drew; a redraw asked for while
  // it runs (the mouse, "1 : 1", the settings) starts it over. True when it ran to its end.
  // A drawing stopped by ESC says so in the status line (a hint to the window), in the language
  // shown, until a drawing starts again (in any worksheet of the window).
  bool RunDrawing(const TLongWork::TWork& draw);
  // A mouse button was released over the chart (after any pan or zoom it ended).
  virtual void ChartMouseUp(RChart* chart) {}
  // The curve colours (first, last of 0 .. 10) that the chart settings dialog offers.
  virtual std::pair<int, int> ColorRange() const { return {1, 3}; }
  // The charts printed below the result lines; all of them by default.
  virtual std::vector<RChart*> PrintedCharts() const;
  // Whether the menu takes its captions and hints from the catalogue (on every layout).
  bool MenuTextsFromCatalogue = true;
  // The worksheet's own snapshot rule: its charts go to the clipboard in black and white (true)
  // or in colour (false), whatever CopyBlackWhite says.
  void SetSnapshotBlackWhite(bool blackWhite) { snapshotBlackWhite_ = blackWhite; }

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
  std::optional<bool> snapshotBlackWhite_;
};
