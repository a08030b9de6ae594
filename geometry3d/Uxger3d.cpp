/*
 * Takes two lines in vector form, g from p and u and h from q and v, computes their position to
 * each other, and shows it as text and as a scene. ReadInput fills a copy and stores it in lines
 * after success, so the text and the drawing come from one complete computation. The two buttons
 * lead to LineByTwoPoints, which turns two points into a base point and a direction and writes
 * them into the edits, where they are read like typed values.
 */
#include "Uxger3d.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/calc/Uformat.h"
#include "core/settings/Uinit.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/ULayout.h"
#include "core/frame/Usetup.h"
#include "geometry3d/calc/Ugeo3d.h"
#include "geometry3d/uGetAB3D.h"
#include "platform/Rot3D.h"

namespace {
// One factory serves both menu entries, so each of them opens the same kind of sheet.
QWidget* Create(QWidget* owner) { return new TFXGer3d(owner); }
const bool registered = RegisterSheet({"MXGG3d", "xger3d", Create}) && RegisterSheet({"MAbstGG", "xger3d", Create});
}  // namespace

TFXGer3d::TFXGer3d(QWidget* owner) : TSceneWorksheet(owner, IXGer3d, "xger3d") {
  // Each row ties a member to its object name and storage key. The first name really is spelled
  // EDitpx, and the member has the same spelling.
  const struct {
    QLineEdit** edit;
    const char* name;
    const char* key;
  } edits[] = {{&EDitpx, "EDitpx", "px"}, {&Editpy, "Editpy", "py"}, {&Editpz, "Editpz", "pz"},
               {&Editux, "Editux", "ux"}, {&Edituy, "Edituy", "uy"}, {&Edituz, "Edituz", "uz"},
               {&Editqx, "Editqx", "qx"}, {&Editqy, "Editqy", "qy"}, {&Editqz, "Editqz", "qz"},
               {&Editvx, "Editvx", "vx"}, {&Editvy, "Editvy", "vy"}, {&Editvz, "Editvz", "vz"}};
  for (const auto& e : edits) {
    *e.edit = new QLineEdit(Eingabe());
    (*e.edit)->setObjectName(QString::fromLatin1(e.name));
    BindKey(e.key, *e.edit);
  }
  const struct {
    QLabel** label;
    const char* name;
  } labels[] = {{&Lblpx, "Lblpx"}, {&Lblpy, "Lblpy"}, {&Lbluy, "Lbluy"},
                {&Lblqx, "Lblqx"}, {&Lblqy, "Lblqy"}, {&Lblvy, "Lblvy"}};
  for (const auto& l : labels) {
    *l.label = new QLabel(Eingabe());
    (*l.label)->setObjectName(QString::fromLatin1(l.name));
  }
  Btn1 = new QPushButton(Eingabe());
  Btn2 = new QPushButton(Eingabe());
  Btn1->setObjectName(QStringLiteral("Btn1"));
  Btn2->setObjectName(QStringLiteral("Btn2"));
  // In a dialog, Qt lets Enter press an auto-default button; switching this off keeps Enter in an
  // edit from opening the two-point dialog.
  Btn1->setAutoDefault(false);
  Btn2->setAutoDefault(false);
  connect(Btn1, &QPushButton::clicked, this, &TFXGer3d::Btn1Click);
  connect(Btn2, &QPushButton::clicked, this, &TFXGer3d::Btn2Click);
  // Comes after all controls are created and bound, since the layout uses every one of them.
  FinishCreate();
}

void TFXGer3d::LayoutInputs() {
  SetLineVectorRows(Lblpx, Lblpy, Lbluy, EDitpx, Editpy, Editpz, Editux, Edituy, Edituz, QStringLiteral("g"),
                    QStringLiteral("r"), ColLeft[1], RowTop[4]);
  // The rows of h start two row heights below the top of Editpz, so g has to be placed first.
  SetLineVectorRows(Lblqx, Lblqy, Lblvy, Editqx, Editqy, Editqz, Editvx, Editvy, Editvz, QStringLiteral("h"),
                    QStringLiteral("s"), ColLeft[1], Editpz->y() + 2 * RowHeight);
  const int left = Editux->x() + Editux->width() + ColLeft[1];
  // Each button stands level with the first component of its line's direction vector.
  SetButton(Btn1, left, Editux->y(), Editux->width(), Zoom * 28 / 100, T(2), CaptionFont);
  SetButton(Btn2, left, Editvx->y(), Editux->width(), Zoom * 28 / 100, T(3), CaptionFont);
}

bool TFXGer3d::ReadInput() {
  // The givens go into a copy, so that the scene keeps showing the last computation when the
  // check or the computation fails.
  TXGer3d x;
  if (!CheckFields({{EDitpx, &x.p.x, 'e'}, {Editpy, &x.p.y, 'e'}, {Editpz, &x.p.z, 'e'},
                    {Editux, &x.u.x, 'e'}, {Edituy, &x.u.y, 'e'}, {Edituz, &x.u.z, 'e'},
                    {Editqx, &x.q.x, 'e'}, {Editqy, &x.q.y, 'e'}, {Editqz, &x.q.z, 'e'},
                    {Editvx, &x.v.x, 'e'}, {Editvy, &x.v.y, 'e'}, {Editvz, &x.v.z, 'e'}}))
    return false;
  // Trap turns an error in the calculation into a false return, before anything is stored in
  // lines.
  if (!Trap([&] { XGer3dCalculate(x); }, 21)) return false;
  lines = x;
  // Set once a complete result exists and not cleared by a later failure, because lines is then
  // still valid.
  berechnet = true;
  return true;
}

void TFXGer3d::ShowResults() { ShowLines(Memo, XGer3dLines(lines)); }

void TFXGer3d::DrawScene() {
  const Extended s = BeginScene(XGer3dExtent(lines));
  DrawLineInCube(*Rot3D1, 2, clBlue, lines.p, lines.u, SceneL(), s);
  DrawLineInCube(*Rot3D1, 2, clGreen, lines.q, lines.v, SceneL(), s);
  // Intersecting lines have one common point, so s1 alone is marked. Skew lines get the segment
  // from s1 to s2, and in the remaining positions nothing is drawn in red.
  if (lines.position == TLinePosition::Intersecting)
    DrawMark3D(*Rot3D1, clRed, lines.s1, s);
  else if (lines.position == TLinePosition::Skew)
    DrawSegment3D(*Rot3D1, 2, clRed, lines.s1, lines.s2, s);
  EndScene();
}

// Fills six edits, base point first and direction second, from the two points of a dialog. The
// argument degenerate is the number of the catalogue message shown when the points coincide and so
// give no direction; the edits then keep their texts, as they do after a cancel.
void TFXGer3d::LineByTwoPoints(QLineEdit* const edits[6], int degenerate) {
  TFGetAB3D dialog(this);
  if (dialog.exec() == QDialog::Accepted) {
    const TVec3 a = dialog.p1, b = dialog.p2;
    // The base point is A and the direction is A - B. With A = (1, 2, 3) and B = (0, 2, 5) the
    // edits get 1, 2, 3 and 1, 0, -2; the parameter 0 gives A and -1 gives B.
    const Extended values[6] = {a.x, a.y, a.z, a.x - b.x, a.y - b.y, a.z - b.z};
    // An exact comparison is enough for equal coordinates, whose difference is exactly 0. Points
    // that are merely close together still count as a line.
    if (values[3] == 0 && values[4] == 0 && values[5] == 0) {
      ShowCatalogueMessage(this, degenerate);
    } else {
      for (int i = 0; i < 6; ++i) edits[i]->setText(QString::fromStdString(FloatText(15, values[i])));
    }
  }
  // Reached on all paths, so the focus goes to the first edit of g even when h was filled.
  EDitpx->setFocus();
}

void TFXGer3d::Btn1Click() {
  // The order has to match values in LineByTwoPoints: the three base coordinates, then the three
  // direction components.
  QLineEdit* const edits[6] = {EDitpx, Editpy, Editpz, Editux, Edituy, Edituz};
  LineByTwoPoints(edits, 10);
}

void TFXGer3d::Btn2Click() {
  QLineEdit* const edits[6] = {Editqx, Editqy, Editqz, Editvx, Editvy, Editvz};
  // Differs from the button for g in its edits and in the message number, so the message can name
  // the line concerned.
  LineByTwoPoints(edits, 11);
}
