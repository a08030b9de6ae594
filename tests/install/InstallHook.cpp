// Loaded into the installed program with LD_PRELOAD by the install test; it uses only Qt's public
// interface, as a user at the screen would. Once the main window is up it prints the window icon's
// sizes, opens the worksheet of the menu command $ZF_HOOK_SHEET, loads the file $ZF_HOOK_LOAD with
// the File menu's load command (answering the file dialog), prints the worksheet's filled fields,
// opens the help contents and prints the page shown, then quits. Each line starts with "HOOK ".
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

namespace {

void Report(const QString& line) {
  std::printf("HOOK %s\n", qPrintable(line));
  std::fflush(stdout);
}

void Fail(const QString& why) {
  Report(QStringLiteral("FAIL ") + why);
  QCoreApplication::exit(3);
}

QMainWindow* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) return m;
  return nullptr;
}

QString Sizes(const QIcon& icon) {
  QStringList sizes;
  for (const QSize& s : icon.availableSizes()) sizes << QString::number(s.width());
  return sizes.join(QLatin1Char(' '));
}

// Answers the modal dialogs the commands open: the file dialog gets $ZF_HOOK_LOAD, a message box
// is printed and closed.
void AnswerDialogs() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    Report(QStringLiteral("dialog folder ") + dialog->directory().absolutePath());
    dialog->selectFile(qEnvironmentVariable("ZF_HOOK_LOAD"));
    static_cast<QDialog*>(dialog)->accept();  // the dialog's own accept, as its Open button
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    Report(QStringLiteral("message ") + box->text());
    box->reject();
  }
}

void Run() {
  QMainWindow* main = MainWindow();
  if (!main) return Fail(QStringLiteral("no main window"));
  Report(QStringLiteral("application icon ") + Sizes(QApplication::windowIcon()));
  Report(QStringLiteral("window icon ") + Sizes(main->windowIcon()));

  QAction* command = main->findChild<QAction*>(qEnvironmentVariable("ZF_HOOK_SHEET"));
  if (!command) return Fail(QStringLiteral("no command ") + qEnvironmentVariable("ZF_HOOK_SHEET"));
  command->trigger();
  const QList<QAction*> menus = main->menuBar()->actions();
  if (menus.isEmpty() || !menus.first()->menu() || !menus.last()->menu())
    return Fail(QStringLiteral("no menus"));
  menus.first()->menu()->actions().value(0)->trigger();  // File, Load
  auto* area = main->findChild<QMdiArea*>();
  QMdiSubWindow* sheet = area ? area->activeSubWindow() : nullptr;
  if (!sheet) return Fail(QStringLiteral("no worksheet"));
  for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
    if (!e->text().isEmpty()) Report(QStringLiteral("field ") + e->text());

  menus.last()->menu()->actions().value(0)->trigger();  // Help, Contents
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("HelpWindow") && w->isVisible())
      if (auto* browser = w->findChild<QTextBrowser*>())
        Report(QStringLiteral("help ") + browser->source().toLocalFile());
  Report(QStringLiteral("done"));
  QCoreApplication::exit(0);
}

void Start() {
  auto* dialogs = new QTimer(qApp);
  QObject::connect(dialogs, &QTimer::timeout, AnswerDialogs);
  dialogs->start(20);
  QTimer::singleShot(0, Run);
  QTimer::singleShot(60000, [] { Fail(QStringLiteral("timed out")); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
