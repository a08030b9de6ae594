// The style option a group box paints its frame and title with, for finding where the style puts
// the title.
#pragma once

#include <QGroupBox>
#include <QStyleOptionGroupBox>

inline QStyleOptionGroupBox GroupBoxOption(const QGroupBox* box) {
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = box->title();
  opt.textAlignment = box->alignment();
  opt.lineWidth = 1;
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return opt;
}
