// A label that shows one line of text with the small HTML subset of the program's formulas:
// <sub>..</sub> lowers and <sup>..</sup> raises a smaller text (they nest). Every other
// character, blanks and "<" of other tags included, is shown as it stands. The label is
// transparent and has no frame; the text takes the widget's font and foreground colour.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

// A piece of the text with the tags around it, outermost first: +1 for <sup>, -1 for <sub>.
struct HtmlRun {
  QString text;
  std::vector<int> nesting;
};

std::vector<HtmlRun> ParseHtmlRuns(const QString& caption);

// Draws the runs from x with the line's baseline at y; returns the width drawn.
double PaintHtmlRuns(QPainter& painter, const std::vector<HtmlRun>& runs, const QFont& font,
                     double x, double baseline);

class HtmlLab : public QWidget {
  Q_OBJECT

 public:
  explicit HtmlLab(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

  // Horizontal placement of the line: Qt::AlignLeft (default), AlignHCenter or AlignRight.
  void SetAlignment(Qt::Alignment alignment);
  Qt::Alignment Alignment() const { return alignment_; }

  // Distance in pixels from the top of the label to the baseline of the line; negative (the
  // default) centres the text vertically.
  void SetPosY(int posY);
  int PosY() const { return posY_; }

  // Width of the formatted line in the widget's font.
  double TextWidth() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  std::vector<HtmlRun> runs_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  int posY_ = -1;
};
