// The program's help window: HTML pages of a help folder (a contents page "index.html" and one
// page per help context number, "<number>.html") in a browser window with back, forward and
// contents buttons. One window serves the whole program. Links take the palette's link colour,
// made readable on the page they are drawn on (ReadableColor), and follow a change of palette:
// the page shown is read anew.
#pragma once

#include <QPointer>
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

  // The help window when it is open (made and shown), else nullptr.
  static HelpWindow* open();
  // Shows the page of the same name in another help folder (another language) where the window
  // is, without raising it; the folder's contents page when it has no such page. The pages seen
  // before are forgotten. False (and the window unchanged) when the folder has neither.
  bool followFolder(const QString& folder);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void ApplyLinkColours();
  explicit HelpWindow(QWidget* parent = nullptr);
  bool showFile(const QString& file);
  static QPointer<HelpWindow>& made();
  void ShowAboveModalDialog();

  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* home_ = nullptr;
  QString folder_;
};
