// The worksheets that take their points in a grid and write a result page (the line through two
// points, the sphere through four points): two pages, the grid "Punkte" on the input page, the
// memo on the result page, the cells in the worksheet section under "x1", "y1", "z1", "x2", ...
//
// A worksheet derives from it and computes the result lines:
//
//   class TFGerade : public TPointGridSheet {
//    public:
//     explicit TFGerade(QWidget* owner) : TPointGridSheet(owner, IGerade, "gerade", 2) {}
//    protected:
//     std::vector<std::string> Compute(const std::vector<TVec3>& p) const override {
//       return GeradeLines(p[0], p[1]);
//     }
//   };
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/frame/UWorksheet.h"

class TStringGrid;

class TPointGridSheet : public TWorksheet {
  Q_OBJECT

 public:
  TStringGrid* Punkte;
  QPlainTextEdit* Memo;

 protected:
  TPointGridSheet(QWidget* owner, TTextIndex topic, std::string section, int points);

  // The result lines of the points; a MathFault shows its message and leaves the memo as it was.
  virtual std::vector<std::string> Compute(const std::vector<TVec3>& p) const = 0;

  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;

 private:
  int points_;
};
