#include "HelpWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include "platform/ZfColor.h"

QPointer<HelpWindow>& HelpWindow::made() {
  // Lives until the program ends (made anew should a dialog it sat above have taken it along).
  static QPointer<HelpWindow> window;
  return window;
}

HelpWindow& HelpWindow::instance() {
  if (!made()) made() = new HelpWindow;
  return *made();
}

HelpWindow* HelpWindow::open() {
  HelpWindow* w = made();
  return w && w->isVisible() ? w : nullptr;
}

bool HelpWindow::followFolder(const QString& folder) {
  const QUrl shown = browser_->source();
  QFileInfo page(QDir(folder).filePath(QFileInfo(shown.toLocalFile()).fileName()));
  if (!page.isFile()) page.setFile(QDir(folder).filePath(QStringLiteral("index.html")));
  if (!page.isFile()) return false;
  folder_ = page.absolutePath();
  browser_->setSearchPaths({folder_});
  QUrl url = QUrl::fromLocalFile(page.absoluteFilePath());
  if (page.fileName() == QFileInfo(shown.toLocalFile()).fileName()) url.setFragment(shown.fragment());
  browser_->setSource(url);
  browser_->clearHistory();
  return true;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  resize(720, 560);
  setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  auto* row = new QHBoxLayout;
  auto tool = [this, row](QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(this);
    b->setIcon(style()->standardIcon(icon));
    b->setAutoRaise(true);
    row->addWidget(b);
    return b;
  };
  back_ = tool(QStyle::SP_ArrowBack);
  forward_ = tool(QStyle::SP_ArrowForward);
  home_ = tool(QStyle::SP_DirHomeIcon);
  row->addStretch(1);
  column->addLayout(row);
  browser_ = new QTextBrowser(this);
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  column->addWidget(browser_, 1);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(home_, &QToolButton::clicked, this, [this] { showContents(folder_); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(browser_->documentTitle()); });
  ApplyLinkColours();
}

void HelpWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) ApplyLinkColours();
}

void HelpWindow::ApplyLinkColours() {
  // The page is drawn on the browser's base colour; a link keeps the hue of the palette's link
  // colour at a lightness that reads there. A page takes its link colour as it is read, so the
  // page shown is read anew.
  const QPalette own = palette();
  const QColor page = own.color(QPalette::Base);
  const QColor link = ReadableColor(own.color(QPalette::Link), page);
  QPalette p = browser_->palette();
  for (auto role : {QPalette::Link, QPalette::LinkVisited})
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(group, role, link);
  browser_->setPalette(p);
  const QString sheet = QStringLiteral("a { color: %1; }").arg(link.name());
  if (browser_->document()->defaultStyleSheet() == sheet) return;
  browser_->document()->setDefaultStyleSheet(sheet);
  if (!browser_->source().isEmpty()) browser_->reload();
}

bool HelpWindow::showFile(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile()) return false;
  folder_ = info.absolutePath();
  browser_->setSearchPaths({folder_});
  browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  ShowAboveModalDialog();
  show();
  raise();
  activateWindow();
  return true;
}

void HelpWindow::ShowAboveModalDialog() {
  // A modal dialog blocks every window but its own: while one is open the help window becomes a
  // window of the dialog (so it stays usable, above it) and returns to the top level when the
  // dialog finishes, still shown if it was.
  auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!modal || modal == parentWidget()) return;
  const QRect bounds = geometry();
  setParent(modal, Qt::Window);
  setGeometry(bounds);
  connect(modal, &QDialog::finished, this, [this, modal] {
    if (parentWidget() != modal) return;
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(nullptr, Qt::Window);
    setGeometry(place);
    if (shown) show();
  }, Qt::SingleShotConnection);
}

bool HelpWindow::showContents(const QString& folder) {
  return showFile(QDir(folder).filePath(QStringLiteral("index.html")));
}

bool HelpWindow::showContext(const QString& folder, int context) {
  return showFile(QDir(folder).filePath(QString::number(context) + QStringLiteral(".html")));
}

QString HelpWindow::currentPage() const { return browser_->source().toLocalFile(); }
