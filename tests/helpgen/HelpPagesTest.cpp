// The help pages the build writes beside the program: a page for every help context number in
// each language, the written pages in all three languages, every link leading to a page (and a
// place on it) that exists, every worked example holding exactly the lines the worksheet test
// driver prints for the demonstration worksheet, and the generator's answer to wrong sources.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/SheetRegistry.h"
#include "core/frame/UCommands.h"

namespace {

const QString kHelp = QStringLiteral(ZF_HELP_DIR);
const QString kDriver = QStringLiteral(ZF_SHEETRUN);
const QString kGenerator = QStringLiteral(ZF_HELPGEN);
const QString kDemo = QStringLiteral(ZF_DEMO_DAT);
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")};

QString ReadText(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Unescaped(QString html) {
  return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// "written" for a page written by hand, "catalogue" for one made from the catalogue.
QString Kind(const QString& html) {
  static const QRegularExpression meta(QStringLiteral("<meta name=\"zf-page\" content=\"(\\w+)\">"));
  return meta.match(html).captured(1);
}

QString PageOf(TTextIndex topic) { return QString::number(HelpContextOf(topic)) + QStringLiteral(".html"); }

// A worked example on a page: the worksheet (menu command or section) and page it was run on,
// and the lines shown.
struct Example {
  QString language, file, sheet, page, lines;
};

QList<Example> ExamplesOf(const QString& language, const QString& file) {
  static const QRegularExpression example(
      QStringLiteral("<!-- example (\\S+) (\\d+) -->\\n<pre class=\"example\">(.*?)</pre>"),
      QRegularExpression::DotMatchesEverythingOption);
  QList<Example> out;
  for (auto it = example.globalMatch(ReadText(kHelp + QLatin1Char('/') + language + QLatin1Char('/') + file)); it.hasNext();) {
    const auto m = it.next();
    out << Example{language, file, m.captured(1), m.captured(2), Unescaped(m.captured(3))};
  }
  return out;
}

struct Run {
  int code = -1;
  QString out, err;
};

// Runs the program with each argument list, a few at a time.
QList<Run> RunAll(const QString& program, const QList<QStringList>& argLists,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QList<Run> runs(argLists.size());
  constexpr int kAtOnce = 4;
  for (int first = 0; first < argLists.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<QProcess>> batch;
    for (int i = first; i < std::min<int>(first + kAtOnce, argLists.size()); ++i) {
      batch.push_back(std::make_unique<QProcess>());
      batch.back()->setProcessEnvironment(env);
      batch.back()->start(program, argLists[i]);
    }
    for (std::size_t k = 0; k < batch.size(); ++k) {
      QProcess& p = *batch[k];
      Run& r = runs[first + int(k)];
      if (!p.waitForFinished(180000)) continue;
      r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
      r.out = QString::fromUtf8(p.readAllStandardOutput());
      r.err = QString::fromUtf8(p.readAllStandardError());
    }
  }
  return runs;
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  // Every topic's context number has a page in each language (the external language uses the
  // English pages). Once every page is written, the pages the program opens (each calculator's,
  // the options and chart settings dialogs', the start page) and the menu groups' pages that the
  // contents lead to are written by hand; topics no window shows may keep the catalogue's page.
  void pageForEveryContextNumber() {
    QStringList required = {QStringLiteral("index.html")};
    for (TTextIndex t : {IOpt, IRange, IHelp, IAlg, IGeo, IAna, ISto, ILinAlg, IPLaton}) required << PageOf(t);
    for (const TCalcCommand& c : CalculatorCommands())
      if (c.item != std::string(DesktopCalcItem)) required << PageOf(c.topic);
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      QVERIFY2(folder.exists(QStringLiteral("index.html")), qPrintable(folder.path()));
      for (int t = 0; t < TextTopicCount; ++t) {
        const QString page = PageOf(TTextIndex(t));
        QVERIFY2(folder.exists(page), qPrintable(language + QLatin1Char('/') + page));
      }
      for (const QString& page : required)
        QVERIFY2(Kind(ReadText(folder.filePath(page))) == QStringLiteral("written"), qPrintable(language + QLatin1Char('/') + page));
    }
  }

  // A page written in one language is written in the others.
  void writtenPagesInEveryLanguage() {
    QMap<QString, QStringList> written;
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        if (Kind(ReadText(folder.filePath(file))) == QStringLiteral("written")) written[language] << file;
    }
    QVERIFY(!written[QStringLiteral("de")].isEmpty());
    QCOMPARE(written[QStringLiteral("en")], written[QStringLiteral("de")]);
    QCOMPARE(written[QStringLiteral("fr")], written[QStringLiteral("de")]);
  }

  // Every link leads to a page of the same folder and, with "#name", to a place on it; every
  // picture is a file of the folder.
  void linksResolve() {
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    static const QRegularExpression src(QStringLiteral("src=\"([^\"]*)\""));
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        for (auto it = src.globalMatch(ReadText(folder.filePath(file))); it.hasNext();) {
          const QString picture = it.next().captured(1);
          QVERIFY2(!picture.contains(QLatin1Char('/')) && folder.exists(picture),
                   qPrintable(language + QLatin1Char('/') + file + QStringLiteral(": ") + picture));
        }
        for (auto it = href.globalMatch(ReadText(folder.filePath(file))); it.hasNext();) {
          const QString link = it.next().captured(1);
          const QString where = language + QLatin1Char('/') + file + QStringLiteral(": ") + link;
          const int hash = link.indexOf(QLatin1Char('#'));
          const QString target = hash < 0 ? link : link.left(hash);
          const QString place = hash < 0 ? QString() : link.mid(hash + 1);
          QVERIFY2(!target.contains(QLatin1Char('/')) && !target.contains(QLatin1Char(':')), qPrintable(where));
          const QString page = target.isEmpty() ? file : target;
          QVERIFY2(folder.exists(page), qPrintable(where));
          if (!place.isEmpty()) {
            const QString html = ReadText(folder.filePath(page));
            QVERIFY2(html.contains(QStringLiteral("name=\"") + place + QLatin1Char('"')) ||
                         html.contains(QStringLiteral("id=\"") + place + QLatin1Char('"')),
                     qPrintable(where));
          }
        }
      }
    }
  }

  // Every worked example shows exactly what the worksheet test driver prints for it, and every
  // written page of a calculator with a demonstration section holds that calculator's example
  // (its result lines, or the picture of its chart for a worksheet that only draws).
  void examplesAsTheDriverPrintsThem() {
    QList<Example> examples;
    for (const QString& language : kLanguages) {
      const QDir folder(kHelp + QLatin1Char('/') + language);
      for (const QString& file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        examples << ExamplesOf(language, file);
    }
    QVERIFY(!examples.isEmpty());
    QList<QStringList> args;
    for (const Example& e : examples)
      args << QStringList{QStringLiteral("--lang"), QString::number(kLanguages.indexOf(e.language)), kDemo, e.sheet, e.page};
    const QList<Run> runs = RunAll(kDriver, args);
    for (int i = 0; i < examples.size(); ++i) {
      const Example& e = examples[i];
      const QString where = e.language + QLatin1Char('/') + e.file + QLatin1Char(' ') + e.sheet;
      QVERIFY2(runs[i].code == 0, qPrintable(where + QLatin1Char(' ') + runs[i].err));
      QString printed = runs[i].out;
      if (printed.endsWith(QLatin1Char('\n'))) printed.chop(1);
      QCOMPARE(e.lines, printed);
    }

    const IniFile demo(kDemo.toStdString());
    for (const TCalcCommand& c : CalculatorCommands()) {
      const SheetKind* kind = FindSheetByCommand(c.item);
      if (!kind || kind->section.empty() || !demo.SectionExists(kind->section)) continue;
      for (const QString& language : kLanguages) {
        const QString file = PageOf(c.topic);
        const QString where = language + QLatin1Char('/') + file + QLatin1Char(' ') + QString::fromLatin1(c.item);
        static const QRegularExpression marker(QStringLiteral("<!-- (?:example|chart) (\\S+) \\d+ -->"));
        bool found = false;
        for (auto it = marker.globalMatch(ReadText(kHelp + QLatin1Char('/') + language + QLatin1Char('/') + file));
             it.hasNext() && !found;) {
          const std::string sheet = it.next().captured(1).toStdString();
          found = sheet == c.item || (!FindSheetByCommand(sheet) && FindSheetBySection(sheet) == kind);
        }
        QVERIFY2(found, qPrintable(where));
      }
    }
  }

  // Until a calculator's page is written, the page made from the catalogue is about that
  // calculator: its caption is the page's heading, or a section's on a page that several
  // calculators share.
  void cataloguePagesNameTheirCalculator() {
    for (const TCalcCommand& c : CalculatorCommands()) {
      if (!FindSheetByCommand(c.item)) continue;
      for (int language = 0; language < kLanguages.size(); ++language) {
        const QString html = ReadText(kHelp + QLatin1Char('/') + kLanguages[language] + QLatin1Char('/') + PageOf(c.topic));
        if (Kind(html) != QStringLiteral("catalogue")) continue;
        Language = language;
        const QString caption = QString::fromStdString(GetText(c.topic, 0)).remove(QLatin1Char('&')).toHtmlEscaped();
        QVERIFY2(html.contains(QStringLiteral("<h1>") + caption + QStringLiteral("</h1>")) ||
                     html.contains(QStringLiteral("<h2>") + caption + QStringLiteral("</h2>")),
                 qPrintable(caption));
      }
    }
    Language = 0;
  }

  // A wrong source stops the generator with its file, line and reason, and nothing is written.
  void generatorReportsWrongSources() {
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sources")), out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(sources + QStringLiteral("/de")));
    auto write = [&](const QString& name, const QByteArray& text) {
      QFile f(sources + QStringLiteral("/de/") + name);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(text);
    };
    write(QStringLiteral("IInteg.html"),
          "<h1>{{caption}}</h1>\n<p>{{ui:IInteg:99}}</p>\n<p>{{link:nowhere}} {{frobnicate}}</p>\n"
          "{{example:nosuch}}\n{{demo:MInteg:nokey}}\n");
    write(QStringLiteral("Iwrong.html"), "<h1>x</h1>\n");
    write(QStringLiteral("plain.html"), "<p>no heading</p>\n");
    // The generator leaves Qt's own allocations to the end of the process, as the build runs it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    const QList<Run> runs = RunAll(kGenerator, {{sources, kDemo, out}}, env);
    QCOMPARE(runs[0].code, 1);
    const QStringList expected = {
        QStringLiteral("de/IInteg.html:2: the catalogue holds no text IInteg 99"),
        QStringLiteral("de/IInteg.html:3: {{link:nowhere}}: no page nowhere"),
        QStringLiteral("de/IInteg.html:3: unknown placeholder {{frobnicate}}"),
        QStringLiteral("de/IInteg.html:4: the demonstration file holds no section for the worksheet nosuch"),
        QStringLiteral("de/IInteg.html:5: the demonstration section integ has no key nokey"),
        QStringLiteral("de/Iwrong.html:0: names no text topic"),
        QStringLiteral("de/plain.html:1: a page begins with its heading"),
    };
    for (const QString& fault : expected) QVERIFY2(runs[0].err.contains(fault), qPrintable(runs[0].err));
    QVERIFY(!QDir(out).exists());
  }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
