// The question with its own buttons: the answer is the number of the
// button pressed, 0 when the box is closed.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/questiondlg.h"

namespace ui {
namespace {

// Presses the named button of the question box once it is shown; an empty
// name closes the box instead.
void AnswerWhenShown(const QString& button) {
  QTimer::singleShot(0, [button] {
    auto* dlg = qobject_cast<TQuestionDlg*>(QApplication::activeModalWidget());
    if (dlg == nullptr) return;
    if (button.isEmpty()) {
      dlg->reject();
      return;
    }
    if (auto* b = dlg->findChild<QPushButton*>(button)) b->click();
  });
}

TEST(QuestionDlg, AnswersWithTheNumberOfThePressedButton) {
  const QStringList buttons{QStringLiteral("Parameters"), QStringLiteral("Transformation"),
                            QStringLiteral("Cancel")};
  for (int k = 1; k <= 3; ++k) {
    AnswerWhenShown(QStringLiteral("Button%1").arg(k));
    EXPECT_EQ(TQuestionDlg::Ask(nullptr, QStringLiteral("Which?"), buttons), k);
  }
  AnswerWhenShown(QString());
  EXPECT_EQ(TQuestionDlg::Ask(nullptr, QStringLiteral("Which?"), buttons), 0);
}

TEST(QuestionDlg, ShowsTheMessageAndAtMostFourButtons) {
  TQuestionDlg dlg(nullptr, QStringLiteral("Analyze or definition?"),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                    QStringLiteral("e")});
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Question"));
  EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("QuestionText"))->text(), QStringLiteral("Analyze or definition?"));
  const QList<QPushButton*> shown = dlg.findChildren<QPushButton*>();
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("Button4"))->text(), QStringLiteral("d"));
}

}  // namespace
}  // namespace ui
