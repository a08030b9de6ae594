// The scene helpers put the cube geometry into a scene as its items, and set the scene up.
#include <QtTest>

#include "geometry3d/Ugeo3d.h"
#include "platform/Rot3D.h"

// Draws into an offscreen Rot3D and checks the recorded items rather than pixels. Each helper
// takes model coordinates and a factor to scene units, and the line and plane helpers also take L,
// the half edge of the cube that clips them. Items pile up until Clear, so the first test clears
// between shapes and then reads fixed indices.
class Ugeo3dTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsOfLinesPlanesSpheresAndCircles() {
    Rot3D scene;
    scene.resize(300, 200);
    const Extended L = 100;
    DrawLineInCube(scene, 2, clBlue, {0, 0, 0}, {1, 0, 0}, L, 1);
    QCOMPARE(scene.Items().size(), size_t(1));
    const Rot3DItem line = scene.Items()[0];
    QCOMPARE(line.kind, Rot3DItem::kLine);
    QCOMPARE(line.color, clBlue);
    QCOMPARE(line.width, 2);
    QCOMPARE(line.x1, 100.0);
    QCOMPARE(line.x2, -100.0);
    QCOMPARE(scene.LineWidth, 1);
    // At factor 50 the line lies at y = 150 and the plane 250 from the origin, both beyond L =
    // 100, so the item count stays at 1.
    DrawLineInCube(scene, 2, clBlue, {0, 3, 0}, {1, 0, 0}, L, 50);  // misses
    DrawPlaneInCube(scene, {0, 0, 1, 5}, 1, L, 50, clRed);           // misses
    QCOMPARE(scene.Items().size(), size_t(1));

    scene.Clear();
    DrawPlaneInCube(scene, {0, 0, 1, 0}, 2, L, 1, clRed);
    QCOMPARE(scene.Items().size(), size_t(8));  // four faces, a move and a draw each
    for (size_t i = 0; i < 8; ++i) {
      QCOMPARE(scene.Items()[i].kind, i % 2 ? Rot3DItem::kDrawTo : Rot3DItem::kMoveTo);
      QCOMPARE(scene.Items()[i].z1, 0.0);
      QCOMPARE(scene.Items()[i].width, 2);
    }

    scene.Clear();
    DrawSphere3D(scene, {1, 0, 0}, clTeal, 2, 10);
    // 26 curves of 121 points each; item 121 is therefore the first point of the second curve and
    // has to be a move, or the curves would be joined.
    QCOMPARE(scene.Items().size(), size_t(26 * 121));
    QCOMPARE(scene.Items()[0].kind, Rot3DItem::kMoveTo);
    QCOMPARE(scene.Items()[0].x1, 30.0);  // centre 10 + radius 20, on the equator
    QCOMPARE(scene.Items()[121].kind, Rot3DItem::kMoveTo);

    scene.Clear();
    DrawCircle3D(scene, 2, clNavy, {0, 0, 0}, 1, {0, 0, 1}, 10);
    QCOMPARE(scene.Items().size(), size_t(121));
    // 121 points close the circle in steps of 3 degrees, so item 30 stands at 90 degrees, where y
    // is radius 1 times 10.
    QVERIFY(std::fabs(scene.Items()[30].y1 - 10) < 1e-12);

    scene.Clear();
    DrawMark3D(scene, clRed, {1, 2, 3}, 10);
    DrawSegment3D(scene, 2, clRed, {0, 0, 0}, {1, 1, 1}, 10);
    QCOMPARE(scene.Items()[0].kind, Rot3DItem::kMark);
    QCOMPARE(scene.Items()[0].z1, 30.0);
    QCOMPARE(scene.Items()[1].x2, 10.0);
    QCOMPARE(scene.LineWidth, 1);
  }

  void initSceneSetsUpCubeAxesAndView() {
    Rot3D scene;
    scene.resize(301, 200);
    // Start values unlike the expected ones, so that the checks below prove InitScene set them.
    scene.SetViewAngles(10, 20, 30);
    scene.MouseAction = maNone;
    scene.ShowAxes = false;
    InitScene(scene, 100);
    QCOMPARE(scene.MouseAction, maRotAndZoom);
    QVERIFY(scene.ShowAxes);
    QCOMPARE(scene.BoundBoxStyle, bbFaces);
    QCOMPARE(scene.BoundBoxSize, 200);
    QCOMPARE(scene.AxSize, 200);
    QCOMPARE(scene.CentX, 150);
    // 200 * 4 / 7 in whole numbers is 114, a little below the middle.
    QCOMPARE(scene.CentY, 114);
    QCOMPARE(scene.ViewAngleX(), 100.0);
    QCOMPARE(scene.ViewAngleY(), 0.0);
    QCOMPARE(scene.ViewAngleZ(), 240.0);
    QCOMPARE(scene.Items().size(), size_t(3));  // the negative half-axes
    QCOMPARE(scene.Items()[2].z2, -100.0);
    QCOMPARE(scene.Items()[2].color, scene.ColorCubeHidLin);
  }
};

QTEST_MAIN(Ugeo3dTest)
#include "Ugeo3dTest.moc"
