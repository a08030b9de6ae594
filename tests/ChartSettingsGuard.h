// Keeps the shared settings that the chart helpers and the chart settings dialog read and write,
// and the evaluator's globals, and gives them back.
#pragma once

#include <array>

#include "core/draw/UChartDraw.h"
#include "core/settings/Uinit.h"
#include "tests/EvaluatorGuard.h"

class ChartSettingsGuard {
 public:
  ChartSettingsGuard()
      : colors_(GraphColors), widths_(GraphWidths), grid_(GridStyleSetting), resolution_(PlotResolution),
        logX_(LogScaleX), logY_(LogScaleY), first_(ChartColorFirst), last_(ChartColorLast),
        scale_(PrintScale), bw_(PrintBlackWhite) {}
  ~ChartSettingsGuard() {
    GraphColors = colors_;
    GraphWidths = widths_;
    GridStyleSetting = grid_;
    PlotResolution = resolution_;
    LogScaleX = logX_;
    LogScaleY = logY_;
    SetColorRange(first_, last_);
    PrintScale = scale_;
    PrintBlackWhite = bw_;
  }
  ChartSettingsGuard(const ChartSettingsGuard&) = delete;
  ChartSettingsGuard& operator=(const ChartSettingsGuard&) = delete;

 private:
  EvaluatorGuard evaluator_;
  std::array<int, 11> colors_, widths_;
  int grid_, resolution_, logX_, logY_, first_, last_;
  double scale_;
  bool bw_;
};
