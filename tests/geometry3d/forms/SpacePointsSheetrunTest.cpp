// The worksheet test driver on the line, plane and sphere through points and the three
// distances in space, and on the round trip of every spatial section. The numbers were computed
// once, independently, with exact fractions or 40-digit arithmetic (mpmath): the distance of
// the line from the foot of the perpendicular from O, angles with the coordinate planes as arc
// sines of |n·u|/|u|, the plane's distance as |d|/|n|, the sphere's centre from the three
// equations of equal distance.
#include <QTemporaryDir>

#include "SheetTestUtil.h"

// Writes small worksheet files, runs the driver program named by ZF_SHEETRUN on them and compares
// the lines it returns with literal expectations. Write puts one section with its keys into a file
// in the temporary directory, Run hands that file and the section name to DriverLines, and the
// test slots compare the returned lines in full or pick some by index. Input that gives no result
// is expected as a single MESSAGE line instead of a worksheet. The save tests have the driver
// write a file of its own and read its keys back through SectionKeys.
class SpacePointsSheetrunTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  // The keys are split at spaces, so a value must not contain one: "x1=1/3 y1=sqrt(2)" becomes two
  // lines below the header. An empty string leaves a section with nothing but its header, which
  // the tests use for a worksheet nobody has filled in.
  QString Write(const QString& name, const QString& section, const QString& keys) {
    QByteArray content = "[" + section.toUtf8() + "]\n";
    for (const QString& kv : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) content += kv.toUtf8() + "\n";
    const QString file = dir_.filePath(name);
    WriteFile(file, content);
    return file;
  }

  // The driver on a file with the section holding the keys ("a=1 b=2 ..."); the menu command
  // MAbstPE opens its worksheet on the section "abstandPG".
  QStringList Run(const QString& section, const QString& keys, const QStringList& options = {}) {
    // Only the name in the file is mapped. The driver still gets MAbstPE as its last argument,
    // because that is what selects the point-plane worksheet over the point-line one.
    const QString inFile = section == QStringLiteral("MAbstPE") ? QStringLiteral("abstandPG") : section;
    // Options go before the file and the section name. Successive calls reuse the name case.dat,
    // so a test keeps the returned lines, not the file, when it needs several results.
    return DriverLines(QStringLiteral(ZF_SHEETRUN),
                       options + QStringList{Write(QStringLiteral("case.dat"), inFile, keys), section});
  }

  // The keys of a section of a worksheet file, in file order.
  static QStringList SectionKeys(const QByteArray& file, const QString& section) {
    // Keys under a second header of the same name would be appended to this list too, so the list
    // alone can't show that a section was written twice; the shared-section test counts the
    // headers for that.
    QStringList keys;
    bool inside = false;
    for (QString line : QString::fromUtf8(file).split(QLatin1Char('\n'))) {
      // Trimming also drops the carriage return of a file with CRLF line ends, so that such a file
      // compares equal to one with plain line feeds.
      line = line.trimmed();
      // A header of another name ends the section, since the flag is set afresh at each line that
      // starts with a bracket. Upper and lower case don't matter in the name.
      if (line.startsWith(QLatin1Char('[')))
        inside = line.compare("[" + section + "]", Qt::CaseInsensitive) == 0;
      else if (inside && !line.isEmpty())
        keys << line;
    }
    return keys;
  }

 private slots:
  // With u = B - A = (3|4|5) and |u|² = 50, the distance is |A×u|/|u| = √24/√50 = 0.6928. The
  // xy-plane is met at t = -3/5, which gives S1(-0.8|-0.4|0), at the angle arcsin(5/√50) = 45°.
  void lineThroughTwoPoints() {
    QCOMPARE(Run(QStringLiteral("gerade"), QStringLiteral("x1=1 y1=2 z1=3 x2=4 y2=6 z2=8")),
             (QStringList{"Gerade durch A(1|2|3), B(4|6|8)", "", "Parameterdarstellung", "====================",
                          "  ->  | 1 |     | 3 |", "  x = | 2 | + t·| 4 |", "      | 3 |     | 5 |", "",
                          "Abstand vom Ursprung", "====================", "  d = 0.69282032", "",
                          "Lage zur xy-Ebene", "=================", " senkr. Proj.:  -4·x + 3·y = 2",
                          " Schnittpunkt:  S1(-0.8|-0.4|0)", " Schnittwinkel:  45°", "", "Lage zur yz-Ebene",
                          "=================", "senkr. Proj.:  -5·y + 4·z = 2", "Schnittpunkt:  S2(0|0.6667|1.333)",
                          "Schnittwinkel:  25.10409°", "", "Lage zur xz-Ebene", "=================",
                          "senkr. Proj.:  -5·x + 3·z = 4", "Schnittpunkt:  S3(-0.5|0|0.5)",
                          "Schnittwinkel:  34.449902°"}));
  }

  void axisParallelLineHasNoSolutionLines() {
    // The points differ by (0|0|2), but the direction is expected in lowest terms as (0|0|1).
    const QStringList memo = Run(QStringLiteral("gerade"), QStringLiteral("x1=0 y1=0 z1=0 x2=0 y2=0 z2=2"));
    QCOMPARE(memo.mid(4, 3), (QStringList{"  ->  | 0 |     | 0 |", "  x = | 0 | + t·| 0 |", "      | 0 |     | 1 |"}));
    // Index 14 is the first line below the heading for the xy-plane. The z-axis projects there to
    // a single point, so no line equation exists; it lies within the other two planes, so there is
    // no single intersection point and the angle is 0°.
    QCOMPARE(memo.mid(14),
             (QStringList{"senkr. Proj.:  Keine Lösung", " Schnittpunkt:  S1(0|0|0)", " Schnittwinkel:  90°", "",
                          "Lage zur yz-Ebene", "=================", "senkr. Proj.:  y = 0",
                          "Schnittpunkt:  Keine Lösung", "Schnittwinkel:  0°", "", "Lage zur xz-Ebene",
                          "=================", "senkr. Proj.:  x = 0", "Schnittpunkt:  Keine Lösung",
                          "Schnittwinkel:  0°"}));
    // Without keys the two points coincide, and no direction can be formed.
    QCOMPARE(Run(QStringLiteral("gerade"), QString()), QStringList{"MESSAGE 21: Unzulässige Daten"});
  }

  // The edges B - A = (-2|3|0) and C - A = (-2|0|6) span the plane; the second is expected reduced
  // to (-1|0|3). The distance from O is 6/√(9+4+1) = 1.6035675.
  void planeThroughThreePoints() {
    QCOMPARE(Run(QStringLiteral("ebene"), QStringLiteral("x1=2 y1=0 z1=0 x2=0 y2=3 z2=0 x3=0 y3=0 z3=6")),
             (QStringList{"Ebene durch die Punkte", "A(2|0|0), B(0|3|0), C(0|0|6)", "", "Punkt-Richtungs-Form",
                          "====================", "->  | 2 |     |-2 |     |-1 |", "x = | 0 | + r·| 3 | + s·| 0 |",
                          "    | 0 |     | 0 |     | 3 |", "", "Koordinatengleichung", "====================",
                          "3·x + 2·y + z = 6", "", "Abstand vom Ursprung", "====================", "d = 1.6035675", "",
                          "Spurpunkte", "==========", "  Sx(2|0|0)", "  Sy(0|3|0)", "  Sz(0|0|6)"}));
    // The plane z = 5 is parallel to the x-axis and the y-axis, so only Sz exists. Taking the last
    // three lines, heading included, proves that no Sx or Sy line is printed.
    const QStringList level = Run(QStringLiteral("ebene"), QStringLiteral("x1=0 y1=0 z1=5 x2=1 y2=0 z2=5 x3=0 y3=1 z3=5"));
    QVERIFY(level.contains(QStringLiteral("d = 5")));
    QCOMPARE(level.mid(level.size() - 3), (QStringList{"Spurpunkte", "==========", "  Sz(0|0|5)"}));
    // The three points lie on the line x = y = z, so the two edges are parallel and there is no
    // normal.
    QCOMPARE(Run(QStringLiteral("ebene"), QStringLiteral("x1=0 y1=0 z1=0 x2=1 y2=1 z2=1 x3=2 y3=2 z3=2")),
             QStringList{"MESSAGE 8: Die Punkte liegen auf einer Geraden"});
  }

  // The trace points of x + y + z = 1, and of -2·x + 7·y + 8·z = 18 through (5|4|0), (3|8|-4) and
  // (7|8|-3), whose trace point Sx(-9|0|0) lies on the negative side of its axis, beyond the
  // cube, and is marked as well.
  void planeSceneMarksItsTracePoints() {
    const struct {
      const char* keys;
      double marks[3][3];
    } cases[] = {{"x1=1 y1=0 z1=0 x2=0 y2=1 z2=0 x3=0 y3=0 z3=1", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                 {"x1=5 y1=4 z1=0 x2=3 y2=8 z2=-4 x3=7 y3=8 z3=-3", {{-9, 0, 0}, {0, 18.0 / 7, 0}, {0, 0, 2.25}}}};
    for (const auto& c : cases) {
      const QString file = Write(QStringLiteral("plane.dat"), QStringLiteral("ebene"), QString::fromLatin1(c.keys));
      const QStringList items = DriverLines(QStringLiteral(ZF_SHEETRUN),
                                            {QStringLiteral("--items"), file, QStringLiteral("ebene"), QStringLiteral("3")});
      const QStringList marks = items.filter(QRegularExpression("^mark "));
      // A wrong count ends the test here, before marks[axis] is indexed below. The marks must also
      // come in the order Sx, Sy, Sz, as the loop pairs them with the rows of the table.
      QCOMPARE(marks.size(), 3);
      for (int axis = 0; axis < 3; ++axis) {
        const QStringList v = marks[axis].split(QLatin1Char(' '));
        // Field 0 is the word "mark", so the coordinates start at 1. Values such as 18/7 have no
        // exact double; the bound of 1e-14 allows a few units in the last place but requires the
        // driver to print nearly full precision.
        for (int k = 0; k < 3; ++k) QVERIFY(std::fabs(v.value(1 + k).toDouble() - c.marks[axis][k]) < 1e-14);
      }
    }
  }

  // The centre is equally far from the four points: from (2|2|2) to A(1|1|1) the squared distance
  // is 1+1+1 = 3, so r = √3. The later checks in this test rely on the line order shown here: 1 is
  // the points, 6 the middle row of the equation, 11 the centre and 12 the radius.
  void sphereThroughFourPoints() {
    QCOMPARE(Run(QStringLiteral("kugel2"), QStringLiteral("x1=1 y1=1 z1=1 x2=3 y2=1 z2=1 x3=1 y3=3 z3=1 x4=1 y4=1 z4=3")),
             (QStringList{"Kugel durch die Punkte ", "A(1|1|1), B(3|1|1), C(1|3|1), D(1|1|3)", "", "Normalform",
                          "==========", "     | ->    | 2 | |2 ", " K : | x   - | 2 | |   = 3", "     |       | 2 | |", "",
                          "Mittelpunkt und Radius", "======================", "  M(2|2|2)", "  r = 1.7320508"}));
    // Coordinates without a key count as 0, so these are (1|0|0), (-1|0|0), (0|1|0) and (0|0|1) on
    // the unit sphere.
    const QStringList unit = Run(QStringLiteral("kugel2"), QStringLiteral("x1=1 x2=-1 y3=1 z4=1"));
    QCOMPARE(unit.value(6), QStringLiteral(" K : | x   - | 0 | |   = 1"));
    QCOMPARE(unit.value(12), QStringLiteral("  r = 1"));
    // A sphere of radius √3·1e-10 keeps r² = 3E-20 and its centre; one of radius √3·1e-7 typed at
    // 1e6 is a sphere, its radius known to the digits the typed points keep there.
    const QStringList tiny = Run(QStringLiteral("kugel2"), QStringLiteral("x1=1e-10 y1=1e-10 z1=1e-10 x2=3e-10 y2=1e-10 "
                                                                          "z2=1e-10 x3=1e-10 y3=3e-10 z3=1e-10 x4=1e-10 "
                                                                          "y4=1e-10 z4=3e-10"));
    // The column grows to the width of 0.0000000002, and r² must not be rounded to 0. The centre
    // is still expected as a plain decimal, r² and r with an exponent.
    QCOMPARE(tiny.value(6), QStringLiteral(" K : | x   - | 0.0000000002 | |   = 3E-20"));
    QCOMPARE(tiny.value(11), QStringLiteral("  M(0.0000000002|0.0000000002|0.0000000002)"));
    QCOMPARE(tiny.value(12), QStringLiteral("  r = 1.7320508E-10"));
    // The same ten orders of magnitude smaller: the points as typed, the centre's column.
    const QStringList tinier = Run(QStringLiteral("kugel2"), QStringLiteral("x1=1e-20 y1=1e-20 z1=1e-20 x2=3e-20 y2=1e-20 "
                                                                            "z2=1e-20 x3=1e-20 y3=3e-20 z3=1e-20 x4=1e-20 "
                                                                            "y4=1e-20 z4=3e-20"));
    // The three edges of 2e-20 span a volume of only 8e-60, so a test for coplanar points with a
    // fixed absolute bound would refuse this sphere. The bound has to scale with the points.
    QCOMPARE(tinier.value(1), QStringLiteral("A(1E-20|1E-20|1E-20), B(3E-20|1E-20|1E-20), C(1E-20|3E-20|1E-20), "
                                             "D(1E-20|1E-20|3E-20)"));
    QCOMPARE(tinier.value(6), QStringLiteral(" K : | x   - | 2E-20 | |   = 3E-40"));
    QCOMPARE(tinier.value(12), QStringLiteral("  r = 1.7320508E-20"));
    const QStringList farOut = Run(QStringLiteral("kugel2"),
                                   QStringLiteral("x1=1e6+1e-7 y1=1e6+1e-7 z1=1e6+1e-7 x2=1e6+3e-7 y2=1e6+1e-7 z2=1e6+1e-7 "
                                                  "x3=1e6+1e-7 y3=1e6+3e-7 z3=1e6+1e-7 x4=1e6+1e-7 y4=1e6+1e-7 z4=1e6+3e-7"));
    // Adding 1e-7 to 1e6 costs digits in the sum, so only the first six digits of the radius are
    // compared. The whole memo is printed on failure, since the result might be a MESSAGE line
    // instead.
    QVERIFY2(farOut.value(12).startsWith(QStringLiteral("  r = 1.73205")), qPrintable(farOut.join(QLatin1Char('|'))));
    // In the last case D is the midpoint of B and C, for example y = (1000.5 + 1001.2)/2 =
    // 1000.85. These decimals are not exact in binary, so the computed volume may be a rounding
    // residue instead of 0 and must still count as flat. Together with the small sphere at 1e6
    // this limits the tolerance from both sides.
    const QStringList coplanar[] = {
        Run(QStringLiteral("kugel2"), QStringLiteral("x1=1 y2=1 x3=-1 y4=-1")),  // on one circle
        Run(QStringLiteral("kugel2"), QStringLiteral("x2=1 y3=1 x4=2 y4=2")),    // in one plane
        Run(QStringLiteral("kugel2"), QString()),                              // untouched
        Run(QStringLiteral("kugel2"), QStringLiteral("x1=1000.1 y1=1000.2 z1=1000.3 x2=1001.3 y2=1000.5 z2=1000.7 "
                                                     "x3=1000.1 y3=1001.2 z3=1000.3 x4=1000.7 y4=1000.85 z4=1000.5"))};
    for (const QStringList& memo : coplanar)
      QCOMPARE(memo, QStringList{"MESSAGE 9: Die Punkte liegen in einer Ebene"});
  }

  void distances() {
    QCOMPARE(Run(QStringLiteral("abstandPP"), QStringLiteral("x1=0 y1=0 z1=0 x2=3 y2=4 z2=0")),
             (QStringList{"Gegeben A(0|0|0), B(3|4|0)", "", "Entfernung zwischen A und B :",
                          "=============================", "  d(A,B) = 5"}));
    // Missing coordinates are echoed as blanks, not as 0, although other sections calculate with 0
    // for them.
    QCOMPARE(Run(QStringLiteral("abstandPP"), QString()).value(0), QStringLiteral("Gegeben A(||), B(||)"));
    // The point is echoed as typed, while the calculation uses its values: g is the z-axis, so the
    // distance is √(1/9 + 2) = 1.4529663.
    QCOMPARE(Run(QStringLiteral("abstandPG"), QStringLiteral("x1=1/3 y1=sqrt(2) z1=0 x3=0 y3=0 z3=1")),
             (QStringList{"Gegeben P(1/3|sqrt(2)|0)", "", "    ->  | 0 |     | 0 |", "g : x = | 0 | + t·| 0 |",
                          "        | 0 |     | 1 |", "", "Abstand zwischen P und g :", "==========================",
                          "  d(P,g) = 1.4529663"}));
    // Both points of g are the origin here, so g has no direction.
    QCOMPARE(Run(QStringLiteral("abstandPG"), QStringLiteral("x1=1")), QStringList{"MESSAGE 10: Gerade g unbestimmt"});
    // The equation 2·z = 4 is expected reduced to z = 2. The distance carries a sign: P at z = -1
    // lies on the side opposite to the normal, which gives -1 - 2 = -3.
    QCOMPARE(Run(QStringLiteral("MAbstPE"), QStringLiteral("x=0 y=0 z=-1 ex=0 ey=0 ez=2 et=4")),
             (QStringList{"Gegeben P(0|0|-1)", "", "E : z = 2", "", "Abstand zwischen P und E :",
                          "==========================", "  d(P,E) = -3"}));
    // Without ex, ey and ez the normal is the zero vector, and no plane is defined.
    QCOMPARE(Run(QStringLiteral("MAbstPE"), QStringLiteral("x=1")), QStringList{"MESSAGE 18: Ebene E unbestimmt"});
  }

  void pointLineAndPointPlaneShareOneSection() {
    const QString out = dir_.filePath(QStringLiteral("shared.dat"));
    // The first save has to start without a file, or keys left in it would mix with the ones
    // checked below.
    QFile::remove(out);
    const QString pg = Write(QStringLiteral("pg.dat"), QStringLiteral("abstandPG"),
                             QStringLiteral("x1=1 y1=0 z1=2 x2=0 y2=0 z2=0 x3=1 y3=1 z3=1"));
    const QString pe = Write(QStringLiteral("pe.dat"), QStringLiteral("abstandPG"),
                             QStringLiteral("x=1 y=2 z=3 ex=2 ey=-1 ez=2 et=1"));
    const QString driver = QStringLiteral(ZF_SHEETRUN), save = QStringLiteral("--save");
    DriverLines(driver, {save, out, pg, QStringLiteral("abstandPG"), QStringLiteral("1")});
    // The second save goes to the same file and must add its keys to the existing section without
    // dropping those of the first.
    DriverLines(driver, {save, out, pe, QStringLiteral("MAbstPE"), QStringLiteral("1")});
    const QByteArray saved = ReadFile(out);
    QCOMPARE(saved.count("[abstandPG]"), 1);
    // The keys of the point-line sheet come first, as it was saved first; x1 and x are different
    // keys, so neither sheet overwrites the other.
    QCOMPARE(SectionKeys(saved, QStringLiteral("abstandPG")),
             (QStringList{"x1=1", "y1=0", "z1=2", "x2=0", "y2=0", "z2=0", "x3=1", "y3=1", "z3=1", "x=1", "y=2", "z=3",
                          "ex=2", "ey=-1", "ez=2", "et=1"}));
    // Reading back through both commands shows that each picks its own point from the shared
    // section: (1|0|2) from x1, y1, z1 and (1|2|3) from x, y, z.
    QCOMPARE(DriverLines(driver, {out, QStringLiteral("abstandPG")}).value(0), QStringLiteral("Gegeben P(1|0|2)"));
    QCOMPARE(DriverLines(driver, {out, QStringLiteral("MAbstPE")}).value(0), QStringLiteral("Gegeben P(1|2|3)"));
  }

  void everySectionMakesTheRoundTrip() {
    const QByteArray demo = ReadFile(QStringLiteral(ZF_DEMO_DAT));
    for (const char* name : {"xgereb", "xebene", "xgerk", "xebku", "xkugel", "gerade", "ebene", "kugel2", "abstandPP"}) {
      const QString section = QString::fromLatin1(name);
      const QString out = dir_.filePath(section + ".dat");
      QFile::remove(out);
      DriverLines(QStringLiteral(ZF_SHEETRUN),
                  {QStringLiteral("--save"), out, QStringLiteral(ZF_DEMO_DAT), section, QStringLiteral("1")});
      const QStringList keys = SectionKeys(demo, section);
      // Guards the comparison below: a section absent from the demo file would give an empty list,
      // which would equal an empty result. Six is the number of coordinates of two points, the
      // least input among these sections.
      QVERIFY2(keys.size() >= 6, name);
      // The lines are compared as text and in order, so a value that is rewritten in another
      // notation or a key that moves fails as well.
      QCOMPARE(SectionKeys(ReadFile(out), section), keys);
    }
  }
};

// Supplies main, which runs the private slots as tests. The moc file is included below because the
// class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(SpacePointsSheetrunTest)
#include "SpacePointsSheetrunTest.moc"
