// A worksheet stand-in for the main window's tests: records the calls it gets, has an edit and a
// button to focus, and can refuse to close (as a worksheet with a computation still running).
#pragma once

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include "core/settings/Uinit.h"
#include "core/frame/UMessage.h"
#include "core/frame/WorksheetCalls.h"

class FakeSheet : public QWidget, public TWorksheetCalls {
  Q_OBJECT

 public:
  explicit FakeSheet(QWidget* parent = nullptr) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    button = new QPushButton(QStringLiteral("OK"), this);
    column->addWidget(edit);
    column->addWidget(button);
  }

  void LoadSheet() override { calls << QStringLiteral("load ") + QString::fromStdString(SheetFileName); }
  void SaveSheet() override { calls << QStringLiteral("save ") + QString::fromStdString(SheetFileName); }
  void Snapshot() override { calls << QStringLiteral("snapshot"); }
  void PrintSheet() override { calls << QStringLiteral("print"); }
  void SetGrid() override { calls << QStringLiteral("grid"); }
  bool ShowHelp() override {
    calls << QStringLiteral("help");
    return true;
  }

  Q_INVOKABLE void relayout() { ++layouts; }

  QLineEdit* edit;
  QPushButton* button;
  QStringList calls;
  int layouts = 0;
  bool refuseClose = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (refuseClose) e->ignore();
    else e->accept();
  }
};

// Records the message boxes shown while it lives and answers each with `answer`.
struct MessageLog {
  struct Box {
    QString caption, text;
    TMsgDlgType type;
  };
  QList<Box> boxes;
  int answer = QMessageBox::Ok;
  MessageInterceptor previous;

  MessageLog() {
    previous = SetMessageInterceptor([this](const QString& caption, const QString& text, TMsgDlgType type,
                                            QMessageBox::StandardButtons) {
      boxes.append({caption, text, type});
      return answer;
    });
  }
  ~MessageLog() { SetMessageInterceptor(previous); }
  QStringList texts() const {
    QStringList t;
    for (const Box& b : boxes) t << b.text;
    return t;
  }
};
