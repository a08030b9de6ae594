/*
 * Builds an input page of labelled edit fields; AddField appends a label and an edit together, so
 * one index, counted from 0 in the order added and below the number of fields, addresses both in
 * PlaceField.
 */
#include "UFieldSheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/frame/ULayout.h"

QPlainTextEdit* TFieldSheet::AddResultPages() {
  AddPage(IPage, 1);
  AddPage(IPage, 2);
  return AddMemo(1);
}

QLineEdit* TFieldSheet::AddField(const char* name, const std::string& key) {
  labels_.push_back(new QLabel(Eingabe()));
  fields_.push_back(new QLineEdit(Eingabe()));
  fields_.back()->setObjectName(QString::fromLatin1(name));
  BindKey(key, fields_.back());
  return fields_.back();
}

void TFieldSheet::PlaceField(int i, int left, int top, int labelWidth, const QString& caption) {
  SetLabelEdit(labels_[i], fields_[i], left, top, labelWidth, caption);
}
