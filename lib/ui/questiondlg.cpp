/*
 * Builds a question dialog with up to four buttons in a row under the message. Ask() runs it
 * modally and returns the number of the pressed button, or 0 when the dialog was closed.
 */
#include "ui/questiondlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

TQuestionDlg::TQuestionDlg(QWidget* parent, const QString& message, const QStringList& buttons) : QDialog(parent) {
  setObjectName(QStringLiteral("TQuestionDlg"));
  setWindowTitle(QStringLiteral("Question"));
  auto* column = new QVBoxLayout(this);
  auto* label = new QLabel(message, this);
  label->setObjectName(QStringLiteral("QuestionText"));
  column->addWidget(label);
  auto* row = new QHBoxLayout;
  // Buttons past the fourth are dropped; with an empty list the dialog can only be closed, which
  // gives 0.
  for (int k = 0; k < std::min<int>(4, static_cast<int>(buttons.size())); ++k) {
    auto* b = new QPushButton(buttons[k], this);
    b->setObjectName(QStringLiteral("Button%1").arg(k + 1));
    b->setAutoDefault(k == 0);
    // Storing k + 1 before accept() makes the first button answer 1.
    connect(b, &QPushButton::clicked, this, [this, k] {
      answer_ = k + 1;
      accept();
    });
    row->addWidget(b);
  }
  column->addLayout(row);
}

int TQuestionDlg::Ask(QWidget* parent, const QString& message, const QStringList& buttons) {
  TQuestionDlg dlg(parent, message, buttons);
  dlg.exec();
  return dlg.answer();
}

}  // namespace ui
