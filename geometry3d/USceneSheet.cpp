/*
 * Drives a worksheet whose result appears as text on page 1 and as a rotatable scene on page 2.
 * Derived classes supply the reading, the results and the drawing; a drawing runs from BeginScene,
 * which stores the half edge and scale, to EndScene, which uses that half edge.
 */
#include "USceneSheet.h"

#include <QGroupBox>
#include <QPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>

#include "core/calc/Umath.h"
#include "core/settings/Uinit.h"
#include "core/frame/UPrint.h"
#include "geometry3d/calc/Ugeo3d.h"
#include "platform/Rot3D.h"

TSceneWorksheet::TSceneWorksheet(QWidget* owner, TTextIndex topic, std::string section)
    : TWorksheet(owner, topic, std::move(section)) {
  AddPage(IPage, 1);
  AddPage(IPage, 3);
  AddPage(IPage, 4);
  Memo = AddMemo(1);
  Content(2)->setObjectName(QStringLiteral("grafik"));
  Rot3D1 = new Rot3D(Content(2));
  Rot3D1->setObjectName(QStringLiteral("Rot3D1"));
}

bool TSceneWorksheet::PrintSceneBlackWhite() const { return PrintBlackWhite; }

void TSceneWorksheet::LayoutForm() {
  // The scene gets its size before DrawScene runs, since BeginScene may take the half edge from
  // its height.
  Rot3D1->setGeometry(Content(2)->contentsRect());
  LayoutInputs();
  if (SceneReady()) DrawScene();
}

void TSceneWorksheet::ShowPage(int page) {
  if (page == 1) {
    if (ReadInput()) ShowResults();
  } else if (page == 2) {
    if (ReadInput()) DrawScene();
  }
}

Extended TSceneWorksheet::BeginScene(Extended extent, Extended L) {
  Rot3D1->Clear();
  sceneL_ = L > 0 ? L : Extended(Rot3D1->Height() / 2);
  // With a half edge of 200, an extent of 50 gives the scale 4, while an extent of 0.5 gives 200
  // rather than 400; the floor of 1 also prevents a division by zero.
  sceneScale_ = sceneL_ / FMax(extent, 1);
  return sceneScale_;
}

// BeginScene must have run first, because sceneL_ is 0 until then.
void TSceneWorksheet::EndScene() { InitScene(*Rot3D1, sceneL_); }

void TSceneWorksheet::Snapshot() { Rot3D1->CopyToClipboard(CopyBlackWhite); }

void TSceneWorksheet::PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) {
  // The scene follows the text in the same job: a job of its own would replace the text when
  // the job goes to a file.
  x = PrintMargin;
  const double scale = FitPrintedWidget(printer, x, y, *Rot3D1, 1.0);
  Rot3D1->CopyToOpenPrinter(printer, x, y, scale, PrintSceneBlackWhite(), PrintSceneFrame());
  x = PrintMargin;
  y += lineHeight;
}
