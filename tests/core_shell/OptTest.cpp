// The options dialog: choices shown from the settings, choices that act at once, saving and its
// refusal when the program may not write the settings file.
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QTabWidget>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "FakeSheet.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/text/UText.h"
#include "core/frame/ULayout.h"
#include "core/shell/Uopt.h"
#include "core/frame/Usetup.h"
#include "core/frame/uFormChart.h"

namespace {
// The shown children that reach into the title band of their group, on each page of the dialog.
QStringList TitleOverlaps(QDialog* dialog, int zoom) {
  QStringList found;
  QTabWidget* tabs = dialog->findChild<QTabWidget*>();
  for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
    if (tabs) tabs->setCurrentIndex(page);
    for (const QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
      const QRect band = GroupTitleBand(box);
      if (band.isEmpty() || !box->isVisible()) continue;
      for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().intersects(band))
          found << QStringLiteral("%1 %: %2 in \"%3\"").arg(zoom).arg(QString::fromLatin1(child->metaObject()->className()), box->title());
    }
  }
  return found;
}
}  // namespace

class OptTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  struct Saved {
    int language = Language, zoom = Zoom, grid = GridStyleSetting;
    double scale = PrintScale;
    bool mdi = UseMDI, max = StartMaximized, portable = PortableMode, blackWhite = PrintBlackWhite;
    std::string ini = IniFileName, data = DataDir, accessory = AccessoryDir, program = ProgramDir;
  } saved;

  static std::string Read(const char* section, const char* key) {
    return IniFile(IniFileName).ReadString(section, key, "missing");
  }

 private slots:
  void init() {
    saved = Saved{};
    ProgramDir = dir.path().toStdString() + "/";
    IniFileName = ProgramDir + "ZF82.INI";
    QFile::remove(QString::fromStdString(IniFileName));
  }
  void cleanup() {
    Language = saved.language;
    Zoom = saved.zoom;
    GridStyleSetting = saved.grid;
    PrintScale = saved.scale;
    UseMDI = saved.mdi;
    StartMaximized = saved.max;
    PortableMode = saved.portable;
    PrintBlackWhite = saved.blackWhite;
    IniFileName = saved.ini;
    DataDir = saved.data;
    AccessoryDir = saved.accessory;
    ProgramDir = saved.program;
  }

  void showsSettings_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("sizeItem");
    QTest::addColumn<int>("printItem");
    QTest::addColumn<int>("gridItem");
    QTest::newRow("defaults") << 100 << 1.0 << 3 << 5 << 0 << 2;
    QTest::newRow("zoom 105") << 105 << 0.7 << 1 << 5 << 3 << 0;
    QTest::newRow("zoom 200") << 200 << 0.5 << 0 << -1 << 5 << -1;
    QTest::newRow("zoom 50") << 50 << 0.9 << 7 << 7 << 1 << -1;
  }
  void showsSettings() {
    QFETCH(int, zoom);
    QFETCH(double, scale);
    QFETCH(int, grid);
    Zoom = zoom;
    PrintScale = scale;
    GridStyleSetting = grid;
    TFOpt dialog;
    QTEST(dialog.OptSize->itemIndex(), "sizeItem");
    QTEST(dialog.rgPrintSize->itemIndex(), "printItem");
    QTEST(dialog.rgLineStyle->itemIndex(), "gridItem");
    QCOMPARE(dialog.OptSpr->item(3), QStringLiteral(" None"));
  }

  // A portable installation keeps its settings in the program folder: when the program may not
  // write that file, Save shows message 49, writes nothing and leaves the dialog open with the
  // choices made, which stay in force; a save that succeeds closes it.
  void saveRefused() {
    IniFileName = dir.filePath(QStringLiteral("missing/ZF82.INI")).toStdString();
    PortableMode = true;
    TFOpt dialog;
    dialog.show();
    QSignalSpy closed(&dialog, &QDialog::finished);
    dialog.OptSize->findChildren<QRadioButton*>()[7]->click();  // 80 %
    QCOMPARE(Zoom, 80);
    MessageLog log;
    dialog.btnSave->click();
    QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(49))});
    QCOMPARE(log.boxes[0].type, TMsgDlgType::mtError);
    QCOMPARE(closed.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.OptSize->itemIndex(), 7);
    QVERIFY(!QFileInfo::exists(QString::fromStdString(IniFileName)));
    QCOMPARE(Zoom, 80);
    IniFileName = ProgramDir + "ZF82.INI";  // now the program may write it
    dialog.btnSave->click();
    QCOMPARE(log.boxes.size(), 1);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Read("options", "zoom"), std::string("80"));
  }

  // A settings file that cannot be read is named in the message with the reason, and the dialog
  // stays open.
  void anUnreadableSettingsFileIsNamedWithTheReason() {
    PortableMode = true;
    QVERIFY(QDir().mkpath(QString::fromStdString(IniFileName)));  // a folder in its place
    TFOpt dialog;
    dialog.show();
    QSignalSpy closed(&dialog, &QDialog::finished);
    MessageLog log;
    dialog.btnSave->click();
    QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(31) + "\r" + IniFileName + "\r" +
                                                             GetText(IDatei, 46))});
    QCOMPARE(closed.count(), 0);
    QVERIFY(QDir().rmdir(QString::fromStdString(IniFileName)));
  }

  // Installed for all users: the program folder and its settings file are read-only. Save
  // writes the options into the user's own settings file, the next start reads them back over
  // the program folder's file, which stays as it was; making the installation portable needs the
  // program folder's file (message 49, nothing written).
  void allUsersInstallSavesIntoTheUsersFile() {
    const QString program = dir.filePath(QStringLiteral("share/zifferon"));
    const QString shared = program + QStringLiteral("/ZF82.INI");
    const QString user = dir.filePath(QStringLiteral("config/zifferon/ZF82.INI"));
    QVERIFY(QDir().mkpath(program));
    const QByteArray sharedBytes = "[options]\r\nlanguage=2\r\nzoom=100\r\nPortable=FALSE\r\n\r\n"
                                   "[grid]\r\ngridstyle=3\r\nprintcol=TRUE\r\n";
    {
      QFile f(shared);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(sharedBytes);
    }
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(shared, readOnly));
    QVERIFY(QFile::setPermissions(program, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    const QDateTime sharedTime = QFileInfo(shared).lastModified();
    const std::string programDir = program.toStdString() + "/";
    const SettingsFolders folders{programDir, programDir, dir.filePath(QStringLiteral("data/zifferon/")).toStdString(),
                                  dir.filePath(QStringLiteral("config/zifferon/")).toStdString()};
    InitSettings(folders);
    QCOMPARE(Language, 2);
    {
      TFOpt dialog;
      dialog.OptSpr->findChildren<QRadioButton*>()[1]->click();       // English
      dialog.OptSize->findChildren<QRadioButton*>()[3]->click();      // 120 %
      dialog.rgLineStyle->findChildren<QRadioButton*>()[0]->click();  // points
      MessageLog log;
      dialog.btnSave->click();
      QCOMPARE(log.texts(), QStringList());
    }
    const auto userValue = [&](const char* section, const char* key) {
      return IniFile(user.toStdString()).ReadString(section, key, "missing");
    };
    QCOMPARE(userValue("options", "language"), std::string("1"));
    QCOMPARE(userValue("options", "zoom"), std::string("120"));
    QCOMPARE(userValue("options", "Portable"), std::string("false"));
    QCOMPARE(userValue("grid", "gridstyle"), std::string("1"));
    QCOMPARE(userValue("grid", "printcol"), std::string("true"));
    QCOMPARE(userValue("options", "extern"), std::string("missing"));
    const auto sharedUnchanged = [&] {
      QFile f(shared);
      return f.open(QIODevice::ReadOnly) && f.readAll() == sharedBytes &&
             QFileInfo(shared).lastModified() == sharedTime;
    };
    QVERIFY(sharedUnchanged());

    Language = 0;
    Zoom = 100;
    GridStyleSetting = 3;
    InitSettings(folders);  // the next start
    QCOMPARE(Language, 1);
    QCOMPARE(Zoom, 120);
    QCOMPARE(GridStyleSetting, 1);
    QVERIFY(!PortableMode);

    const QByteArray userBytes = [&] {
      QFile f(user);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
      TFOpt dialog;
      dialog.rbPortable->click();
      MessageLog log;
      dialog.btnSave->click();
      QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(49))});
    }
    QFile f(user);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), userBytes);
    QVERIFY(sharedUnchanged());
    QVERIFY(QFile::setPermissions(program, readOnly | QFile::WriteOwner | QFile::ExeOwner));
    UserIniFileName.clear();
  }

  // A portable installation whose settings file the program may not write: choosing "Local
  // Installation" and Save is refused with message 49 as making it portable is, since the next
  // start reads the program folder's file alone. Nothing is written, the kind and its folders
  // stay portable, and so does the next start.
  void portableInstallRefusesALocalChoiceItCannotKeep() {
    const QString program = dir.filePath(QStringLiteral("portable"));
    QVERIFY(QDir().mkpath(program));
    const QString shared = program + QStringLiteral("/ZF82.INI");
    const QByteArray sharedBytes = "[options]\r\nPortable=TRUE\r\nzoom=100\r\n";
    {
      QFile f(shared);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(sharedBytes);
    }
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(shared, readOnly));
    QVERIFY(QFile::setPermissions(program, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    const std::string programDir = program.toStdString() + "/";
    const QString userDir = dir.filePath(QStringLiteral("portable-user/zifferon/"));
    const SettingsFolders folders{programDir, programDir, dir.filePath(QStringLiteral("portable-data/")).toStdString(),
                                  userDir.toStdString()};
    InitSettings(folders);
    QVERIFY(PortableMode);
    {
      TFOpt dialog;
      dialog.rbLocal->click();
      dialog.OptSize->findChildren<QRadioButton*>()[3]->click();  // 120 %
      MessageLog log;
      dialog.btnSave->click();
      QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(49))});
      dialog.BtnEsc1->click();
      QVERIFY(PortableMode);
      QCOMPARE(DataDir, programDir);
      QCOMPARE(AccessoryDir, programDir);
    }
    QVERIFY(!QFileInfo::exists(userDir));
    QFile f(shared);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), sharedBytes);
    InitSettings(folders);  // the next start
    QVERIFY(PortableMode);
    QCOMPARE(Zoom, 100);
    QVERIFY(QFile::setPermissions(program, readOnly | QFile::WriteOwner | QFile::ExeOwner));
    UserIniFileName.clear();
  }

  // A save that cannot be done leaves the installation kind the dialog opened with: choosing
  // portable where the program folder's settings file may not be written (message 49) does
  // not leave the data folder in the program folder, and a save into the user's file that
  // fails says why, in the interface language, and goes back to portable as it was.
  void aFailedSaveChangesTheInstallationKindBack() {
    ProgramFilesDir = "/usr/share/zifferon/";
    LocalDataDir = "/home/user/.local/share/Zifferon/";
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QByteArray old = "[options]\nzoom=100\n";
    const QString user = dir.filePath(QStringLiteral("user/ZF82.INI"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("user"))));
    for (const QString& name : {QString::fromStdString(IniFileName), user}) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old);
      file.close();
      QVERIFY(file.setPermissions(readOnly));
    }
    UserIniFileName = user.toStdString();
    PortableMode = false;
    AccessoryDir = ProgramFilesDir;
    DataDir = LocalDataDir;
    {
      TFOpt dialog;
      dialog.rbPortable->click();
      QCOMPARE(DataDir, ProgramDir);
      MessageLog log;
      dialog.btnSave->click();
      QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(49))});
      // Open with the choice, until it closes.
      QVERIFY(dialog.rbPortable->isChecked());
      QVERIFY(PortableMode);
      dialog.BtnEsc1->click();
      QVERIFY(!PortableMode);
      QCOMPARE(DataDir, LocalDataDir);
      QCOMPARE(AccessoryDir, ProgramFilesDir);
    }
    for (int language : {0, 1, 2}) {
      Language = language;
      PortableMode = true;
      AccessoryDir = DataDir = ProgramDir;
      TFOpt dialog;
      dialog.rbLocal->click();
      QCOMPARE(DataDir, LocalDataDir);
      MessageLog log;
      dialog.btnSave->click();
      // The file is named on a line of the text, the reason on the next.
      const QString expected = QString::fromStdString(MessageText(31) + "\r" + user.toStdString() + "\r" +
                                                      GetText(IDatei, 40));
      QCOMPARE(log.texts(), QStringList{expected});
      QCOMPARE(log.boxes[0].type, TMsgDlgType::mtError);
      QVERIFY(dialog.rbLocal->isChecked());
      dialog.BtnOk1->click();
      QVERIFY(PortableMode);
      QCOMPARE(DataDir, ProgramDir);
      QCOMPARE(AccessoryDir, ProgramDir);
    }
    for (const QString& name : {QString::fromStdString(IniFileName), user}) {
      QFile file(name);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), old);
    }
    QCOMPARE(QString::fromStdString(GetTextDe(IDatei, 40)), QStringLiteral("Zugriff verweigert"));
    QCOMPARE(QString::fromStdString(GetTextEn(IDatei, 40)), QStringLiteral("Permission denied"));
    QCOMPARE(QString::fromStdString(GetTextFr(IDatei, 40)), QStringLiteral("Accès refusé"));

    // A user's settings folder that cannot be made (a file in its place) is named with why.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    QFile(plain).open(QIODevice::WriteOnly);
    UserIniFileName = (plain + QStringLiteral("/zifferon/ZF82.INI")).toStdString();
    Language = 1;
    PortableMode = false;
    TFOpt dialog;
    MessageLog log;
    dialog.btnSave->click();
    QCOMPARE(log.texts(), QStringList{QString::fromStdString(MessageText(31) + "\r" + UserIniFileName +
                                                             "\rFolder not found")});
    QVERIFY(QFileInfo(plain).isFile());
    UserIniFileName.clear();
  }

  // Choices made by the user that only count when saving survive every new layout.
  void layoutKeepsUnsavedChoices() {
    PortableMode = true;
    PrintBlackWhite = false;
    GridStyleSetting = 3;
    TFOpt dialog;
    dialog.rgLineStyle->findChildren<QRadioButton*>()[0]->click();  // points
    dialog.CheckFarbe->click();                                     // colour off
    dialog.relayout();
    dialog.resize(700, 500);
    QCOMPARE(dialog.rgLineStyle->itemIndex(), 0);
    QVERIFY(!dialog.CheckFarbe->isChecked());
    QCOMPARE(GridStyleSetting, 3);  // nothing changes for the running program
    QVERIFY(!PrintBlackWhite);
    dialog.btnSave->click();
    QCOMPARE(Read("grid", "gridstyle"), std::string("1"));
    QCOMPARE(Read("grid", "printcol"), std::string("false"));
  }

  void savesEveryKey() {
    PortableMode = true;
    TFOpt dialog;
    dialog.OptSpr->findChildren<QRadioButton*>()[1]->click();       // English
    QCOMPARE(Language, 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    dialog.rgPrintSize->findChildren<QRadioButton*>()[3]->click();  // 70 %
    QVERIFY(qAbs(PrintScale - 0.7) < 1e-9);
    dialog.CheckMDI->click();
    QVERIFY(!UseMDI);
    dialog.btnSave->click();
    QCOMPARE(Read("options", "language"), std::string("1"));
    QCOMPARE(Read("options", "zoom"), std::to_string(Zoom));
    QCOMPARE(Read("options", "MDI"), std::string("0"));
    QCOMPARE(Read("options", "Portable"), std::string("true"));
    QCOMPARE(Read("grid", "printsize"), std::string("4"));
    QCOMPARE(Read("options", "extern"), std::string("missing"));
  }

  void installationKind() {
    ProgramFilesDir = "/usr/share/zifferon/";
    LocalDataDir = "/home/user/.local/share/Zifferon/";
    TFOpt dialog;
    dialog.rbPortable->click();
    QVERIFY(PortableMode);
    QCOMPARE(DataDir, ProgramDir);
    QVERIFY(dialog.lblDatenverz->text().endsWith(QString::fromStdString(ProgramDir)));
    dialog.rbLocal->click();
    QVERIFY(!PortableMode);
    QCOMPARE(DataDir, LocalDataDir);
    QCOMPARE(AccessoryDir, ProgramFilesDir);
  }

  void defaultsRestoreLanguageZoomAndPrintFactor() {
    Language = 2;
    Zoom = 130;
    PrintScale = 0.6;
    TFOpt dialog;
    dialog.BtnDefault->click();
    QCOMPARE(Language, 0);
    QCOMPARE(Zoom, 100);
    QCOMPARE(PrintScale, 1.0);
    QCOMPARE(dialog.OptSize->itemIndex(), 5);
  }

  // OK in the font dialog without a change keeps the face in use: the dialog opens on the
  // resolved family, size and weight, and the result font stays fixed-width and bold.
  void fontDialogRoundTrip_data() {
    QTest::addColumn<int>("label");
    QTest::newRow("input font") << 1;
    QTest::newRow("result font") << 4;
  }
  void fontDialogRoundTrip() {
    QFETCH(int, label);
    SetSharedFonts();
    TFOpt dialog;
    dialog.show();
    QLabel* fontLabel = label == 1 ? dialog.FontLbl1 : dialog.FontLbl4;
    TSharedFont& shared = label == 1 ? CaptionFont : ResultFont;
    const QFontInfo before(shared.font);
    QFont offered;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
      if (auto* fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
        offered = fonts->currentFont();
        fonts->accept();
      } else if (auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
        colours->accept();
      }
    });
    answer.start(5);
    QTest::mouseClick(fontLabel, Qt::LeftButton);
    answer.stop();
    QCOMPARE(offered.family(), before.family());
    QCOMPARE(offered.bold(), true);
    const QFontInfo after(shared.font);
    QCOMPARE(after.family(), before.family());
    QCOMPARE(after.bold(), true);
    if (label == 4) QVERIFY(after.fixedPitch());
    SetSharedFonts();
  }

  // The contents of every titled group of the options and chart settings dialogs stay below
  // its title at every zoom step, on every page.
  void groupContentsBelowTitles() {
    QStringList overlaps;
    for (int zoom = 80; zoom <= 150; zoom += 10) {
      Zoom = zoom;
      SetSharedFonts();
      ApplyZoomLayout();
      TFOpt options;
      TFFormChart chartSettings;
      for (QDialog* dialog : {static_cast<QDialog*>(&options), static_cast<QDialog*>(&chartSettings)}) {
        dialog->show();
        overlaps += TitleOverlaps(dialog, zoom);
      }
    }
    Zoom = 100;
    SetSharedFonts();
    ApplyZoomLayout();
    QCOMPARE(overlaps, QStringList());
  }
};

QTEST_MAIN(OptTest)
#include "OptTest.moc"
#include "moc_FakeSheet.cpp"
