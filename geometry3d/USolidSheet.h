// What the solid worksheets share on screen: input rows beside a fixed sketch, painted from the
// pixel lines and arcs their computation lists, and a result memo (TSolidSheet, the base of the
// Platonic solids, the sphere and the solids from two givens); and the worksheet of a solid
// from two givens (prism, cylinder, pyramid, cone).
//
// A solid from two givens derives from TFSolid2 with its topic, section, keys and label colours
// and gives its computation and sketch:
//
//   class TFZyl : public TFSolid2 {
//    public:
//     explicit TFZyl(QWidget* owner) : TFSolid2(owner, IZyl, "zyl", ZylRows) { FinishCreate(); }
//    protected:
//     TSolid2Result Calculate(const TSolidValues& givens) override { return ZylCalculate(givens); }
//     TSketch Sketch(int side) const override { return ZylSketch(side); }
//   };
#pragma once

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <string>
#include <vector>

#include "core/frame/UWorksheet.h"
#include "geometry3d/calc/USolidCalc.h"

class QLabel;
class QPlainTextEdit;

// The sketch painted on a square of side `side` filled with the button face: lines and
// elliptic arcs in their colours, pens 1 pixel wide, solid, dotted or dashed.
QImage RenderSketch(int side, const TSketch& sketch);

// The rows of a solid worksheet: worksheet-file keys of the rows 1..7 ("" for no row) and the
// colours of their labels (clBlack: the caption font's).
struct TSolidRows {
  const char* keys[8];
  TColor colors[8];
};

class TSolidSheet : public TWorksheet {
  Q_OBJECT

 public:
  // The input and result pages, the rows with a key, the sketch panel and the memo.
  TSolidSheet(QWidget* owner, TTextIndex topic, std::string section, const TSolidRows& rows);

  QLineEdit* Edit[8] = {};  // rows 1..7 (those with a key)
  QLabel* EditLbl[8] = {};
  QWidget* Panel1;
  QLabel* Image1;
  QPlainTextEdit* Memo;

  // The side of the sketch square in pixels.
  int SketchSide() const;

 protected:
  QWidget* FirstInput() const override { return Edit[1]; }
  // Places row k with its label, in the row's colour.
  void PlaceRow(int k, int top, int labelWidth, const QString& caption);
  // Places the sketch square at (left, top) and paints the sketch into it.
  void PlaceSketch(int left, int top, int side, const TSketch& sketch);
  // Reads the rows 1..rows (class 'P') into values and ok.
  void ReadRows(int rows, Extended* values, int* ok) const;

 private:
  TSolidRows rows_;
};

class TFSolid2 : public TSolidSheet {
  Q_OBJECT

 public:
  TFSolid2(QWidget* owner, TTextIndex topic, std::string section, const TSolidRows& rows);

 protected:
  virtual TSolid2Result Calculate(const TSolidValues& givens) = 0;
  virtual TSketch Sketch(int side) const = 0;

  // Rows at Trunc(Zoom·0.68) and a step of Trunc(Zoom·0.26) (25 at zoom 100), the sketch square
  // right of the edits from row 1 to row 7.
  void LayoutForm() override;
  // Reads the seven rows; two givens are computed, else message 3, 4 or 22.
  void ShowPage(int page) override;

  // The widest of the labels Te(3) to Te(8) in the caption font.
  int LabelWidth() const;
  // Places row k at top0 + (k - 1)·step.
  void PlaceRows(int top0, int step);
};
