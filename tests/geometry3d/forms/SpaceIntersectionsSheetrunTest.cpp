// The worksheet test driver on the intersections in space: line and plane, two planes, line and
// sphere, plane and sphere, two spheres. The numbers were computed once, independently, with
// exact fractions or 40-digit arithmetic (mpmath): intersection points from the parameter of the
// line, angles as arc sines and cosines of the normalised products, circles from the foot of the
// centre on the plane and Pythagoras.
#include <QTemporaryDir>

#include "SheetTestUtil.h"

// Each test turns a line of keys into a worksheet file, lets the driver compute it and compares
// the lines it prints. The tests share only the temporary directory, and Run writes its file anew
// each time, so no test depends on another. Functions ending in _data supply the rows for the test
// of the same name and are not run as tests themselves.
class SpaceIntersectionsSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // Runs the driver on a file with the section holding the keys ("a=1 b=2 ...").
  QStringList Run(const QString& section, const QString& keys, const QStringList& options = {},
                  const QString& page = QString()) {
    // The keys are split at spaces, so a term must be written without any, as in "uy=1/3-1". A key
    // with nothing after the sign, such as "r=", still becomes a line of its own and reaches the
    // driver as an empty value.
    QByteArray content = "[" + section.toUtf8() + "]\n";
    for (const QString& kv : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) content += kv.toUtf8() + "\n";
    const QString file = dir_.filePath(QStringLiteral("case.dat"));
    WriteFile(file, content);
    // The driver takes its options first, then file and section, and the page last; without a page
    // the argument is left out altogether.
    QStringList args = options;
    args << file << section;
    if (!page.isEmpty()) args << page;
    return DriverLines(QStringLiteral(ZF_SHEETRUN), args);
  }

  // The scene items of a run with --items on page 3 (after "ITEMS").
  QStringList Items(const QString& section, const QString& keys) {
    const QStringList lines = Run(section, keys, {QStringLiteral("--items")}, QStringLiteral("3"));
    // Without an "ITEMS" line indexOf gives -1, and the whole output is returned from index 0.
    return lines.mid(lines.indexOf(QStringLiteral("ITEMS")) + 1);
  }

  static QStringList Marks(const QStringList& items) { return items.filter(QRegularExpression("^mark ")); }

  // The point of each mark, its coordinates rounded to 12 digits ("5|0|0").
  static QStringList MarkPoints(const QStringList& items) {
    // Word 0 of an item is its kind and words 1 to 3 are the coordinates. Twelve digits hide noise
    // in the last bits, so 0.9999999999999999 becomes "1" and the points can be compared as text.
    QStringList points;
    for (const QString& m : Marks(items)) {
      const QStringList v = m.split(QLatin1Char(' '));
      points << QString::number(v.value(1).toDouble(), 'g', 12) + "|" + QString::number(v.value(2).toDouble(), 'g', 12) +
                    "|" + QString::number(v.value(3).toDouble(), 'g', 12);
    }
    return points;
  }

  // The largest coordinate of the items against the half edge: the negative half-axes the
  // scene draws last run from O to (-L, 0, 0), (0, -L, 0), (0, 0, -L).
  static double LargestInCubes(const QStringList& items) {
    // The last item is the z half-axis: word 0 is its kind, words 1 to 3 its start and words 4 to
    // 6 its end (0, 0, -L), so word 6 negated is L. The list must not be empty, which the caller
    // checks first.
    const double L = -items.back().split(QLatin1Char(' ')).value(6).toDouble();
    double m = 0;
    // Word 0 is skipped, and a word that is not a number converts to 0, so it cannot raise the
    // maximum.
    for (const QString& it : items)
      for (const QString& v : it.split(QLatin1Char(' ')).mid(1)) m = std::max(m, std::fabs(v.toDouble()));
    return m / L;
  }

 private slots:
  void lineAndPlane_data() {
    // QFETCH in the test function finds a column by this name and type, so the two must be changed
    // together.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("tail");
    // The normal (1, 2, 2) has length 3, and the point (1, -1, 4) gives 1 - 2 + 8 = 7 against d =
    // 6.
    const QString plane = "a=1 b=2 c=2 d=6 px=1 py=-1 pz=4 ";
    // n·u = 6, so the parameter is (6 - 7) / 6 = -1/6 and S = (1 - 1/3, -1 - 1/6, 4 - 1/6). The
    // sine of the angle is 6 / (3·√6) = 0.8165, which is 54.7356°.
    QTest::newRow("intersecting") << plane + "ux=2 uy=1 uz=1"
                                  << QStringList{"Schnittpunkt von E und g:", "=========================",
                                                 "  S(0.6666667|-1.166667|3.833333)", "",
                                                 "Schnittwinkel von E und g :", "===========================",
                                                 "  alpha = 54.73561°"};
    // n·u = 2 + 2 - 4 = 0. The distance carries the side of the plane as its sign: (7 - 6) / 3 is
    // positive here, while the point 5 below z = 0 in the next row gives -5.
    QTest::newRow("parallel above") << plane + "ux=2 uy=1 uz=-2"
                                    << QStringList{"Ebene und Gerade sind parallel",
                                                   "==============================", "  d(g,E) = 0.33333333"};
    QTest::newRow("parallel below") << "a=0 b=0 c=1 d=0 px=0 py=0 pz=-5 ux=1 uy=0 uz=0"
                                    << QStringList{"Ebene und Gerade sind parallel",
                                                   "==============================", "  d(g,E) = -5"};
    // The products with thirds add up to 0 exactly but not necessarily in binary, and the line
    // must still count as parallel. The distance is (5/3 - 1) / (1/√3) = 1.1547.
    QTest::newRow("parallel up to rounding") << "a=1/3 b=1/3 c=1/3 d=1 px=0 py=0 pz=5 ux=1 uy=1/3-1 uz=-1/3"
                                             << QStringList{"Ebene und Gerade sind parallel",
                                                            "==============================", "  d(g,E) = 1.1547005"};
    QTest::newRow("no normal") << "a=0 b=0 c=0 d=1 ux=1" << QStringList{"MESSAGE 18: Ebene E unbestimmt"};
    // Keys that are not given count as 0 here, so leaving out ux, uy and uz means the zero vector.
    QTest::newRow("no direction") << "a=0 b=0 c=1 d=1" << QStringList{"MESSAGE 10: Gerade g unbestimmt"};
  }
  void lineAndPlane() {
    QFETCH(QString, keys);
    QFETCH(QStringList, tail);
    const QStringList memo = Run(QStringLiteral("xgereb"), keys);
    // Just the last lines are compared, as many as the row lists, so a row can state its result
    // without repeating the givens. The order and spacing of the whole memo are checked separately
    // below.
    QCOMPARE(memo.mid(memo.size() - tail.size()), tail);
  }

  void lineAndPlaneWholeMemo() {
    // The plane 2x = 1 is shown solved as x = 0.5, while the direction (2, 4, 6) stays as typed;
    // the line and sphere worksheet in contrast shows (2, 2, 0) as (1, 1, 0). The parameter is (1
    // - 2) / 4 = -1/4, which gives S(0.5|1|1.5).
    QCOMPARE(Run(QStringLiteral("xgereb"), QStringLiteral("a=2 b=0 c=0 d=1 px=1 py=2 pz=3 ux=2 uy=4 uz=6")),
             (QStringList{"Ebene E :", "=========", "  E : x = 0.5", "", "Gerade g :", "==========",
                          "      ->  | 1 |     | 2 |", "  g : x = | 2 | + r·| 4 |", "          | 3 |     | 6 |", "",
                          "Schnittpunkt von E und g:", "=========================", "  S(0.5|1|1.5)", "",
                          "Schnittwinkel von E und g :", "===========================", "  alpha = 15.50136°"}));
  }

  void twoPlanes_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("memo");
    const QStringList given = {"Gegeben sind die beiden Ebenen:", "==============================="};
    // The cross product of the normals is (5, 5, -5), shown reduced as (1, 1, -1). The point with
    // z = 0 solves x + 2y = 4 and 2x - y = 1, giving (6/5, 7/5, 0). Its distance from the origin,
    // taken across the line, is √(3.4 - 2.6²/3) = 1.0708, and the cosine of the angle is 3 / √84.
    QTest::newRow("fractions") << "a1=1 b1=2 c1=3 d1=4 a2=2 b2=-1 c2=1 d2=1"
                               << given + QStringList{"E1 : x + 2·y + 3·z = 4", "E2 : 2·x - y + z = 1", "",
                                                      "Schnittgerade der Ebenen:", "=========================",
                                                      "    ->  | 6/5 |     | 1 |", "g : x = | 7/5 | + r·| 1 |",
                                                      "        |   0 |     |-1 |", "", "Abstand vom Ursprung:",
                                                      "=====================", "  d = 1.0708252", "",
                                                      "Schnittwinkel der Ebenen:", "=========================",
                                                      "  alpha = 70.893395°"};
    // The second plane 2z = 8 is shown divided through as z = 4, and the distance is signed: 1 - 4
    // = -3.
    QTest::newRow("parallel, same orientation") << "a1=0 b1=0 c1=1 d1=1 a2=0 b2=0 c2=2 d2=8"
                                                << given + QStringList{"E1 : z = 1", "E2 : z = 4", "",
                                                                       "Die beiden Ebenen sind parallel",
                                                                       "===============================",
                                                                       "  d(E1,E2) = -3"};
    // The normals point opposite ways. The expected sign agrees with the offset of E1 minus that
    // of E2, both taken along the normal of E2: (-1 - 1) / √2 = -1.4142.
    QTest::newRow("parallel, opposite orientation") << "a1=1 b1=-1 c1=0 d1=1 a2=-1 b2=1 c2=0 d2=1"
                                                    << given + QStringList{"E1 : x - y = 1", "E2 : - x + y = 1", "",
                                                                           "Die beiden Ebenen sind parallel",
                                                                           "===============================",
                                                                           "  d(E1,E2) = -1.4142136"};
    // The thirds are multiplied out for display, so x/3 + y/3 + z/3 = 1 reads x + y + z = 3. The
    // distance is (3 - 5) / √3.
    QTest::newRow("parallel, typed with thirds") << "a1=1/3 b1=1/3 c1=1/3 d1=1 a2=1 b2=1 c2=1 d2=5"
                                                 << given + QStringList{"E1 : x + y + z = 3", "E2 : x + y + z = 5", "",
                                                                        "Die beiden Ebenen sind parallel",
                                                                        "===============================",
                                                                        "  d(E1,E2) = -1.1547005"};
    // A zero normal is reported as 23 here, not as 18 like in the worksheet for line and plane,
    // and the message is the entire output.
    QTest::newRow("no normal") << "a1=0 b1=0 c1=0 d1=1 a2=1" << QStringList{"MESSAGE 23: Unzulässiges Argument"};
  }
  void twoPlanes() {
    QFETCH(QString, keys);
    QFETCH(QStringList, memo);
    QCOMPARE(Run(QStringLiteral("xebene"), keys), memo);
  }

  void lineAndSphere_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("tail");
    // The centre is √(1 + 4 + 4) = 3 from the origin, so the line starts on the sphere. With the
    // reduced direction (1, 1, 0) the equation is 2r² - 6r = 0, so r is 0 or 3 and the chord is
    // 3·√2 = 4.2426.
    QTest::newRow("secant") << "x=1 y=2 z=2 r=3 px=0 py=0 pz=0 ux=2 uy=2 uz=0"
                            << QStringList{"     ->  | 0 |     | 1 |", " g : x = | 0 | + r·| 1 |",
                                           "         | 0 |     | 0 |", "", "Schnittpunkte :", "===============",
                                           "  S1(0|0|0)", "  S2(3|3|0)", "", "Länge der Sehne :",
                                           "=================", "  s = 4.2426407"};
    // Tangency names one point S1 under its own heading and shows no chord.
    QTest::newRow("tangent") << "x=0 y=0 z=0 r=1 px=-2 py=1 pz=0 ux=1 uy=0 uz=0"
                             << QStringList{"Berührpunkt :", "=============", "  S1(0|1|0)"};
    // The distance 0.9 - 0.2 equals the radius 0.7 as decimals but need not in binary; it must
    // count as contact all the same.
    QTest::newRow("tangent up to rounding") << "x=0.1 y=0.2 z=0.3 r=0.7 px=0.1 py=0.9 pz=-5.3 ux=0 uy=0 uz=0.1"
                                            << QStringList{"Berührpunkt :", "=============", "  S1(0.1|0.9|0.3)"};
    QTest::newRow("missing") << "x=0 y=0 z=0 r=1 px=-2 py=2 pz=0 ux=1 uy=0 uz=0"
                             << QStringList{"MESSAGE 19: Kugel und Gerade schneiden sich nicht"};
    // A point typed far along g: the chord of the same line typed through (-2|0|0), however
    // near it passes the rim.
    QTest::newRow("point typed far along g") << "x=0 y=0 z=0 r=1 px=1e7 py=0 pz=0 ux=1 uy=0 uz=0"
                                             << QStringList{"Schnittpunkte :", "===============", "  S1(-1|0|0)",
                                                            "  S2(1|0|0)", "", "Länge der Sehne :",
                                                            "=================", "  s = 2"};
    // The half chord is √(1 - (1 - 1e-9)²), about √(2e-9) = 4.4721e-5. Squares taken from the
    // typed point are near 1e14, where an 80-bit long double moves in steps of about 7.6e-6; a
    // plain discriminant would lose the 2e-9 altogether.
    QTest::newRow("nearly touching, point typed far along g")
        << "x=0 y=0 z=0 r=1 px=1e7 py=1-1e-9 pz=0 ux=1 uy=0 uz=0"
        << QStringList{"  S1(-0.00004472136|1|0)", "  S2(0.00004472136|1|0)", "", "Länge der Sehne :",
                       "=================", "  s = 0.000089442719"};
    // The same figures small, far out and large.
    QTest::newRow("secant at 1e-12") << "x=0 y=0 z=0 r=1e-12 px=-2e-12 py=0.6e-12 pz=0 ux=1 uy=0 uz=0"
                                     << QStringList{"  S1(-8E-13|6E-13|0)", "  S2(8E-13|6E-13|0)", "",
                                                    "Länge der Sehne :", "=================", "  s = 1.6E-12"};
    // The exact x values are 1e6 - 0.8 and 1e6 + 0.8; the coordinates show seven digits, so the
    // second reads 1000001. The chord still has to come out as 1.6 and not as the difference of
    // rounded points.
    QTest::newRow("secant far out") << "x=1e6 y=2e6 z=3e6 r=1 px=1e6 py=2e6+0.6 pz=3e6 ux=1 uy=0 uz=0"
                                    << QStringList{"  S1(999999.2|2000001|3000000)", "  S2(1000001|2000001|3000000)", "",
                                                   "Länge der Sehne :", "=================", "  s = 1.6"};
    QTest::newRow("secant at 1e12") << "x=0 y=0 z=0 r=1e12 px=-2e12 py=0.6e12 pz=0 ux=1 uy=0 uz=0"
                                    << QStringList{"  S1(-8E11|6E11|0)", "  S2(8E11|6E11|0)", "",
                                                   "Länge der Sehne :", "=================", "  s = 1.6E12"};
    // Near 1e12 a long double moves in steps of about 6e-8, so the distance of the line from the
    // centre matches 1/3 only to that extent. Contact has to allow for the size of the
    // coordinates, not just of the radius.
    QTest::newRow("tangent with thirds far out") << "x=1e12 y=1e12 z=1e12 r=1/3 px=0 py=1e12+1/3 pz=1e12 ux=1 uy=0 uz=0"
                                                 << QStringList{"Berührpunkt :", "=============", "  S1(1E12|1E12|1E12)"};
    // The givens of a sphere of radius 1e-20 as typed, its points and chord at its size.
    QTest::newRow("sphere of radius 1e-20")
        << "x=1e-20 y=0 z=0 r=1e-20 px=-2e-20 py=0 pz=0 ux=1 uy=0 uz=0"
        << QStringList{"Kugel :", "=======", "  K : M(1E-20|0|0) ,  r = 1E-20", "", "Gerade :", "========",
                       "     ->  |-2E-20 |     | 1 |", " g : x = |     0 | + r·| 0 |", "         |     0 |     | 0 |", "",
                       "Schnittpunkte :", "===============", "  S1(0|0|0)", "  S2(2E-20|0|0)", "",
                       "Länge der Sehne :", "=================", "  s = 2E-20"};
    // An empty radius is 0, refused as a typed 0 is.
    QTest::newRow("empty radius") << "x=0 y=0 z=0 r= px=-2 ux=1" << QStringList{"MESSAGE 22: Unzulässige Eingabe"};
    // Here the key is missing altogether, not present without a value, and the outcome is the
    // same.
    QTest::newRow("no radius") << "px=-2 ux=1" << QStringList{"MESSAGE 22: Unzulässige Eingabe"};
  }
  void lineAndSphere() {
    QFETCH(QString, keys);
    QFETCH(QStringList, tail);
    const QStringList memo = Run(QStringLiteral("xgerk"), keys);
    QCOMPARE(memo.mid(memo.size() - tail.size()), tail);
  }

  void planeAndSphere_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("tail");
    // The normal (2, -1, 2) has length 3 and gives 3 at the centre, so the foot is (1, 1, 1) + (4
    // - 3)/9 · (2, -1, 2) = (11/9, 8/9, 11/9). The distance is 1/3 and the circle's radius √(4 -
    // 1/9) = 1.97203.
    QTest::newRow("circle") << "a=2 b=-1 c=2 d=4 x=1 y=1 z=1 r=2"
                            << QStringList{"Schnittkreis von K und E :", "==========================",
                                           "  M(1.222222|0.8888889|1.222222)", "  r = 1.9720266"};
    // The sign of the radius makes no difference: r = -2 gives the same circle as r = 2, whereas
    // an r of 0 is refused in the line and sphere worksheet.
    QTest::newRow("negative radius") << "a=2 b=-1 c=2 d=4 x=1 y=1 z=1 r=-2"
                                     << QStringList{"  M(1.222222|0.8888889|1.222222)", "  r = 1.9720266"};
    QTest::newRow("touching") << "a=0 b=0 c=1 d=2 x=0 y=0 z=0 r=2" << QStringList{"  M(0|0|2)", "  r = 0"};
    // 0.3 - 0.1 differs slightly from 0.2 in binary; without an allowance this would be a miss or
    // a tiny circle instead of r = 0.
    QTest::newRow("touching up to rounding") << "a=0 b=0 c=1 d=0.3 x=0 y=0 z=0.1 r=0.2"
                                             << QStringList{"  M(0|0|0.3)", "  r = 0"};
    QTest::newRow("missing") << "a=0 b=0 c=1 d=3 x=0 y=0 z=0 r=2"
                             << QStringList{"MESSAGE 16: Ebene und Kugel schneiden sich nicht"};
    // A thin circle far out is the thin circle at the origin, not a point of tangency.
    QTest::newRow("thin circle") << "a=1 b=0 c=0 d=1-1e-6 x=0 y=0 z=0 r=1"
                                 << QStringList{"  M(0.999999|0|0)", "  r = 0.0014142132"};
    QTest::newRow("thin circle far out") << "a=1 b=0 c=0 d=1e6+1-1e-6 x=1e6 y=0 z=0 r=1"
                                         << QStringList{"  M(1000001|0|0)", "  r = 0.0014142132"};
    // Small spheres keep r² and the circle; large ones as well.
    QTest::newRow("at 1e-12") << "a=0 b=0 c=1 d=1e-12 x=0 y=0 z=0 r=2e-12"
                              << QStringList{" K : | x  - | 0 || = 4E-24", "     |      | 0 ||", "",
                                             "Schnittkreis von K und E :", "==========================",
                                             "  M(0|0|0.000000000001)", "  r = 1.7320508E-12"};
    // The plane passes through the centre, so the circle has the radius of the sphere itself.
    QTest::newRow("sphere of radius 1e-10") << "a=0 b=0 c=1 d=0 x=0 y=0 z=0 r=1e-10"
                                            << QStringList{" K : | x  - | 0 || = 1E-20", "     |      | 0 ||", "",
                                                           "Schnittkreis von K und E :",
                                                           "==========================", "  M(0|0|0)",
                                                           "  r = 0.0000000001"};
    // The height 1e-20 in a sphere of radius 2e-20 leaves √(4 - 1)·1e-20. The vector column widens
    // to its longest entry, and the zeros are set flush right below it.
    QTest::newRow("sphere of radius 2e-20")
        << "a=0 b=0 c=1 d=1e-20 x=3e-20 y=0 z=0 r=2e-20"
        << QStringList{"Ebene :", "=======", " E : z = 1E-20", "", "Kugel :", "=======", "     | ->   | 3E-20 ||2",
                       " K : | x  - |     0 || = 4E-40", "     |      |     0 ||", "", "Schnittkreis von K und E :",
                       "==========================", "  M(3E-20|0|1E-20)", "  r = 1.7320508E-20"};
    QTest::newRow("at 1e12") << "a=0 b=0 c=1 d=1e12 x=0 y=0 z=0 r=2e12"
                             << QStringList{" K : | x  - | 0 || = 4E24", "     |      | 0 ||", "",
                                            "Schnittkreis von K und E :", "==========================",
                                            "  M(0|0|1E12)", "  r = 1.7320508E12"};
  }
  void planeAndSphere() {
    QFETCH(QString, keys);
    QFETCH(QStringList, tail);
    const QStringList memo = Run(QStringLiteral("xebku"), keys);
    QCOMPARE(memo.mid(memo.size() - tail.size()), tail);
  }

  void planeAndSphereWholeMemo() {
    // The 2 at the end of the first vector row is the exponent of the squared norm, so the right
    // side 4 is r² and not r.
    QCOMPARE(Run(QStringLiteral("xebku"), QStringLiteral("a=0 b=0 c=1 d=1 x=0 y=0 z=0 r=2")),
             (QStringList{"Ebene :", "=======", " E : z = 1", "", "Kugel :", "=======", "     | ->   | 0 ||2",
                          " K : | x  - | 0 || = 4", "     |      | 0 ||", "", "Schnittkreis von K und E :",
                          "==========================", "  M(0|0|1)", "  r = 1.7320508"}));
  }

  void twoSpheres_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("tail");
    const QString k1 = "x1=0 y1=0 z1=0 r1=5 ";
    // With squared centre distance 20, the circle's plane lies at (20 + 25 - 9) / 40 = 0.9 of the
    // way, so M = (3.6, 1.8, 0) and r = √(25 - 16.2) = 2.9665. The plane 4x + 2y = 18 is shown
    // reduced to 2x + y = 9.
    QTest::newRow("meeting") << k1 + "x2=4 y2=2 z2=0 r2=3"
                             << QStringList{"K1 : M1(0|0|0) ,  r1 = 5", "K2 : M2(4|2|0) ,  r2 = 3", "",
                                            "Schnittkreis:", "=============", "  M(3.6|1.8|0) ,  r = 2.9664794", "",
                                            "Schnittebene:", "=============", "  E : 2·x + y = 9"};
    // The sphere with the larger radius is listed as K1 even when it was typed second. From there
    // the plane lies at (16 + 25 - 9) / 8 = 4, which is the centre of the smaller sphere, so the
    // circle has its full radius 3.
    QTest::newRow("larger second") << "x1=4 y1=0 z1=0 r1=3 x2=0 y2=0 z2=0 r2=5"
                                   << QStringList{"K1 : M1(0|0|0) ,  r1 = 5", "K2 : M2(4|0|0) ,  r2 = 3", "",
                                                  "Schnittkreis:", "=============", "  M(4|0|0) ,  r = 3", "",
                                                  "Schnittebene:", "=============", "  E : x = 4"};
    // The centre distance 2 equals 5 - 3, so the smaller sphere touches from within and the circle
    // shrinks to the point (5, 0, 0).
    QTest::newRow("touching inside") << k1 + "x2=2 y2=0 z2=0 r2=3"
                                     << QStringList{"  M(5|0|0) ,  r = 0", "", "Schnittebene:", "=============",
                                                    "  E : x = 5"};
    // 0.5 + 0.3 = 0.8 holds for the decimals but need not hold in binary; the radius must still be
    // shown as exactly 0.
    QTest::newRow("touching outside") << "x1=0 y1=0 z1=0 r1=0.5 x2=0.8 y2=0 z2=0 r2=0.3"
                                      << QStringList{"  M(0.5|0|0) ,  r = 0", "", "Schnittebene:", "=============",
                                                     "  E : x = 0.5"};
    // A thin lens far out is the thin lens at the origin, not a point of contact.
    QTest::newRow("thin lens") << "x1=0 y1=0 z1=0 r1=1 x2=1.9999 y2=0 z2=0 r2=1"
                               << QStringList{"  M(0.99995|0|0) ,  r = 0.009999875", "", "Schnittebene:",
                                              "=============", "  E : x = 0.99995"};
    QTest::newRow("thin lens far out") << "x1=1e6 y1=0 z1=0 r1=1 x2=1e6+1.9999 y2=0 z2=0 r2=1"
                                       << QStringList{"  M(1000001|0|0) ,  r = 0.009999875", "", "Schnittebene:",
                                                      "=============", "  E : x = 1000001"};
    QTest::newRow("meeting at 1e-12") << "x1=0 y1=0 z1=0 r1=5e-12 x2=4e-12 y2=2e-12 z2=0 r2=3e-12"
                                      << QStringList{"K1 : M1(0|0|0) ,  r1 = 0.000000000005",
                                                     "K2 : M2(0.000000000004|0.000000000002|0) ,  r2 = 0.000000000003", "",
                                                     "Schnittkreis:", "=============",
                                                     "  M(3.6E-12|1.8E-12|0) ,  r = 2.9664794E-12", "", "Schnittebene:",
                                                     "=============", "  E : 2·x + y = 0.000000000009"};
    QTest::newRow("meeting at 1e12") << "x1=0 y1=0 z1=0 r1=5e12 x2=4e12 y2=2e12 z2=0 r2=3e12"
                                     << QStringList{"K1 : M1(0|0|0) ,  r1 = 5E12", "K2 : M2(4E12|2E12|0) ,  r2 = 3E12", "",
                                                    "Schnittkreis:", "=============",
                                                    "  M(3.6E12|1.8E12|0) ,  r = 2.9664794E12", "", "Schnittebene:",
                                                    "=============", "  E : 2·x + y = 9E12"};
    QTest::newRow("meeting at 1e-20") << "x1=0 y1=0 z1=0 r1=5e-20 x2=4e-20 y2=2e-20 z2=0 r2=3e-20"
                                      << QStringList{"K1 : M1(0|0|0) ,  r1 = 5E-20", "K2 : M2(4E-20|2E-20|0) ,  r2 = 3E-20",
                                                     "", "Schnittkreis:", "=============",
                                                     "  M(3.6E-20|1.8E-20|0) ,  r = 2.9664794E-20", "", "Schnittebene:",
                                                     "=============", "  E : 2·x + y = 9E-20"};
    QTest::newRow("apart") << k1 + "x2=10 y2=0 z2=0 r2=3"
                           << QStringList{"MESSAGE 15: Die beiden Kugeln schneiden sich nicht"};
    // The centre distance 1 is less than 5 - 3 = 2, so the small sphere lies wholly inside and
    // message 15 covers this as well as spheres too far apart.
    QTest::newRow("nested") << k1 + "x2=1 y2=0 z2=0 r2=3"
                            << QStringList{"MESSAGE 15: Die beiden Kugeln schneiden sich nicht"};
    QTest::newRow("concentric") << k1 + "x2=0 y2=0 z2=0 r2=3"
                                << QStringList{"MESSAGE 15: Die beiden Kugeln schneiden sich nicht"};
    QTest::newRow("identical") << "x1=1 y1=2 z1=3 r1=2 x2=1 y2=2 z2=3 r2=2"
                               << QStringList{"MESSAGE 36: Die Kugeln sind identisch"};
    // One sphere typed twice in thirds: the same sphere up to rounding, not a point of contact.
    QTest::newRow("identical up to rounding") << "x1=1/3 y1=0 z1=0 r1=1 x2=1-2/3 y2=0 z2=0 r2=1"
                                              << QStringList{"MESSAGE 36: Die Kugeln sind identisch"};
    QTest::newRow("first radius empty") << "r1= x2=4 r2=3" << QStringList{"MESSAGE 22: Unzulässige Eingabe"};
    QTest::newRow("second radius missing") << k1 + "x2=4" << QStringList{"MESSAGE 22: Unzulässige Eingabe"};
  }
  void twoSpheres() {
    QFETCH(QString, keys);
    QFETCH(QStringList, tail);
    const QStringList memo = Run(QStringLiteral("xkugel"), keys);
    QCOMPARE(memo.mid(memo.size() - tail.size()), tail);
  }

  void unitSpheresAlmostTwoApart() {
    // Unit spheres 1.999999 apart meet in a circle of radius 9.99999875E-4 (at the last shown
    // digit a tie that the rounding of the typed distance decides), at the origin and at 1e6.
    for (const char* keys : {"x1=0 y1=0 z1=0 r1=1 x2=1.999999 y2=0 z2=0 r2=1",
                             "x1=1e6 y1=0 z1=0 r1=1 x2=1e6+1.999999 y2=0 z2=0 r2=1"}) {
      const QStringList memo = Run(QStringLiteral("xkugel"), QString::fromLatin1(keys));
      // The line with M and r is followed by an empty line, a heading, its underline and the
      // plane, so it is the fifth from the end.
      const QString circle = memo.value(memo.size() - 5);
      const double r = circle.mid(circle.lastIndexOf(QStringLiteral("= ")) + 2).toDouble();
      // The relative tolerance 1e-7 is about 1e-10 here, so 9.9999987E-4 and 9.9999988E-4 both
      // pass.
      QVERIFY2(std::abs(r - 9.999998749999921875e-4) <= 1e-7 * 9.999998749999921875e-4, qPrintable(circle));
    }
  }

  // A line, a plane and a sphere 1e-13 of the radius short of touching cut it, their points and
  // radii from the decimals as typed (values from a 40-digit reference), at the sizes 1e-12, 1
  // and 1e12 and far out; a term with a function touches at its rounding. A line parallel to a
  // plane 1e-19 off it shows that distance, -1e-19/√3.
  void decidedAtTheRounding_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("tail");
    // The gap of 1e-13 gives a half chord of √(2e-13) = 4.472136E-7. Rounding 0.9999999999999 to
    // an 80-bit long double can shift that gap by about 3e-7 of itself, enough to change the eight
    // digits shown for s.
    QTest::newRow("line") << "xgerk" << "x=0 y=0 z=0 r=1 px=0 py=0.9999999999999 pz=0 ux=1 uy=0 uz=0"
                          << QStringList{"Schnittpunkte :", "===============", "  S1(-4.472136E-7|1|0)",
                                         "  S2(4.472136E-7|1|0)", "", "Länge der Sehne :", "=================",
                                         "  s = 8.9442719E-7"};
    QTest::newRow("line 1e-12") << "xgerk"
                                << "x=1e-12 y=0 z=0 r=1e-12 px=0 py=0.9999999999999e-12 pz=0 ux=1 uy=0 uz=0"
                                << QStringList{"  S1(9.999996E-13|0.000000000001|0)", "  S2(0.000000000001|0.000000000001|0)",
                                               "", "Länge der Sehne :", "=================", "  s = 8.9442719E-19"};
    // The direction points towards negative x, so S1 is the point with the larger x: the points
    // are ordered by the line's parameter, not by coordinate.
    QTest::newRow("line 1e12") << "xgerk" << "x=0 y=0 z=0 r=1e12 px=3 py=999999999999.9 pz=0 ux=-2 uy=0 uz=0"
                               << QStringList{"  S1(447213.6|1E12|0)", "  S2(-447213.6|1E12|0)", "", "Länge der Sehne :",
                                              "=================", "  s = 894427.19"};
    // The line is 2.9999999999999 from the centre, so the half chord is √(2·3·1e-13) = 7.746E-7.
    // The x coordinate has to keep digits down to 1e-13 beside 1e6.
    QTest::newRow("line far out") << "xgerk"
                                  << "x=1e6 y=-1e6 z=0 r=3 px=1000002.9999999999999 py=-1e6 pz=0 ux=0 uy=0 uz=2"
                                  << QStringList{"  S1(1000003|-1000000|-7.745967E-7)", "  S2(1000003|-1000000|7.745967E-7)",
                                                 "", "Länge der Sehne :", "=================", "  s = 1.5491933E-6"};
    // √2 has no finite decimal to start from, so the comparison can only be as fine as its
    // rounding, and the line must touch at (0, 1, 1).
    QTest::newRow("line touching at a root") << "xgerk" << "x=0 y=0 z=0 r=sqrt(2) px=-2 py=1 pz=1 ux=1 uy=0 uz=0"
                                             << QStringList{"  S1(0|1|1)"};
    QTest::newRow("plane") << "xebku" << "a=0 b=0 c=1 d=0.9999999999999 x=0 y=0 z=0 r=1"
                           << QStringList{"  M(0|0|1)", "  r = 4.472136E-7"};
    QTest::newRow("plane 1e-12") << "xebku" << "a=0 b=0 c=1 d=0.9999999999999e-12 x=0 y=0 z=0 r=1e-12"
                                 << QStringList{"  M(0|0|0.000000000001)", "  r = 4.472136E-19"};
    QTest::newRow("plane 1e12") << "xebku" << "a=0 b=0 c=1 d=999999999999.9 x=0 y=0 z=0 r=1e12"
                                << QStringList{"  M(0|0|1E12)", "  r = 447213.6"};
    // The normal has length 3 and gives 1e6 at the centre, which leaves 8.9999999999997 / 3 =
    // 2.9999999999999 as the distance from a sphere of radius 3.
    QTest::newRow("plane far out") << "xebku" << "a=1 b=2 c=2 d=1000008.9999999999997 x=1e6 y=1e6 z=-1e6 r=3"
                                   << QStringList{"  M(1000001|1000002|-999998)", "  r = 7.7459667E-7"};
    QTest::newRow("plane touching at a root") << "xebku" << "a=1 b=1 c=1 d=sqrt(3)*2 x=0 y=0 z=0 r=2"
                                              << QStringList{"  M(1.154701|1.154701|1.154701)", "  r = 0"};
    // The plane lies halfway at 0.99999999999995, so the gap to each rim is 5e-14 and r = √(1e-13)
    // = 3.1622777E-7.
    QTest::newRow("sphere") << "xkugel" << "x1=0 y1=0 z1=0 r1=1 x2=1.9999999999999 y2=0 z2=0 r2=1"
                            << QStringList{"Schnittkreis:", "=============", "  M(1|0|0) ,  r = 3.1622777E-7", "",
                                           "Schnittebene:", "=============", "  E : x = 1"};
    QTest::newRow("sphere 1e-12") << "xkugel"
                                  << "x1=0 y1=0 z1=0 r1=1e-12 x2=1.9999999999999e-12 y2=0 z2=0 r2=1e-12"
                                  << QStringList{"  M(0.000000000001|0|0) ,  r = 3.1622777E-19", "", "Schnittebene:",
                                                 "=============", "  E : x = 0.000000000001"};
    QTest::newRow("sphere 1e12") << "xkugel" << "x1=0 y1=0 z1=0 r1=1e12 x2=1999999999999.9 y2=0 z2=0 r2=1e12"
                                 << QStringList{"  M(1E12|0|0) ,  r = 316227.77", "", "Schnittebene:", "=============",
                                                "  E : x = 1E12"};
    // Unequal radii: for a gap g of 1e-13 in the distance, r² is close to 2·3·2·g / 5 = 2.4e-13,
    // and r is 4.899E-7.
    QTest::newRow("sphere far out") << "xkugel"
                                    << "x1=1e6 y1=-1e6 z1=0 r1=3 x2=1e6 y2=-1e6 z2=4.9999999999999 r2=2"
                                    << QStringList{"  M(1000000|-1000000|3) ,  r = 4.8989795E-7", "", "Schnittebene:",
                                                   "=============", "  E : z = 3"};
    QTest::newRow("spheres touching at a root") << "xkugel" << "x1=0 y1=0 z1=0 r1=sqrt(2) x2=2 y2=2 z2=0 r2=sqrt(2)"
                                                << QStringList{"  M(1|1|0) ,  r = 0", "", "Schnittebene:",
                                                               "=============", "  E : x + y = 2"};
    // The point gives 3e-12 against d = 3.0000001e-12. The difference 1e-19 is tiny but is some
    // 3e-8 of the values themselves, well above rounding, so it must not be flattened to 0.
    QTest::newRow("distance 1e-19") << "xgereb"
                                    << "a=1 b=1 c=1 d=3.0000001e-12 px=1e-12 py=1e-12 pz=1e-12 ux=1 uy=-1 uz=0"
                                    << QStringList{"Ebene und Gerade sind parallel", "==============================",
                                                   "  d(g,E) = -5.7735027E-20"};
  }
  void decidedAtTheRounding() {
    QFETCH(QString, section);
    QFETCH(QString, keys);
    QFETCH(QStringList, tail);
    const QStringList memo = Run(section, keys);
    QCOMPARE(memo.mid(memo.size() - tail.size()), tail);
  }

  void scenesStayInsideTheCube_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("keys");
    QTest::newRow("two spheres far out") << "xkugel" << "x1=-100 y1=0 z1=0 r1=1 x2=-101.5 y2=0 z2=0 r2=1";
    // The plane x = -49 is 1 from the centre, and the sphere reaches from -52 to -48. The extent
    // of the scene has to use the size of the radius without its sign.
    QTest::newRow("sphere of negative radius") << "xebku" << "a=1 b=0 c=0 d=-49 x=-50 y=0 z=0 r=-2";
    QTest::newRow("line and sphere far out") << "xgerk" << "x=0 y=-30 z=0 r=1 px=0 py=-30 pz=5 ux=0 uy=0 uz=1";
    // The planes are z = 40 and z = -60. The second offset shows only after dividing -120 by the
    // normal's length 2, and it is the one that sets the size of the scene.
    QTest::newRow("parallel planes far out") << "xebene" << "a1=0 b1=0 c1=1 d1=40 a2=0 b2=0 c2=2 d2=-120";
    // The point has z = -50 too, so the line lies in the plane itself, at distance 0.
    QTest::newRow("line parallel to a far plane") << "xgereb" << "a=0 b=0 c=1 d=-50 px=0 py=3 pz=-50 ux=1";
  }
  void scenesStayInsideTheCube() {
    QFETCH(QString, section);
    QFETCH(QString, keys);
    const QStringList items = Items(section, keys);
    // More than three items means there is something besides the negative half-axes; it also makes
    // sure that LargestInCubes finds a last item to read.
    QVERIFY(items.size() > 3);
    const double largest = LargestInCubes(items);
    // A ratio of 1 is the face of the cube; the 1e-9 only absorbs rounding in the numbers printed.
    QVERIFY2(largest <= 1 + 1e-9 && largest > 0.2, qPrintable(QString::number(largest)));
  }

  void marksWhereTheyBelong_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("tangent line") << "xgerk" << "x=0 y=0 z=0 r=1 px=-2 py=1 pz=0 ux=1 uy=0 uz=0" << QStringList{"0|1|0"};
    // The lists are compared in order, so the marks must follow the direction of the line, -1
    // before 1.
    QTest::newRow("secant") << "xgerk" << "x=0 y=0 z=0 r=1 px=-2 py=0 pz=0 ux=1 uy=0 uz=0"
                            << QStringList{"-1|0|0", "1|0|0"};
    QTest::newRow("touching plane") << "xebku" << "a=0 b=0 c=1 d=2 x=0 y=0 z=0 r=2" << QStringList{"0|0|2"};
    QTest::newRow("touching spheres") << "xkugel" << "x1=0 y1=0 z1=0 r1=5 x2=8 y2=0 z2=0 r2=3" << QStringList{"5|0|0"};
    QTest::newRow("line through plane") << "xgereb" << "a=2 b=0 c=0 d=1 px=1 py=2 pz=3 ux=2 uy=4 uz=6"
                                        << QStringList{"0.5|1|1.5"};
    // A parallel line has no point in common with the plane, so the scene must hold no mark at
    // all.
    QTest::newRow("line parallel to plane") << "xgereb" << "a=0 b=0 c=1 d=0 px=0 py=0 pz=5 ux=1" << QStringList{};
  }
  void marksWhereTheyBelong() {
    QFETCH(QString, section);
    QFETCH(QString, keys);
    QFETCH(QStringList, marks);
    QCOMPARE(MarkPoints(Items(section, keys)), marks);
  }

  void demonstrationWorksheets() {
    const struct {
      const char* section;
      const char* line;
    } demos[] = {{"xgereb", "  alpha = 54.73561°"},
                 {"xebene", "  alpha = 90°"},
                 {"xgerk", "  s = 4.2426407"},
                 {"xebku", "  r = 1.9720266"},
                 {"xkugel", "  E : 2·x + y = 9"}};
    for (const auto& d : demos) {
      // These runs read the demonstration file directly and do not go through Run. Four of the
      // last lines are those of rows above, for instance 54.73561° for line and plane and
      // 4.2426407 for the secant.
      const QStringList memo = DriverLines(QStringLiteral(ZF_SHEETRUN), {QStringLiteral(ZF_DEMO_DAT), d.section});
      // value() gives an empty string if the driver printed nothing, so the comparison fails
      // cleanly where an index of -1 would abort. The expected text holds ° and ·, hence fromUtf8.
      QCOMPARE(memo.value(memo.size() - 1), QString::fromUtf8(d.line));
    }
  }
};

QTEST_MAIN(SpaceIntersectionsSheetrunTest)
#include "SpaceIntersectionsSheetrunTest.moc"
