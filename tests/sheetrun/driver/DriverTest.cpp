// The worksheet test driver itself: the items of charts and scenes, every page in turn, the
// save into a file that holds other sections, and its answer to wrong arguments.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "SheetTestUtil.h"

namespace {

const QString kDriver = QStringLiteral(ZF_SHEETRUN);
const QString kDemo = QStringLiteral(ZF_DEMO_DAT);

// A shown number: its value and the half unit of its last digit.
struct Shown {
  double value, halfUnit;
};
Shown ReadShown(const QString& text) {
  const int point = text.indexOf(QLatin1Char('.'));
  const int decimals = point < 0 ? 0 : int(text.size()) - point - 1;
  return {text.toDouble(), 0.501 * std::pow(10.0, -decimals)};
}

// The points (x|y) of a result line; their numbers are rounded to the digits shown.
QList<std::pair<Shown, Shown>> Points(const QString& line) {
  static const QRegularExpression point(QStringLiteral("\\((-?[\\d.]+)\\|(-?[\\d.]+)\\)"));
  QList<std::pair<Shown, Shown>> out;
  for (auto it = point.globalMatch(line); it.hasNext();) {
    const auto m = it.next();
    out << std::pair{ReadShown(m.captured(1)), ReadShown(m.captured(2))};
  }
  return out;
}

bool Shows(Shown shown, double value) { return std::abs(shown.value - value) <= shown.halfUnit; }

struct Vec {
  double x, y, z;
};
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Len(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

}  // namespace

class DriverTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

  struct Result {
    int code = -1;
    QByteArray out, err;
  };
  static Result Run(const QStringList& args) {
    QProcess p;
    p.start(kDriver, args);
    Result r;
    if (!p.waitForFinished(60000)) return r;
    r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
  }

 private slots:
  // Each side of the triangle is a line item between two of the printed vertices, as long as
  // the side it stands for; the chart's range holds the triangle.
  void triangleSidesMeetAtPrintedVertices_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<int>("solution");  // 1 or 2; its chart is on page 2 + solution
    QTest::addColumn<QList<double>>("sides");  // a, b, c
    QTest::newRow("one solution") << QByteArray("a=5\nb=6\nc=7") << 1 << QList<double>{5, 6, 7};
    QTest::newRow("second of two") << QByteArray("a=6\nb=8\nalpha=30") << 2
                                   << QList<double>{6, 8, 2.45606727527592978};
  }
  void triangleSidesMeetAtPrintedVertices() {
    QFETCH(QByteArray, section);
    QFETCH(int, solution);
    QFETCH(QList<double>, sides);
    const QString file = dir_.filePath(QStringLiteral("triangle.dat"));
    WriteFile(file, "[drei2]\n" + section + "\n");
    const QStringList report = DriverLines(kDriver, {file, QStringLiteral("drei2"), QStringLiteral("2")});
    QStringList corners;
    for (const QString& line : report)
      if (line.contains(QStringLiteral("Ecken"))) corners << line;
    QVERIFY(corners.size() >= solution);
    const auto v = Points(corners[solution - 1]);
    QCOMPARE(v.size(), 3);

    const QStringList lines = DriverLines(
        kDriver, {QStringLiteral("--items"), file, QStringLiteral("drei2"), QString::number(2 + solution)});
    const QList<DriverItem> items = DriverItems(lines);
    QVERIFY(!items.isEmpty());
    // Side a joins B and C, b joins C and A, c joins A and B.
    const int ends[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (int s = 0; s < 3; ++s) {
      const auto [Px, Py] = v[ends[s][0]];
      const auto [Qx, Qy] = v[ends[s][1]];
      bool found = false;
      for (const DriverItem& it : items) {
        if (it.kind != QStringLiteral("line") || it.v.size() != 5 || it.v[0] != 1) continue;
        const double x1 = it.v[1], y1 = it.v[2], x2 = it.v[3], y2 = it.v[4];
        const bool forward = Shows(Px, x1) && Shows(Py, y1) && Shows(Qx, x2) && Shows(Qy, y2);
        const bool backward = Shows(Qx, x1) && Shows(Qy, y1) && Shows(Px, x2) && Shows(Py, y2);
        if (!forward && !backward) continue;
        found = true;
        QVERIFY2(std::abs(std::hypot(x2 - x1, y2 - y1) - sides[s]) <= 1e-13 * sides[s], qPrintable(lines.join('\n')));
      }
      QVERIFY2(found, qPrintable(QStringLiteral("side %1 missing").arg(s)));
    }
    const DriverItem range = items.back();
    QCOMPARE(range.kind, QStringLiteral("RANGE"));
    QCOMPARE(range.v.size(), 4);
    for (const auto& [x, y] : v)
      QVERIFY(range.v[0] < x.value && x.value < range.v[1] && range.v[2] < y.value && y.value < range.v[3]);
  }

  // Both lines of the demonstration example are line items in world coordinates: their ends
  // lie on the given line and on the surface of the cube, whose half-axes are drawn.
  void twoLinesInSpaceInsideTheCube() {
    const QStringList lines = DriverLines(kDriver, {QStringLiteral("--items"), kDemo, QStringLiteral("xger3d"), QStringLiteral("3")});
    const QList<DriverItem> items = DriverItems(lines);
    double half = 0;  // the half-axes run from the origin to -half
    for (const DriverItem& it : items)
      if (it.kind == QStringLiteral("line") && it.v[0] == 0 && it.v[1] == 0 && it.v[2] == 0)
        half = std::max({half, -it.v[3], -it.v[4], -it.v[5]});
    QVERIFY2(half >= 1, qPrintable(lines.join('\n')));
    const Vec given[2][2] = {{{1, 2, 3}, {2, 1, -1}}, {{0, -1, 4}, {1, 1, 1}}};  // point, direction
    for (const auto& [p, u] : given) {
      int found = 0;
      for (const DriverItem& it : items) {
        if (it.kind != QStringLiteral("line") || it.v.size() != 6) continue;
        const Vec a{it.v[0], it.v[1], it.v[2]}, b{it.v[3], it.v[4], it.v[5]};
        auto onLine = [&](Vec x) { return Len(Cross(Sub(x, p), u)) / Len(u) <= 1e-13 * half; };
        if (!onLine(a) || !onLine(b)) continue;
        ++found;
        for (Vec x : {a, b}) {
          const double m = std::max({std::abs(x.x), std::abs(x.y), std::abs(x.z)});
          QVERIFY2(std::abs(m - half) <= 1e-13 * half, qPrintable(lines.join('\n')));
        }
      }
      QCOMPARE(found, 1);
    }
  }

  // "all" prints every page in order under its caption, each as the run to that page alone
  // prints it.
  void allPagesOfCurveSketching() {
    const QStringList lines = DriverLines(kDriver, {kDemo, QStringLiteral("kudis"), QStringLiteral("all")});
    QStringList headers;
    for (int n = 1; n <= 4; ++n)
      headers << QStringLiteral("PAGE %1 ").arg(n) + QString::fromStdString(GetTextDe(IKudis, n));
    QList<int> at;
    for (const QString& h : headers) at << lines.indexOf(h);
    at << lines.size();
    QCOMPARE(at.front(), 0);
    for (int n = 1; n <= 4; ++n) {
      QVERIFY2(at[n - 1] >= 0 && at[n - 1] < at[n], qPrintable(headers[n - 1]));
      const QStringList alone = DriverLines(kDriver, {kDemo, QStringLiteral("kudis"), QString::number(n)});
      QCOMPARE(lines.mid(at[n - 1] + 1, at[n] - at[n - 1] - 1), alone);
    }
    QVERIFY(lines.size() > 60);  // the discussion and the value table
  }

  // The save keeps every other section byte for byte, and the saved section loads back to the
  // same result lines.
  void saveKeepsOtherSections_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("head");  // OUT starts with this after the save
    QTest::addColumn<QByteArray>("tail");  // and ends with this
    const QByteArray other = "[andere]\nwert = 1,5 \n; Notiz\n\n";
    QTest::newRow("another section") << other << other << QByteArray("\n");
    QTest::newRow("old section between two") << QByteArray("[vorher]\r\nx=1\r\n\r\n[drei2]\r\na=1\r\nb=1\r\n\r\n[nachher]\r\ny = 2\r\n")
                                             << QByteArray("[vorher]\r\nx=1\r\n\r\n[drei2]\r\n")
                                             << QByteArray("\r\n[nachher]\r\ny = 2\r\n");
  }
  void saveKeepsOtherSections() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    const QString out = dir_.filePath(QStringLiteral("out.dat"));
    WriteFile(out, before);
    int code = -1;
    const QStringList shown = DriverLines(kDriver, {QStringLiteral("--save"), out, kDemo, QStringLiteral("drei2")}, &code);
    QCOMPARE(code, 0);
    const QByteArray saved = ReadFile(out);
    QVERIFY2(saved.startsWith(head) && saved.endsWith(tail), saved.constData());
    QVERIFY(saved.contains("alpha=30"));
    QVERIFY(shown.size() > 10);
    QCOMPARE(DriverLines(kDriver, {out, QStringLiteral("drei2")}), shown);
  }

  // A save that fails is reported as the worksheet reports it, with exit code 1.
  void saveFailureIsReported() {
    int code = -1;
    const QStringList lines = DriverLines(
        kDriver, {QStringLiteral("--save"), dir_.filePath(QStringLiteral("missing/out.dat")), kDemo, QStringLiteral("drei2")}, &code);
    QCOMPARE(code, 1);
    QVERIFY2(lines.back().startsWith(QStringLiteral("MESSAGE 31: ")), qPrintable(lines.back()));
  }

  void wrongArgumentsGiveTheUsage_data() {
    QTest::addColumn<QStringList>("args");
    const QString folder = dir_.path();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--item"), kDemo, QStringLiteral("drei2")};
    QTest::newRow("--save without a file") << QStringList{kDemo, QStringLiteral("drei2"), QStringLiteral("--save")};
    QTest::newRow("--save with an option after it")
        << QStringList{QStringLiteral("--save"), QStringLiteral("--items"), kDemo, QStringLiteral("drei2")};
    QTest::newRow("a folder as OUT") << QStringList{QStringLiteral("--save"), folder, kDemo, QStringLiteral("drei2")};
    QTest::newRow("page 0") << QStringList{kDemo, QStringLiteral("drei2"), QStringLiteral("0")};
    QTest::newRow("--settings with a missing file")
        << QStringList{QStringLiteral("--settings"), dir_.filePath(QStringLiteral("none.ini")), kDemo,
                       QStringLiteral("drei2")};
  }
  void wrongArgumentsGiveTheUsage() {
    QFETCH(QStringList, args);
    const Result r = Run(args);
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.startsWith("usage: sheetrun") && r.err.contains("--save OUT"), r.err.constData());
  }
};

QTEST_MAIN(DriverTest)
#include "DriverTest.moc"
