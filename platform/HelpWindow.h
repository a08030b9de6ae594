// The program's help window: HTML pages of a help folder (a contents page "index.html" and one
// page per help context number, "<number>.html") in a browser window with back, forward and
// contents buttons. One window serves the whole program.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The program's help window (created on first use).
  static HelpWindow& instance();

  // Shows the contents page or the page of a context number of the folder and raises the
  // window, usable and above a modal dialog that is open; returns false (and shows nothing)
  // when the folder has no such page.
  bool showContents(const QString& folder);
  bool showContext(const QString& folder, int context);

  // The page shown last ("" before the first).
  QString currentPage() const;

 private:
  explicit HelpWindow(QWidget* parent = nullptr);
  bool showFile(const QString& file);
  void ShowAboveModalDialog();

  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* home_ = nullptr;
  QString folder_;
};
