// The chart settings dialog TFFormChart and its colour fields. The chart helpers it serves
// are in core/draw/UChartDraw.h.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <array>
#include <string>

#include "core/calc/ZfTypes.h"
#include "core/draw/UChartDraw.h"
#include "core/frame/ULayout.h"
#include "platform/model/ChartModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TRadioGroup;

// ---- The chart settings dialog ----

// A colour field of the dialog: shows its colour, and a click lets the user choose another.
class TColorPanel : public QPushButton {
  Q_OBJECT
 public:
  explicit TColorPanel(QWidget* parent = nullptr);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Runs the colour dialog; on OK the panel takes the chosen colour.
  void ChooseColor();

 private:
  TColor color_ = clBlack;
};

// The dialog of the chart settings: drawing range, axis kinds and angle unit; grid style,
// spacing and chart colours; curve colours and widths, graph resolution and print settings.
// SetGrid fills it from a chart and the shared settings, shows it modally and applies it when
// the user leaves with OK. OK first checks every field (each range and spacing a term, each
// range low below high, each spacing above 0, each width a whole number from 0 to 50); a bad
// field keeps the dialog open with message 22 and applies nothing. The resolution, the colour
// printing check box and the print factor act at once, also when the dialog is then cancelled.
class TFFormChart : public QDialog {
  Q_OBJECT

 public:
  explicit TFFormChart(QWidget* owner = nullptr);

  void SetGrid(RChartModel& chart);
  // Shows or hides curve colour panel `index` (0 to 10) with its width field.
  void SetColorVisible(int index, bool visible);

  // The steps of SetGrid.
  void FillFrom(const RChartModel& chart);
  // Checks every field; on the first bad one: its page, message 22, the focus on it; false.
  bool CheckInputs();
  // Applies the checked fields (after CheckInputs) to the chart and the shared settings.
  void ApplyTo(RChartModel& chart) const;
  // Closes with OK only when CheckInputs passes.
  void accept() override;

  QTabWidget* Tabulator;
  QLabel *lblxvon, *lblxbis, *lblyvon, *lblybis, *lbldx, *lbldy;
  QLineEdit *edxvon, *edxbis, *edyvon, *edybis, *eddx, *eddy;
  TRadioGroup *rbxAchse, *rbyAchse, *rbWinkel, *rblinestyle, *rgaufloesung;
  QGroupBox *gblinespace, *gbcolors, *gbgrafcolor, *gbgrafwidth, *gbAusdruck;
  QLabel *lblGridColor, *lblChartColor, *lblWindColor, *lblAxisColor, *lblFontColor;
  TColorPanel *panGridColor, *panChartColor, *panWindColor, *panAxisColor, *panFontColor;
  std::array<TColorPanel*, 11> panCol;
  std::array<QLineEdit*, 11> edWid;
  QComboBox* cbFaktor;
  QCheckBox* cbFarbe;

 public slots:
  void relayout();
  void BtnOk1Click();
  void btnESC1Click();
  void BtnHelp1Click();
  void rgaufloesungClick(int item);
  void cbFarbeClick();
  void cbFaktorChange(int item);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  std::array<TLegendPage, 3> pages_;
  // The values CheckInputs read.
  struct Checked {
    double xLo = 0, xHi = 1, yLo = 0, yHi = 1, dx = 1, dy = 1;
    std::array<int, 11> widths{};
  } checked_;
};
