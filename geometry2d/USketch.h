// The canvas of an input page's sketch: a picture of the given size filled with the button face
// colour, a painter on it with the caption font without style, and the size of the letter "O"
// in that font, by which the sketches place their labels.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

class QLabel;

class TSketch {
 public:
  TSketch(const QWidget* form, int width, int height);
  // Writes s with its top left corner at (x, y).
  void Text(double x, double y, const QString& s);
  // Ends the painting and shows the picture in the label.
  void ShowIn(QLabel* image);

  QPixmap picture;
  QPainter p;
  QFontMetrics fm;
  double wO, hO;
};
