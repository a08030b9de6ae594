// The worksheet of mappings of polygons: the polygon in a coordinate grid (rows A to N); a
// chain of up to ten mappings built on six inner pages (translation, reflection in a line,
// point reflection, rotation, central stretching, shear), each with an add and a remove
// button, listed below them; the vertices of the polygon and of every image; and the chart of
// all of them, each image in its own graph colour (set up on the first visit only).
#pragma once

#include <QLineEdit>

#include "core/frame/UChartSheet.h"
#include "geometry2d/calc/UabbCalc.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RChart;
class TStringGrid;

class TFAbb : public TChartSheet {
  Q_OBJECT

 public:
  explicit TFAbb(QWidget* owner = nullptr);

  const TAbbChain& Chain() const { return chain_; }

  // The page lines: the chain list on the mapping page, the image list on the image page.
  QStringList PageLines(int page) const override;
  void LoadSheet() override;
  // Title, image list and chart (in colour, at full size), with page breaks; image lines too
  // wide for the page continue on the next line.
  void PrintSheet() override;

  // Every add button: appends a mapping of the inner page's kind; every remove button removes
  // the last mapping.
  void BtnAddVClick();
  void BtnDelVClick();

  TStringGrid* Punkte;
  QTabWidget* Tabulator2 = nullptr;
  QWidget* TabSheet[6];  // V, G, P, D, Z, S
  QLineEdit *EditV1, *EditV2, *EditD1, *EditZ1, *EditS1;
  TStringGrid *SpAx, *SpZtr, *DrehZtr, *StreckZtr, *ScherAx;
  QPushButton* BtnAdd[6];
  QPushButton* BtnDel[6];
  QPlainTextEdit *Memo1, *Memo2;
  RChart* RChart1;

 protected:
  void LayoutForm() override;
  QString TaskText() const override { return T(101); }
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;
  QSize sizeHint() const override;
  void ResetChart() override;
  void RedrawChart() override;
  std::pair<int, int> ColorRange() const override { return {0, 10}; }

 private:
  // Reads the vertex grid; false (first page, message 22, the bad cell focused) when it fails.
  bool ReadPolygon();
  // Reads the polygon and maps it; false (after the message) when either fails.
  bool MapPolygon();
  void ListMappings();
  void Tabulator2Click();

  QLabel* PageLbl[6];
  QLabel* SecondLbl[3];  // D, Z, S
  QLabel *LblV1, *LblV2, *LblD1, *LblZ1, *LblS1;
  TAbbChain chain_;
  std::vector<TVec2> polygon_;
  TAbbResult images_;  // the last images computed
  bool neuzeichnen = true;
};
