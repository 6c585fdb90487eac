// A question with its own buttons, "Question" in the title bar: what a
// program asks when a choice has more than yes and no.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace ui {

// A message with two to four buttons; the number (1..4) of the pressed
// button, 0 when the dialog was closed.
class TQuestionDlg : public QDialog {
  Q_OBJECT

 public:
  TQuestionDlg(QWidget* parent, const QString& message, const QStringList& buttons);
  int answer() const { return answer_; }

  static int Ask(QWidget* parent, const QString& message, const QStringList& buttons);

 private:
  int answer_ = 0;
};

}  // namespace ui
