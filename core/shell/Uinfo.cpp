/*
 * Builds the about box once, in the constructor, at fixed pixel positions, with a picture painted
 * at run time instead of loaded. Apart from the button, the widgets lie on the white panel; Qt's
 * parent chain deletes them with the box. Of the texts, only the link's draws on the catalogue, so
 * it follows the language in force when the box is made.
 */
#include "Uinfo.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/text/UText.h"
#include "core/frame/UHelp.h"
#include "core/frame/Usetup.h"
#include "platform/ZfColor.h"

namespace {
// Sizes are pixels, not points, so the text keeps fitting the fixed label rectangles whatever the
// screen's resolution.
QFont InfoFont(int pixels, bool bold, bool italic, const char* family = "Arial Rounded MT Bold") {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// The program's picture: a pad of squared paper with a digit on it.
QPixmap ProgramPicture() {
  QPixmap pm(128, 128);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(250, 250, 240));
  p.setPen(QPen(QColor(0, 0, 128), 4));
  p.drawRoundedRect(QRectF(10, 10, 108, 108), 12, 12);
  p.setPen(QPen(QColor(150, 180, 220), 1.5));
  // The lines lie at 26, 42, 58, 74, 90 and 106, six each way, short of the pad's edge at 118.
  for (int i = 26; i < 118; i += 16) {
    p.drawLine(QPointF(12, i), QPointF(116, i));
    p.drawLine(QPointF(i, 12), QPointF(i, 116));
  }
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(76);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(200, 30, 30));
  p.drawText(QRectF(10, 10, 108, 108), Qt::AlignCenter, QStringLiteral("Z"));
  return pm;
}
}  // namespace

TFInfo::TFInfo(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Info"));
  // With CustomizeWindowHint the frame gets just what is listed: a title, but no close button. OK
  // or Escape ends the box.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::CustomizeWindowHint);
  setFixedSize(298, 279);

  auto* panel = new QFrame(this);
  panel->setGeometry(8, 8, 280, 233);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);  // the panel is white on a dark palette too
  panel->setPalette(white);
  const QColor navy = ToQColor(clNavy);
  // Copied after the white was set, so the navy labels keep the panel's white as their window
  // colour.
  QPalette navyText = panel->palette();
  navyText.setColor(QPalette::WindowText, navy);

  ProgramIcon = new QLabel(panel);
  ProgramIcon->setGeometry(14, 14, 64, 64);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(ProgramPicture());

  ProductName = new QLabel(QStringLiteral("Zifferon "), panel);
  ProductName->setGeometry(88, 10, 185, 40);
  ProductName->setAlignment(Qt::AlignCenter);
  ProductName->setFont(InfoFont(32, true, false));
  ProductName->setPalette(navyText);

  Version = new QLabel(QStringLiteral("Version 8.20"), panel);
  Version->setGeometry(88, 50, 185, 18);
  Version->setAlignment(Qt::AlignCenter);
  Version->setFont(InfoFont(13, true, true));
  Version->setPalette(navyText);

  // The three lines stand at 85, 103 and 121 and end at 137, above the link at 154.
  int top = 85;
  for (const char* line : {"Das Zifferon-Team", "Schulmathematik am Rechner", "Deutsch, English, Français"}) {
    auto* l = new QLabel(QString::fromUtf8(line), panel);
    l->setGeometry(100, top, 175, 16);
    l->setFont(InfoFont(11, false, false, "Arial"));
    top += 18;
  }

  Label1 = new QLabel(panel);
  Label1->setGeometry(100, 154, 175, 18);
  QFont link = InfoFont(11, false, false, "Arial");
  link.setUnderline(true);
  Label1->setFont(link);
  Label1->setPalette(navyText);
  Label1->setTextFormat(Qt::RichText);
  // The label reads rich text, so a "&" or "<" in the catalogue's caption must be escaped or it
  // would count as markup.
  const QString contents = QString::fromStdString(GetText(IHelp, 1)).toHtmlEscaped();
  // The address merely makes the text a link: Label1Click takes no argument and opens the contents
  // whatever stands there.
  Label1->setText(QStringLiteral("<a href=\"help:contents\" style=\"color:#000080\">Zifferon: %1</a>").arg(contents));
  connect(Label1, &QLabel::linkActivated, this, &TFInfo::Label1Click);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(115, 249, 64, 24);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFInfo::Label1Click() { ShowHelpContents(this); }
