// Keeps the shared settings that the chart helpers and the chart settings dialog read and write,
// and gives them back.
#pragma once

#include <array>

#include "core/calc/UCalc.h"
#include "core/settings/Uinit.h"
#include "core/ui/uFormChart.h"

// Copies the settings into members when constructed and writes them back when destroyed, so a test
// that declares one first may change them freely and still leaves them restored if a failed check
// returns early.
class ChartSettingsGuard {
 public:
  ChartSettingsGuard()
      : colors_(GraphColors), widths_(GraphWidths), grid_(GridStyleSetting), resolution_(PlotResolution),
        angle_(AngleMode), logX_(LogScaleX), logY_(LogScaleY), first_(ChartColorFirst),
        last_(ChartColorLast), scale_(PrintScale), bw_(PrintBlackWhite), k_(VarK) {}
  ~ChartSettingsGuard() {
    GraphColors = colors_;
    GraphWidths = widths_;
    GridStyleSetting = grid_;
    PlotResolution = resolution_;
    AngleMode = angle_;
    LogScaleX = logX_;
    LogScaleY = logY_;
    // The two colour bounds go back together through a call, the other values by assignment.
    SetColorRange(first_, last_);
    PrintScale = scale_;
    PrintBlackWhite = bw_;
    VarK = k_;
  }
  // A copy would write the same values back a second time, when its own scope ends.
  ChartSettingsGuard(const ChartSettingsGuard&) = delete;
  ChartSettingsGuard& operator=(const ChartSettingsGuard&) = delete;

 private:
  std::array<int, 11> colors_, widths_;
  int grid_, resolution_, angle_, logX_, logY_, first_, last_;
  double scale_;
  bool bw_;
  Extended k_;
};
